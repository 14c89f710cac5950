// The tree built for a plain text in memory against the one the parser makes of the same text.
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/detail.h"
#include "platform/xml/xml.h"

using namespace plat;

namespace {

constexpr const char* kExchangeResponse =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeResponse "
    "communicationReference=\"HART1\"><Status deviceStatus=\"0\"><CommandResponse "
    "value=\"0\"/></Status><fdt:CommunicationData byteArray=\"5468697320697320\"/>"
    "</DataExchangeResponse></FDT>";

}  // namespace

TEST(PlainTree, IsTheTreeTheParserMakes) {
  const char* texts[] = {
      kExchangeResponse,
      "<a/>",
      "<a></a>",
      "<a  ></a >",
      "<?xml version=\"1.0\"?><a/>",
      "<a b=\"\" c='' d = \"1\"  e='x \"y\" z'/>",
      "<a b=\"x 'y'\"><b/><c><d/></c></a>",
      "<p:a xmlns:p=\"urn:one\" p:b=\"1\" b=\"2\"><p:c/><c xmlns:p=\"urn:two\" p:d=\"3\"/></p:a>",
      "<a xmlns=\"urn:one\"><b xmlns=\"http://example.com/two?x=1#y\"/><c/></a>",
      "<a x:b=\"1\" xmlns:x=\"urn:late\"/>",
      "<_a.b-c d.e-f_=\"1\" A9=\"2\"/>",
      "<a b=\"!#$%()*+,-./:;=>?@[\\]^_`{|}~\"/>",
      "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" p:b=\"1\" q:b=\"2\"/>",
      "<xmlns xmlnsx=\"1\" b=\"1\"  />",
      "<a xmlns:p=\"urn:p\"><p:b xmlns:p=\"urn:q\"><p:c/></p:b><p:d/></a>",
      "<a c=\">\"/>",
  };
  for (const char* text : texts) EXPECT_EQ(xmldetail::plainTreeDifference(text), "") << text;
}

TEST(PlainTree, LeavesEveryOtherTextToTheParser) {
  const char* texts[] = {
      "",
      " <a/>",
      "<a/> ",
      "<a/><b/>",
      "<a>text</a>",
      "<a> <b/></a>",
      "<a>\n</a>",
      "<a b=\"1\"\n/>",
      "<a b=\"&amp;\"/>",
      "<a b=\"\t\"/>",
      "<a b=\"caf\xC3\xA9\"/>",
      "<a><!-- x --></a>",
      "<a><?pi x?></a>",
      "<a><![CDATA[x]]></a>",
      "<!DOCTYPE a><a/>",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
      "<?xml version=\"1.1\"?><a/>",
      "\xEF\xBB\xBF<a/>",
      "<a></b>",
      "<a><b></a></b>",
      "<a>",
      "<a b=\"1\" b=\"2\"/>",
      "<a b=\"1\"c=\"2\"/>",
      "<a b=1/>",
      "<a b=\"1'/>",
      "<p:a/>",
      "<a p:b=\"1\"/>",
      "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:p\" p:b=\"1\" q:b=\"2\"/>",
      "<a xmlns:p=\"urn:p\" xmlns:p=\"urn:q\"/>",
      "<a xmlns=\"\"/>",
      "<a xmlns:p=\"\"/>",
      "<a xmlns=\"relative\"/>",
      "<a xmlns:p=\"urn:p\"/><b/>",
      "<a xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>",
      "<a xml:lang=\"en\"/>",
      "<xml:a/>",
      "<a xmlns:xmlns=\"urn:x\"/>",
      "<1a/>",
      "<a:/>",
      "<a:b:c/>",
      "<a/ >",
  };
  for (const char* text : texts)
    EXPECT_EQ(xmldetail::plainTreeDifference(text), "not plain") << text;
}

TEST(PlainTree, LoadsAsTheParsedTextDoes) {
  // The same document with a blank the plain form does not take: both load alike.
  std::string text = kExchangeResponse;
  for (const char* name : {"FDTHARTCommunicationSchema.xml", "FDTDataTypesSchema.xml"})
    text.replace(text.find(name) - 9, 9 + std::string(name).size(), "urn:example:schemaless");
  std::string spaced = text;
  spaced.insert(spaced.find("<FDT"), "\n");
  XmlDocument plain;
  XmlDocument parsed;
  ASSERT_TRUE(plain.loadXML(text));
  ASSERT_TRUE(parsed.loadXML(spaced));
  EXPECT_EQ(plain.xml(), parsed.xml());
  for (const char* path : {"FDT/DataExchangeResponse/Status/CommandResponse",
                           "FDT/DataExchangeResponse/fdt:CommunicationData"}) {
    XmlNode a = plain.node().selectSingleNode(path);
    XmlNode b = parsed.node().selectSingleNode(path);
    ASSERT_TRUE(a) << path;
    ASSERT_TRUE(b) << path;
    EXPECT_EQ(a.xml(), b.xml());
    EXPECT_EQ(a.namespaceURI(), b.namespaceURI());
  }
}
