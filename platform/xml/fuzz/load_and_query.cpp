#include "platform/xml/fuzz/load_and_query.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/xml/detail.h"
#include "platform/xml/xml.h"

namespace plat::xmlfuzz {

namespace {

constexpr std::string_view kQueries[] = {
    "*",        "//*",         "//@*",
    "/*/*[1]",  "//*[@*]",     "..",
    "//text()", "*/*[last()]", "//*[@a='1' and @b!='2' or position()=2]",
    ".//fdt:*", "@*",
};

constexpr long kMaxNodes = 300;

void touch(const XmlNode& n) {
  (void)n.nodeName();
  (void)n.nodeType();
  (void)n.text();
  (void)n.nodeValue();
  (void)n.baseName();
  (void)n.prefix();
  (void)n.namespaceURI();
  ignoreErrors([&] {
    if (n.dataType()) (void)n.nodeTypedValue();
  });
}

void runQuery(const XmlNode& from, std::string_view query) {
  ignoreErrors([&] {
    XmlNodeList found = from.selectNodes(query);
    for (long i = 0; i < found.length() && i < kMaxNodes; ++i) touch(found.item(i));
    (void)from.selectSingleNode(query);
  });
}

void exercise(XmlDocument& doc, std::string_view query) {
  XmlNode root = doc.documentElement();
  for (std::string_view q : kQueries) {
    runQuery(doc.node(), q);
    if (root) runQuery(root, q);
  }
  if (!query.empty()) {
    runQuery(doc.node(), query);
    if (root) runQuery(root, query);
  }
  XmlNodeList all = doc.getElementsByTagName("*");
  for (long i = 0; i < all.length() && i < kMaxNodes; ++i) {
    XmlNode e = all.item(i);
    touch(e);
    XmlNamedNodeMap attributes = e.attributes();
    for (long k = 0; k < attributes.length() && k < kMaxNodes; ++k) {
      XmlNode a = attributes.item(k);
      touch(a);
      (void)e.getAttribute(a.nodeName());
    }
    for (XmlNode c = e.firstChild(); c; c = c.nextSibling()) touch(c);
    if (i < 8) (void)doc.getElementsByTagName(e.nodeName()).length();
  }
  (void)doc.xml();
  // The same document again from its own serialisation.
  XmlDocument again;
  if (again.loadXML(doc.xml())) (void)again.xml();
}

}  // namespace

void loadAndQuery(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  unsigned mode = data[0] % 3;
  std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string_view query;
  if (mode == 1) {
    std::size_t nl = in.find('\n');
    query = in.substr(0, nl);
    in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
  } else if (mode == 2) {
    std::size_t sep = in.find("\n--\n");
    std::string_view schema = in.substr(0, sep);
    in = sep == std::string_view::npos ? std::string_view() : in.substr(sep + 4);
    ignoreErrors([&] { XmlSchemaCache::addText("x-schema:s.xml", schema); });
  }
  // A text with a tree built without the parser gets the very tree the parser makes.
  if (const std::string d = xmldetail::plainTreeDifference(in); !d.empty() && d != "not plain")
    std::abort();
  XmlDocument doc;
  if (doc.loadXML(in)) {
    exercise(doc, query);
  } else {
    (void)doc.parseError().reason;
    (void)doc.documentElement();
  }
  XmlSchemaCache::clear();
}

}  // namespace plat::xmlfuzz
