// The actions that run after a variable is read or edited, on the library's kernel: the header's
// status LED, the revision check, the loop warning, the copies between pairs of variables and
// the device id edit.
#include <gtest/gtest.h>

#include "drivers/vireo3xr2/tests/loop_current_model.h"

namespace {

using namespace VXRHartComps;
using vireo_tests::LoopCurrentModel;
using vireo_tests::padded;
using Strings = std::vector<std::string>;

class VariableAction : public ::testing::Test, public LoopCurrentModel {};

TEST_F(VariableAction, TheHeaderLedShowsTheHighestFaultElseTheHighestWarning) {
  const struct Case {
    std::int32_t faults, warnings;
    std::int32_t handling, led;  // 1 red, 2 green, 3 yellow; 0 OK, 1..16 faults, 17..32 warnings
  } cases[] = {
      {0x0005, 0, 1, 3},  {0x8000, 0, 1, 16},
      {0x0001, 0, 1, 1},  {0x0100, 0xFFFF, 1, 9},  // faults come first
      {0, 0x0001, 3, 17}, {0, 0x8000, 3, 32},
      {0, 0x0300, 3, 26}, {0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.faults << " " << c.warnings);
    LoopCurrentModel f;
    f.holds("device_specific_status_0", plat::Variant(c.faults));
    f.holds("device_specific_status_1", plat::Variant(c.warnings));
    f.holds("DTM_LED_Handling", plat::Variant(0));
    f.holds("DTM_Header_LED", plat::Variant(99));
    f.run("Trigger_Header_LED", f.object("level_value").get());
    EXPECT_EQ(f.value("DTM_LED_Handling").toI4(), c.handling);
    EXPECT_EQ(f.value("DTM_Header_LED").toI4(), c.led);
    EXPECT_TRUE(f.prompts().empty());
  }
}

TEST_F(VariableAction, ARevisionAboveTwoIsShownInTheUsersLanguage) {
  const struct Case {
    std::int32_t revision;
    const char* language;
    Strings prompts;
  } cases[] = {
      {2, "en", {}},
      {1, "de", {}},
      {3,
       "en",
       {"This DTM matches to devices with device rev. 2. Your device shows device rev. 3 "}},
      {3,
       "de",
       {"Dieser DTM passt zu Geräten mit Geräte Rev. 2. Ihr Gerät zeigt Geräte Rev. 3 an."}},
      {7,
       "fr",
       {"This DTM matches to devices with device rev. 2. Your device shows device rev. 7 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.revision << " " << c.language);
    LoopCurrentModel f;
    f.gui->LanguageID(c.language);
    f.holds("transmitter_revision", plat::Variant(c.revision));
    if (!c.prompts.empty()) f.confirms();
    f.run("TK_check_transmitter_rev", f.object("device_type").get());
    EXPECT_EQ(f.prompts(), c.prompts);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

// The warning's local holds 125 characters: the Japanese part, 150 long, is cut there; the other
// parts are shorter and shown whole.
TEST_F(VariableAction, TheLoopWarningIsCutToItsLocal) {
  const std::string japanese =
      ".b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. "
      "sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";
  ASSERT_EQ(japanese.size(), 150u);
  const struct Case {
    const char* language;
    std::string prompt;
  } cases[] = {
      {"en", padded("WARN-Remove loop from automatic control before sending. You may return loop "
                    "to automatic control after sending.",
                    125)},
      {"fr",
       padded("ATTENTION- Sortir la boucle du mode automatique avant de transmettre. vous", 125)},
      {"de", padded("WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. "
                    "Steuerg. ev. wieder einschalten.",
                    125)},
      {"kt", japanese.substr(0, 125)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LoopCurrentModel f;
    f.gui->LanguageID(c.language);
    f.cancels();  // a cancel ends the action, with nothing after the message
    f.run("warning_message", f.object("primary_variable_code").get());
    EXPECT_EQ(f.prompts(), Strings{c.prompt});
    EXPECT_TRUE(f.sent().empty());
  }
}

TEST_F(VariableAction, RangeValuesAreCopiedBothWays) {
  const struct Case {
    std::int32_t measType;  // the pair "_1" is valid for a level (0), "_2" for a volume (1)
    const char* method;
    const char* edited;  // the variable whose action it is, holding 42.5
    Strings copies;      // the variables that take its value
    Strings untouched;   // the ones that keep 1
  } cases[] = {
      {0,
       "post_edit_upperRange_value_1",
       "upperRange_value_1",
       {"upperRange_value"},
       {"upperRange_value_2", "lowerRange_value"}},
      {1,
       "post_edit_upperRange_value_2",
       "upperRange_value_2",
       {"upperRange_value"},
       {"upperRange_value_1", "lowerRange_value"}},
      {0,
       "post_edit_lowerRange_value_1",
       "lowerRange_value_1",
       {"lowerRange_value"},
       {"lowerRange_value_2", "upperRange_value"}},
      {1,
       "post_edit_lowerRange_value_2",
       "lowerRange_value_2",
       {"lowerRange_value"},
       {"lowerRange_value_1", "upperRange_value"}},
      {0,
       "set_local_upperRange_value",
       "upperRange_value",
       {"upperRange_value_1", "upperRange_value_2"},
       {"lowerRange_value_1", "lowerRange_value_2"}},
      {1,
       "set_local_lowerRange_value",
       "lowerRange_value",
       {"lowerRange_value_1", "lowerRange_value_2"},
       {"upperRange_value_1", "upperRange_value_2"}},
      {1,
       "update_volume_value_header",
       "volume_value",
       {"volume_value_header"},
       {"upperRange_value"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    LoopCurrentModel f;
    f.holds("MeasType", plat::Variant(c.measType));
    f.holds("primary_variable_code", plat::Variant(c.measType));
    for (const char* name :
         {"upperRange_value", "upperRange_value_1", "upperRange_value_2", "lowerRange_value",
          "lowerRange_value_1", "lowerRange_value_2", "volume_value", "volume_value_header"})
      f.holds(name, plat::Variant(1.0f));
    f.holds(c.edited, plat::Variant(42.5f));
    f.run(c.method, f.object(c.edited).get());
    for (const std::string& name : c.copies) EXPECT_DOUBLE_EQ(f.number(name), 42.5) << name;
    for (const std::string& name : c.untouched) EXPECT_DOUBLE_EQ(f.number(name), 1.0) << name;
    EXPECT_TRUE(f.sent().empty());
  }
}

TEST_F(VariableAction, IdentityReadsSetTheOnlineFlagAndTheLocalDeviceId) {
  holds("online_flag", plat::Variant(0));
  holds("device_id", plat::Variant(0x123456));
  holds("device_id_lcl", plat::Variant(0));
  run("set_online_flag", object("device_type").get());
  run("assign_dev_id_lcl", object("device_id").get());
  EXPECT_EQ(value("online_flag").toI4(), 1);
  EXPECT_EQ(value("device_id_lcl").toI4(), 0x123456);
}

// The edited id is shown and sent with command 164, which this model does not define: the edit
// ends at the send and the device's id gets back the value the device gave it.
TEST_F(VariableAction, AnEditedLocalDeviceIdLeavesTheDevicesId) {
  for (const auto user : {BI_SUCCESS, BI_ABORT}) {
    SCOPED_TRACE(user);
    LoopCurrentModel f;
    f.holds("device_id", plat::Variant(1193046));
    f.holds("device_id_lcl", plat::Variant(777));
    f.user(user);
    f.run("assign_dev_id", f.object("device_id_lcl").get());
    EXPECT_EQ(f.prompts(), Strings{"777"});
    EXPECT_EQ(f.reported("Command \"164\" not found!"), user == BI_SUCCESS ? 1 : 0);
    EXPECT_TRUE(f.sent().empty());
    EXPECT_EQ(f.value("device_id").toI4(), 1193046);
  }
}

}  // namespace
