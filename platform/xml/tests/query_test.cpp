#include <gtest/gtest.h>

#include <string>

#include "platform/xml/detail.h"
#include "platform/xml/xml.h"

using namespace plat;

namespace {

// A data-exchange response as the frame sends it: the default namespace and the "fdt"
// prefix both name x-schemas.
constexpr const char* kResponse =
    "<?xml version=\"1.0\"?>"
    "<FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">"
    "<DataExchangeResponse communicationReference=\"R1\">"
    "<Status deviceStatus=\"64\"><CommandResponse value=\"0\"/>"
    "<CommunicationStatus value=\"0\"/></Status>"
    "<fdt:CommunicationData byteArray=\"0A10FF\"/>"
    "</DataExchangeResponse>"
    "<fdt:CommunicationError communicationError=\"timeout\" descriptor=\"No answer\"/>"
    "</FDT>";

constexpr const char* kMessages =
    "<Root>"
    "<LCID id=\"en\"><Message id=\"m1\">One</Message><Message id=\"m2\">Two</Message></LCID>"
    "<LCID id=\"de\"><Message id=\"m1\">Eins</Message></LCID>"
    "<VAR_NAMES><VarName id=\"level\" kind=\"a\">LEVEL</VarName>"
    "<VarName id=\"dist\" kind=\"b\">DISTANCE</VarName>"
    "<VarName id=\"pv\" kind=\"a\">PV</VarName></VAR_NAMES>"
    "</Root>";

// Schemas without declarations: the queries do not depend on them.
class QueryOnFrameDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* empty = "<Schema xmlns=\"urn:example:xml-data\"/>";
    XmlSchemaCache::addText("x-schema:FDTHARTCommunicationSchema.xml", empty);
    XmlSchemaCache::addText("x-schema:FDTDataTypesSchema.xml", empty);
    ASSERT_TRUE(doc.loadXML(kResponse)) << doc.parseError().reason;
  }
  void TearDown() override { XmlSchemaCache::clear(); }

  std::string names(const XmlNodeList& list) {
    std::string s;
    for (const XmlNode& n : list) s += (s.empty() ? "" : ",") + n.nodeName();
    return s;
  }

  XmlDocument doc;
};

}  // namespace

TEST_F(QueryOnFrameDocument, MatchesNamesAsWrittenWhateverTheNamespaces) {
  XmlNode rc = doc.selectSingleNode("FDT/DataExchangeResponse/Status/CommandResponse");
  ASSERT_TRUE(rc);
  EXPECT_EQ(rc.getAttribute("value"), "0");
  XmlNode err = doc.selectSingleNode("FDT/fdt:CommunicationError");
  ASSERT_TRUE(err);
  EXPECT_EQ(err.getAttribute("communicationError"), "timeout");
  EXPECT_EQ(doc.selectSingleNode("FDT/DataExchangeResponse/fdt:CommunicationData")
                .getAttribute("byteArray"),
            "0A10FF");
  // The local name alone does not match a prefixed element.
  EXPECT_FALSE(doc.selectSingleNode("FDT/CommunicationError"));
  EXPECT_FALSE(doc.selectSingleNode("FDT/ConnectResponse"));
}

TEST_F(QueryOnFrameDocument, PathFormsSelectTheExpectedNodes) {
  XmlNode status = doc.selectSingleNode("//Status");
  ASSERT_TRUE(status);
  struct Case {
    const char* query;
    bool fromStatus;
    const char* names;
  };
  const Case cases[] = {
      {"/FDT/DataExchangeResponse/Status/@deviceStatus", false, "deviceStatus"},
      {"//CommandResponse", false, "CommandResponse"},
      {"FDT/*", false, "DataExchangeResponse,fdt:CommunicationError"},
      {"//fdt:*", false, "fdt:CommunicationData,fdt:CommunicationError"},
      {"//*[@value]", false, "CommandResponse,CommunicationStatus"},
      {"FDT//@value", false, "value,value"},
      {"CommandResponse", true, "CommandResponse"},
      {".", true, "Status"},
      {"..", true, "DataExchangeResponse"},
      {"../fdt:CommunicationData/@byteArray", true, "byteArray"},
      {"@deviceStatus", true, "deviceStatus"},
      {"/FDT", true, "FDT"},
      {"*[2]", true, "CommunicationStatus"},
      {"//@fdt:*", false, ""},
      {"child::CommandResponse | self::Status", true, "Status,CommandResponse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    XmlNodeList found = c.fromStatus ? status.selectNodes(c.query) : doc.selectNodes(c.query);
    EXPECT_EQ(names(found), c.names);
  }
  EXPECT_EQ(doc.selectSingleNode("FDT/DataExchangeResponse/Status/@deviceStatus").nodeType(),
            XmlNodeType::Attribute);
}

TEST(XmlQuery, PredicatesFilterAndCountFromOne) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(kMessages));
  struct Case {
    const char* query;
    const char* texts;  // the texts of the nodes found, joined by "|"
  };
  const Case cases[] = {
      {"//Root/LCID[@id=\"de\"]/Message[@id=\"m1\"]", "Eins"},
      {"//Root/LCID[@id='en']/Message[@id='m2']", "Two"},
      {"//Root/LCID[@id=\"fr\"]/Message[@id=\"m1\"]", ""},
      {"//VarName[@id=\"pv\" and @kind=\"a\"]", "PV"},
      {"//VarName[@id=\"pv\" and @kind=\"b\"]", ""},
      {"//VarName[@kind!=\"a\"]", "DISTANCE"},
      {"//VarName[@id=\"dist\" or @id=\"pv\"]", "DISTANCE|PV"},
      {"//VarName[1]", "LEVEL"},
      {"Root/VAR_NAMES/VarName[2]", "DISTANCE"},
      {"Root/VAR_NAMES/VarName[last()]", "PV"},
      {"Root/VAR_NAMES/VarName[@kind=\"a\"][2]", "PV"},
      {"Root/LCID/Message[1]", "One|Eins"},
      {"Root/LCID[Message=\"Eins\"]/@id", "de"},
      {"Root/*[position()>1 and position()<3]/Message", "Eins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    std::string texts;
    for (const XmlNode& n : doc.selectNodes(c.query))
      texts += (texts.empty() ? "" : "|") + n.text();
    EXPECT_EQ(texts, c.texts);
  }
}

TEST(XmlQuery, BadQueriesRaiseAndSelectNothing) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(kMessages));
  // A value with a double quote breaks the quoted literal: the query does not parse.
  const char* bad[] = {"//Message[@id=\"a\"b\"]", "Root/[", "Root/LCID[",
                       "count(//Message)",        "",       "Root/@",
                       "//Message[@id='x]"};
  for (const char* q : bad) {
    SCOPED_TRACE(q);
    try {
      (void)doc.selectSingleNode(q);
      FAIL() << "no error";
    } catch (const ComError& e) {
      EXPECT_EQ(e.number(), XML_E_QUERY);
      EXPECT_NE(e.description().find("query"), std::string::npos);
    }
  }
  EXPECT_THROW((void)doc.selectNodes(std::string_view("Root\0x", 6)), ComError);
}

TEST(XmlQuery, RewritesNameTestsOnly) {
  struct Case {
    const char* query;
    const char* rewritten;
  };
  const Case cases[] = {
      {"FDT/fdt:X", "*[name()='FDT']/*[name()='fdt:X']"},
      {"@fdt:tag", "@*[name()='fdt:tag']"},
      {"//a[@b='c/d e' and @f!=\"g\"]",
       "//*[name()='a'][@*[name()='b']='c/d e' and @*[name()='f']!=\"g\"]"},
      {"a[1]/b[last()]", "*[name()='a'][1]/*[name()='b'][last()]"},
      {"*/@*", "*/@*"},
      {"p:*", "*[starts-with(name(),'p:')]"},
      {"child::a/text()", "child::*[name()='a']/text()"},
      {"a[2 * 3 div 2 mod 2 = 1 or and]",
       "*[name()='a'][2 * 3 div 2 mod 2 = 1 or *[name()='and']]"},
      {"count(a) > 1", "count(*[name()='a']) > 1"},
      {"./..//x-y.z", "./..//*[name()='x-y.z']"},
      {"\xC3\xA9l\xC3\xA9ment", "*[name()='\xC3\xA9l\xC3\xA9ment']"},
  };
  for (const Case& c : cases) EXPECT_EQ(xmldetail::rewriteQuery(c.query), c.rewritten) << c.query;
}

// Paths of child steps by name are walked without the general query engine; they select what
// the same path through the engine ("./" in front) selects, in the same order, from the
// document and from an element, for a name with and without its prefix and for names that
// repeat at several levels.
TEST_F(QueryOnFrameDocument, ChildPathsSelectWhatTheGeneralQuerySelects) {
  XmlDocument nested;
  ASSERT_TRUE(
      nested.loadXML("<a xmlns:p=\"urn:p\"><b><c n=\"1\"/><c n=\"2\"/></b><p:b><c n=\"3\"/>"
                     "</p:b><b><c n=\"4\"/><d/></b><b/><c n=\"5\"/></a>"))
      << nested.parseError().reason;
  struct Case {
    const XmlDocument* document;
    const char* start;  // a path to the element the query starts from; "" for the document
    const char* query;
  };
  const Case cases[] = {
      {&doc, "", "FDT"},
      {&doc, "", "FDT/DataExchangeResponse/Status/CommandResponse"},
      {&doc, "", "FDT/fdt:CommunicationData"},
      {&doc, "", "FDT/DataExchangeResponse/fdt:CommunicationData"},
      {&doc, "", "FDT/DataExchangeResponse/CommunicationData"},
      {&doc, "", "FDT/fdt:CommunicationError"},
      {&doc, "FDT", "DataExchangeResponse/Status"},
      {&doc, "", "DataExchangeResponse"},
      {&nested, "", "a/b/c"},
      {&nested, "", "a/p:b/c"},
      {&nested, "", "a/b"},
      {&nested, "", "a/c"},
      {&nested, "a", "b/c"},
      {&nested, "a", "p:b"},
      {&nested, "a/b", "c"},
      {&nested, "", "a/b/missing"},
  };
  auto attributesOf = [](const XmlNodeList& list) {
    std::string s;
    for (const XmlNode& n : list) s += n.nodeName() + "=" + n.getAttribute("n").value_or("") + ";";
    return s;
  };
  for (const Case& c : cases) {
    const XmlNode from = *c.start ? c.document->selectSingleNode(c.start) : c.document->node();
    ASSERT_TRUE(from) << c.start;
    const std::string general = std::string("./") + c.query;
    EXPECT_EQ(attributesOf(from.selectNodes(c.query)), attributesOf(from.selectNodes(general)))
        << c.start << " " << c.query;
    const XmlNode single = from.selectSingleNode(c.query);
    const XmlNodeList all = from.selectNodes(general);
    if (all.length() == 0)
      EXPECT_FALSE(single) << c.query;
    else
      EXPECT_TRUE(single == all.item(0)) << c.query;
  }
}

// A path of child steps longer than the walk keeps on the stack still finds its first node, as
// the general query finds it.
TEST(XmlQuery, LongChildPathsFindTheFirstNodeAsTheGeneralQuery) {
  std::string text, path;
  for (int depth = 0; depth < 20; ++depth) {
    text += "<e" + std::to_string(depth % 3) + ">";
    path += (depth ? "/e" : "e") + std::to_string(depth % 3);
  }
  text += "<x n=\"first\"/><x n=\"second\"/>";
  for (int depth = 19; depth >= 0; --depth) text += "</e" + std::to_string(depth % 3) + ">";
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
  for (const std::string& query : {path + "/x", path, path + "/y"}) {
    SCOPED_TRACE(query);
    const XmlNode single = doc.selectSingleNode(query);
    const XmlNodeList all = doc.node().selectNodes("./" + query);
    if (all.length() == 0) {
      EXPECT_FALSE(single);
    } else {
      ASSERT_TRUE(single);
      EXPECT_TRUE(single == all.item(0));
    }
  }
  EXPECT_EQ(doc.selectSingleNode(path + "/x").getAttribute("n"), "first");
}
