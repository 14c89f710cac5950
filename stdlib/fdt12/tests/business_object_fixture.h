// A business object on the stand-in frame with the tests' hand-made driver: the driver and
// the library's helpers registered, the library key with the driver's sub-key ("Description"
// set), a manual clock, scripted message boxes and the message-control double. The instance is
// hosted under the tag "DTM1"; its components are let go when the test ends.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/locale.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/registry/registry.h"
#include "platform/win/prompt.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/infra/event_dispatcher.h"
#include "testing/business_object_probe.h"
#include "testing/doubles/message_control_double.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/error_of.h"
#include "testing/job_engine_probe.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"
#include "testing/scripted_prompt.h"
#include "testing/stand_in_frame.h"
#include "testing/test_driver/test_driver.h"

namespace business_object_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::BusinessObjectProbe;
using VXRHCRVH__000Vav::clsFDT12BusinessObject;

inline constexpr std::string_view kLibraryKeyPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
inline const std::string kDriverKeyPath =
    std::string(kLibraryKeyPath) + "\\VXRHCRVTestDriver.DDDataModel";
inline constexpr std::string_view kTag = "DTM1";

inline std::string userInformation(std::string_view attributes) {
  return "<FDT><FDTUserInformation " + std::string(attributes) + "/></FDT>";
}
inline const std::string kOperator =
    userInformation(R"(userLevel="operator" projectName="Plant" userName="Ann")");
inline const std::string kPlanningEngineer =
    userInformation(R"(userLevel="planningEngineer" projectName="Plant" userName="Ann")");
inline std::string deviceType(std::string_view subDeviceType) {
  return R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
         std::string(subDeviceType) + R"("/></FDT>)";
}

// A bag image of the layout version 1 for the test driver with the given offline and online
// items (each a name and a value, the type written as the value's).
inline ComPtr<plat::PropertyBag> versionOneBag(
    const std::vector<std::pair<std::string, Variant>>& offline,
    const std::vector<std::pair<std::string, Variant>>& online = {}) {
  auto bag = plat::makePropertyBag();
  bag->Write("VXRCLASS", Variant("VXRHCRVTestDriver"));
  bag->Write("PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION", Variant(std::int16_t{1}));
  auto list = [&](std::string_view stem, const auto& items) {
    bag->Write(std::string(stem) + "_COUNT", Variant(static_cast<std::int32_t>(items.size())));
    std::int32_t n = 0;
    for (const auto& [name, value] : items) {
      const std::string k = std::to_string(++n);
      bag->Write(std::string(stem) + "_NAME" + k, Variant(name));
      bag->Write(std::string(stem) + "_TYPE" + k, Variant(std::int32_t{value.vt()}));
      bag->Write(std::string(stem) + "_DATA" + k, value);
    }
  };
  list("FDTDATA", offline);
  list("FDTONLINEDATA", online);
  return bag;
}

// A job of the instance's engine: its invoke identifier and kind.
struct QueuedJob {
  std::string InvokeID;
  std::int32_t Kind = 0;
  bool operator==(const QueuedJob&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const QueuedJob& j) {
  return o << j.InvokeID << "/" << j.Kind;
}
inline std::vector<QueuedJob> queuedJobs(clsFDT12BusinessObject* bo) {
  std::vector<QueuedJob> out;
  for (const auto& job :
       VXRHCRVH__000Vav::JobEngineProbe::Jobs(*BusinessObjectProbe::JobEngine(*bo)))
    out.push_back({job->InvokeID, job->Kind});
  return out;
}

// The names of a list's items, in order.
inline std::vector<std::string> itemNames(const VXRHCRVH__000Vav::PersistItemList& list) {
  std::vector<std::string> names;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    names.push_back(VXRHCRVH__000Vav::PersistItemAt(list, n)->Name());
  return names;
}

// A SDK manager double created by its ProgID while an object of this lives.
class ScopedSdkManager {
 public:
  struct Class : plat::Unknown {
    PLAT_CLASS_INTERFACE(plat::Unknown, "{5C1D2E3F-4A5B-4C6D-8E7F-9A0B1C2D3E41}",
                         "{5C1D2E3F-4A5B-4C6D-8E7F-9A0B1C2D3E42}");
  };
  ScopedSdkManager() {
    static const plat::ClassEntry kEntry =
        plat::classEntry<testing_support::RecordingSdkManager, Class>(
            "SDKManager", VXRHSDKCRVH__000INTERNALLib::kSdkManagerProgId);
    plat::addClass(kEntry);
  }
  ~ScopedSdkManager() { plat::removeClass(Class::clsid); }
};

class BusinessObjectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(testing_support::kTestDriverServer), "VXRAsynchronizer", "VXRFDTTools"});
    testing_support::MessageControlDouble::registerClass();
  }
  BusinessObjectTest() {
    plat::registry().deleteKey(kLibraryKeyPath);
    plat::registry().createKey(kDriverKeyPath).setString("Description", "Test driver");
  }
  ~BusinessObjectTest() override {
    for (auto& bo : objects_) {
      frame->remove(kTag);
      bo->PrepareTermination();
    }
    plat::registry().deleteKey(kLibraryKeyPath);
  }

  ComPtr<clsFDT12BusinessObject> newObject() {
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    objects_.push_back(bo);
    return bo;
  }
  static void setSetting(const std::string& key, std::string_view name, std::uint32_t value) {
    testing_support::setDword(plat::registry().createKey(key), name, value);
  }
  // A new instance brought to state 5 with the test driver.
  ComPtr<clsFDT12BusinessObject> configured(const std::string& user = kOperator,
                                            std::string_view driver = "VXRHCRVTestDriver") {
    auto bo = newObject();
    frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->InitNew(deviceType(std::string(driver) + ".Whatever"), &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    EXPECT_EQ(bo->Config(user, &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    return bo;
  }
  static ComPtr<_CVariable> variable(VXRHartComps::IDDComponents* model, std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    ComPtr<_CObject> o = model->DDWorkerDB()->ReadObject(d.get());
    return o ? o->MakeVariable() : nullptr;
  }
  static Variant value(VXRHartComps::IDDComponents* model, std::string_view name) {
    auto v = variable(model, name);
    return v ? v->Value() : Variant();
  }
  static void write(VXRHartComps::IDDComponents* model, std::string_view name, const Variant& v) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    model->DDWorkerDB()->WriteValue(d.get(), v);
  }
  static std::vector<std::uint8_t> image(clsFDT12BusinessObject* bo) {
    Variant buffer;
    EXPECT_EQ(bo->GetPersistentData(&buffer), plat::S_OK);
    if (buffer.vt() != (plat::VT_ARRAY | plat::VT_UI1)) return {};
    const plat::SafeArray& a = buffer.array();
    return std::vector<std::uint8_t>(a.bytes(), a.bytes() + a.size());
  }

  testing_support::ScopedManualClock clock;
  testing_support::ScopedScriptedPrompt prompt;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  std::vector<ComPtr<clsFDT12BusinessObject>> objects_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace business_object_tests
