// What the link tests on the scripted SDK manager share: a library's share, the scripted
// manager knowing a variable in both data sets, a recording callback, the record of calls, and
// a bench whose variable link is ready to write.
#pragma once

#include <string>
#include <vector>

#include "guifw/base/library_share.h"
#include "guifw/base/sdk_variable_link.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace guifw_base_testing {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::HRESULT;
using Calls = std::vector<std::string>;

inline constexpr const char* kVariable = "level";

struct ScriptedManagerBench {
  ScriptedManagerBench() {
    manager->knows(sdk::sdkAToffline, kVariable);
    manager->knows(sdk::sdkATonline, kVariable);
  }
  const Calls& calls() const { return manager->calls(); }

  GuiFrameworkBase::LibraryShare share;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<testing_support::RecordingCallback> callback =
      plat::makeObject<testing_support::RecordingCallback>();
};

// A bench whose link is attached in both slots, with the manager's DD processing and a menu id
// of each data set ("menuOff", "menuOn") when asked for.
struct WriteBench : ScriptedManagerBench {
  WriteBench() {
    manager->knows(sdk::sdkAToffline, "menuOff");
    manager->knows(sdk::sdkATonline, "menuOn");
  }
  ComPtr<sdk::ISDKDDObjectID> menu(sdk::enumSDKAccessType access) {
    ComPtr<sdk::ISDKDDObjectID> id;
    manager->GetObjectID(access, access == sdk::sdkAToffline ? "menuOff" : "menuOn", id.put());
    return id;
  }
  ComPtr<sdk::ISDKDDProcessing> processing() {
    ComPtr<sdk::ISDKDDProcessing> p;
    manager->get_DDProcessing(p.put());
    return p;
  }
  // Attached in both slots, processing and both menus given; the record starts after.
  void ready(GuiFrameworkBase::CSdkVariableLink& link) {
    link.Attach(kVariable, manager.get(), callback.get(), 0);
    link.Attach(kVariable, manager.get(), callback.get(), 1);
    link.SetDDProcessing(processing().get());
    link.SetDDMenuID(menu(sdk::sdkAToffline).get(), "DTM_Menu", 0);
    link.SetDDMenuID(menu(sdk::sdkATonline).get(), "DTM_Menu", 1);
    manager->clearCalls();
  }
  ComPtr<testing_support::RecordingStatus> status =
      plat::makeObject<testing_support::RecordingStatus>();
};

// The references an object holds now (one is taken and given back to read them).
template <class T>
std::uint32_t referencesOf(T* object) {
  object->AddRef();
  return object->Release();
}

// An object that answers only IUnknown and fails every other question with the result given
// (E_NOINTERFACE: an object without the interface asked for).
class RefusingObject final : public plat::Implements<sdk::ISDKDDObjectID> {
 public:
  explicit RefusingObject(HRESULT answer) : answer_(answer) {}
  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == plat::Unknown::iid) return Implements::QueryInterface(iid, out);
    if (out) *out = nullptr;
    return answer_;
  }

 private:
  HRESULT answer_;
};

}  // namespace guifw_base_testing
