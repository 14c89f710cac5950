// Registry settings: keys by path, driver sub-keys over the library key, the emulator mode and
// the per-thread "ShowDDInformation" switch.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/registry/registry.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/registry_access.h"
#include "testing/registry_values.h"
#include "testing/temp_registry.h"

namespace VXRHCRVH__000Vav {
namespace {

constexpr const char* kLibrary = "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

const char* const kSettings = R"(
[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000]
"Timeout"=dword:0000001e
"Style"="library"
"Only"="library only"

[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000\VXRHCRV56E50202.DDDataModel]
"Timeout"=dword:00000064
"Style"="driver"
)";

TEST(RegistryAccess, OpensKeysByPathAndReadsTypedValues) {
  testing_support::TempRegistry reg(kSettings);
  RegistryKey key = RegistryKey::open(kLibrary);
  EXPECT_EQ(key.value("Timeout").vt(), plat::VT_I4);
  EXPECT_EQ(key.value("timeout").toI4(), 30);
  EXPECT_EQ(key.value("Style").str(), "library");
  EXPECT_THROW(key.value("Missing"), plat::ComError);
  EXPECT_THROW(RegistryKey::open(std::string(kLibrary) + "\\NoSuchDriver"), plat::ComError);
  EXPECT_THROW(RegistryKey::open(""), plat::ComError);
}

// find and findValue answer what open and value answer, and none exactly where they raise.
TEST(RegistryAccess, FindAnswersNoneWhereOpenOrValueRaises) {
  testing_support::TempRegistry reg(kSettings);
  struct Case {
    std::string path;
    const char* value;
  };
  const std::string lib(kLibrary);
  const Case cases[] = {
      {lib, "Timeout"},
      {lib + "\\", "style"},
      {lib + "\\VXRHCRV56E50202.DDDataModel", "Timeout"},
      {lib, "Missing"},
      {lib + "\\NoSuchDriver", "Timeout"},
      {"", "Timeout"},
      {"\\", "Timeout"},
  };
  for (const Case& c : cases) {
    std::optional<plat::Variant> opened;
    bool keyRaised = true;
    plat::ignoreErrors([&] {
      RegistryKey k = RegistryKey::open(c.path);
      keyRaised = false;
      opened = k.value(c.value);
    });
    std::optional<RegistryKey> found = RegistryKey::find(c.path);
    ASSERT_EQ(found.has_value(), !keyRaised) << c.path;
    if (!found) continue;
    EXPECT_EQ(found->path(), RegistryKey::open(c.path).path()) << c.path;
    std::optional<plat::Variant> v = found->findValue(c.value);
    ASSERT_EQ(v.has_value(), opened.has_value()) << c.path << " " << c.value;
    if (v) EXPECT_TRUE(v->identical(*opened)) << c.path << " " << c.value;
  }
  // Value names compare without regard to case, as the reading by value does.
  EXPECT_TRUE(RegistryKey::find(lib)->findValue("timeout")->identical(
      RegistryKey::open(lib).value("Timeout")));
  // A key removed after it was found has no values any more.
  RegistryKey key = RegistryKey::open(lib + "\\VXRHCRV56E50202.DDDataModel");
  ASSERT_TRUE(plat::registry().deleteKey(key.path()));
  EXPECT_FALSE(key.findValue("Timeout").has_value());
  EXPECT_THROW(key.value("Timeout"), plat::ComError);
}

TEST(RegistrySettings, DriverSubKeyOverridesTheLibraryKeyValueByValue) {
  testing_support::TempRegistry reg(kSettings);
  const std::string sub = RegUtil::DriverSubKeyName("VXRHCRV56E50202.dll");
  EXPECT_EQ(sub, "VXRHCRV56E50202.DDDataModel");
  EXPECT_EQ(RegUtil::DriverSubKeyName("Plain"), "PlainDDDataModel");

  struct Case {
    const char* subKey;
    const char* value;
    plat::Variant expected;
  };
  const Case cases[] = {
      {sub.c_str(), "Timeout", plat::Variant(std::int32_t{100})},  // the driver's own value
      {sub.c_str(), "Only", plat::Variant("library only")},        // falls back to the library key
      {sub.c_str(), "Missing", plat::Variant("default")},          // neither: the default
      {"Unknown.DDDataModel", "Style", plat::Variant("library")},  // no such sub-key
  };
  for (const Case& c : cases) {
    plat::Variant v =
        RegUtil::ReadRegistryValue(c.subKey, kLibrary, c.value, plat::Variant("default"));
    EXPECT_TRUE(v.identical(c.expected)) << c.subKey << " " << c.value << " gave " << v.toText();
  }
  testing_support::TempRegistry empty;
  EXPECT_EQ(RegUtil::ReadRegistryValue(sub, kLibrary, "Timeout", plat::Variant(7)).toI4(), 7);
}

// A setting read again answers what the store holds now, whichever way it changed since the
// last read: a value set, replaced in type or removed, its key or the driver's sub-key removed
// or added, or another file taken as the store.
TEST(RegistrySettings, AReadAgainSeesEveryChangeOfTheStore) {
  testing_support::TempRegistry reg(kSettings);
  const std::string sub = "VXRHCRV56E50202.DDDataModel";
  const std::string driverKey = std::string(kLibrary).substr(1) + "\\" + sub;
  const std::string libraryKey = std::string(kLibrary).substr(1);
  const auto read = [&](const char* name) {
    return RegUtil::ReadRegistryValue(sub, kLibrary, name, plat::Variant("default"));
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* name;
    plat::Variant expected;
  };
  const Step steps[] = {
      {"as loaded", [] {}, "Timeout", plat::Variant(std::int32_t{100})},
      {"set",
       [&] { testing_support::setDword(*plat::registry().openKey(driverKey), "Timeout", 7); },
       "Timeout", plat::Variant(std::int32_t{7})},
      {"set as text", [&] { plat::registry().openKey(driverKey)->setString("timeout", "x"); },
       "Timeout", plat::Variant("x")},
      {"removed", [&] { plat::registry().openKey(driverKey)->removeValue("Timeout"); }, "Timeout",
       plat::Variant(std::int32_t{30})},
      {"sub-key removed", [&] { plat::registry().deleteKey(driverKey); }, "Style",
       plat::Variant("library")},
      {"sub-key added", [&] { plat::registry().createKey(driverKey).setString("Style", "again"); },
       "Style", plat::Variant("again")},
      {"added to the library key",
       [&] { plat::registry().openKey(libraryKey)->setString("Fresh", "new"); }, "Fresh",
       plat::Variant("new")},
      {"loaded from text",
       [&] { plat::registry().loadText("[" + libraryKey + "]\n\"Fresh\"=\"loaded\"\n"); }, "Fresh",
       plat::Variant("loaded")},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_TRUE(read(step.name).identical(step.expected)) << step.what;
    EXPECT_TRUE(read(step.name).identical(step.expected)) << step.what << ", read again";
  }
  testing_support::TempRegistry other("[" + libraryKey + "]\n\"Fresh\"=\"other file\"\n");
  EXPECT_EQ(read("Fresh").str(), "other file");
  EXPECT_EQ(read("Timeout").str(), "default");
}

TEST(RegistrySettings, EmulatorModeIsASixteenBitNumberOrZero) {
  struct Case {
    const char* reg;
    std::int16_t mode;
  };
  const Case cases[] = {
      {"", 0},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\n", 0},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\n\"Mode\"=dword:00000002\n", 2},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\n\"Mode\"=\"1\"\n", 1},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\n\"Mode\"=\"fast\"\n", 0},
      {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator]\n\"Mode\"=dword:00010000\n", 0},
  };
  for (const Case& c : cases) {
    testing_support::TempRegistry reg(c.reg);
    EXPECT_EQ(RegUtil::IsEmulatorMode(), c.mode) << c.reg;
  }
}

TEST(RegistrySettings, ReadKeyValueGivesTheDefaultForAMissingValue) {
  testing_support::TempRegistry reg(kSettings);
  RegistryKey key = RegistryKey::open(kLibrary);
  EXPECT_EQ(RegUtil::ReadKeyValue(key, "Style", plat::Variant()).str(), "library");
  EXPECT_EQ(RegUtil::ReadKeyValue(key, "Nope", plat::Variant(5)).toI4(), 5);
}

// The switch is cached per thread, so each case runs on a thread of its own.
bool showOnFreshThread() {
  bool on = false;
  std::thread([&] { on = DDConstants::ShowDDInformation(); }).join();
  return on;
}

TEST(ShowDDInformation, ReadOncePerThreadAndOnUnlessSetToZero) {
  const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000]\n";
  struct Case {
    std::string reg;
    bool on;
  };
  const Case cases[] = {
      {"", true},
      {key, true},
      {key + "\"ShowDDInformation\"=dword:00000000\n", false},
      {key + "\"ShowDDInformation\"=dword:00000001\n", true},
      {key + "\"ShowDDInformation\"=\"0\"\n", false},
      {key + "\"ShowDDInformation\"=\"no number\"\n", true},
  };
  for (const Case& c : cases) {
    testing_support::TempRegistry reg(c.reg);
    EXPECT_EQ(showOnFreshThread(), c.on) << c.reg;
  }

  testing_support::TempRegistry reg(key + "\"ShowDDInformation\"=dword:00000000\n");
  std::thread([&] {
    EXPECT_FALSE(DDConstants::ShowDDInformation());
    testing_support::setDword(
        plat::registry().createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000"),
        "ShowDDInformation", 1);
    EXPECT_FALSE(DDConstants::ShowDDInformation()) << "the thread keeps its first reading";
  }).join();
  EXPECT_TRUE(showOnFreshThread());
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
