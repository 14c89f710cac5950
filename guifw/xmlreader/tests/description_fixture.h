// Descriptions written by a test into a folder of its own, with the shipped schema beside them
// (or a looser schema of the test's own, for documents the shipped one refuses), and a model
// object made straight from the reader's objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

class DescriptionFolder {
 public:
  DescriptionFolder() {
    folder_.make("vadade.xsd",
                 testing_support::TempFolder::read(
                     (testing_support::sourceTree() / "guifw/xmlreader/data/vadade.xsd").string()));
    folder_.make("loose.xsd", kLooseSchema);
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

// A model object with a description of the given areas read for a function.
struct ReadModel {
  explicit ReadModel(const std::string& areas, std::int32_t function = 1, bool loose = false) {
    files.write("vadade.xml", description(areas, loose ? "loose.xsd" : "vadade.xsd"));
    result = model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", function, 0);
  }
  CRVH__000GuiXmlReader::GuiModel& store() { return model->model(); }

  DescriptionFolder files;
  plat::ComPtr<CRVH__000GuiXmlReader::GuiXmlModel> model =
      plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  plat::HRESULT result = plat::E_FAIL;
};

}  // namespace guixml_testing
