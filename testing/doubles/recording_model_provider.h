// A model provider for tests: it answers the component models, information object and texts a
// test gives it and records every online job it is asked to start ("StartOnlineJob <request>
// <invoke id>"), answering what the test sets (True by default). Holders keep it as a weak
// reference, as they keep the business object.
#pragma once

#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

struct StartedJob {
  std::int32_t request = 0;
  std::string invokeId;
};

class RecordingModelProvider final
    : public plat::Implements<VXRHCRVH__000Vav::IFdtModelProvider,
                              VXRHCRVH__000Vav::IOnlineJobStarter, plat::WeakReferenceable> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  // --- script and record --------------------------------------------------------------------
  void systemTag(std::string tag) { systemTag_ = std::move(tag); }
  void onlineComponents(ComPtr<VXRHartComps::IDDComponents> m) { online_ = std::move(m); }
  void offlineComponents(ComPtr<VXRHartComps::IDDComponents> m) { offline_ = std::move(m); }
  void informationObject(ComPtr<VXRHartComps::IKernelInformation> i) {
    information_ = std::move(i);
  }
  void jobAnswer(bool answer) { jobAnswer_ = answer; }
  const std::vector<StartedJob>& jobs() const { return jobs_; }

  // --- IFdtModelProvider --------------------------------------------------------------------
  std::string systemTag() override { return systemTag_; }
  ComPtr<plat::Unknown> ParentContainer() override { return {}; }
  ComPtr<plat::Unknown> ParentComm() override { return {}; }
  std::string SchemaPath() override { return {}; }
  bool PrivateDialogsEnabled() override { return true; }
  std::string LocalVersion() override { return "1.0.0"; }
  ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() override { return online_; }
  ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() override { return offline_; }
  ComPtr<VXRHartComps::IKernelInformation> InformationObject() override { return information_; }
  ComPtr<plat::Unknown> SdkManager() override { return {}; }

  // --- IOnlineJobStarter --------------------------------------------------------------------
  bool StartOnlineJob(std::int32_t Request, std::string_view InvokeID) override {
    jobs_.push_back({Request, std::string(InvokeID)});
    return jobAnswer_;
  }

 private:
  std::string systemTag_;
  ComPtr<VXRHartComps::IDDComponents> online_;
  ComPtr<VXRHartComps::IDDComponents> offline_;
  ComPtr<VXRHartComps::IKernelInformation> information_;
  bool jobAnswer_ = true;
  std::vector<StartedJob> jobs_;
};

}  // namespace testing_support
