// Descriptions and localisation files written by a test into a folder of its own
// (testing/gui_description_files.h), and a model object made straight from the reader's
// objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/model_object.h"
#include "platform/win/prompt.h"
#include "testing/gui_description_files.h"
#include "testing/temp_folder.h"

namespace guixml_testing {

using testing_support::description;
using testing_support::DescriptionFolder;
using testing_support::kLooseLocalisationSchema;
using testing_support::kLooseSchema;
using testing_support::localisation;
using testing_support::shippedSchema;

// A model object with a description of the given areas read for a function, and with the
// localisation file when one is given.
struct ReadModel {
  explicit ReadModel(const std::string& areas, std::int32_t function = 1, bool loose = false,
                     const std::string& localisationFile = {}, const std::string& language = "en") {
    files.write("vadade.xml", description(areas, loose ? "loose.xsd" : "vadade.xsd"));
    if (!localisationFile.empty()) files.write("vadadeloc.xml", localisationFile);
    result = model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", language, function, 0);
  }
  CRVH__000GuiXmlReader::GuiModel& store() { return model->model(); }

  DescriptionFolder files;
  plat::ComPtr<CRVH__000GuiXmlReader::GuiXmlModel> model =
      plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  plat::HRESULT result = plat::E_FAIL;
};

// A case of a table: the areas of a description, read under the looser schema when loose, and
// what the test expects to take out of the model.
struct AreaCase {
  const char* name;
  std::string areas;
  bool loose;
  std::vector<std::string> expected;
};

// Reads every case (its areas passed through wrap when given) and compares what found takes
// out of the model with the case's expectation.
template <class Found>
void expectEveryCase(const std::vector<AreaCase>& cases, Found&& found,
                     std::string (*wrap)(const std::string&) = nullptr) {
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReadModel read(wrap ? wrap(c.areas) : c.areas, 1, c.loose);
    ASSERT_EQ(read.result, plat::S_OK);
    EXPECT_EQ(found(read), c.expected);
  }
}

// Logging on into a file of the test's own while the test runs, off again after it.
class WithLogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    CRVH__000DtmBaseDisplayCtrl::Logger::m_bActiveLog = 1;
    ASSERT_EQ(CRVH__000DtmBaseDisplayCtrl::Logger::initLog(logPath()), 0);
  }
  void TearDown() override {
    { CRVH__000DtmBaseDisplayCtrl::Logger closer("", 0, 1); }
    CRVH__000DtmBaseDisplayCtrl::Logger::m_bActiveLog = 0;
  }
  std::string logPath() const { return log_.path() + "/gui.log"; }
  // The log's lines without their time stamps.
  std::vector<std::string> logTexts() const {
    std::vector<std::string> out;
    const std::string text = testing_support::TempFolder::read(logPath());
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      out.push_back(line.substr(line.find('}') + 1));
      start = end + 2;
    }
    return out;
  }
  testing_support::TempFolder log_;
};

}  // namespace guixml_testing
