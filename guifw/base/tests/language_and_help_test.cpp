// The language the parameter information takes from the scripted description model and the
// texts it localises, and the help call it prepares from the help file, the SDK help settings
// and their template.
#include <gtest/gtest.h>

#include "guifw/base/tests/description_bench.h"
#include "testing/error_of.h"

namespace guifw_base_testing {
namespace {

using GuiFrameworkBase::CParameterInfo;
using plat::S_FALSE;
using plat::S_OK;

TEST(ParameterLanguage, EnglishFirstThenTheModelsCodeOnlyForAnAnswerOf0) {
  struct Case {
    const char* what;
    bool model;
    plat::HRESULT answer;
    std::string expected;
  } cases[] = {
      {"no model", false, S_OK, "en"},
      {"the model's code", true, S_OK, "de"},
      {"an answer of S_FALSE keeps English", true, S_FALSE, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DescriptionBench b;
    b.model->language = "de";
    b.model->answer("GetLanguage", c.answer);
    b.info.m_strLanguage = "ru";
    b.info.ReadLanguage(c.model ? b.model->identity() : nullptr);
    EXPECT_EQ(b.info.m_strLanguage, c.expected);
  }
  DescriptionBench b;
  b.model->answer("GetLanguage", plat::E_FAIL);
  b.info.m_strLanguage = "ru";
  EXPECT_EQ(testing_support::errorOf([&] { b.info.ReadLanguage(b.model->identity()); }),
            plat::numberFromHresult(plat::E_FAIL));
  EXPECT_EQ(b.info.m_strLanguage, "en");  // set before the model was asked

  // Texts are localised to the language read.
  b.model->answer("GetLanguage", S_OK);
  b.model->language = "de";
  b.info.ReadLanguage(b.model->identity());
  EXPECT_EQ(b.info.LocalizeText("Level|de|F\xC3\xBCllstand|fr|Niveau"), "F\xC3\xBCllstand");
  b.info.m_strLanguage = "it";
  EXPECT_EQ(b.info.LocalizeText("Level|de|F\xC3\xBCllstand|fr|Niveau"), "Level");
}

TEST(ParameterHelp, TheCommandLineFromThePathTheAnchorAndTheTemplate) {
  struct Case {
    const char* what;
    std::optional<std::pair<std::string, std::string>> sdkHelp;  // application, template
    guixml::AnchorType anchor;
    std::string helpTopic, variableName;
    plat::HRESULT result;
    std::string application, command;
  } cases[] = {
      {"no help settings: the default program and the path with the topic", std::nullopt,
       guixml::kEQTOHELPTOPIC, "Level", "level", S_OK, "IEXPLORE.exe", "C:\\Dtm\\help.htm#Level"},
      {"an empty application takes the default program", std::pair{"", ""}, guixml::kNO, "",
       "level", S_OK, "IEXPLORE.exe", "C:\\Dtm\\help.htm"},
      {"the template's path and topic", std::pair{"viewer", "[HELPFILEPATHNAME]#[HELPTOPIC]"},
       guixml::kEQTOHELPTOPIC, "Level", "level", S_OK, "viewer", "C:\\Dtm\\help.htm#Level"},
      {"anchors by name drop an index", std::pair{"viewer", ""}, guixml::kEQTOID, "", "Level_2",
       S_OK, "viewer", "C:\\Dtm\\help.htm#Level"},
      {"a name ending in '_' is used whole", std::nullopt, guixml::kEQTOID, "", "Level_", S_OK,
       "IEXPLORE.exe", "C:\\Dtm\\help.htm#Level_"},
      {"a name of '_' and digits is used whole", std::nullopt, guixml::kEQTOID, "", "_12", S_OK,
       "IEXPLORE.exe", "C:\\Dtm\\help.htm#_12"},
      {"no topic to anchor at: no command", std::nullopt, guixml::kEQTOHELPTOPIC, "", "level",
       S_FALSE, "IEXPLORE.exe", ""},
      {"every placeholder replaced, the inserted text not searched again",
       std::pair{"viewer", "-t [HELPTOPIC] [HELPTOPIC] -m [HELPMENUID]"}, guixml::kEQTOHELPTOPIC,
       "[HELPTOPIC]x", "level", S_OK, "viewer", "-t [HELPTOPIC]x [HELPTOPIC]x -m DTM_Menu"},
      {"without anchors only the path is filled in",
       std::pair{"viewer", "[HELPFILEPATHNAME] [HELPMENUID] [HELPTOPIC]"}, guixml::kNO, "Level",
       "level", S_OK, "viewer", "C:\\Dtm\\help.htm [HELPMENUID] [HELPTOPIC]"},
      {"an anchor type of no meaning leaves the command", std::pair{"viewer", "[HELPTOPIC]"},
       static_cast<guixml::AnchorType>(7), "Level", "level", S_FALSE, "viewer", "old"},
      {"an anchor type of no meaning, no template", std::nullopt,
       static_cast<guixml::AnchorType>(-1), "Level", "level", S_FALSE, "IEXPLORE.exe", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DescriptionBench b;
    b.model->helpFilePath = "C:\\Dtm\\help.htm";
    b.model->anchorType = c.anchor;
    b.model->sdkInitHelp = c.sdkHelp;
    b.info.m_strHelpTopic = c.helpTopic;
    b.info.SetVariableName(c.variableName);
    b.info.SetDDMenuID(nullptr, "DTM_Menu", 0);
    b.info.m_strHelpCommand = "old";
    EXPECT_EQ(b.info.PrepareParameterHelp(b.model->identity()), c.result);
    std::string application, command;
    CParameterInfo::AnchorType anchor{};
    b.info.GetHelpTexts(&application, &command, &anchor);
    EXPECT_EQ(application, c.application);
    EXPECT_EQ(command, c.command);
    EXPECT_EQ(anchor, c.anchor);
    EXPECT_EQ(b.model->calls(), (Calls{"GetHelpFilePath 0", "GetSDKInitHelp"}));
  }
}

TEST(ParameterHelp, AFailedReadOfTheHelpSettingsKeepsWhatTheHelpFileGave) {
  DescriptionBench b;
  b.model->helpFilePath = "C:\\Dtm\\help.htm";
  b.model->anchorType = guixml::kNO;
  b.model->answer("GetSDKInitHelp", plat::E_UNEXPECTED, "No initialisation");
  b.info.m_strHelpCommand = "old";
  const plat::ComError e =
      testing_support::raised([&] { b.info.PrepareParameterHelp(b.model->identity()); });
  EXPECT_EQ(e.hresult(), plat::E_UNEXPECTED);
  EXPECT_EQ(e.description(), "No initialisation");
  EXPECT_EQ(b.info.m_eAnchorType, guixml::kNO);
  EXPECT_EQ(b.info.m_strHelpCommand + b.info.m_strHelpApplication, "old");
}

TEST(ParameterHelp, AnIndexSuffixIsAnUnderscoreAndDigitsAfterTheFirstCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level_2", "Level"},
      {"Level_12", "Level"},
      {"Level_", "Level_"},
      {"_12", "_12"},
      {"a_1", "a"},
      {"Level2", "Level2"},
      {"Level_2a", "Level_2a"},
      {"x__3", "x_"},
      {"", ""},
      {"Level_\xD9\xA3", "Level_\xD9\xA3"},
  };
  for (const auto& [name, anchor] : cases)
    EXPECT_EQ(CParameterInfo::StripIndexSuffix(name), anchor) << name;
}

}  // namespace
}  // namespace guifw_base_testing
