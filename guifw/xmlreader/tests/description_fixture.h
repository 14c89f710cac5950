// Descriptions and localisation files written by a test into a folder of its own, with the
// shipped schemas beside them (or a looser schema of the test's own, for documents the shipped
// one refuses), and a model object made straight from the reader's objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/model_object.h"
#include "platform/win/prompt.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace guixml_testing {

inline constexpr const char* kNamespace = "urn:vexor:dtm:gui-description";

// A schema that takes any content below the root: the readers' own tolerance shows with it.
inline const std::string kLooseSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:vexor:dtm:gui-description"
           elementFormDefault="qualified">
  <xs:element name="GUI_DESCRIPTION">
    <xs:complexType mixed="true">
      <xs:sequence>
        <xs:any minOccurs="0" maxOccurs="unbounded" processContents="skip"/>
      </xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// A whole description around the given areas, naming its schema by the given location.
inline std::string description(const std::string& areas, const std::string& schema = "vadade.xsd") {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<GUI_DESCRIPTION xmlns=\"") +
         kNamespace + "\" xmlns:dn=\"" + kNamespace +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         kNamespace + " " + schema + "\">\n" + areas + "\n</GUI_DESCRIPTION>\n";
}

// A localisation file of the given LANG blocks, naming its schema by the given location.
inline std::string localisation(const std::string& blocks,
                                const std::string& schema = "vadadeloc.xsd") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<LANGUAGE_SUPPORT xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:noNamespaceSchemaLocation=\"" +
         schema + "\">" + blocks + "</LANGUAGE_SUPPORT>\n";
}

// A localisation schema that takes anything below the root, for files the shipped one refuses.
inline const std::string kLooseLocalisationSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="LANGUAGE_SUPPORT">
    <xs:complexType>
      <xs:sequence>
        <xs:any minOccurs="0" maxOccurs="unbounded" processContents="skip"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

inline std::string shippedSchema(const std::string& name) {
  return testing_support::TempFolder::read(
      (testing_support::sourceTree() / "guifw/xmlreader/data" / name).string());
}

// A folder with both shipped schemas, the loose ones and a localisation file without blocks.
class DescriptionFolder {
 public:
  DescriptionFolder() {
    folder_.make("vadade.xsd", shippedSchema("vadade.xsd"));
    folder_.make("loose.xsd", kLooseSchema);
    folder_.make("vadadeloc.xsd", shippedSchema("vadadeloc.xsd"));
    folder_.make("looseloc.xsd", kLooseLocalisationSchema);
    folder_.make("vadadeloc.xml", localisation(""));
  }
  // The folder with a closing "/".
  std::string dir() const { return folder_.path() + "/"; }
  std::string write(const std::string& name, const std::string& content) const {
    return folder_.make(name, content);
  }
  const testing_support::TempFolder& folder() const { return folder_; }

 private:
  testing_support::TempFolder folder_;
};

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
