// A model's content as the descriptions are written from it: menus hold every item their
// conditions may show, in DD order, and the runs of a menu merge into that order.
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/gui_descriptions/model_content.h"
#include "testing/gui_descriptions/tests/shipped_fixture.h"

namespace {

using namespace gui_description_tests;
using gd::MenuEntry;
using VXRHartTypes::ddoKMenuDef;
using VXRHartTypes::ddoKVariableDef;

std::vector<MenuEntry> entries(const std::string& names) {
  std::vector<MenuEntry> out;
  for (char c : names) out.push_back({c == 'M' ? ddoKMenuDef : ddoKVariableDef, std::string(1, c)});
  return out;
}
std::string names(const std::vector<MenuEntry>& list) {
  std::string out;
  for (const MenuEntry& e : list) out += e.name;
  return out;
}

TEST(MenuRuns, MergeIntoOneOrderEachEntryOnce) {
  const struct {
    const char* into;
    const char* run;
    const char* merged;
  } cases[] = {
      {"", "abca", "abc"},      // a run's own repeats
      {"abd", "abcd", "abcd"},  // a new entry behind the one before it
      {"abd", "xa", "xabd"},    // at the front without one before it
      {"ad", "cb", "cbad"},     // a run of new entries keeps its order
      {"ab", "ba", "ab"},       // nothing new: nothing moves
      {"ab", "M", "Mab"},       // a menu and a variable of one name are two entries
      {"aM", "Mb", "aMb"},
  };
  for (const auto& c : cases) {
    std::vector<MenuEntry> into = entries(c.into);
    gd::mergeEntries(into, entries(c.run));
    EXPECT_EQ(names(into), c.merged) << c.into << " + " << c.run;
  }
}

class VireoContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerServers(); }
  static const gd::MenuContent& menu(const gd::ModelContent& c, const std::string& name) {
    for (const auto* tree : {&c.parameterMenus, &c.diagnosisMenus})
      for (const gd::MenuContent& m : *tree)
        if (m.name == name) return m;
    ADD_FAILURE() << name;
    return c.parameterMenus.front();
  }
  static std::vector<std::string> namesOf(const gd::MenuContent& m) {
    std::vector<std::string> out;
    for (const MenuEntry& e : m.entries) out.push_back(e.name);
    return out;
  }
};

// The calibration menu shows its volume and interface sub-menus only for the measurement types
// that have them, the device variables menu its volumes only for a volume as primary variable,
// and the history each event only once it was read: the content holds them all, where the
// device description puts them.
TEST_F(VireoContent, MenusHoldWhatTheirConditionsShowForOtherValues) {
  Driver driver("VXRHCRV56E50202");
  const gd::ModelContent c = gd::readModelContent(driver.model().get());
  const std::vector<std::string> calibration = namesOf(menu(c, "calibration_menu"));
  const auto at = [&](const std::string& n) {
    return std::find(calibration.begin(), calibration.end(), n) - calibration.begin();
  };
  EXPECT_EQ(calibration.size(), 23u);
  EXPECT_EQ(at("volume_param_menu"), at("LevelOffset") + 1);
  EXPECT_EQ(at("ifc_param_menu"), at("Threshold") + 1);
  EXPECT_EQ(
      namesOf(menu(c, "device_var_menu")),
      (std::vector<std::string>{"level_value", "volume_value", "ifcvol_value", "ifclvl_value"}));
  const std::vector<std::string> history = namesOf(menu(c, "history_table_menu"));
  std::vector<std::string> events;
  for (const std::string& n : history)
    if (n.starts_with("Status_event") && n != "Status_event_local") events.push_back(n);
  ASSERT_EQ(events.size(), 19u);
  for (std::size_t k = 0; k < events.size(); ++k)
    EXPECT_EQ(events[k], "Status_event" + std::to_string(k + 1));

  // The kernel's own menu in the offline data set lacks them.
  ComPtr<VXRHartTypes::_CMenu> offline =
      driver.model()->DDKernel()->GetMenu(definition("calibration_menu", ddoKMenuDef).get());
  EXPECT_EQ(offline->Items()->Count(), 21);

  // Trees: each menu once, the root first, every sub-menu after the menu that names it.
  EXPECT_EQ(c.parameterMenus.front().name, "root_menu");
  EXPECT_EQ(c.diagnosisMenus.front().name, "DTM_Diagnosis");
  for (const auto* tree : {&c.parameterMenus, &c.diagnosisMenus}) {
    std::set<std::string> named = {tree->front().name}, seen;
    for (const gd::MenuContent& m : *tree) {
      EXPECT_TRUE(seen.insert(m.name).second) << m.name;
      EXPECT_TRUE(named.count(m.name)) << m.name << " before the menu that names it";
      for (const MenuEntry& e : m.entries)
        if (e.kind == ddoKMenuDef) named.insert(e.name);
    }
    EXPECT_EQ(seen, named);
  }
  EXPECT_EQ(c.primaryValue, "pv_digital_value");
  EXPECT_EQ(c.primaryUnit, "pv_digital_units");
  EXPECT_TRUE(c.secondaryValue.empty());
  EXPECT_FALSE(c.variables.at("level_units").followsOthers);
}

// The Kestrel R2's rate of change is told in the level's unit: the content lists its texts in
// inches (the offline unit's) and in centimetres and marks it as following the level's unit, so
// that a page shows the device's own; a plain enumeration stays as it is.
TEST_F(VireoContent, AnEnumerationThatFollowsAUnitListsEveryTextItMayShow) {
  Driver driver("VXRHCRV00005600E20301");
  const gd::ModelContent c = gd::readModelContent(driver.model().get());
  const gd::VariableContent& rate = c.variables.at("RateChange");
  EXPECT_TRUE(rate.followsOthers);
  std::vector<std::string> texts;
  for (const gd::EnumeratorText& e : rate.enumerators)
    texts.push_back(std::to_string(e.value) + ":" + e.description);
  EXPECT_EQ(texts, (std::vector<std::string>{"0: < 5  in/min", "1: 5-20 in/min", "2:20-60 in/min",
                                             "3: > 60 in/min", "0: < 13  cm/min", "1:13-50  cm/min",
                                             "2:50-150 cm/min", "3: > 150 cm/min"}));
  EXPECT_FALSE(c.variables.at("Dielectric").followsOthers);
}

}  // namespace
