// The trend control's life as an SDK module on the manager's double: the initialisation
// string, the language, Initialize in its cases, the disconnection question and Disconnect.
#include <gtest/gtest.h>

#include "platform/draw/font_object.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/src/async_status.h"
#include "sdkmodules/trend/src/trend_strings.h"
#include "sdkmodules/trend/src/trend_tools.h"
#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"
#include "testing/scripted_prompt.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;

// The items of a DD menu as the manager gives them: one row a variable, name and kind 0.
Variant menuItems(std::initializer_list<std::string> names) {
  Variant list =
      Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(names.size()), 0, 3);
  std::int32_t row = 0;
  for (const std::string& n : names) {
    list.arrayForWrite().put(row, 0, Variant(n));
    list.arrayForWrite().put(row, 1, Variant(0));
    list.arrayForWrite().put(row, 2, Variant(static_cast<std::int16_t>(0)));
    ++row;
  }
  return list;
}

const std::vector<ConfiguredCurve> kSixCurves = {
    {"1", "level", 0, 20, "0000FF"},         {"2", "distance", 0, 20, "008000"},
    {"3", "volume", 0, 1000, "FF0000"},      {"4", "current", 4, 20, "808000"},
    {"5", "temperature", -40, 85, "800080"}, {"6", "quality", 0, 100, "008080"},
};

TEST_F(TrendControlTest, TheInitialisationStringMakesTheModuleOfflineOnlyForIsonlineZero) {
  struct Row {
    const char* text;
    bool online;
  };
  const Row rows[] = {
      {"IsOnline=0|x=1", false},  // keys match without regard to case
      {"isonline = 0", true},     // the key is "isonline " with its blank
      {"isonline=1=0", false},    // the value is the last part
      {"", true},
      {"   ", true},
      {"isonline=0|isonline=1", false},  // the first value of a key stays
      {"isonline|x=0", true},            // a pair without "=" is passed by
      {" x=1 | ISONLINE=0 ", false},
      {"isonline=00", true},
      {"|||=|isonline=", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    if (trend) form.Controls().Remove("trend");
    trend = nullptr;
    ASSERT_EQ(initialize(r.text, false), plat::S_OK);
    EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::isOnline(*trend), r.online);
  }
  EXPECT_EQ(CRVHARTSDKTrend2::InitValue(CRVHARTSDKTrend2::TrendRecorderProbe::initValues(*trend),
                                        "", "none"),
            "")
      << "\"=\" kept";
  EXPECT_TRUE(calls().empty()) << "without a manager nothing is asked";
}

TEST_F(TrendControlTest, ThePairsKeepTheirBlanksAndTheFirstValueOfAKey) {
  CRVHARTSDKTrend2::InitValues values;
  CRVHARTSDKTrend2::ParseInitString("  isonline = 0 |Mode=a=b|mode=c|plain| =x ", values);
  const CRVHARTSDKTrend2::InitValues expected = {{"isonline ", " 0"}, {"mode", "b"}, {"", "x"}};
  EXPECT_EQ(values, expected);
  EXPECT_EQ(CRVHARTSDKTrend2::InitValue(values, "MODE", "?"), "b");
  EXPECT_EQ(CRVHARTSDKTrend2::InitValue(values, "isonline", "1"), "1") << "missing: the default";
}

TEST_F(TrendControlTest, TheLanguageSetsTheChartsLanguageCharacterSetAndTimeCaption) {
  addControl();
  struct Row {
    const char* identifier;
    std::int32_t language, charset;
    const char* time;
  };
  const std::string russianTime =
      CRVHARTSDKTrend2::Tools::SelectLanguageText("Time|de|Zeit|ru|Время", Variant("ru"));
  const Row rows[] = {
      {"en", 9, 0, "Time"},     {"de", 7, 0, "Zeit"},    {"IT", 16, 0, "Time"},
      {"fr", 12, 0, "Time"},    {"sp", 10, 0, "Time"},   {"Es", 10, 0, "Time"},
      {"ru", 25, 204, nullptr}, {"RU", 25, 204, "Time"}, {"pt", 9, 0, "Time"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.identifier);
    ASSERT_EQ(trend->OnLanguageIDChange(r.identifier), plat::S_OK);
    EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::languageId(*trend), r.identifier)
        << "kept as given";
    EXPECT_EQ(get(chart::UserLanguage).toI4(), r.language);
    EXPECT_EQ(plat::query<plat::IFontObject>(get(chart::Font).objectPtr())->Charset(), r.charset);
    EXPECT_EQ(get(chart::XScText).toText(), r.time ? r.time : russianTime);
  }
  // "RU" shows Cyrillic but picks no Russian part: the texts' parts are chosen by the
  // identifier as it was given.
  EXPECT_NE(russianTime, "Time");
}

TEST_F(TrendControlTest, StatusAndLanguageBeforeInitializeAreKeptAndReplaced) {
  addControl();
  variable("level", Variant(1.5), "m");
  configure(kSixCurves, {"level"});
  ASSERT_EQ(trend->OnConnectionStatusChange("HART", sdk::sdkCSDisconnected), plat::S_OK);
  ASSERT_EQ(trend->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(get(chart::UserLanguage).toI4(), 7) << "applied at once";
  manager->languageIdentifier("fr");
  ASSERT_EQ(initialize(), plat::S_OK);
  EXPECT_EQ(get(chart::UserLanguage).toI4(), 12) << "the manager's language replaces it";
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::connectionStatus(*trend), sdk::sdkCSDisconnected);
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 0)
      << "not connected: attached but not enabled";
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend))
      << "the timer runs online, connected or not";
  ASSERT_EQ(trend->OnConnectionStatusChange("HART", sdk::sdkCSConnected), plat::S_OK);
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "level", sdk::sdkAOValue), 1);
}

TEST_F(TrendControlTest, WithoutAManagerNothingIsReadOrObserved) {
  configure(kSixCurves, {"level"});
  ASSERT_EQ(initialize("", false), plat::S_OK);
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::isOnline(*trend));
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).Channels().Count(), 0)
      << "no configuration read";
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  EXPECT_TRUE(calls().empty());
  std::int32_t answer = -1;
  EXPECT_TRUE(plat::failed(trend->QueryDisconnect(&answer))) << "no user interaction to ask";
}

TEST_F(TrendControlTest, AManagerWithoutUserInteractionAllowsEveryDialogButton) {
  face->userInteraction = false;
  manager->privateDialogs(false);
  configure(kSixCurves, {"level"});
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  for (std::string_view b : {"cmdAssignment", "cmdSave", "cmdSaveCSV", "cmdConfig", "cmdLoadCSV"})
    EXPECT_TRUE(enabled(b)) << b;
  EXPECT_TRUE(get(chart::UserDialogEnabled).toBool());
  EXPECT_TRUE(calls({"PrivateDialogEnabled"}).empty());
  std::int32_t answer = -1;
  EXPECT_TRUE(plat::failed(trend->QueryDisconnect(&answer)));
}

TEST_F(TrendControlTest, AMissingConfigurationIsToldAndNothingIsObserved) {
  ui.prompt().answerButton(plat::IDOK);
  ASSERT_EQ(initialize(), plat::S_OK);
  ASSERT_EQ(ui.prompt().questions().size(), 1u);
  EXPECT_EQ(ui.prompt().questions()[0].title, "Trend");
  EXPECT_EQ(ui.prompt().questions()[0].text,
            "Configuration file cannot be loaded at\r\n'" + folder.path() +
                "\\TrendConfig.xml'\r\nEither file not found or not well-formed.");
  EXPECT_TRUE(calls({"GetObjectID"}).empty());
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
}

TEST_F(TrendControlTest, OfflineNothingIsObservedAndOnlyTheFileButtonsWork) {
  configure(kSixCurves, {"level", "distance"}, "trend_menu");
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize("IsOnline=0"), plat::S_OK);
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::isOnline(*trend));
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::hasMenuObserver(*trend));
  EXPECT_TRUE(trend->variables().empty());
  const Lines seen = calls();
  for (const std::string& c : seen)
    EXPECT_FALSE(c.starts_with("GetObjectID") || c.starts_with("RequestOnlineConnection")) << c;
  for (std::string_view b : {"cmdAssignment", "cmdSave", "cmdSaveCSV"})
    EXPECT_FALSE(enabled(b)) << b;
  for (std::string_view b : {"cmdConfig", "cmdLoadCSV"}) EXPECT_TRUE(enabled(b)) << b;
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  std::int32_t answer = -1;
  ASSERT_EQ(trend->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, 0) << "offline: nothing to save, no question";
  EXPECT_TRUE(calls({"MessageBox"}).empty());
}

TEST_F(TrendControlTest, AFailingOnlineRequestReachesTheHostWithTheMembersSetSoFar) {
  configure(kSixCurves, {"level"});
  variable("level", Variant(1.5), "m");
  face->onlineRequestFailure = plat::hresultFromNumber(1234);
  manager->languageIdentifier("de");
  const plat::HRESULT hr = initialize();
  ASSERT_TRUE(plat::failed(hr));
  EXPECT_EQ(plat::numberFromHresult(hr), 1234);
  EXPECT_EQ(calls({"RequestOnlineConnection"}), Lines{"RequestOnlineConnection Trend 1"});
  EXPECT_EQ(get(chart::UserLanguage).toI4(), 7) << "the language was set";
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).Channels().Count(), 6)
      << "the configuration was read";
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::moduleId(*trend), "")
      << "the identifier comes after the request";
  EXPECT_TRUE(trend->variables().empty()) << "nothing observed";
}

TEST_F(TrendControlTest, AManagerWithoutOnlineRequestIsNotAskedAndTheListIsObserved) {
  face->onlineRequest = false;
  configure(kSixCurves, {"level", "volume"});
  variable("level", Variant(1.5), "m");
  variable("volume", Variant(20.0), "l");
  ASSERT_EQ(initialize(), plat::S_OK);
  EXPECT_TRUE(calls({"RequestOnlineConnection"}).empty());
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::moduleId(*trend), "Trend");
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[0], "level");
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[1], "volume");
  EXPECT_EQ(manager->enabled(sdk::sdkATonline, "volume", sdk::sdkAOValue), 1);
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::hasMenuObserver(*trend));
}

TEST_F(TrendControlTest, TheMenuObserverDeliversTheListThroughUpdateMenuVariables) {
  configure(kSixCurves, {}, "trend_menu");
  manager->knows(sdk::sdkATonline, "trend_menu");
  variable("level", Variant(1.5), "m");
  variable("distance", Variant(2.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  ASSERT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::hasMenuObserver(*trend));
  EXPECT_EQ(calls({"GetObjectID"}), Lines{"GetObjectID 0 trend_menu"});
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend))
      << "no list before the menu tells it";
  push("trend_menu", sdk::sdkAOMenuItemsExt, menuItems({"level", "distance"}));
  EXPECT_EQ(calls({"GetObjectID"}), (Lines{"GetObjectID 0 level", "GetObjectID 0 distance"}));
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[1], "distance");
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
}

TEST_F(TrendControlTest, TheModuleAnswersItsOtherMembersAsAModuleWithNothingToKeep) {
  ASSERT_EQ(initialize("", false), plat::S_OK);
  std::int16_t flag = -1;
  EXPECT_EQ(trend->OnIdle(1, &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(trend->OnFdtPrint("<FDT/>", &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(trend->OnPrint(Variant(), 0, &flag), plat::S_OK);
  EXPECT_EQ(flag, 0);
  Variant data(5);
  EXPECT_EQ(trend->GetPersistentData(&data), plat::S_OK);
  EXPECT_TRUE(data.isEmpty());
  data = Variant(5);
  EXPECT_EQ(trend->GetModuleKey(&data), plat::S_OK);
  EXPECT_TRUE(data.isEmpty());
  std::int32_t answer = 0;
  EXPECT_EQ(trend->QueryDestroyModule("Trend", &answer), plat::S_OK);
  EXPECT_EQ(answer, sdk::sdkQDRDisconnectPrepared);
}

TEST_F(TrendControlTest, TheSaveQuestionIsAskedUntilItIsAnsweredOtherThanCancel) {
  configure(kSixCurves, {"level"});
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  calls();
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDCANCEL);
  struct Step {
    sdk::enumSDKMessageBoxButton answer;  // sdkMBBok: no question expected
    std::int32_t result;
  };
  // Cancel asks again; Yes with the save dialog cancelled counts as Cancel; No is final.
  const Step steps[] = {
      {sdk::sdkMBBcancel, 1}, {sdk::sdkMBByes, 1}, {sdk::sdkMBBno, 4}, {sdk::sdkMBBok, 4}};
  for (const Step& s : steps) {
    if (s.answer != sdk::sdkMBBok) manager->messageBoxAnswer(s.answer);
    std::int32_t result = -1;
    ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
    EXPECT_EQ(result, s.result);
    const Lines asked = calls({"MessageBox"});
    if (s.answer == sdk::sdkMBBok)
      EXPECT_TRUE(asked.empty());
    else
      EXPECT_EQ(asked, Lines{"MessageBox Trend Would you like to save Trend data? 3 6 6"});
  }
}

TEST_F(TrendControlTest, WithoutDialogsTheQuestionIsNotAsked) {
  configure(kSixCurves, {"level"});
  manager->privateDialogs(false);
  ASSERT_EQ(initialize(), plat::S_OK);
  std::int32_t result = -1;
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(calls({"MessageBox"}).empty());
}

TEST_F(TrendControlTest, DisconnectEndsTheMenuTheVariablesAndTheTimerInItsOrder) {
  configure(kSixCurves, {}, "trend_menu");
  manager->knows(sdk::sdkATonline, "trend_menu");
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  push("trend_menu", sdk::sdkAOMenuItemsExt, menuItems({"level"}));
  ASSERT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  calls();
  ASSERT_EQ(trend->Disconnect(), plat::S_OK);
  const Lines expected = {
      "Detach trend_menu 12",  // the menu: detached, then disabled (nothing left) and disposed
      "Disable level 1",      "Disable level 3", "Disable level 5", "Disable level 6",
      "Disable level 31",     "Disable level 7",  // the variables disabled, the timer stopped
      "Detach level 1",       "Detach level 3",  "Detach level 5",  "Detach level 6",
      "Detach level 31",      "Detach level 7",  // then detached and disposed
  };
  EXPECT_EQ(calls({"Detach", "Disable"}), expected);
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::variablesReleased(*trend));
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[0], "");
  const std::int32_t before = pointCount(0);
  ui.advance(3000);
  EXPECT_EQ(pointCount(0), before) << "no tick after Disconnect";
}

}  // namespace
}  // namespace trend_control_tests

namespace trend_control_tests {
namespace {

// The settings of curves as the configuration holds them.
plat::Collection curveList(std::initializer_list<std::pair<const char*, std::int32_t>> curves) {
  plat::Collection list;
  for (const auto& [id, colour] : curves) {
    auto c = plat::makeObject<CRVHARTSDKTrend2::clsCurve>();
    c->Id = id;
    c->Colour = colour;
    list.Add(Variant(ComPtr<plat::Unknown>(c)), Variant(std::string(id)));
  }
  return list;
}

TEST_F(TrendControlTest, TheDefaultConfigurationColoursAndResetsSixCurvesByTheirNumbers) {
  addControl();
  const std::array<std::int32_t, 6> chartColours =
      CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend);
  trend->DefaultConfigure(
      curveList({{"6", 0x60}, {"5", 0x50}, {"4", 0x40}, {"3", 0x30}, {"2", 0x20}, {"1", 0x10}}));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(
        CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[static_cast<std::size_t>(i)],
        0x10 * (i + 1));
    EXPECT_EQ(get(chart::CurveColor, {Variant(i)}).toI4(), 0x10 * (i + 1));
    EXPECT_EQ(get(chart::CurveScale, {Variant(i)}).toI4(), i + 1);
    EXPECT_EQ(get(chart::YScText, {Variant(i + 1)}).toText(), "Data " + std::to_string(i + 1));
    EXPECT_EQ(scaleMin(i + 1), -100);
    EXPECT_EQ(scaleMax(i + 1), 100);
  }
  EXPECT_NE(chartColours[0], 0x10) << "the chart's own colours came first";

  struct Row {
    const char* name;
    plat::Collection curves;
    int number;          // the error
    std::int32_t first;  // curve 0's colour after it
  };
  const Row rows[] = {
      {"five", curveList({{"1", 0x11}, {"2", 0x22}, {"3", 0x33}, {"4", 0x44}, {"5", 0x55}}), 9,
       0x11},
      {"seventh", curveList({{"2", 0x12}, {"7", 0x77}, {"1", 0x21}}), 9, 0x11},
      {"zero", curveList({{"0", 0}}), 9, 0x11},
      {"no number", curveList({{"x", 0}}), 13, 0x11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    try {
      trend->DefaultConfigure(r.curves);
      ADD_FAILURE() << "fails at the entry";
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), r.number);
    }
    EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[0], r.first)
        << "the entries before it stay applied";
  }
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[1], 0x12);
}

TEST_F(TrendControlTest, TheLabelModuleOfTheRequestIsKeptAndTheLabelListAssigned) {
  configure({}, {"level"});
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  ASSERT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  auto status = plat::makeObject<CRVHARTSDKTrend2::clsSDKLMAsyncStatus>();
  ASSERT_EQ(status->put_OwnerData(Variant::dispatch(
                ComPtr<plat::Unknown>(static_cast<CRVHARTSDKTrend2::_ctrlStdTrend*>(trend)))),
            plat::S_OK);
  ASSERT_EQ(manager->RequestModule("LabelModule", status.get()), plat::S_OK);
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend))
      << "the label list (empty) was assigned anew";
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[0], "");
  calls();
  trend->SetVariables({"level"});
  EXPECT_EQ(calls({"Label Attach"}), Lines{"Label Attach Trend_level"})
      << "a later list's variables observe their labels";
  auto refused = plat::makeObject<CRVHARTSDKTrend2::clsSDKLMAsyncStatus>();
  ASSERT_EQ(refused->put_Result(Variant(5)), plat::S_OK);
  EXPECT_NO_THROW(trend->SetLabelModuleRef(refused.get())) << "no object: nothing kept";
  ASSERT_EQ(refused->put_Result(Variant::dispatch(
                ComPtr<plat::Unknown>(static_cast<sdk::ISDKManager*>(face.get())))),
            plat::S_OK);
  EXPECT_THROW(trend->SetLabelModuleRef(refused.get()), plat::ComError) << "no label module";
}

TEST_F(TrendControlTest, TakeConfigurationReadsAFileOfItsOwn) {
  addControl();
  const std::string other = folder.make(
      "other.xml", configurationText({{"1", "a", 0, 1, "FF"}, {"2", "b", 0, 1, "FF"}}, {"a"}));
  trend->TakeConfiguration(other);
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).Channels().Count(), 2);
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).VariablesList(),
            std::vector<std::string>{"a"});
  ASSERT_NE(trend->FindCurveConfig("b"), nullptr);
  EXPECT_EQ(trend->FindCurveConfig("b")->Id, "2");
  EXPECT_EQ(trend->FindCurveConfig("B"), nullptr) << "the name exactly";
}

}  // namespace
}  // namespace trend_control_tests

namespace trend_control_tests {
namespace {

TEST_F(TrendControlTest, TheStringTableHoldsEachTextInThreeLanguages) {
  namespace text = CRVHARTSDKTrend2::text;
  struct Row {
    std::int32_t id;
    const char* english;
  };
  const Row rows[] = {
      {text::Time, "Time"},
      {text::SaveImageTitle, "Save image to file"},
      {text::SaveDataTitle, "Save trend data to file"},
      {text::LoadDataTitle, "Load trend data from file"},
      {text::SaveQuestion, "Would you like to save Trend data?"},
      {text::Trend, "Trend"},
      {text::AssignmentCaption, "Curve Assignment"},
      {text::CurveRow, "%1. Curve"},
      {text::NotAssigned, "not assigned"},
      {text::Ok, "Ok"},
      {text::Cancel, "Cancel"},
      {text::SaveDataWarning, "Save trend data to file. Warning"},
      {text::SaveDataOverwrite, "A file with this name already exists. Overwrite?"},
      {text::SaveImageWarning, "Save image to file. Warning"},
      {text::SaveImageOverwrite, "A file with this name already exists. Overwrite?"},
  };
  addControl();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.english);
    const std::string_view whole = CRVHARTSDKTrend2::trendString(r.id);
    const std::size_t de = whole.find("|de|"), ru = whole.find("|ru|");
    ASSERT_TRUE(de != std::string_view::npos && ru != std::string_view::npos && de < ru);
    EXPECT_EQ(trend->LangText(whole).toText(), r.english);
    trend->OnLanguageIDChange("de");
    EXPECT_EQ(trend->LangText(whole).toText(), whole.substr(de + 4, ru - de - 4));
    trend->OnLanguageIDChange("ru");
    EXPECT_EQ(trend->LangText(whole).toText(),
              CRVHARTSDKTrend2::Tools::ConvertCyrillicText(whole.substr(ru + 4)));
    trend->OnLanguageIDChange("en");
  }
  EXPECT_EQ(CRVHARTSDKTrend2::trendString(2116), "");
}

TEST_F(TrendControlTest, AControlThatGoesWhileRecordingHearsNoMoreTicks) {
  configure({}, {"level"});
  variable("level", Variant(1.5), "m");
  ASSERT_EQ(initialize(), plat::S_OK);
  ASSERT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  form.Controls().Remove("trend");
  trend = nullptr;
  ui.advance(3000);  // the sanitizer would catch a tick reaching what is gone
  push("level", sdk::sdkAOValue, Variant(2.5));
}

}  // namespace
}  // namespace trend_control_tests
