// Default data from the device driver's INI file: the "Default" section when the data set is
// built, the bus category's section when it changes, the burst-mode defaults, and the driver's
// unit-table method.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace workerdb_tests {
namespace {

// The folder of the test driver "WdbTestDriver.dll", whose information object the database
// creates by the ProgID "WdbTestDriver.KernelInformation".
std::string gDriverFolder;

plat::HRESULT createDriverInformation(const plat::Iid& iid, void** out) {
  return plat::boundary([&] {
    auto info =
        plat::makeObject<testing_support::DriverInformation>("WdbTestDriver.dll", gDriverFolder);
    return info->QueryInterface(iid, out);
  });
}

constexpr plat::Clsid kDriverInformationClsid =
    plat::guid("{1A54E085-A56B-4716-BFBE-27B3354305C9}");

// A driver folder with an INI file, and the class that names it.
class DriverFiles {
 public:
  explicit DriverFiles(const std::optional<std::string>& ini) {
    gDriverFolder = folder_.path();
    if (ini) folder_.make("WdbTestDriver.ini", *ini);
    plat::addClass({"KernelInformation",
                    kDriverInformationClsid,
                    "WdbTestDriver.KernelInformation",
                    {},
                    plat::ThreadingModel::Apartment,
                    &createDriverInformation});
  }
  ~DriverFiles() { plat::removeClass(kDriverInformationClsid); }
  ComPtr<VXRHartComps::IKernelInformation> information() const {
    return plat::makeObject<testing_support::DriverInformation>("WdbTestDriver.dll", gDriverFolder);
  }

 private:
  testing_support::TempFolder folder_;
};

// The three burst-mode variables, a variable whose name ends another's, and one more.
Model burstStore() {
  Model m;
  for (const char* n : {"burst_mode_select", "burst_mode", "burst_mode_control_code", "mode",
                        "level", "__VXR__DynAvailTime"})
    m.add({.name = n});
  m.store->SetVariableAvailable(nullptr, false);
  return m;
}

const char* const kIni = R"([Default]
burst_mode.Value=
level.TYPE=5
level.Value=1,5
burst_mode_control_code.TYPE=2
burst_mode_control_code.Value=7
__VXR__DynAvailTime.TYPE=3
__VXR__DynAvailTime.Value=30

[HART]
burst_mode.Value=
level.type=5
level.Value=2
burst_mode_select.TYPE=2
burst_mode_select.Value=3

[Empty]
)";

TEST(WorkerDBDefaults, DefaultSectionAppliesItsEntriesEmptyOnesToo) {
  DriverFiles files(kIni);
  Model m = burstStore();
  m.data->IsDirty(false);
  const std::int32_t before = m.level();
  EXPECT_TRUE(m.db->InitDefaultData("WdbTestDriver.DDDataModel"));
  EXPECT_EQ(m.db->DynAvailTime(), 30);  // written before the other defaults
  EXPECT_EQ(m.var("level")->DynAvailability(), 30);

  const struct {
    const char* name;
    plat::Variant value;
    bool available;
  } cases[] = {
      {"burst_mode", plat::Variant(), true},  // an entry without a type: empty, available
      {"burst_mode_select", plat::Variant(std::int16_t{252}), false},
      {"burst_mode_control_code", plat::Variant(std::int16_t{7}), true},
      {"level", plat::Variant(1.5), true},
      {"mode", plat::Variant(), false},  // "mode.Value" is not "burst_mode.Value"
  };
  for (const auto& c : cases) {
    ComPtr<_CVariable> v = m.var(c.name);
    EXPECT_TRUE(v->DefaultValue().identical(c.value)) << c.name << " " << v->DefaultValue().vt();
    EXPECT_EQ(v->Available(), c.available) << c.name;
  }
  EXPECT_GT(m.level(), before + 1);  // the time write and the final step
  EXPECT_TRUE(m.data->IsDirty());
}

TEST(WorkerDBDefaults, AppliedDefaultsTakeAFillersMarkAway) {
  // A fill may give a variable its default too: one filled before holds another now.
  DriverFiles files(kIni);
  Model m = burstStore();
  m.writeFilled("level", 4);
  m.writeFilled("mode", 4);
  EXPECT_TRUE(m.db->InitDefaultData("WdbTestDriver.DDDataModel"));
  EXPECT_EQ(m.fillMark("level"), 0u);
  EXPECT_EQ(m.fillMark("mode"), 0u);
}

TEST(WorkerDBDefaults, BusCategorySectionSkipsEmptyEntries) {
  DriverFiles files(kIni);
  Model m = burstStore();
  EXPECT_TRUE(m.db->LoadIniDefaults(files.information().get(), "HART"));
  const struct {
    const char* name;
    plat::Variant value;
    bool available;
  } cases[] = {
      {"burst_mode", plat::Variant(std::int16_t{252}), false},
      {"burst_mode_select", plat::Variant(std::int16_t{3}), true},
      {"burst_mode_control_code", plat::Variant(std::int16_t{252}), false},
      {"level", plat::Variant(), false},  // a lower-case ".type" is no type: an empty entry
  };
  for (const auto& c : cases) {
    ComPtr<_CVariable> v = m.var(c.name);
    EXPECT_TRUE(v->DefaultValue().identical(c.value)) << c.name;
    EXPECT_EQ(v->Available(), c.available) << c.name;
  }
}

TEST(WorkerDBDefaults, MissingFileOrEmptySectionStillSetsTheBurstModes) {
  const struct {
    std::optional<std::string> ini;
    const char* section;
  } cases[] = {{std::nullopt, "Default"}, {kIni, "Empty"}, {kIni, "Nothing"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    DriverFiles files(c.ini);
    Model m = burstStore();
    const bool fromDefault = std::string_view(c.section) == "Default";
    const bool found = fromDefault ? m.db->InitDefaultData("WdbTestDriver.DDDataModel")
                                   : m.db->LoadIniDefaults(files.information().get(), c.section);
    EXPECT_FALSE(found);
    for (const char* n : {"burst_mode_select", "burst_mode", "burst_mode_control_code"}) {
      EXPECT_TRUE(m.var(n)->DefaultValue().identical(plat::Variant(std::int16_t{252}))) << n;
      EXPECT_FALSE(m.var(n)->Available()) << n;
    }
    EXPECT_TRUE(m.var("level")->DefaultValue().isEmpty());
  }
}

TEST(WorkerDBDefaults, DriverWithoutInformationClassSkipsTheVariables) {
  Model m = burstStore();
  const std::int32_t before = m.level();
  EXPECT_FALSE(m.db->InitDefaultData("NoSuchDriver.DDDataModel"));
  EXPECT_TRUE(m.var("burst_mode")->DefaultValue().isEmpty());
  EXPECT_EQ(m.level(), before + 1);
}

TEST(WorkerDBDefaults, ObjectsAddedLaterTakeTheirDefault) {
  DriverFiles files(kIni);
  Model m = burstStore();
  m.db->InitDefaultData("WdbTestDriver");
  m.add({.name = "LEVEL2"});
  Model later;
  later.db->InitDefaultData("WdbTestDriver");
  later.add({.name = "Level"});
  EXPECT_EQ(later.var("level")->Value().toR8(), 1.5);
  EXPECT_TRUE(later.var("level")->Available());
  EXPECT_TRUE(m.var("LEVEL2")->DefaultValue().isEmpty());
}

TEST(WorkerDBUnitTable, DriverMethodFillsTheTableWhenValid) {
  const struct {
    bool registered;
    bool valid;
    std::vector<std::string> calls;
  } cases[] = {
      {false, true, {}},
      {true, false, {"GetMethod __VXR__init_unit_table"}},
      {true, true, {"GetMethod __VXR__init_unit_table", "ExecuteMethod __VXR__init_unit_table"}},
  };
  for (const auto& c : cases) {
    Model m;
    if (c.registered) m.add("__VXR__init_unit_table", ddoKMethodDef);
    ComPtr<_CMethod> method = create<_CMethod>();
    method->Definition(def("__VXR__init_unit_table", ddoKMethodDef).get());
    method->Validity(c.valid);
    m.kernel->methods["__VXR__init_unit_table"] = method;
    m.db->InitUnitTable();
    EXPECT_EQ(m.kernel->calls, c.calls) << c.registered << c.valid;
  }
}

}  // namespace
}  // namespace workerdb_tests
