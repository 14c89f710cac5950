#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/automation/oledate.h"
#include "platform/automation/variant.h"
#include "platform/xml/detail.h"
#include "platform/xml/xml.h"
#include "testing/temp_folder.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// A small XDR schema pair: the element schema refers to the types schema for "fdt:" names.
constexpr const char* kTypesSchema =
    "<Schema name=\"Types\" xmlns=\"urn:example:xml-data\" xmlns:dt=\"urn:example:datatypes\">\n"
    "  <AttributeType name=\"byteArray\" dt:type=\"bin.hex\"/>\n"
    "  <AttributeType name=\"tag\" dt:type=\"string\"/>\n"
    "  <AttributeType name=\"when\" dt:type=\"date\"/>\n"
    "  <ElementType name=\"Data\" content=\"empty\" model=\"closed\">\n"
    "    <attribute type=\"byteArray\" required=\"yes\"/>\n"
    "  </ElementType>\n"
    "</Schema>\n";

constexpr const char* kMainSchema =
    "<Schema name=\"Main\" xmlns=\"urn:example:xml-data\" xmlns:dt=\"urn:example:datatypes\"\n"
    "        xmlns:fdt=\"x-schema:Types.xml\">\n"
    "  <AttributeType name=\"value\" dt:type=\"i4\"/>\n"
    "  <AttributeType name=\"protected\" dt:type=\"boolean\"/>\n"
    "  <ElementType name=\"Root\" model=\"open\"/>\n"
    "  <ElementType name=\"Reading\" content=\"empty\" model=\"closed\">\n"
    "    <AttributeType name=\"gain\" dt:type=\"r8\" required=\"yes\"/>\n"
    "    <AttributeType name=\"mode\" dt:type=\"enumeration\" dt:values=\"fast slow\"/>\n"
    "    <AttributeType name=\"small\"><datatype dt:type=\"ui1\"/></AttributeType>\n"
    "    <attribute type=\"value\"/>\n"
    "    <attribute type=\"gain\"/>\n"
    "    <attribute type=\"mode\"/>\n"
    "    <attribute type=\"small\"/>\n"
    "    <attribute type=\"protected\" required=\"no\"/>\n"
    "    <attribute type=\"fdt:tag\" required=\"yes\"/>\n"
    "  </ElementType>\n"
    "  <ElementType name=\"Count\" content=\"textOnly\" dt:type=\"ui2\"/>\n"
    "</Schema>\n";

std::string document(const std::string& reading, const std::string& more = "") {
  return "<?xml version=\"1.0\"?>\n"
         "<Root xmlns=\"x-schema:Main.xml\" xmlns:fdt=\"x-schema:Types.xml\">\n"
         "  " +
         reading +
         "\n"
         "  <fdt:Data byteArray=\"0A10ff\"/>\n" +
         more + "</Root>\n";
}

constexpr const char* kGoodReading =
    "<Reading value=\"-42\" gain=\"2.5e1\" mode=\"slow\" small=\"255\" protected=\"1\" "
    "fdt:tag=\"LT-1\"/>";

class SchemaFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder / "Types.xml") << kTypesSchema;
    std::ofstream(folder / "Main.xml") << kMainSchema;
    XmlSchemaCache::clear();
  }
  void TearDown() override { XmlSchemaCache::clear(); }

  // The retry of the callers: add each schema the load names, until it loads or fails
  // otherwise.
  bool loadWithRetry(XmlDocument& doc, const std::string& text, int* retries = nullptr) {
    std::string last;
    for (;;) {
      if (doc.loadXML(text)) return true;
      const XmlParseError& e = doc.parseError();
      if (e.errorCode != INET_E_OBJECT_NOT_FOUND || e.url == last) return false;
      last = e.url;
      XmlSchemaCache::addFromFolder(folder.string(), e.url);
      if (retries) ++*retries;
    }
  }

  testing_support::TempFolder temp_;
  fs::path folder{temp_.path()};
};

}  // namespace

TEST_F(SchemaFolder, MissingSchemaIsReportedThenFoundByEveryDocumentOfTheThread) {
  XmlDocument first;
  EXPECT_FALSE(first.loadXML(document(kGoodReading)));
  EXPECT_EQ(first.parseError().errorCode, INET_E_OBJECT_NOT_FOUND);
  EXPECT_EQ(first.parseError().url, "Main.xml");
  EXPECT_EQ(first.parseError().line, 2);

  int retries = 0;
  ASSERT_TRUE(loadWithRetry(first, document(kGoodReading), &retries)) << first.parseError().reason;
  EXPECT_EQ(retries, 2);
  EXPECT_TRUE(XmlSchemaCache::contains("x-schema:Main.xml"));
  EXPECT_EQ(XmlSchemaCache::length(), 2);

  // A second document of the thread finds both at once.
  XmlDocument second;
  EXPECT_TRUE(second.loadXML(document(kGoodReading)));

  // Another thread has a cache of its own.
  HRESULT otherCode = 0;
  std::string otherUrl;
  std::thread([&] {
    XmlDocument doc;
    EXPECT_FALSE(doc.loadXML(document(kGoodReading)));
    otherCode = doc.parseError().errorCode;
    otherUrl = doc.parseError().url;
    EXPECT_EQ(XmlSchemaCache::length(), 0);
  }).join();
  EXPECT_EQ(otherCode, INET_E_OBJECT_NOT_FOUND);
  EXPECT_EQ(otherUrl, "Main.xml");

  // A schema the folder lacks fails the add with the cache's own error.
  try {
    XmlSchemaCache::addFromFolder(folder.string(), "Absent.xml");
    FAIL() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), INET_E_OBJECT_NOT_FOUND);
  }
}

TEST_F(SchemaFolder, SchemaNamesMustBePlainFileNames) {
  XmlDocument doc;
  EXPECT_FALSE(doc.loadXML("<a xmlns=\"x-schema:../x.xml\"/>"));
  EXPECT_EQ(doc.parseError().errorCode, XML_E_SCHEMA_NAME);
  EXPECT_EQ(doc.parseError().url, "../x.xml");
  EXPECT_FALSE(doc.loadXML("<a xmlns:p=\"X-SCHEMA:/etc/passwd\"/>"));
  EXPECT_EQ(doc.parseError().errorCode, XML_E_SCHEMA_NAME);

  const char* refused[] = {"../x.xml",  "..",         ".",       "",
                           "sub/x.xml", "sub\\x.xml", "C:x.xml", "/etc/passwd"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isPlainFileName(name));
    EXPECT_THROW(XmlSchemaCache::addFromFolder(folder.string(), name), ComError);
    EXPECT_THROW(
        XmlSchemaCache::add(std::string("x-schema:") + name, (folder / "Main.xml").string()),
        ComError);
  }
  EXPECT_THROW(XmlSchemaCache::add("urn:other", (folder / "Main.xml").string()), ComError);
  EXPECT_EQ(XmlSchemaCache::length(), 0);
  EXPECT_TRUE(isPlainFileName("FDTDataTypesSchema.xml"));
  EXPECT_TRUE(isPlainFileName("..x.xml"));
}

TEST_F(SchemaFolder, FilesThatAreNoSchemaAreRefused) {
  std::ofstream(folder / "Broken.xml") << "<Schema><ElementType></Schema>";
  std::ofstream(folder / "Other.xml") << "<NotASchema/>";
  try {
    XmlSchemaCache::addFromFolder(folder.string(), "Broken.xml");
    FAIL() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), XML_E_BAD_SCHEMA);
  }
  EXPECT_THROW(XmlSchemaCache::addFromFolder(folder.string(), "Other.xml"), ComError);
  EXPECT_FALSE(XmlSchemaCache::contains("x-schema:Other.xml"));
}

TEST_F(SchemaFolder, TypedValuesFollowTheSchema) {
  XmlDocument doc;
  ASSERT_TRUE(loadWithRetry(doc, document(kGoodReading, "<Count> 7 </Count><Plain a=\"1\"/>")));
  XmlNode reading = doc.selectSingleNode("Root/Reading");

  Variant bytes = doc.selectSingleNode("Root/fdt:Data/@byteArray").nodeTypedValue();
  ASSERT_EQ(bytes.vt(), VT_ARRAY | VT_UI1);
  ASSERT_EQ(bytes.array().size(), 3u);
  EXPECT_EQ(bytes.array().bytes()[0], 0x0A);
  EXPECT_EQ(bytes.array().bytes()[1], 0x10);
  EXPECT_EQ(bytes.array().bytes()[2], 0xFF);

  struct Case {
    const char* attribute;
    const char* dataType;
    VarType vt;
    double number;
  };
  const Case cases[] = {
      {"value", "i4", VT_I4, -42},
      {"gain", "r8", VT_R8, 25},
      {"small", "ui1", VT_UI1, 255},
      {"protected", "boolean", VT_BOOL, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    XmlNode a = reading.getAttributeNode(c.attribute);
    EXPECT_EQ(a.dataType(), c.dataType);
    Variant v = a.nodeTypedValue();
    EXPECT_EQ(v.vt(), c.vt);
    EXPECT_EQ(v.toR8(), c.number);
  }
  Variant mode = reading.getAttributeNode("mode").nodeTypedValue();
  EXPECT_EQ(mode.vt(), VT_BSTR);
  EXPECT_EQ(mode.str(), "slow");
  Variant tag = reading.getAttributeNode("fdt:tag").nodeTypedValue();
  EXPECT_EQ(tag.str(), "LT-1");
  Variant count = doc.selectSingleNode("Root/Count").nodeTypedValue();
  EXPECT_EQ(count.vt(), VT_UI2);
  EXPECT_EQ(count.toI4(), 7);

  // Without a type: the text.
  XmlNode plain = doc.selectSingleNode("Root/Plain/@a");
  EXPECT_EQ(plain.dataType(), std::nullopt);
  EXPECT_EQ(plain.nodeTypedValue().vt(), VT_BSTR);
  EXPECT_EQ(plain.nodeTypedValue().str(), "1");
  EXPECT_EQ(doc.documentElement().dataType(), std::nullopt);
}

TEST_F(SchemaFolder, TypedValuesAreWrittenInTheTypesForm) {
  XmlDocument doc;
  ASSERT_TRUE(loadWithRetry(doc, document(kGoodReading, "<Plain a=\"1\"/>")));
  XmlNode reading = doc.selectSingleNode("Root/Reading");
  XmlNode flag = reading.getAttributeNode("protected");
  flag.setNodeTypedValue(Variant(false));
  EXPECT_EQ(reading.getAttribute("protected"), "0");
  flag.setNodeTypedValue(Variant(true));
  EXPECT_EQ(reading.getAttribute("protected"), "1");

  std::uint8_t raw[] = {0x01, 0xAB};
  XmlNode data = doc.selectSingleNode("Root/fdt:Data/@byteArray");
  data.setNodeTypedValue(Variant::bytes(raw, 2));
  EXPECT_EQ(data.nodeValue(), "01ab");

  XmlNode value = reading.getAttributeNode("value");
  value.setNodeTypedValue(Variant(12.5));  // halves go to the even neighbour
  EXPECT_EQ(value.nodeValue(), "12");
  EXPECT_THROW(value.setNodeTypedValue(Variant("many")), ComError);
  EXPECT_EQ(value.nodeValue(), "12");

  XmlNode plain = doc.selectSingleNode("Root/Plain/@a");
  plain.setNodeTypedValue(Variant(2.5));
  EXPECT_EQ(plain.nodeValue(), "2.5");
}

TEST_F(SchemaFolder, DocumentsThatBreakTheirSchemaFailWithReasonAndLine) {
  struct Case {
    const char* what;
    std::string reading;
    const char* inReason;
  };
  const Case cases[] = {
      {"undeclared attribute on a closed element",
       "<Reading gain=\"1\" fdt:tag=\"t\" extra=\"x\"/>", "\"extra\" is not declared"},
      {"missing required attribute", "<Reading fdt:tag=\"t\"/>", "\"gain\" is missing"},
      {"missing required attribute of another schema", "<Reading gain=\"1\"/>",
       "\"fdt:tag\" is missing"},
      {"integer that is no number", "<Reading gain=\"1\" fdt:tag=\"t\" value=\"12x\"/>",
       "\"12x\" of the attribute \"value\""},
      {"integer out of range", "<Reading gain=\"1\" fdt:tag=\"t\" small=\"256\"/>", "ui1"},
      {"value outside the enumeration", "<Reading gain=\"1\" fdt:tag=\"t\" mode=\"medium\"/>",
       "\"medium\""},
      {"boolean spelt otherwise", "<Reading gain=\"1\" fdt:tag=\"t\" protected=\"yes\"/>",
       "boolean"},
      {"element text that is no number", "<Count>seven</Count>", "\"seven\" of the element"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XmlDocument doc;
    EXPECT_FALSE(loadWithRetry(doc, document(c.reading)));
    const XmlParseError& e = doc.parseError();
    EXPECT_EQ(e.errorCode, XML_E_INVALID);
    EXPECT_NE(e.reason.find(c.inReason), std::string::npos) << e.reason;
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.srcText, "  " + c.reading);
  }
  // An open element takes attributes it does not declare; the bytes must be hexadecimal.
  XmlDocument doc;
  EXPECT_TRUE(loadWithRetry(doc, document(kGoodReading, "<Root extra=\"1\"/>")));
  EXPECT_FALSE(loadWithRetry(doc, document(kGoodReading, "<fdt:Data byteArray=\"0A1\"/>\n")));
  EXPECT_EQ(doc.parseError().line, 5);
}

TEST(XmlTypedValue, ReadsTheTextFormsOfEachType) {
  using xmldetail::readTyped;
  using xmldetail::TypedValue;
  struct Case {
    const char* type;
    const char* text;
    bool ok;
    double number;  // the value read, for the numeric kinds
  };
  const Case cases[] = {
      {"i1", "-128", true, -128},
      {"i1", "128", false, 0},
      {"i2", " +32767 ", true, 32767},
      {"i2", "-32769", false, 0},
      {"i4", "2147483647", true, 2147483647.0},
      {"i4", "1.0", false, 0},
      {"int", "+-1", false, 0},
      {"ui1", "-1", false, 0},
      {"ui2", "65535", true, 65535},
      {"ui4", "4294967295", true, 4294967295.0},
      {"ui4", "4294967296", false, 0},
      {"r8", "-1.5E-3", true, -0.0015},
      {"r8", ".5", true, 0.5},
      {"r8", "1e999", false, 0},
      {"r8", "nan", false, 0},
      {"r8", "0x10", false, 0},
      {"r4", "3.5e38", false, 0},
      {"number", "12.", true, 12},
      {"float", "", false, 0},
      {"boolean", "true", true, 1},
      {"boolean", "0", true, 0},
      {"boolean", "2", false, 0},
      {"bin.hex", "", true, 0},
      {"bin.hex", "0g", false, 0},
      {"bin.base64", "AQI=", true, 0},
      {"uuid", "{11111111-2222-3333-4444-555555555555}", true, 0},
      {"uuid", "11111111-2222-3333-4444-55555555555", false, 0},
      {"date", "2024-02-29", true, 0},
      {"date", "2023-02-29", false, 0},
      {"date", "2024-13-01", false, 0},
      {"dateTime", "1899-12-30T12:00:00", true, 0.5},
      {"dateTime", "1899-12-29T06:00:00", true, -1.25},
      {"time", "25:00:00", false, 0},
      {"string", "anything", true, 0},
      {"unknown.type", "x", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.text);
    TypedValue v;
    ASSERT_EQ(readTyped(c.type, c.text, v), c.ok);
    if (!c.ok) continue;
    switch (v.kind) {
      case TypedValue::Kind::I1:
      case TypedValue::Kind::I2:
      case TypedValue::Kind::I4: EXPECT_EQ(static_cast<double>(v.integer), c.number); break;
      case TypedValue::Kind::UI1:
      case TypedValue::Kind::UI2:
      case TypedValue::Kind::UI4:
        EXPECT_EQ(static_cast<double>(v.unsignedInteger), c.number);
        break;
      case TypedValue::Kind::R4:
      case TypedValue::Kind::R8: EXPECT_DOUBLE_EQ(v.real, c.number); break;
      case TypedValue::Kind::Boolean: EXPECT_EQ(v.boolean, c.number != 0); break;
      case TypedValue::Kind::Date:
        if (c.number != 0) {
          EXPECT_DOUBLE_EQ(v.real, c.number);
        }
        break;
      default: break;
    }
  }
  // Dates agree with the automation runtime's serials.
  TypedValue d;
  ASSERT_TRUE(readTyped("date", "2024-02-29", d));
  EXPECT_EQ(d.real, *partsToDate(2024, 2, 29));
  ASSERT_TRUE(readTyped("date", "0100-01-01", d));
  EXPECT_EQ(d.real, *partsToDate(100, 1, 1));
}

// A document finds the schema of each namespace as it writes the namespace: with the scheme in
// any case, and declared again further down (by the same or another prefix), where the schema
// found first stays. Its elements are then checked against it, whichever way it was written.
TEST_F(SchemaFolder, NamespacesWrittenAnyWayFindTheirSchemaOnce) {
  const struct {
    const char* what;
    const char* root;     // the declarations of the document element
    const char* reading;  // the reading element, %s for its attributes
    bool goodLoads;
  } cases[] = {
      {"as the cache names them", "xmlns=\"x-schema:Main.xml\" xmlns:fdt=\"x-schema:Types.xml\"",
       "<Reading %s fdt:tag=\"LT-1\"/>", true},
      {"the scheme in capitals", "xmlns=\"X-SCHEMA:Main.xml\" xmlns:fdt=\"X-Schema:Types.xml\"",
       "<Reading %s fdt:tag=\"LT-1\"/>", false},
      {"declared again by another prefix",
       "xmlns=\"x-schema:Main.xml\" xmlns:fdt=\"x-schema:Types.xml\"",
       "<Reading xmlns:t=\"x-schema:Types.xml\" %s t:tag=\"LT-1\"/>", true},
      {"declared again with the scheme in capitals",
       "xmlns=\"x-schema:Main.xml\" xmlns:fdt=\"x-schema:Types.xml\"",
       "<Reading xmlns:t=\"X-SCHEMA:Types.xml\" %s t:tag=\"LT-1\"/>", false},
  };
  auto text = [](const auto& c, const std::string& attributes) {
    std::string reading = c.reading;
    reading.replace(reading.find("%s"), 2, attributes);
    return std::string("<?xml version=\"1.0\"?>\n<Root ") + c.root + ">" + reading +
           "<fdt:Data byteArray=\"0A10ff\"/></Root>";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    XmlDocument doc;
    EXPECT_EQ(loadWithRetry(doc, text(c, "gain=\"1\" small=\"255\"")), c.goodLoads)
        << doc.parseError().reason;
    EXPECT_FALSE(loadWithRetry(doc, text(c, "gain=\"1\" small=\"256\"")));
    EXPECT_EQ(doc.parseError().errorCode, XML_E_INVALID);
  }
}

TEST_F(SchemaFolder, EachDocumentFollowsTheCacheAsItIsWhenLoaded) {
  const std::string wide = "<Reading value=\"1\" gain=\"1\" small=\"256\" fdt:tag=\"LT-1\"/>";
  std::string wideSchema = kMainSchema;
  const std::string narrowType = "<datatype dt:type=\"ui1\"/>";
  wideSchema.replace(wideSchema.find(narrowType), narrowType.size(), "<datatype dt:type=\"ui2\"/>");

  XmlDocument doc;
  ASSERT_TRUE(loadWithRetry(doc, document(kGoodReading))) << doc.parseError().reason;
  EXPECT_FALSE(doc.loadXML(document(wide)));
  EXPECT_EQ(doc.parseError().errorCode, XML_E_INVALID);

  // A schema replaced in the cache is the one the next document is checked against.
  XmlSchemaCache::addText("x-schema:Main.xml", wideSchema);
  EXPECT_TRUE(doc.loadXML(document(wide))) << doc.parseError().reason;
  EXPECT_TRUE(doc.loadXML(document(wide))) << doc.parseError().reason;

  // One removed is missed by the next document, with the fault of a schema never added.
  XmlSchemaCache::remove("x-schema:Main.xml");
  XmlDocument missing;
  EXPECT_FALSE(missing.loadXML(document(kGoodReading)));
  EXPECT_EQ(missing.parseError().errorCode, INET_E_OBJECT_NOT_FOUND);
  EXPECT_EQ(missing.parseError().url, "Main.xml");
  EXPECT_EQ(missing.parseError().reason, "The schema \"Main.xml\" is not in the schema cache.");
  EXPECT_EQ(missing.parseError().line, 2);

  // Added again from the folder, and after a clear, each document finds what the cache holds.
  XmlSchemaCache::addFromFolder(folder.string(), "Main.xml");
  EXPECT_TRUE(doc.loadXML(document(kGoodReading))) << doc.parseError().reason;
  EXPECT_FALSE(doc.loadXML(document(wide)));
  EXPECT_EQ(doc.parseError().errorCode, XML_E_INVALID);
  XmlSchemaCache::clear();
  EXPECT_FALSE(doc.loadXML(document(kGoodReading)));
  EXPECT_EQ(doc.parseError().errorCode, INET_E_OBJECT_NOT_FOUND);
  EXPECT_EQ(doc.parseError().url, "Main.xml");
  XmlSchemaCache::addFromFolder(folder.string(), "Main.xml");
  EXPECT_FALSE(doc.loadXML(document(kGoodReading)));
  EXPECT_EQ(doc.parseError().url, "Types.xml");
}
