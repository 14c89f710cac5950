// The XML document wrapper and the document tester: x-schema resolution from the schema folder,
// attribute reads, XSD validation and reports of broken documents to the tracer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/prompt.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/tests/xml_tester_probe.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tester.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"
#include "testing/temp_registry.h"

namespace VXRHCRVH__000Vav {
namespace {

namespace fs = std::filesystem;
using plat::ComError;
using plat::Variant;

// A frame-like schema: the function call document with a typed attribute.
constexpr const char* kFunctionSchema =
    "<Schema name=\"DTMFunctionCallSchema\" xmlns=\"urn:example:xml-data\"\n"
    "        xmlns:dt=\"urn:example:datatypes\">\n"
    "  <AttributeType name=\"functionId\" dt:type=\"i4\"/>\n"
    "  <AttributeType name=\"flag\" dt:type=\"boolean\"/>\n"
    "  <AttributeType name=\"blob\" dt:type=\"bin.hex\"/>\n"
    "  <ElementType name=\"FDT\" model=\"open\"/>\n"
    "  <ElementType name=\"FDTFunctionCall\" model=\"open\">\n"
    "    <attribute type=\"functionId\"/>\n"
    "    <attribute type=\"flag\"/>\n"
    "    <attribute type=\"blob\"/>\n"
    "  </ElementType>\n"
    "</Schema>\n";

std::string functionCall(const std::string& attributes) {
  return "<?xml version=\"1.0\"?>\n"
         "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" xmlns:func=\"urn:other\">\n"
         "<FDTFunctionCall " +
         attributes +
         "/>\n"
         "</FDT>\n";
}

class SchemaFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    write("DTMFunctionCallSchema.xml", kFunctionSchema);
    plat::XmlSchemaCache::clear();
  }
  void TearDown() override { plat::XmlSchemaCache::clear(); }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }

  testing_support::TempFolder temp_;
  fs::path folder{temp_.path()};
  testing_support::ScopedScriptedPrompt prompt;
};

TEST_F(SchemaFolder, FrameDocumentLoadsAfterOneRetryAndLaterDocumentsFindTheSchema) {
  ASSERT_FALSE(plat::XmlSchemaCache::contains("x-schema:DTMFunctionCallSchema.xml"));
  clsXml first;
  first.SchemaPath(folder.string());
  first.XmlStream(functionCall("func:functionId=\"42\""));
  EXPECT_TRUE(plat::XmlSchemaCache::contains("x-schema:DTMFunctionCallSchema.xml"));
  EXPECT_EQ(first.GetInformation("FDT/FDTFunctionCall/func:functionId"), "42");

  // With the schema file gone, a second document of the thread (another wrapper, no schema
  // folder) can only load from the cache.
  fs::remove(folder / "DTMFunctionCallSchema.xml");
  clsXml second;
  second.XmlStream(functionCall("functionId=\"7\""));
  EXPECT_EQ(second.GetInformation("FDT/FDTFunctionCall/functionId"), "7");
  EXPECT_TRUE(prompt->questions().empty());
}

TEST_F(SchemaFolder, SchemasOnlyByPlainFileNameFromTheFolder) {
  // A schema named with a path is a load failure: the user is told, the call fails.
  write("x", kFunctionSchema);
  fs::create_directories(folder / "sub");
  prompt->answerButton(plat::IDOK).answerButton(plat::IDOK);
  for (const char* name : {"../x", "sub/x"}) {
    SCOPED_TRACE(name);
    clsXml xml;
    xml.SchemaPath((folder / "sub").string());
    try {
      xml.XmlStream(std::string("<FDT xmlns=\"x-schema:") + name + "\"/>");
      FAIL() << "loaded";
    } catch (const ComError& e) {
      EXPECT_EQ(e.hresult(), plat::E_FAIL);
    }
  }
  ASSERT_EQ(prompt->questions().size(), 2u);
  const std::string head = "XML Parser Error\r\n\r\nError: C00CE504\r\nDesc: ";
  EXPECT_EQ(prompt->questions()[0].text.substr(0, head.size()), head);
  EXPECT_EQ(prompt->questions()[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
  EXPECT_EQ(prompt->questions()[0].text.substr(prompt->questions()[0].text.size() - 12),
            "\r\nFile: ../x");
  EXPECT_EQ(plat::XmlSchemaCache::length(), 0);

  // A schema the folder lacks fails with the cache's error, without a message box; so does a
  // missing schema while no folder is set.
  for (const std::string& path : {folder.string(), std::string()}) {
    clsXml xml;
    xml.SchemaPath(path);
    try {
      xml.XmlStream("<FDT xmlns=\"x-schema:Absent.xml\"/>");
      FAIL() << "loaded";
    } catch (const ComError& e) {
      EXPECT_EQ(e.hresult(), plat::INET_E_OBJECT_NOT_FOUND);
    }
  }
  EXPECT_EQ(prompt->questions().size(), 2u);
}

TEST_F(SchemaFolder, BrokenTextsAreShownThenFail) {
  prompt->answerButton(plat::IDOK).answerButton(plat::IDOK).answerButton(plat::IDOK);
  clsXml xml;
  xml.SchemaPath(folder.string());
  xml.XmlStream("<a x=\"1\"/>");
  try {
    xml.XmlStream("<a>\n<b>\n</a>");
    FAIL() << "loaded";
  } catch (const ComError& e) {
    EXPECT_EQ(e.hresult(), plat::E_FAIL);
    EXPECT_EQ(e.source(), "XmlStream");
  }
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].title, "VXRHCRVH__000Vav");
  EXPECT_EQ(prompt->questions()[0].text.substr(0, 30), "XML Parser Error\r\n\r\nError: C00");

  // A file that does not parse, or does not exist, shows the short message.
  const std::string broken = write("broken.xml", "<a>");
  for (const std::string& file : {broken, (folder / "absent.xml").string()}) {
    try {
      xml.xmlFile(file);
      FAIL() << "loaded";
    } catch (const ComError& e) {
      EXPECT_EQ(e.hresult(), plat::E_FAIL);
      EXPECT_EQ(e.source(), "xmlFile");
      EXPECT_EQ(e.description(), "XML Parser Error");
    }
  }
  ASSERT_EQ(prompt->questions().size(), 3u);
  EXPECT_EQ(prompt->questions()[1].text, "XML Parser Error");
  EXPECT_EQ(prompt->questions()[2].text, "XML Parser Error");
  EXPECT_EQ(prompt->unanswered(), 0u);
}

TEST_F(SchemaFolder, AttributesAreReadAsTextsAndMissingOnesAreEmpty) {
  clsXml xml;
  xml.SchemaPath(folder.string());
  xml.XmlStream(functionCall("functionId=\"0012\" flag=\"1\" blob=\"0A1b\" plain=\"x &amp; y\""));
  struct Case {
    const char* item;
    const char* expected;
  } cases[] = {
      {"FDT/FDTFunctionCall/functionId", "12"},  // typed: the value's text
      {"FDT/FDTFunctionCall/flag", "1"},         // Booleans and bytes as written
      {"FDT/FDTFunctionCall/blob", "0A1b"},
      {"FDT/FDTFunctionCall/plain", "x & y"},
      {"FDT/FDTFunctionCall/func:functionId", ""},
      {"FDT/Missing/functionId", ""},
      {"functionId", ""},  // no path and no root node
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(xml.GetInformation(c.item), c.expected);
    EXPECT_EQ(xml.GetInformation(c.item, {}, Variant("default")), c.expected);
  }
  plat::XmlNode root;
  plat::XmlNode call = xml.GetFirstElement("FDT/FDTFunctionCall", root);
  ASSERT_TRUE(call);
  EXPECT_EQ(root.nodeType(), plat::XmlNodeType::Document);
  EXPECT_EQ(xml.GetInformation("functionId", call), "12");
  EXPECT_EQ(xml.GetInformation("FDTFunctionCall/flag", xml.DomObj().documentElement()), "1");
  EXPECT_EQ(xml.GetInformationByElement(call, "plain"), "x & y");
  EXPECT_EQ(xml.GetInformationByElement({}, "plain", Variant("d")), "");
}

TEST_F(SchemaFolder, DefaultIsUsedOnlyWhenAnExistingValueCannotBeRead) {
  // An untyped document can be given typed text afterwards only through the schema; here the
  // typed attribute holds a text that is no number.
  clsXml xml;
  xml.SchemaPath(folder.string());
  plat::XmlDocument& doc = xml.DomObj();
  xml.XmlStream(functionCall("functionId=\"1\""));
  doc.selectSingleNode("FDT/FDTFunctionCall").getAttributeNode("functionId").setNodeValue("many");
  EXPECT_EQ(xml.GetInformation("FDT/FDTFunctionCall/functionId", {}, Variant(5)), "5");
  EXPECT_EQ(xml.GetInformation("FDT/FDTFunctionCall/functionId"), "");
}

TEST_F(SchemaFolder, ElementsAreWalkedAndSearchedByAttribute) {
  clsXml xml;
  xml.XmlStream("<R><I id=\"a\" v=\"1\"/>text<I id=\"b\" v=\"2\"/><I id=\"c\" v=\"2\"/></R>");
  plat::XmlNode root;
  plat::XmlNode element = xml.GetFirstElement("", root);
  EXPECT_EQ(element.nodeName(), "R");
  plat::XmlNode first = xml.GetFirstElement("R/I", root);
  EXPECT_EQ(*first.getAttribute("id"), "a");
  EXPECT_THROW(xml.GetNextElement(first), ComError);  // a text node follows
  EXPECT_THROW(xml.GetFirstElement("R/I/@id", root), ComError);
  EXPECT_THROW(xml.GetFirstElement("", first), ComError);
  EXPECT_FALSE(xml.GetFirstElement("R/None", root));
  plat::XmlNode last = xml.GetFirstElement("R/I[3]", root);
  EXPECT_FALSE(xml.GetNextElement(last));
  EXPECT_EQ(xml.FindElements("I").length(), 3);

  EXPECT_EQ(*xml.SearchNodeWithAttrValue("R/I", "v", "2").getAttribute("id"), "b");
  EXPECT_FALSE(xml.SearchNodeWithAttrValue("R/I", "v", "3"));
  EXPECT_FALSE(xml.SearchNodeWithAttrValue("R/I", "w", "2"));
  EXPECT_FALSE(xml.SearchNodeWithAttrValue("R/[", "v", "2"));  // a query that does not parse
}

constexpr const char* kXsd =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <xs:element name=\"SDKConf\">\n"
    "    <xs:complexType>\n"
    "      <xs:attribute name=\"version\" type=\"xs:int\" use=\"required\"/>\n"
    "    </xs:complexType>\n"
    "  </xs:element>\n"
    "</xs:schema>\n";

TEST_F(SchemaFolder, ValidateChecksAFileAgainstAnXsd) {
  clsXml xml;
  const std::string xsd = write("SDKConf.xsd", kXsd);
  const std::string good = write("good.xml", "<SDKConf version=\"3\"/>");
  const std::string bad = write("bad.xml", "<SDKConf version=\"three\"/>");
  const std::string broken = write("broken.xml", "<SDKConf");
  const std::string brokenXsd = write("broken.xsd", "<xs:schema");

  EXPECT_FALSE(xml.Validate((folder / "absent.xml").string(), xsd));
  EXPECT_TRUE(xml.Validate(good, xsd));
  // Separators of either kind reach the file.
  EXPECT_TRUE(xml.Validate(folder.string() + "\\good.xml", folder.string() + "\\SDKConf.xsd"));

  struct Case {
    std::string xml, xsd, prefix;
  } failing[] = {
      {bad, xsd, ""},
      {broken, xsd, "Load XML failed: "},
      {good, brokenXsd, "Load XSD failed: "},
      {good, (folder / "absent.xsd").string(), "Load XSD failed: "},
  };
  for (const auto& c : failing) {
    SCOPED_TRACE(c.xml + " " + c.xsd);
    try {
      xml.Validate(c.xml, c.xsd);
      FAIL() << "valid";
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), 1);
      EXPECT_EQ(e.source(), "Validate");
      EXPECT_EQ(e.description().substr(0, c.prefix.size()), c.prefix);
      EXPECT_GT(e.description().size(), c.prefix.size());
    }
  }
  EXPECT_EQ(plat::XmlSchemaCache::length(), 0);
}

// ---- the document tester --------------------------------------------------------------------

constexpr const char* kSwitchKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\FDT12]\n";

class DocumentTester : public SchemaFolder {
 protected:
  plat::ComPtr<testing_support::RecordingTracer> tracer =
      plat::makeObject<testing_support::RecordingTracer>();
};

TEST_F(DocumentTester, ReportsABrokenDocumentWithItsLineAndWholeText) {
  testing_support::TempRegistry reg(std::string(kSwitchKey) +
                                    "\"ValidateXmlDocuments\"=dword:00000001\n");
  CXMLTester tester;
  EXPECT_TRUE(VXRHCRVH__000Vav::XmlTesterProbe::ValidationSwitch(tester));
  EXPECT_FALSE(tester.IsInitialized());
  tester.Init(folder.string(), tracer);
  EXPECT_TRUE(tester.IsInitialized());

  const std::string text = "<FDT>\n<A/>\n<B></C>\n</FDT>";
  tester.Test(text, "IDtmParameter_GetParameters result");
  ASSERT_EQ(tracer->calls().size(), 1u);
  const testing_support::TraceCall& call = tracer->calls()[0];
  EXPECT_EQ(call.member, "TraceText");
  EXPECT_EQ(call.level, -2);
  const std::string head =
      "XML Document Validation Failed:\r\nDocument: IDtmParameter_GetParameters result\r\nError: ";
  EXPECT_EQ(call.text.substr(0, head.size()), head);
  const std::string tail = " at Line 3\r\n" + text;
  ASSERT_GT(call.text.size(), head.size() + tail.size());
  EXPECT_EQ(call.text.substr(call.text.size() - tail.size()), tail);

  // A good document, one that needs its schema from the folder, and a document that breaks
  // its schema.
  tracer->clear();
  tester.Test("<FDT/>", "IDtm_GetFunctions result");
  tester.Test(functionCall("functionId=\"3\""), "IDtm_GetFunctions result");
  EXPECT_TRUE(tracer->calls().empty());
  tester.Test(functionCall("functionId=\"three\""), "IDtm_GetFunctions result");
  ASSERT_EQ(tracer->calls().size(), 1u);
  EXPECT_NE(tracer->calls()[0].text.find(" at Line 3\r\n<?xml"), std::string::npos);

  // A schema the folder lacks reaches the caller.
  EXPECT_THROW(tester.Test("<FDT xmlns=\"x-schema:Absent.xml\"/>", "x"), ComError);

  tester.DisConnect();
  tracer->clear();
  tester.Test(text, "after");
  EXPECT_TRUE(tracer->calls().empty());
  EXPECT_TRUE(tester.IsInitialized());
}

TEST_F(DocumentTester, DoesNothingWhileTheSwitchIsOffOrBeforeInit) {
  struct Case {
    const char* name;
    std::string reg;
  } cases[] = {
      {"missing key", ""},
      {"missing value", kSwitchKey},
      {"zero", std::string(kSwitchKey) + "\"ValidateXmlDocuments\"=dword:00000000\n"},
      {"negative", std::string(kSwitchKey) + "\"ValidateXmlDocuments\"=dword:ffffffff\n"},
      {"no number", std::string(kSwitchKey) + "\"ValidateXmlDocuments\"=\"yes\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempRegistry reg(c.reg);
    CXMLTester tester;
    EXPECT_FALSE(VXRHCRVH__000Vav::XmlTesterProbe::ValidationSwitch(tester));
    tester.Init(folder.string(), tracer);
    // Not even a schema that cannot be found is looked for.
    tester.Test("<FDT xmlns=\"x-schema:Absent.xml\"><broken", "x");
  }
  EXPECT_TRUE(tracer->calls().empty());

  testing_support::TempRegistry on(std::string(kSwitchKey) + "\"ValidateXmlDocuments\"=\"2\"\n");
  CXMLTester tester;
  EXPECT_TRUE(VXRHCRVH__000Vav::XmlTesterProbe::ValidationSwitch(tester));
  tester.Test("<broken", "before Init");
  EXPECT_TRUE(tracer->calls().empty());
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
