// The fuzz entry of the about page's version code: the registry's DD version text, the frame
// application's technical description and the driver's, the library's and the SDK version,
// one a line of the input, go through BuildVersionCode; it must answer a code that begins with
// its type ("H/", "I/" or "P2/") and never raise. Any other outcome stops the run.
//
// TextInformation and TextProvider are a driver's information object and a business object
// answering texts the caller sets, without component models.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/model_provider.h"

namespace VXRHCRVH__000Ctrl::fuzz {

inline constexpr std::string_view kFuzzProject = "VXRHCRVCodeTable";

class TextInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  std::string version = "1.2.3";
  std::string serverPath;
  plat::ComPtr<plat::Unknown> deviceIcon, manufacturerIcon;

  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return manufacturerIcon; }
  std::string ManufacturerName() override { return "Code maker"; }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return deviceIcon; }
  std::string DeviceName() override { return "Code device"; }
  std::string DeviceDescription() override { return "A device of the code table"; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys) override { return {}; }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return serverPath; }
  std::string ServerName() override { return std::string(kFuzzProject) + ".dll"; }
  std::string GetLocalVersion() override { return version; }
};

class TextProvider final : public plat::Implements<VXRHCRVH__000Vav::IFdtModelProvider> {
 public:
  std::string localVersion = "5.6.7";
  plat::ComPtr<TextInformation> information = plat::makeObject<TextInformation>();

  std::string systemTag() override { return "CODE"; }
  plat::ComPtr<plat::Unknown> ParentContainer() override { return {}; }
  plat::ComPtr<plat::Unknown> ParentComm() override { return {}; }
  std::string SchemaPath() override { return {}; }
  bool PrivateDialogsEnabled() override { return false; }
  std::string LocalVersion() override { return localVersion; }
  plat::ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() override { return {}; }
  plat::ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() override { return {}; }
  plat::ComPtr<VXRHartComps::IKernelInformation> InformationObject() override {
    return information;
  }
  plat::ComPtr<plat::Unknown> SdkManager() override { return {}; }
};

void readVersionCode(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVH__000Ctrl::fuzz
