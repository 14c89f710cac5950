// The resets, the download check, the housekeeping actions and the status history on the
// library's kernel: the commands each answer leads to, the texts shown, the values left.
#include <gtest/gtest.h>

#include <string>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::DownloadModel;
using plover_tests::kNotePrompt;
using plover_tests::PloverMethodModel;
using plover_tests::Strings;

constexpr const char* kSure = "Are You Sure?";
constexpr const char* kEnterPassword = "Enter Password";
constexpr const char* kIncorrect = "Incorrect password. Method aborting.";

TEST(PloverResets, EachAnswerLeadsToItsCommandsAndTexts) {
  const struct Case {
    const char* name;
    const char* method;
    const char* user;
    std::initializer_list<std::uint8_t> codes;  // of command 253, in turn
    Strings timeline;
  } cases[] = {
      {"No sends nothing", "TotalizerReset_method", "0", {0}, {kSure}},
      {"0 at once: one command, no dialog", "ProcessTempReset_method", "1", {0}, {kSure, "253/1"}},
      {"16 twice: password, 172, 253 again, the refusal and the note",
       "TempReset_method",
       "15cc",
       {16},
       {kSure, "253", kEnterPassword, "172", "253", kIncorrect, kNotePrompt}},
      {"16 twice on the totalizer: no abort method",
       "TotalizerReset_method",
       "15c",
       {16},
       {kSure, "253/2", kEnterPassword, "172", "253/2", kIncorrect}},
      {"16, then 0 after the password",
       "TotalizerReset_method",
       "15",
       {16, 0},
       {kSure, "253/2", kEnterPassword, "172", "253/2"}},
      {"a cancelled question: the note only", "TempReset_method", "xc", {0}, {kSure, kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PloverMethodModel f;
    f.user(c.user);
    const std::int16_t transaction = std::string_view(c.method) == "TempReset_method"          ? 0
                                     : std::string_view(c.method) == "ProcessTempReset_method" ? 1
                                                                                               : 2;
    for (std::uint8_t code : c.codes) f.answers(253, transaction, code);
    f.answers(172, 0, 0);
    f.run(c.method);
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(PloverResets, TheConfigurationChangedFlag) {
  struct Case {
    const char* user;
    std::uint8_t code;
    Strings timeline;
  };
  for (const Case& c :
       {Case{"1c",
             0,
             {"Clear Configuration Changed Flag?", "38", "Configuration Changed Flag cleared."}},
        Case{"1cc",
             7,
             {"Clear Configuration Changed Flag?", "38", "In write protect mode",
              "Configuration Changed Flag NOT cleared."}},
        Case{"0c",
             0,
             {"Clear Configuration Changed Flag?", "Configuration Changed Flag NOT cleared."}}}) {
    PloverMethodModel f;
    f.user(c.user);
    f.answers(38, 0, c.code);
    f.run("__VXR__ResetCCFMethod");
    EXPECT_EQ(f.timeline(), c.timeline) << c.user;
  }
  PloverMethodModel f;
  f.user("1");
  f.answers(38, 0, 16);
  f.run("reset_config_changed");
  EXPECT_EQ(f.timeline(), (Strings{kSure, "38"}));
}

TEST(PloverDownloadCheck, TheDataSetsModelMustBeTheDevicesAtEveryTry) {
  {
    SCOPED_TRACE("equal models: nothing assigned");
    DownloadModel f;
    f.holds("local_specific_model", plat::Variant(std::int16_t{2}));
    f.answers(172, 0, 0);
    f.answers(143, 1, 0, {2});
    f.check();
    EXPECT_EQ(f.verdict(), 0);
    EXPECT_EQ(f.dataSetModel(), 2);
    EXPECT_EQ(f.sent(), (Strings{"172", "143/1"}));
    EXPECT_TRUE(f.timeline().size() == 2u);
  }
  {
    SCOPED_TRACE(
        "different models: refused at every try, the device's model read into the data "
        "set's");
    DownloadModel f;
    f.answers(172, 0, 16);  // the password's answer is not looked at
    f.answers(143, 1, 0, {0});
    for (int attempt = 0; attempt < 2; ++attempt) {
      // A download hands the data set's model to every check anew.
      f.holds("local_specific_model", plat::Variant(std::int16_t{1}));
      f.check();
      EXPECT_EQ(f.verdict(), 4) << attempt;
      EXPECT_EQ(f.dataSetModel(), 0) << attempt;
      EXPECT_EQ(f.value("specific_model").toI4(), 0);
    }
  }
  {
    SCOPED_TRACE("no answer: the abort method's verdict");
    DownloadModel f;
    f.holds("local_specific_model", plat::Variant(std::int16_t{0}));
    testing_support::CommReply silence;
    silence.result = VXRHartComps::BI_NO_DEVICE;
    f.comm->reply(172, 0, silence);
    f.check();
    EXPECT_EQ(f.verdict(), 3);
  }
}

TEST(PloverHousekeeping, PasswordRevisionLampAndModelCopies) {
  {
    SCOPED_TRACE("a refused password: its text, the entry 0 again");
    PloverMethodModel f;
    f.holds("local_entered_password", plat::Variant(std::int32_t{1234}));
    f.answers(172, 0, 3);
    f.user("c");
    f.run("clear_entered_password");
    EXPECT_EQ(f.timeline(), (Strings{"172", "Value was too high"}));
    EXPECT_EQ(f.value("local_entered_password").toI4(), 0);
    EXPECT_EQ(f.value("entered_password").toI4(), 1234);
  }
  {
    SCOPED_TRACE("the revision: silent for 2, its message with 3");
    for (const std::int16_t revision : {2, 3}) {
      PloverMethodModel f;
      f.holds("transmitter_revision", plat::Variant(revision));
      f.user("c");
      f.run("TK_check_transmitter_rev");
      const Strings shown = f.timeline();
      if (revision == 2) {
        EXPECT_TRUE(shown.empty());
      } else {
        EXPECT_EQ(shown, (Strings{"This DTM matches to devices with device rev. 2. Your device "
                                  "shows device rev. 3."}));
      }
    }
  }
  {
    SCOPED_TRACE("the header lamp: the highest bit wins");
    struct Case {
      std::int32_t faults, warnings, lamp, event;
    };
    for (const Case& c : {Case{0x0005, 0, 1, 3}, Case{0, 0x8001, 3, 32}, Case{0, 0, 2, 0}}) {
      PloverMethodModel f;
      f.holds("xmtr_specific_status_0", plat::Variant(static_cast<std::int32_t>(c.faults)));
      f.holds("xmtr_specific_status_1", plat::Variant(static_cast<std::int32_t>(c.warnings)));
      f.run("Trigger_Header_LED");
      EXPECT_EQ(f.value("DTM_LED_Handling").toI4(), c.lamp) << c.faults << " " << c.warnings;
      EXPECT_EQ(f.value("DTM_Header_LED").toI4(), c.event) << c.faults << " " << c.warnings;
    }
  }
  {
    SCOPED_TRACE("the model copies");
    PloverMethodModel f;
    f.holds("local_specific_model", plat::Variant(std::int16_t{2}));
    f.run("SynCDevice_specific_model");
    EXPECT_EQ(f.value("specific_model").toI4(), 2);
    f.holds("specific_model", plat::Variant(std::int16_t{1}));
    f.run("SyncLocal_specific_model");
    EXPECT_EQ(f.value("local_specific_model").toI4(), 1);
    f.run("set_online_flag");
  }
}

// ---- the status history ---------------------------------------------------------------------

struct HistoryModel : PloverMethodModel {
  HistoryModel() {
    answers(240, 0, 0);
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(std::int16_t{10}));
  }
  // An event of that status, 1.5 s occurred, 2.5 s long, in seconds.
  static std::vector<std::uint8_t> event(std::uint8_t status) {
    std::vector<std::uint8_t> out{0, status};
    for (const float v : {1.5f, 2.5f}) {
      const auto bytes = testing_support::floatBytes(v);
      out.insert(out.end(), bytes.begin(), bytes.end());
      out.push_back(51);
    }
    return out;
  }
  void events(int n) {
    for (int i = 0; i < n; ++i) answers(241, 0, 0, event(static_cast<std::uint8_t>(1 + i % 30)));
    answers(241, 0, 0, event(42));
  }
  std::int32_t marker(int k) { return value("Marker" + std::to_string(k)).toI4(); }
  std::int32_t viewer() { return value("CRV_History_Status_viewer").toI4(); }
  std::int32_t found() { return value("EventsFound").toI4(); }
};

TEST(PloverHistory, AReadFillsTheRowsNewestLastAndStopsAtTheListsRoom) {
  struct Case {
    int events;
    std::int16_t most;
    std::int32_t found;
  };
  for (const Case& c :
       {Case{0, 10, 0}, Case{3, 10, 3}, Case{5, 0, 1}, Case{5, 1, 1}, Case{60, 60, 49}}) {
    HistoryModel f;
    f.holds("CRV_History_MaxNumberOfEvents", plat::Variant(c.most));
    f.events(c.events);
    f.run("__VXR__CRV_History_Read_Method");
    const std::string at = std::to_string(c.events) + " " + std::to_string(c.most);
    EXPECT_EQ(f.found(), c.found) << at;
    EXPECT_EQ(f.viewer(), 129) << at;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(f.marker(k), c.found - k + 1) << at << " row " << k;
    const int reads = c.found < c.events ? c.found : c.events + 1;  // of command 241
    EXPECT_EQ(f.count("241"), static_cast<std::size_t>(reads)) << at;
  }
  HistoryModel three;
  three.events(3);
  three.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(three.value("Status_event4").toI4(), 40);
  EXPECT_EQ(three.value("Status_event1").toI4(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(three.value("Duration3").toR8()), 2.5f);
}

TEST(PloverHistory, ADeviceStatusBitEndsTheReadAndTheClearAsksFirst) {
  HistoryModel cold;
  cold.answers(241, 0, 0, HistoryModel::event(7), 32);
  cold.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(cold.viewer(), 2);
  {
    HistoryModel f;
    f.user("0");
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.viewer(), 133);
    EXPECT_TRUE(f.sent().empty());
  }
  {
    HistoryModel f;
    f.user("xc");
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.viewer(), 3);
    EXPECT_EQ(f.timeline(), (Strings{kSure, kNotePrompt}));
  }
  {
    HistoryModel f;
    f.holds("Marker1", plat::Variant(std::int16_t{4}));
    f.user("1");
    f.answers(253, 3, 0);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.viewer(), 132);
    EXPECT_EQ(f.sent(), (Strings{"253/3", "240"}));
    EXPECT_EQ(f.marker(1), 0);
  }
  HistoryModel cancel;
  cancel.holds("CRV_History_Status_viewer", plat::Variant(std::int16_t{36}));
  cancel.run("__VXR__CRV_History_Cancel_Method");
  EXPECT_EQ(cancel.viewer(), 130);
}

}  // namespace
