// Initialize and the validating parse: paths and separators, result codes with their log
// lines and message boxes, progress messages, and the schema and entity rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/error_reporter.h"
#include "guifw/xmlreader/tests/description_fixture.h"
#include "platform/win/win.h"
#include "testing/manual_clock.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

using namespace guixml_testing;
using CRVH__000DtmBaseDisplayCtrl::Logger;
using plat::S_FALSE;
using plat::S_OK;

namespace {

const std::string kOneVariable =
    R"(<VAR_DEC VAR_ID="level"><DATATYPE>DD_FLOAT</DATATYPE></VAR_DEC>)";

TEST(DescriptionParse, DirectoryJoinAndSeparator) {
  DescriptionFolder files;
  files.write("vadade.xml", description(kOneVariable));
  files.write("sub/vadade.xml", description(kOneVariable, "../vadade.xsd"));
  const std::string d = files.folder().path();
  struct Row {
    std::string directory, expectedDescription, expectedDataDirectory;
  } rows[] = {
      {d + "/", d + "/vadade.xml", d + "/"},
      // No separator is inserted: the directory and the name are read as one path.
      {d, d + "vadade.xml", d + "/"},
      // A back-slash directory keeps its own separator.
      {"C:\\data", "C:\\datavadade.xml", "C:\\data\\"},
      {"C:\\data\\", "C:\\data\\vadade.xml", "C:\\data\\"},
      {"", "vadade.xml", "\\"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.directory);
    testing_support::ScopedScriptedPrompt prompt;
    prompt->answerButton(plat::IDOK);  // a path that does not exist is a fatal error
    auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
    const auto result = model->Initialize(r.directory, "vadade.xml", "vadadeloc.xml", "en", 1, 0);
    EXPECT_EQ(model->model().descriptionPath, r.expectedDescription);
    EXPECT_EQ(model->model().localisationPath,
              r.expectedDescription.substr(0, r.expectedDescription.size() - 10) + "vadadeloc.xml");
    EXPECT_EQ(model->model().dataDirectory, r.expectedDataDirectory);
    EXPECT_EQ(result, r.directory == d + "/" ? S_OK : S_FALSE);
  }
}

class LoggedParse : public WithLogFile {};

TEST_F(LoggedParse, ValidationErrorsAreLoggedAndCounted) {
  struct Row {
    const char* areas;
    int errors;
  } rows[] = {
      {R"(<VAR_DEC/>)", 1},
      {R"(<VAR_DEC/><MET_DEC MET_ID="m"><MODIFIER HANDLING="readonly"/></MET_DEC>)", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.areas);
    { Logger closer("", 0, 1); }
    Logger::m_bActiveLog = 1;
    ASSERT_EQ(Logger::initLog(log_.path() + "/gui.log"), 0);
    ReadModel read(r.areas);
    EXPECT_EQ(read.result, S_FALSE);
    const auto lines = logTexts();
    ASSERT_EQ(lines.size(), 3u + r.errors);
    EXPECT_EQ(lines[0], "Parsing file : " + read.files.dir() + "vadade.xml");
    EXPECT_EQ(lines[1], "Language : en");
    for (int e = 0; e < r.errors; ++e) {
      EXPECT_EQ(lines[2 + e].rfind(" XMLERROR:  ", 0), 0u) << lines[2 + e];
      EXPECT_EQ(lines[2 + e].back(), '\n');
    }
    EXPECT_EQ(lines.back(), std::to_string(r.errors) + " error(s) found while parsing file:\n " +
                                read.files.dir() + "vadade.xml");
    EXPECT_TRUE(read.store().variables.empty());  // nothing of the document is read
  }
}

TEST(DescriptionParse, FatalErrorsShowOneMessageBoxEachAndFail) {
  struct Row {
    const char* name;
    std::string content;
    bool write;
  } rows[] = {
      {"not XML", "this is no XML at all", true},
      {"unclosed root", "<?xml version=\"1.0\"?><GUI_DESCRIPTION>", true},
      {"binary", std::string("\x00\xff\xfe<\x01", 5), true},
      {"missing file", "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DescriptionFolder files;
    if (r.write) files.write("vadade.xml", r.content);
    testing_support::ScopedScriptedPrompt prompt;
    prompt->answerButton(plat::IDOK);
    auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
    EXPECT_EQ(model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0), S_FALSE);
    ASSERT_EQ(prompt->questions().size(), 1u);
    EXPECT_EQ(prompt->questions()[0].text, "FATAL ERROR found parsing VADADE XML file!");
    EXPECT_EQ(prompt->questions()[0].title, "XML Reader");
    EXPECT_EQ(prompt->questions()[0].style, plat::MB_OK);
    EXPECT_EQ(prompt->questions()[0].owner, 0u);
    prompt->answerButton(plat::IDOK);
    EXPECT_EQ(model->model().parseDescriptionFiles(files.dir() + "vadade.xml", "", "en", 1, 0), -1);
  }
}

TEST(DescriptionParse, WarningsAreOnlyCounted) {
  CRVH__000GuiXmlReader::XmlErrorReporter reporter;
  const XMLCh message[] = u"a warning";
  reporter.warning(xercesc::SAXParseException(message, nullptr, nullptr, 1, 1));
  reporter.warning(xercesc::SAXParseException(message, nullptr, nullptr, 2, 1));
  EXPECT_EQ(reporter.warnings(), 2);
  EXPECT_EQ(reporter.errors(), 0);
}

TEST(DescriptionParse, AValidDescriptionIsReadAndASecondInitializeAddsToIt) {
  ReadModel read(kOneVariable);
  EXPECT_EQ(read.result, S_OK);
  ASSERT_EQ(read.store().variables.size(), 1u);
  EXPECT_EQ(read.store().variables[0]->dataType, CRVH__000GUIXMLREADERLib::TYPE_DD_FLOAT);
  EXPECT_EQ(read.model->Initialize(read.files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0),
            S_OK);
  EXPECT_EQ(read.store().variables.size(), 2u);
  EXPECT_EQ(read.store().declIndex.findChild("level"), read.store().variables[0].get());
}

// The progress window's messages, in order.
std::vector<std::pair<plat::UINT, plat::LPARAM>>& progressMessages() {
  static std::vector<std::pair<plat::UINT, plat::LPARAM>> got;
  return got;
}
plat::LRESULT progressProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m >= 1231 && m <= 1235)
    progressMessages().push_back({m, m == 1234 ? static_cast<plat::LPARAM>(w) : l});
  return plat::DefWindowProc(h, m, w, l);
}

TEST(DescriptionParse, ProgressGoesToAWindowOnly) {
  testing_support::ScopedManualClock clock;
  plat::RegisterClass(plat::WNDCLASS{"GuiXmlProgressRecorder", &progressProc});
  const plat::HWND window =
      plat::CreateWindowEx(0, "GuiXmlProgressRecorder", "", 0, 0, 0, 10, 10, 0);
  ASSERT_NE(window, 0u);
  progressMessages().clear();
  ReadModel quiet(kOneVariable);
  EXPECT_TRUE(progressMessages().empty());

  DescriptionFolder files;
  files.write("vadade.xml", description(kOneVariable));
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  EXPECT_EQ(model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1,
                              static_cast<std::int32_t>(window)),
            S_OK);
  std::vector<std::pair<plat::UINT, plat::LPARAM>> expected = {{1231, 11 << 16}, {1234, 1}};
  for (int i = 0; i < 10; ++i) expected.push_back({1235, 0});
  EXPECT_EQ(progressMessages(), expected);
  plat::DestroyWindow(window);
}

TEST(DescriptionParse, SchemasOnlyByPlainNameBesideTheDescription) {
  DescriptionFolder files;
  files.write("sub/vadade.xsd", testing_support::TempFolder::read(files.dir() + "vadade.xsd"));
  const std::string refused[] = {
      "sub/vadade.xsd",
      "../vadade.xsd",
      files.dir() + "vadade.xsd",
      "file://" + files.dir() + "vadade.xsd",
      "http://127.0.0.1:9/vadade.xsd",
      "sub\\vadade.xsd",
      "missing.xsd",
  };
  for (const std::string& location : refused) {
    SCOPED_TRACE(location);
    files.write("vadade.xml", description(kOneVariable, location));
    auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
    EXPECT_EQ(model->model().parseDescriptionFiles(files.dir() + "vadade.xml", "", "en", 1, 0), -1);
    EXPECT_TRUE(model->model().variables.empty());
  }
}

TEST(DescriptionParse, EntitiesOfOtherFilesAreNeverLoaded) {
  DescriptionFolder files;
  files.write("secret.txt", "DD_FLOAT");
  const std::string withEntity =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE GUI_DESCRIPTION [<!ENTITY secret SYSTEM \"secret.txt\">]>\n" +
      description(R"(<VAR_DEC VAR_ID="level"><DATATYPE>&secret;</DATATYPE></VAR_DEC>)")
          .substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n").size());
  files.write("vadade.xml", withEntity);
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK);
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  const auto result =
      model->model().parseDescriptionFiles(files.dir() + "vadade.xml", "", "en", 1, 0);
  EXPECT_EQ(result, -1);
  for (const auto& v : model->model().variables)
    EXPECT_NE(v->dataType, CRVH__000GUIXMLREADERLib::TYPE_DD_FLOAT);
}

TEST(DescriptionParse, EntityExpansionIsBounded) {
  std::string doc =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE GUI_DESCRIPTION [<!ENTITY a \"aaaaaaaaaa\">";
  char prev = 'a';
  for (char c = 'b'; c <= 'j'; ++c) {
    doc += std::string("<!ENTITY ") + c + " \"";
    for (int i = 0; i < 10; ++i) doc += std::string("&") + prev + ";";
    doc += "\">";
    prev = c;
  }
  doc +=
      "]>\n<GUI_DESCRIPTION xmlns=\"urn:vexor:dtm:gui-description\"><LABEL_DEC LABEL_ID=\"&j;\"/></GUI_DESCRIPTION>";
  DescriptionFolder files;
  files.write("vadade.xml", doc);
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK).answerButton(plat::IDOK);
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  EXPECT_NE(model->model().parseDescriptionFiles(files.dir() + "vadade.xml", "", "en", 1, 0), 0);
  EXPECT_TRUE(model->model().labels.empty());
}

}  // namespace
