// Every model's emulated device keeps its values in their units: a DTM online on it writes a
// unit as the device window writes it (the SDK manager's DD processing, on the online data set),
// and the values the driver's unit relations name for that unit are converted in the device
// (a probe length of 6.1 m becomes 610 cm), while values of other units keep theirs; the DTM's
// next read of a converted value gets the new number, and every value of that unit an open
// window observes shows the device's number once the refresh has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/model_provider.h"
#include "testing/doubles/message_control_double.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

// A unit written and a value of the device before and after (the same for a value the unit does
// not carry).
struct Follower {
  const char* project;
  const char* unit;
  int code;
  const char* value;
  double before, after;
};
constexpr Follower kFollowers[] = {
    // Vireo 3x R2: metres to centimetres, litres to gallons.
    {"VXRHCRV56E50202", "level_units", 48, "ProbeLength", 6.1, 610},
    {"VXRHCRV56E50202", "level_units", 48, "level_value", 2.437, 243.7},
    {"VXRHCRV56E50202", "level_units", 48, "BlockingDist", 0.3, 30},
    {"VXRHCRV56E50202", "level_units", 48, "LvlPt02", 2, 200},
    {"VXRHCRV56E50202", "level_units", 48, "volume_value", 18620, 18620},
    {"VXRHCRV56E50202", "volume_units", 40, "volume_value", 18620, 4918.86},
    {"VXRHCRV56E50202", "volume_units", 40, "VolPt02", 15280, 4036.56},
    // Kestrel R2: metres to feet, litres to gallons.
    {"VXRHCRV00005600E20301", "level_units", 44, "TankHeight", 6, 19.685},
    {"VXRHCRV00005600E20301", "level_units", 44, "level", 3.182, 10.4396},
    {"VXRHCRV00005600E20301", "volume_units", 40, "volume_value", 14395, 3802.73},
    // Plover 2x R2 and Plover 2x: degrees Celsius to Fahrenheit.
    {"VXRHCRV56E10201", "temperature_units", 33, "temperature_value", 21.4, 70.52},
    {"VXRHCRV56E10201", "temperature_units", 33, "temp_set20mA", 100, 212},
    {"VXRHCRV56E10201", "temperature_units", 33, "flow1_value", 642.3, 642.3},
    {"VXRHCRV56E10101", "temperature_units", 33, "temperature_value", 21.4, 70.52},
    // Heron: metres to centimetres (its temperature unit is the device's own, not written).
    {"VXRHCRV56E40101", "level_units", 48, "blocking_dist", 0.3, 30},
    {"VXRHCRV56E40101", "level_units", 48, "Range", 1.5, 150},
    {"VXRHCRV56E40101", "level_units", 48, "level_value", 0.362, 36.2},
    {"VXRHCRV56E40101", "level_units", 48, "transducer_temp", 14.5, 14.5},
    // Kestrel: metres to inches.
    {"VXRHCRV56E20101", "level_units", 47, "TankHeight", 6, 236.22},
    {"VXRHCRV56E20101", "level_units", 47, "SensorOffset", 0.25, 9.8425},
    // Vireo 3x 2: metres to centimetres.
    {"VXRHCRV56E50101A", "level_units", 48, "ProbeLength", 6.1, 610},
    {"VXRHCRV56E50101A", "level_units", 48, "BlockingDist", 0.3, 30},
};

class UnitsOfEveryModel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::string> servers = {
        "VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav", "VXRHartTypes", "VXRHartComps",
        "VXRAsynchronizer",        "VXRFDTTools",      "LoomcastLib"};
    for (const Follower& f : kFollowers)
      if (std::find(servers.begin(), servers.end(), f.project) == servers.end())
        servers.emplace_back(f.project);
    static const testing_support::RegisteredServers* registered =
        new testing_support::RegisteredServers(servers);
    (void)registered;
    testing_support::MessageControlDouble::registerClass();
  }

  static double deviceValue(testing_support::EmulatedSdkInstance& dtm, const char* name) {
    return std::stod(dtm.line->device.driver()->value(name));
  }

  // Writes the unit on the online data set as the device window writes a value.
  static void write(testing_support::EmulatedSdkInstance& dtm, const char* unit, int code) {
    plat::ComPtr<sdk::ISDKDDObjectID> id;
    ASSERT_EQ(dtm.manager->GetObjectID(sdk::sdkATonline, unit, id.put()), plat::S_OK);
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    ASSERT_EQ(dtm.manager->get_DDProcessing(processing.put()), plat::S_OK);
    auto status = plat::makeObject<testing_support::RecordingStatus>();
    ASSERT_EQ(processing->ExecuteMenuObject(nullptr, id.get(), Variant(code), status.get()),
              plat::S_OK);
    ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
        [&] { return status->status == sdk::sdkASDone || status->status == sdk::sdkASError; }));
    EXPECT_EQ(status->status, sdk::sdkASDone) << status->error;
    EXPECT_EQ(dtm.line->device.driver()->value(unit), std::to_string(code));
  }

  static plat::ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name) {
    auto definition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    definition->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return definition;
  }

  // What the DTM reads of the variable from the device now.
  static double readAgain(testing_support::EmulatedSdkInstance& dtm, const char* name) {
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.dtm.get());
    plat::ComPtr<VXRHartComps::IDDComponents> online = provider->OnlineComponentsObject();
    plat::ComPtr<VXRHartTypes::_CDefinition> definition = variableDefinition(name);
    online->DDWorkerDB()->SetVariableAvailable(definition.get(), false);
    return online->DDKernel()->ReadVariable(definition.get())->Value().toR8();
  }

  testing_support::ScopedManualClock clock_;
};

TEST_F(UnitsOfEveryModel, AWrittenUnitConvertsTheValuesKeptInIt) {
  // The rows by model, each model's units in their order.
  std::vector<std::string> projects;
  for (const Follower& f : kFollowers)
    if (std::find(projects.begin(), projects.end(), f.project) == projects.end())
      projects.emplace_back(f.project);
  for (const std::string& project : projects) {
    SCOPED_TRACE(project);
    testing_support::EmulatedSdkInstance dtm(project);
    ASSERT_TRUE(dtm.connect());
    std::vector<const Follower*> rows;
    for (const Follower& f : kFollowers)
      if (f.project == project) rows.push_back(&f);
    for (std::size_t i = 0; i < rows.size();) {
      const Follower& first = *rows[i];
      std::size_t end = i;
      while (end < rows.size() && std::string_view(rows[end]->unit) == first.unit) ++end;
      for (std::size_t k = i; k < end; ++k)
        EXPECT_NEAR(deviceValue(dtm, rows[k]->value), rows[k]->before, 1e-6) << rows[k]->value;
      write(dtm, first.unit, first.code);
      for (std::size_t k = i; k < end; ++k) {
        const Follower& f = *rows[k];
        SCOPED_TRACE(std::string(f.unit) + " to " + std::to_string(f.code) + ": " + f.value);
        const double tolerance = std::abs(f.after) * 1e-4;
        EXPECT_NEAR(deviceValue(dtm, f.value), f.after, tolerance);
        EXPECT_NEAR(readAgain(dtm, f.value), f.after, tolerance);
      }
      i = end;
    }
  }
}

// What the device window shows after a unit is written: every value in that unit (by the
// driver's unit relations) that the window observes, as the SDK manager delivers it once the
// refresh has run, is the device's value in the new unit.
struct ShownUnit {
  const char* project;
  const char* unit;
  int code;
};
constexpr ShownUnit kShownUnits[] = {
    {"VXRHCRV56E50202", "level_units", 44},    {"VXRHCRV00005600E20301", "level_units", 44},
    {"VXRHCRV56E10201", "diameter_units", 49}, {"VXRHCRV56E10101", "diameter_units", 49},
    {"VXRHCRV56E40101", "level_units", 44},    {"VXRHCRV56E20101", "level_units", 44},
    {"VXRHCRV56E50101A", "level_units", 44},
};

TEST_F(UnitsOfEveryModel, EveryValueShownInAWrittenUnitIsTheDevicesOnceRefreshed) {
  for (const ShownUnit& row : kShownUnits) {
    SCOPED_TRACE(std::string(row.project) + ": " + row.unit + " to " + std::to_string(row.code));
    testing_support::EmulatedSdkInstance dtm(row.project);
    ASSERT_TRUE(dtm.connect());
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.dtm.get());
    plat::ComPtr<VXRHartComps::IDDWorkerDB> db = provider->OnlineComponentsObject()->DDWorkerDB();
    // The variables the driver's unit relations give that unit and the device holds.
    std::vector<std::string> names;
    const std::int32_t count = db->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      plat::ComPtr<VXRHartTypes::_CObject> o = db->Object(Variant(i));
      if (o->ObjectDefinition()->Kind() != VXRHartTypes::ddoKVariableDef) continue;
      plat::ComPtr<VXRHartTypes::_CDefinition> unit = o->MakeVariable()->UnitVariable();
      const std::string name = o->ObjectDefinition()->Name();
      if (unit && unit->Name() == row.unit && !dtm.line->device.driver()->value(name).empty())
        names.push_back(name);
    }
    ASSERT_FALSE(names.empty());
    // Each observed on the online data set as a field of the window observes it.
    std::vector<plat::ComPtr<testing_support::RecordingCallback>> shown;
    std::vector<plat::ComPtr<sdk::ISDKObserver>> observers;
    for (const std::string& name : names) {
      plat::ComPtr<sdk::ISDKDDObjectID> id;
      ASSERT_EQ(dtm.manager->GetObjectID(sdk::sdkATonline, name, id.put()), plat::S_OK) << name;
      plat::ComPtr<sdk::ISDKObjectObserver> objects;
      ASSERT_EQ(dtm.manager->GetObjectObserver(id.get(), objects.put()), plat::S_OK);
      plat::ComPtr<sdk::ISDKObserver> observer;
      ASSERT_EQ(objects->GetStdAttributeObserver(sdk::sdkAOValue, observer.put()), plat::S_OK);
      auto callback = plat::makeObject<testing_support::RecordingCallback>();
      sdk::SDKHANDLE handle = 0;
      ASSERT_EQ(observer->Attach(7, callback.get(), &handle), plat::S_OK);
      ASSERT_EQ(observer->Enable(handle), plat::S_OK);
      shown.push_back(callback);
      observers.push_back(observer);
    }
    const auto lastShown = [&](std::size_t n) {
      return shown[n]->updates.empty()
                 ? std::optional<double>()
                 : std::optional<double>(shown[n]->updates.back().value.toR8());
    };
    // The values shown before: those the window shows at all are compared after.
    testing_support::EmulatedSdkInstance::runUntil(
        [&] {
          for (std::size_t n = 0; n < names.size(); ++n)
            if (!lastShown(n)) return false;
          return true;
        },
        60);
    write(dtm, row.unit, row.code);
    plat::pumpMessagesFor(30'000);
    // What each shows now, then what the device answers a read of it.
    std::vector<std::optional<double>> shownNow;
    for (std::size_t n = 0; n < names.size(); ++n) shownNow.push_back(lastShown(n));
    std::size_t compared = 0;
    for (std::size_t n = 0; n < names.size(); ++n) {
      if (!shownNow[n]) continue;
      const double device = readAgain(dtm, names[n].c_str());
      EXPECT_NEAR(*shownNow[n], device, 1e-6 + std::abs(device) * 1e-4)
          << names[n] << " shows an old number under the new unit";
      ++compared;
    }
    EXPECT_GE(compared, 1u);
  }
}

}  // namespace
