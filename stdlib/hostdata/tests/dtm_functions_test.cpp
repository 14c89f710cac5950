// Looking up a DTM function entry of a driver in the registry.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "stdlib/hostdata/dtm_functions.h"
#include "testing/temp_registry.h"

namespace hostdata_tests {
namespace {

using VXRHCRVH__000Vav::FDTObjectsConst::ReadDtmFunction;

constexpr std::string_view kDriver = "VXRHCRVTest.DDDataModel";
const std::string kFunctions =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRVTest.DDDataModel\\"
    "Functions";

struct Lookup {
  bool found = false;
  std::string label = "before";
  std::string start = "before";
  bool online = false;
};
Lookup lookup(std::int32_t id, std::string_view driver = kDriver) {
  Lookup l;
  l.found = ReadDtmFunction(id, driver, l.label, l.start, l.online);
  return l;
}

TEST(DtmFunctionEntries, FindTheFirstMatchingEntryAndJoinItsStartControl) {
  testing_support::TempRegistry registry(
      kFunctions +
      "\\A]\n\"FUNCTIONID\"=dword:00000005\n\"LABEL\"=\"Trend\"\n"
      "\"ONLINEUSE\"=dword:00000001\n\"STARTOBJECT\"=\"trend_menu\"\n"
      "\"STARTCONTROL\"=\"ctrlStdTrend\"\n\n" +
      kFunctions +
      "\\B]\n\"FUNCTIONID\"=\"7\"\n\"LABEL\"=\"Setup\"\n"
      "\"ONLINEUSE\"=dword:00000000\n\"STARTOBJECT\"=\"setup\"\n"
      "\"STARTCONTROL\"=\"\"\n\n" +
      kFunctions +
      "\\C]\n\"FUNCTIONID\"=dword:00000005\n\"LABEL\"=\"Second\"\n"
      "\"ONLINEUSE\"=dword:00000000\n\"STARTOBJECT\"=\"other\"\n\n" +
      kFunctions +
      "\\D]\n\"FUNCTIONID\"=dword:00000009\n\"LABEL\"=\"Plain\"\n"
      "\"ONLINEUSE\"=dword:00000002\n\"STARTOBJECT\"=\"plain\"\n");
  const struct {
    std::int32_t id;
    bool found;
    std::string_view label, start;
    bool online;
  } cases[] = {
      {5, true, "Trend", "trend_menu [ctrlStdTrend]", true},  // the first of two entries
      {7, true, "Setup", "setup", false},                     // a text identifier, empty control
      {9, true, "Plain", "plain", true},                      // no control at all
      {8, false, "before", "before", false},
  };
  for (const auto& c : cases) {
    const Lookup l = lookup(c.id);
    EXPECT_EQ(l.found, c.found) << c.id;
    EXPECT_EQ(l.label, c.label) << c.id;
    EXPECT_EQ(l.start, c.start) << c.id;
    EXPECT_EQ(l.online, c.online) << c.id;
  }
  EXPECT_FALSE(lookup(5, "VXRHCRVOther.DDDataModel").found);
}

TEST(DtmFunctionEntries, TheClassTableServesTheSameReaderByItsPrivateProgId) {
  testing_support::TempRegistry registry(
      kFunctions +
      "\\A]\n\"FUNCTIONID\"=dword:00000005\n\"LABEL\"=\"Trend|de|Verlauf\"\n"
      "\"ONLINEUSE\"=dword:00000001\n\"STARTOBJECT\"=\"trend_menu\"\n");
  auto reader = plat::createObject<VXRHCRVH__000Vav::IDtmFunctionReader>(
      VXRHCRVH__000Vav::kDtmFunctionReaderProgId);
  ASSERT_TRUE(reader);
  Lookup l;
  EXPECT_TRUE(reader->ReadDtmFunction(5, kDriver, l.label, l.start, l.online));
  EXPECT_EQ(l.label, "Trend|de|Verlauf");
  EXPECT_EQ(l.start, "trend_menu");
  EXPECT_TRUE(l.online);
  Lookup missing;
  EXPECT_FALSE(reader->ReadDtmFunction(6, kDriver, missing.label, missing.start, missing.online));
  EXPECT_EQ(missing.label, "before");
  // Private: the registry does not name it.
  EXPECT_FALSE(plat::registry().openKey("\\HKEY_CLASSES_ROOT\\" +
                                        std::string(VXRHCRVH__000Vav::kDtmFunctionReaderProgId)));
}

TEST(DtmFunctionEntries, AnEarlierEntryWithoutIdentifierEndsTheLookup) {
  testing_support::TempRegistry registry(
      kFunctions + "\\A]\n\"LABEL\"=\"No id\"\n\n" + kFunctions +
      "\\B]\n\"FUNCTIONID\"=dword:00000005\n\"LABEL\"=\"Trend\"\n\"ONLINEUSE\"=dword:00000001\n"
      "\"STARTOBJECT\"=\"trend_menu\"\n");
  EXPECT_FALSE(lookup(5).found);
}

TEST(DtmFunctionEntries, AMatchWithoutLabelFailsAndKeepsTheOutputs) {
  testing_support::TempRegistry registry(
      kFunctions +
      "\\A]\n\"FUNCTIONID\"=dword:00000005\n\"ONLINEUSE\"=dword:00000001\n"
      "\"STARTOBJECT\"=\"trend_menu\"\n");
  const Lookup l = lookup(5);
  EXPECT_FALSE(l.found);
  EXPECT_EQ(l.label, "before");
  EXPECT_EQ(l.start, "before");
}

}  // namespace
}  // namespace hostdata_tests
