// The library's empty classes of the model provider (IFdtModelProvider of
// interfaces/library/model_provider.h) and of the function windows' callback interface
// (IActiveXCallBack of interfaces/library/fdt_callbacks.h): their members do nothing and answer
// an empty text, null or False. The library's class table registers
// each under the name of its interface; the business object is the object that really answers
// both interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/model_provider.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

class EmptyFdtModelProvider final : public plat::Implements<IFdtModelProvider> {
 public:
  std::string systemTag() override { return {}; }
  ComPtr<plat::Unknown> ParentContainer() override { return {}; }
  ComPtr<plat::Unknown> ParentComm() override { return {}; }
  std::string SchemaPath() override { return {}; }
  bool PrivateDialogsEnabled() override { return false; }
  std::string LocalVersion() override { return {}; }
  ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() override { return {}; }
  ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() override { return {}; }
  ComPtr<VXRHartComps::IKernelInformation> InformationObject() override { return {}; }
  ComPtr<plat::Unknown> SdkManager() override { return {}; }
};

class EmptyActiveXCallBack final : public plat::Implements<IActiveXCallBack> {
 public:
  bool ActiveXControlInit(std::int32_t) override { return false; }
  bool ActiveXControlRelease(std::int32_t) override { return false; }
  void ActiveXControlOpened(std::string_view) override {}
  void ActiveXControlClosed(std::string_view) override {}
};

}  // namespace VXRHCRVH__000Vav
