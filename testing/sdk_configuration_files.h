// The SDK configuration of a driver's data folder as tests write it: "SDKConf.xml" with the
// test's "GUI" elements and "SDKConf.xsd", a schema that accepts every setting the readers of the
// configuration know (Label, ProgID, IsOnline, RequiresOnline, BottomBarStyle, IsPrintable,
// Modal) under a "GUI" element with a numeric "functionID" and an optional "id". An element the
// schema does not know (a test's <Unknown/>) leaves the document invalid.
#pragma once

#include <string>
#include <string_view>

#include "testing/temp_folder.h"

namespace testing_support {

inline void writeSdkConfigurationSchema(const TempFolder& folder, std::string_view driverFolder,
                                        const std::string& text) {
  folder.make(std::string(driverFolder) + "/SDKConf.xsd", text);
}

inline void writeSdkConfiguration(const TempFolder& folder, std::string_view driverFolder,
                                  const std::string& guiElements) {
  folder.make(std::string(driverFolder) + "/SDKConf.xml",
              "<?xml version=\"1.0\"?><SDKConf>" + guiElements + "</SDKConf>");
  writeSdkConfigurationSchema(folder, driverFolder, R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:complexType name="Setting"><xs:attribute name="value" type="xs:string"/></xs:complexType>
  <xs:element name="SDKConf">
    <xs:complexType><xs:sequence>
      <xs:element name="GUI" minOccurs="0" maxOccurs="unbounded">
        <xs:complexType>
          <xs:choice minOccurs="0" maxOccurs="unbounded">
            <xs:element name="Label" type="Setting"/>
            <xs:element name="ProgID" type="Setting"/>
            <xs:element name="IsOnline" type="Setting"/>
            <xs:element name="RequiresOnline" type="Setting"/>
            <xs:element name="BottomBarStyle" type="Setting"/>
            <xs:element name="IsPrintable" type="Setting"/>
            <xs:element name="Modal" type="Setting"/>
          </xs:choice>
          <xs:attribute name="functionID" type="xs:int" use="required"/>
          <xs:attribute name="id" type="xs:string"/>
        </xs:complexType>
      </xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>)");
}

}  // namespace testing_support
