// The SDK initialisation string, the help file with its default beside the library, and the
// language switch.
#include <gtest/gtest.h>

#include "guifw/xmlreader/tests/description_fixture.h"
#include "testing/scripted_prompt.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;

namespace {

TEST(InitString, ParameterLookupTable) {
  struct Row {
    const char* text;
    const char* name;
    const char* value;
  } rows[] = {
      {"a=1|b=x||y|c=", "b", "x|y"},
      {"a=1|b=x||y|c=", "c", ""},
      {"a=1|b=x||y|c=", "B", ""},
      {"a=1|b=x||y|c=", "d", ""},
      {"a=1|b=x||y|c=", "a", "1"},
      {"", "a", ""},
      {"a=1", "", ""},
      {"a=x|", "a", "x|"},
      {"a=x||", "a", "x|"},
      {"a=||||b", "a", "||b"},
      {"xa=1|a=2", "a", "2"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CRVH__000GuiXmlReader::initStringParameter(r.text, r.name), r.value)
        << r.text << " / " << r.name;
}

TEST(InitString, MembersOnTheStoredString) {
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  std::string value = "keep";
  EXPECT_EQ(model->ParseInitString("a", &value), S_FALSE);
  EXPECT_EQ(value, "keep");
  EXPECT_EQ(model->SetSDKInitialization("a=1|b=x||y|c=|HelpApplication=viewer|HelpParameter=-p"),
            S_OK);
  EXPECT_EQ(model->ParseInitString("b", &value), S_OK);
  EXPECT_EQ(value, "x|y");
  EXPECT_EQ(model->ParseInitString("c", &value), S_FALSE);
  EXPECT_EQ(value, "");
  EXPECT_EQ(model->ParseInitString("b", nullptr), S_OK);
  std::string app, param, init;
  EXPECT_EQ(model->GetSDKInitialization(&init), S_OK);
  EXPECT_EQ(init, "a=1|b=x||y|c=|HelpApplication=viewer|HelpParameter=-p");
  EXPECT_EQ(model->GetSDKInitHelp(&app, &param), S_OK);
  EXPECT_EQ(app + " " + param, "viewer -p");
  EXPECT_EQ(model->GetSDKInitHelp(nullptr, nullptr), S_OK);
  // The description's help file is missing: the help application goes.
  std::string path;
  AnchorType anchor = kEQTOHELPTOPIC;
  model->model().dtmHelpPath = "missing.pdf";
  model->GetHelpFilePath(kHELPDTM, &path, &anchor);
  EXPECT_EQ(model->GetSDKInitHelp(&app, &param), S_OK);
  EXPECT_EQ(app + "|" + param, "|");
}

TEST(HelpFile, TheDescriptionsFileOrTheDefaultBesideTheLibrary) {
  testing_support::TempFolder library, data;
  library.make("default_device_help_de.pdf", "%PDF de");
  library.make("default_device_help_en.pdf", "%PDF en");
  data.make("dtm.pdf", "%PDF dtm");
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  auto& m = model->model();
  m.helpFolder = library.path() + "/";
  m.dataDirectory = data.path() + "/";
  struct Row {
    const char* name;
    std::string language, dtmHelp;
    AnchorType dtmAnchor;
    std::int32_t type;
    plat::HRESULT result;
    std::string path;
    AnchorType anchor;
  } rows[] = {
      {"declared and there", "de", "dtm.pdf", kEQTOHELPTOPIC, kHELPDTM, S_OK, data / "dtm.pdf",
       kEQTOHELPTOPIC},
      {"declared and missing", "de", "gone.pdf", kEQTOHELPTOPIC, kHELPDTM, S_OK,
       library / "default_device_help_de.pdf", kNO},
      {"not declared", "de", "", kEQTOID, kHELPDTM, S_FALSE, library / "default_device_help_de.pdf",
       kNO},
      {"no help of the language", "fr", "", kEQTOID, kHELPDTM, S_FALSE,
       library / "default_device_help_en.pdf", kNO},
      {"no such type", "de", "dtm.pdf", kEQTOID, 7, S_FALSE, library / "default_device_help_de.pdf",
       kNO},
      {"before a language", "", "", kEQTOID, kHELPUI, S_FALSE,
       library / "default_device_help_en.pdf", kNO},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    m.language = r.language;
    m.dtmHelpPath = r.dtmHelp;
    m.dtmHelpAnchor = r.dtmAnchor;
    std::string path;
    AnchorType anchor = kEQTOHELPTOPIC;
    EXPECT_EQ(model->GetHelpFilePath(r.type, &path, &anchor), r.result);
    EXPECT_EQ(path, r.path);
    EXPECT_EQ(anchor, r.anchor);
  }
  // No default help at all: an empty path.
  testing_support::TempFolder empty;
  m.helpFolder = empty.path() + "/";
  m.language = "it";
  std::string path = "keep";
  AnchorType anchor = kEQTOID;
  EXPECT_EQ(model->GetHelpFilePath(kHELPDTM, &path, &anchor), S_FALSE);
  EXPECT_EQ(path, "");
}

// A model whose localisation read fails, as a damaged file would.
class FailingLocalisation final : public CRVH__000GuiXmlReader::GuiModel {
 public:
  std::int32_t parseLocFile(plat::HWND) override {
    ++reads;
    return -5;
  }
  int reads = 0;
};

TEST(Language, OnlyANewLanguageReadsTheLocalisationAgain) {
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  std::string language = "keep";
  EXPECT_EQ(model->GetLanguage(&language), S_OK);
  EXPECT_EQ(language, "");
  EXPECT_EQ(model->SetLanguage("de"), S_OK);
  EXPECT_EQ(model->OnLanguageIDChange("de", 0), S_OK);

  FailingLocalisation failing;
  failing.dataDirectory = "C:\\data\\";
  failing.descriptionFile = "vadade.xml";
  failing.language = "de";
  testing_support::ScopedScriptedPrompt prompt;
  EXPECT_EQ(failing.changeLanguage("de", 0), S_OK);
  EXPECT_EQ(failing.reads, 0);
  prompt->answerButton(plat::IDOK);
  EXPECT_EQ(failing.changeLanguage("ru", 0), S_FALSE);
  EXPECT_EQ(failing.reads, 1);
  EXPECT_EQ(failing.language, "ru");
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].text, "C:\\data\\vadade.xml");
  EXPECT_EQ(prompt->questions()[0].title, "Open failed!");
  EXPECT_EQ(prompt->questions()[0].style, plat::MB_OK);
}

}  // namespace
