// GUI descriptions and localisation files a test writes into a folder of its own, with the
// reader's shipped schemas beside them (or a looser schema of the test's own, for documents the
// shipped one refuses), for the reader's tests and for the controls that read a real model.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace testing_support {

inline constexpr const char* kGuiDescriptionNamespace = "urn:vexor:dtm:gui-description";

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
  const std::string ns = kGuiDescriptionNamespace;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GUI_DESCRIPTION xmlns=\"";
  out.append(ns).append("\" xmlns:dn=\"").append(ns);
  out.append("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"");
  out.append(ns).append(" ").append(schema).append("\">\n").append(areas);
  out.append("\n</GUI_DESCRIPTION>\n");
  return out;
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
  return TempFolder::read((sourceTree() / "guifw/xmlreader/data" / name).string());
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
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
};

}  // namespace testing_support
