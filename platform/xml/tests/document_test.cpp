#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "platform/xml/xml.h"
#include "testing/heap_blocks.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::TempFolder;

namespace {

// A parameter document in the frame's usual shape, without schemas.
constexpr const char* kDevice =
    "<?xml version=\"1.0\"?>\n"
    "<FDT xmlns:fdt=\"urn:example:types\" fdt:state=\"transient\">\n"
    "  <DtmDevice fdt:tag=\"TANK 1\" b=\"2\" a=\"1\">\n"
    "    <SlaveAddress address=\"3\"/>\n"
    "    <!-- exported -->\n"
    "    <fdt:DtmVariable name=\"pv\"><fdt:Variant dataType=\"float\"/></fdt:DtmVariable>\n"
    "    <fdt:DtmVariable name=\"sv\"><fdt:Display/><fdt:Variant dataType=\"int\"/></fdt:DtmVariable>\n"
    "    <Label>  Level &amp; volume  </Label>\n"
    "  </DtmDevice>\n"
    "</FDT>\n";

}  // namespace

TEST(XmlParseError, ReportsWhereAndWhyLoadingFailed) {
  struct Case {
    const char* what;
    const char* text;
    HRESULT code;
    long line;
    const char* srcText;
  };
  const Case cases[] = {
      {"mismatched end tag in the third line", "<a>\n  <b>\n  </c>\n</a>", XML_E_NOT_WELL_FORMED, 3,
       "  </c>"},
      {"undeclared prefix", "<a>\n<fdt:b/>\n</a>", XML_E_NAMESPACE, 2, "<fdt:b/>"},
      {"no element at all", "", XML_E_NOT_WELL_FORMED, 1, ""},
      {"text after the document element", "<a/>\r\n<b/>", XML_E_NOT_WELL_FORMED, 2, "<b/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML("<ok/>"));
    EXPECT_FALSE(doc.loadXML(c.text));
    const XmlParseError& e = doc.parseError();
    EXPECT_EQ(e.errorCode, c.code);
    EXPECT_FALSE(e.reason.empty());
    EXPECT_EQ(e.url, "");
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.srcText, c.srcText);
    // A failed load leaves an empty document, not the one before.
    EXPECT_FALSE(doc.documentElement());
  }
}

// A text in memory is read to its end, however far that lies past the parser's look ahead:
// the last element of a long document is there, and a fault in its last bytes is found on its
// line.
TEST(XmlDocument, TextInMemoryIsReadToItsEnd) {
  for (const std::size_t items : {1u, 40u, 2000u}) {
    SCOPED_TRACE(items);
    std::string body = "<?xml version=\"1.0\"?>\n<list>\n";
    for (std::size_t i = 0; i < items; ++i)
      body += "  <item n=\"" + std::to_string(i) + "\" text=\"some words of text\"/>\n";
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(body + "  <last/>\n</list>\n"));
    EXPECT_EQ(doc.selectNodes("list/item").length(), static_cast<long>(items));
    EXPECT_TRUE(doc.selectSingleNode("list/last"));
    const long lastLine = static_cast<long>(items) + 3;
    EXPECT_FALSE(doc.loadXML(body + "  <last>\n</list>\n"));
    EXPECT_EQ(doc.parseError().errorCode, XML_E_NOT_WELL_FORMED);
    EXPECT_EQ(doc.parseError().line, lastLine + 1);
    EXPECT_FALSE(doc.loadXML(body + "  <last/>\n"));
    EXPECT_EQ(doc.parseError().errorCode, XML_E_NOT_WELL_FORMED);
  }
}

// Texts in memory that go through the parser, each leaving it in another state: a declaration
// with an encoding, comments and text, errors of several kinds. Whatever the thread loaded
// before, a load and the document's release give back every block they took: the thread's
// parser keeps nothing of the last document (its input, its declaration, its error's texts).
TEST(XmlDocument, ALoadKeepsNothingOfTheDocumentLoadedBefore) {
  if (!testing_support::kHeapBlocksCounted)
    GTEST_SKIP() << "the heap's blocks are counted through the address sanitizer's hooks";
  const std::string texts[] = {
      kDevice,
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a> x <!-- c --> y </a>",
      "<a>\n <b> text </b>\n</a>",
      "<?xml version=\"1.0\"?>\n<a>\n  <b></a>",
      "<a x='1' x='2'> </a>",
      "<a> &undefined; </a>",
      "<p:a xmlns:q=\"urn:q\"> </p:a>",
  };
  const auto load = [](const std::string& text) {
    XmlDocument doc;
    doc.loadXML(text);
  };
  for (int round = 0; round < 2; ++round)
    for (const std::string& text : texts) load(text);
  for (const std::string& before : texts)
    for (const std::string& text : texts) {
      load(before);
      EXPECT_EQ(testing_support::heapBlocksKeptBy([&] { load(text); }), 0)
          << "after " << before << "\nloading " << text;
    }
}

TEST(XmlParseError, NamesTheFileOfAFailedLoad) {
  TempFolder files;
  std::string broken = files.make("broken.xml", "<a>\n<b>\n<c></b>\n</a>\n");
  XmlDocument doc;
  EXPECT_FALSE(doc.load(broken));
  EXPECT_EQ(doc.parseError().errorCode, XML_E_NOT_WELL_FORMED);
  EXPECT_EQ(doc.parseError().url, broken);
  EXPECT_EQ(doc.parseError().line, 3);
  EXPECT_GT(doc.parseError().linepos, 0);

  std::string missing = files / "no_such_document.xml";
  EXPECT_FALSE(doc.load(missing));
  EXPECT_EQ(doc.parseError().errorCode, INET_E_OBJECT_NOT_FOUND);
  EXPECT_EQ(doc.parseError().url, missing);
  EXPECT_FALSE(doc.load(files.path()));
  EXPECT_EQ(doc.parseError().errorCode, INET_E_OBJECT_NOT_FOUND);

  EXPECT_TRUE(doc.load(files.make("good.xml", kDevice)));
  EXPECT_EQ(doc.parseError().errorCode, 0);
  EXPECT_EQ(doc.parseError().reason, "");
}

TEST(XmlDocument, LoadedFileHonoursItsDeclaredEncoding) {
  // "é" in ISO-8859-1 is one byte; inside the program it is UTF-8.
  TempFolder files;
  std::string path =
      files.make("latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"caf\xE9\"/>");
  XmlDocument doc;
  ASSERT_TRUE(doc.load(path));
  EXPECT_EQ(doc.documentElement().getAttribute("t"), "caf\xC3\xA9");
  // Text handed over in memory is Unicode already, whatever its declaration says.
  ASSERT_TRUE(doc.loadXML("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"caf\xC3\xA9\"/>"));
  EXPECT_EQ(doc.documentElement().getAttribute("t"), "caf\xC3\xA9");
}

// Text in memory is Unicode whatever its first bytes and its declaration: a declaration of
// another encoding, a byte-order mark, leading blanks and a long text all read as written, and
// text that is not UTF-8 (a stray byte, a surrogate, NULs up front) is refused.
TEST(XmlDocument, TextInMemoryReadsAsUnicodeWhateverItsFirstBytesSay) {
  struct Case {
    const char* what;
    std::string text;
    bool loads;
    std::string attribute;  // t of the document element
  };
  std::string many = "<a t=\"\xE2\x80\xA0\">";
  for (int i = 0; i < 5000; ++i) many += "<b t=\"caf\xC3\xA9 \xE2\x80\xA0\"/>";
  many += "</a>";
  const Case cases[] = {
      {"UTF-16 declared", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a t=\"\xE2\x80\xA0\"/>",
       true, "\xE2\x80\xA0"},
      {"windows-1252 declared",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a t=\"\xC3\xA9\"/>", true, "\xC3\xA9"},
      {"byte-order mark", "\xEF\xBB\xBF<a t=\"x\"/>", true, "x"},
      {"byte-order mark and declaration", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a t=\"y\"/>", true,
       "y"},
      {"blanks first", "  \n<a t=\"caf\xC3\xA9\"/>", true, "caf\xC3\xA9"},
      {"short", "<a/>", true, ""},
      {"long", many, true, "\xE2\x80\xA0"},
      {"stray byte", "<a t=\"\xFF\"/>", false, ""},
      {"surrogate", "<a t=\"\xED\xA0\x80\"/>", false, ""},
      {"NULs first", std::string("<\0a\0/\0>\0", 8), false, ""},
      {"cut sequence", "<a t=\"\xE2\x80", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XmlDocument doc;
    ASSERT_EQ(doc.loadXML(c.text), c.loads) << doc.parseError().reason;
    if (!c.loads) {
      EXPECT_NE(doc.parseError().errorCode, 0);
      EXPECT_FALSE(doc.parseError().reason.empty());
      continue;
    }
    EXPECT_EQ(doc.documentElement().getAttribute("t").value_or(""), c.attribute);
  }
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(many));
  EXPECT_EQ(doc.documentElement().childNodes().length(), 5000);
  EXPECT_EQ(doc.documentElement().lastChild().getAttribute("t"), "caf\xC3\xA9 \xE2\x80\xA0");
}

TEST(XmlNode, NamesTypesAndTextsAsWritten) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(kDevice));
  XmlNode fdt = doc.documentElement();
  EXPECT_EQ(fdt.nodeName(), "FDT");
  EXPECT_EQ(fdt.nodeType(), XmlNodeType::Element);
  EXPECT_EQ(doc.node().nodeType(), XmlNodeType::Document);
  EXPECT_EQ(doc.node().nodeName(), "#document");

  XmlNode device = fdt.firstChild();
  EXPECT_EQ(device.nodeName(), "DtmDevice");
  EXPECT_EQ(device.parentNode(), fdt);
  XmlNodeList children = device.childNodes();
  ASSERT_EQ(children.length(), 5);  // white space between the elements is not kept
  EXPECT_EQ(children.item(0).nodeName(), "SlaveAddress");
  EXPECT_EQ(children.item(1).nodeType(), XmlNodeType::Comment);
  EXPECT_EQ(children.item(1).nodeName(), "#comment");
  EXPECT_EQ(children.item(1).nodeValue(), " exported ");
  XmlNode variable = children.item(2);
  EXPECT_EQ(variable.nodeName(), "fdt:DtmVariable");
  EXPECT_EQ(variable.baseName(), "DtmVariable");
  EXPECT_EQ(variable.prefix(), "fdt");
  EXPECT_EQ(variable.namespaceURI(), "urn:example:types");
  EXPECT_EQ(variable.nextSibling().getAttribute("name"), "sv");
  EXPECT_FALSE(children.item(5));

  XmlNode label = device.lastChild();
  EXPECT_EQ(label.text(), "Level & volume");
  EXPECT_EQ(label.nodeValue(), "");
  XmlNode text = label.firstChild();
  EXPECT_EQ(text.nodeType(), XmlNodeType::Text);
  EXPECT_EQ(text.nodeName(), "#text");
  EXPECT_EQ(text.nodeValue(), "  Level & volume  ");
  EXPECT_FALSE(label.nextSibling());
  EXPECT_FALSE(text.firstChild());
}

TEST(XmlNode, AttributesInDocumentOrderByIndexAndName) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(kDevice));
  XmlNode fdt = doc.documentElement();
  XmlNamedNodeMap rootAttributes = fdt.attributes();
  ASSERT_EQ(rootAttributes.length(), 2);
  EXPECT_EQ(rootAttributes.item(0).nodeName(), "xmlns:fdt");
  EXPECT_EQ(rootAttributes.item(0).nodeValue(), "urn:example:types");
  EXPECT_EQ(rootAttributes.item(1).nodeName(), "fdt:state");
  EXPECT_EQ(fdt.getAttribute("xmlns:fdt"), "urn:example:types");

  XmlNode device = fdt.firstChild();
  XmlNamedNodeMap attributes = device.attributes();
  ASSERT_EQ(attributes.length(), 3);
  const char* names[] = {"fdt:tag", "b", "a"};
  for (long i = 0; i < 3; ++i) {
    EXPECT_EQ(attributes.item(i).nodeName(), names[i]);
    EXPECT_EQ(attributes.item(i).nodeType(), XmlNodeType::Attribute);
  }
  EXPECT_FALSE(attributes.item(3));
  EXPECT_FALSE(attributes.item(-1));
  EXPECT_EQ(attributes.getNamedItem("fdt:tag").nodeValue(), "TANK 1");
  EXPECT_EQ(device.getAttribute("fdt:tag"), "TANK 1");
  EXPECT_EQ(device.getAttribute("tag"), std::nullopt);  // the name is matched as written
  EXPECT_EQ(device.getAttribute("missing"), std::nullopt);
  // The first attribute of an element, whatever it is called.
  EXPECT_EQ(device.firstChild().attributes().item(0).text(), "3");
  EXPECT_EQ(device.firstChild().attributes().item(0).xml(), "address=\"3\"");
}

TEST(XmlNode, FindsElementsByTheirNameAsWritten) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(kDevice));
  XmlNodeList variants = doc.getElementsByTagName("fdt:Variant");
  ASSERT_EQ(variants.length(), 2);
  EXPECT_EQ(variants.item(0).getAttribute("dataType"), "float");
  EXPECT_EQ(variants.item(1).getAttribute("dataType"), "int");
  EXPECT_EQ(doc.getElementsByTagName("Variant").length(), 0);
  EXPECT_EQ(doc.getElementsByTagName("*").length(), 9);
  XmlNode second = doc.getElementsByTagName("fdt:DtmVariable").item(1);
  EXPECT_EQ(second.getElementsByTagName("fdt:Display").length(), 1);
  EXPECT_EQ(second.getElementsByTagName("*").length(), 2);
  // A walk through the list as the ported loops do it.
  int n = 0;
  for (XmlNode v = variants.nextNode(); v; v = variants.nextNode()) ++n;
  EXPECT_EQ(n, 2);
  variants.reset();
  EXPECT_EQ(variants.nextNode(), variants.item(0));
}

TEST(XmlDocument, BuildsAndWritesADocument) {
  XmlDocument doc;
  XmlNode root = doc.createElement("FDT");
  root.setAttribute("xmlns:fdt", "urn:example:types");
  doc.appendChild(root);
  XmlNode item = doc.createElement("fdt:Item");
  item.setAttribute("name", "a<b & \"c\"");
  item.setAttribute("fdt:tag", "caf\xC3\xA9");
  root.appendChild(item);
  XmlNode label = doc.createElement("Label");
  label.appendChild(doc.createTextNode("x < y"));
  root.appendChild(label);
  EXPECT_EQ(doc.documentElement(), root);
  EXPECT_EQ(item.nodeName(), "fdt:Item");
  EXPECT_EQ(doc.selectSingleNode("FDT/fdt:Item/@fdt:tag").nodeValue(), "caf\xC3\xA9");
  EXPECT_EQ(doc.xml(),
            "<FDT xmlns:fdt=\"urn:example:types\"><fdt:Item name=\"a&lt;b &amp; &quot;c&quot;\" "
            "fdt:tag=\"caf\xC3\xA9\"/><Label>x &lt; y</Label></FDT>\r\n");
  item.setAttribute("name", "d");
  label.setText("z");
  EXPECT_EQ(root.xml(),
            "<FDT xmlns:fdt=\"urn:example:types\"><fdt:Item name=\"d\" fdt:tag=\"caf\xC3\xA9\"/>"
            "<Label>z</Label></FDT>");

  // The written text loads again into the same tree.
  XmlDocument again;
  ASSERT_TRUE(again.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doc.xml()));
  EXPECT_EQ(again.xml(), "<?xml version=\"1.0\"?>\r\n" + doc.xml());
}

// A document that was never loaded, or whose load failed, is one empty document however it is
// first reached: the handles taken of it and the nodes made for it belong to the tree it is
// then built in, and a handle into the tree a failed load replaced keeps that tree.
TEST(XmlDocument, AnEmptyDocumentIsOneTreeHoweverItIsFirstReached) {
  const struct {
    const char* name;
    std::function<void(XmlDocument&)> reach;
  } reaches[] = {
      {"its node", [](XmlDocument& d) { EXPECT_EQ(d.node().nodeName(), "#document"); }},
      {"its document element", [](XmlDocument& d) { EXPECT_FALSE(d.documentElement()); }},
      {"a query", [](XmlDocument& d) { EXPECT_FALSE(d.selectSingleNode("a")); }},
      {"its text", [](XmlDocument& d) { EXPECT_EQ(d.xml(), ""); }},
      {"a new element", [](XmlDocument& d) { EXPECT_FALSE(d.createElement("b").parentNode()); }},
  };
  for (bool failedLoad : {false, true}) {
    for (const auto& r : reaches) {
      SCOPED_TRACE(std::string(r.name) + (failedLoad ? ", after a failed load" : ", new"));
      XmlDocument doc;
      XmlNode old;
      if (failedLoad) {
        ASSERT_TRUE(doc.loadXML("<ok/>"));
        old = doc.documentElement();
        EXPECT_FALSE(doc.loadXML("<broken"));
      }
      r.reach(doc);
      XmlNode top = doc.node();
      XmlNode a = doc.createElement("a");
      top.appendChild(a);
      EXPECT_EQ(doc.documentElement(), a);
      EXPECT_EQ(doc.selectSingleNode("a"), a);
      EXPECT_EQ(doc.xml(), "<a/>\r\n");
      if (failedLoad) {
        EXPECT_EQ(old.nodeName(), "ok");
      }
    }
  }
}

TEST(XmlDocument, RefusesChangesThatBreakTheTree) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a><b/></a>"));
  XmlNode a = doc.documentElement();
  XmlNode b = a.firstChild();
  EXPECT_THROW(b.appendChild(a), ComError);  // a node into its own descendant
  EXPECT_THROW(b.appendChild(b), ComError);
  EXPECT_THROW(doc.appendChild(doc.createElement("second")), ComError);
  EXPECT_THROW(doc.createElement("no spaces"), ComError);
  EXPECT_THROW(doc.createElement(""), ComError);
  XmlDocument other;
  EXPECT_THROW(a.appendChild(other.createElement("c")), ComError);
  EXPECT_THROW(a.removeChild(doc.createElement("c")), ComError);
  EXPECT_EQ(doc.xml(), "<a><b/></a>\r\n");

  // Moving a node within its document.
  XmlNode c = doc.createElement("c");
  b.appendChild(c);
  a.appendChild(c);
  EXPECT_EQ(doc.xml(), "<a><b/><c/></a>\r\n");
}

TEST(XmlNode, HandlesOutliveChangesReloadsAndTheirDocument) {
  XmlNode kept, removed, text;
  {
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML("<a><b x=\"1\">t</b><c/></a>"));
    kept = doc.selectSingleNode("a/b");
    removed = doc.documentElement().removeChild(doc.selectSingleNode("a/c"));
    text = kept.firstChild();
    kept.setText("new");  // the old text node stays readable
    kept.removeAttribute("x");
    ASSERT_TRUE(doc.loadXML("<other/>"));
    EXPECT_EQ(doc.documentElement().nodeName(), "other");
  }
  EXPECT_EQ(kept.nodeName(), "b");
  EXPECT_EQ(kept.text(), "new");
  EXPECT_EQ(kept.getAttribute("x"), std::nullopt);
  EXPECT_EQ(text.nodeValue(), "t");
  EXPECT_FALSE(text.parentNode());
  EXPECT_EQ(removed.nodeName(), "c");
  EXPECT_FALSE(removed.parentNode());
  EXPECT_EQ(kept.parentNode().xml(), "<a><b>new</b></a>");
}

TEST(XmlNode, NullHandleRaisesObjectNotSet) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a/>"));
  XmlNode none = doc.selectSingleNode("a/missing");
  EXPECT_FALSE(none);
  try {
    (void)none.getAttribute("x");
    FAIL() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::ObjectNotSet);
  }
  EXPECT_THROW((void)none.text(), ComError);
}

TEST(XmlDocument, NeverFetchesExternalEntities) {
  TempFolder files;
  std::string secret = files.make("secret.txt", "SECRET-CONTENT");
  XmlDocument doc;
  std::string text = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secret +
                     "\"><!ENTITY i \"inner\">]><a>&i;-&e;</a>";
  if (doc.loadXML(text)) {
    EXPECT_EQ(doc.documentElement().text().find("SECRET"), std::string::npos);
    EXPECT_EQ(doc.xml().find("SECRET"), std::string::npos);
  }
  // Internal entities are expanded.
  ASSERT_TRUE(doc.loadXML("<!DOCTYPE a [<!ENTITY i \"inner\">]><a>&i;</a>"));
  EXPECT_EQ(doc.documentElement().text(), "inner");
}

TEST(XmlDocument, KeepsWhiteSpaceWhenAsked) {
  XmlDocument doc;
  doc.setPreserveWhiteSpace(true);
  ASSERT_TRUE(doc.loadXML("<a>\n  <b/>\n</a>"));
  EXPECT_EQ(doc.documentElement().childNodes().length(), 3);
  doc.setPreserveWhiteSpace(false);
  ASSERT_TRUE(doc.loadXML("<a>\n  <b/>\n  <c xml:space=\"preserve\"> </c></a>"));
  EXPECT_EQ(doc.documentElement().childNodes().length(), 2);
  EXPECT_EQ(doc.selectSingleNode("a/c").childNodes().length(), 1);
}

TEST(XmlDocument, SavesWhatItWrites) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<?xml version=\"1.0\"?><a><b>\xC3\xA9</b></a>"));
  TempFolder files;
  std::string path = files / "saved.xml";
  doc.save(path);
  XmlDocument back;
  ASSERT_TRUE(back.load(path));
  EXPECT_EQ(back.xml(), doc.xml());
  EXPECT_THROW(doc.save(files / "no/such/folder/x.xml"), ComError);
}

// A document file the user made read-only is kept; a linked one is written at its target; a
// FIFO named as a document fails the load at once instead of waiting for a writer.
TEST(XmlDocument, SaveAndLoadRespectTheFileKind) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a>new</a>"));
  TempFolder files;
  const std::string locked = files.make("locked.xml", "<a>old</a>");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  EXPECT_THROW(doc.save(locked), ComError);
  EXPECT_EQ(TempFolder::read(locked), "<a>old</a>");

  const std::string real = files.make("docs/real.xml", "<a>old</a>");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const std::string link = files / "link.xml";
  ASSERT_EQ(::symlink("docs/real.xml", link.c_str()), 0);
  doc.save(link);
  XmlDocument back;
  ASSERT_TRUE(back.load(real));
  EXPECT_EQ(back.xml(), doc.xml());
  EXPECT_TRUE(TempFolder::isLink(link));
  EXPECT_EQ(TempFolder::modeOf(real), 0640u);

  const std::string fifo = files / "pipe.xml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(back.load(fifo));
  EXPECT_EQ(back.parseError().errorCode, STG_E_READFAULT);
}
