#include "standins/frame/documentation_print.h"

#include <stdexcept>
#include <vector>

#include "platform/draw/printer.h"
#include "platform/errors/errors.h"
#include "platform/xml/xml.h"

namespace FdtFrame {

namespace {

// A4 in twips: a margin of 1 inch all round, 0.25 inch more for each group level.
constexpr std::int32_t kMargin = 1440, kIndent = 360;
constexpr std::int32_t kMostSchemasAdded = 8;

struct PrintLine {
  std::string text;
  int depth = 0;
  bool heading = false;
};

std::string attribute(const plat::XmlNode& n, std::string_view name) {
  return n.getAttribute(name).value_or("");
}

// The variables and groups below a node, in document order.
void collectLines(const plat::XmlNode& node, int depth, std::vector<PrintLine>& lines) {
  for (plat::XmlNode c = node.firstChild(); c; c = c.nextSibling()) {
    if (c.nodeType() != plat::XmlNodeType::Element) continue;
    const std::string name = c.baseName();
    if (name == "DocumentVariables") {
      lines.push_back({attribute(c, "fdt:name"), depth, true});
      collectLines(c, depth + 1, lines);
    } else if (name == "DocumentVariable") {
      lines.push_back({attribute(c, "fdt:name") + ": " + attribute(c, "fdt:display"), depth});
    }
  }
}

}  // namespace

bool loadFrameDocument(plat::XmlDocument& doc, std::string_view text,
                       const std::string& schemaFolder) {
  if (text.empty()) return false;
  bool read = doc.loadXML(text);
  for (int added = 0; !read && added < kMostSchemasAdded; ++added) {
    const std::string schema = doc.parseError().url;
    if (schema.empty() || plat::XmlSchemaCache::contains("x-schema:" + schema)) break;
    try {
      plat::XmlSchemaCache::addFromFolder(schemaFolder, schema);
    } catch (const std::exception&) {
      break;
    }
    read = doc.loadXML(text);
  }
  return read;
}

std::string printDocumentation(std::string_view document, const std::string& schemaFolder) {
  plat::XmlDocument doc;
  if (!loadFrameDocument(doc, document, schemaFolder))
    throw std::runtime_error("the DTM's documentation does not read: " + doc.parseError().reason);
  const plat::XmlNode root = doc.selectSingleNode("FDT/DTMDocumentation");
  if (!root) throw std::runtime_error("the DTM's document holds no documentation");
  std::vector<PrintLine> lines;
  lines.push_back({attribute(root, "title"), 0, true});
  if (const plat::XmlNode v = root.selectSingleNode("fdt:VersionInformation")) {
    std::string version = attribute(v, "version");
    version.erase(0, version.find_first_not_of(' '));
    lines.push_back({attribute(v, "name") + ", " + attribute(v, "vendor") + ", version " + version +
                     ", " + attribute(v, "date")});
  }
  lines.push_back({});
  collectLines(root, 0, lines);

  plat::Printer printer;
  printer.Font.name = "Arial";
  printer.CurrentY = kMargin;
  for (const PrintLine& line : lines) {
    printer.Font.sizePoints = line.heading ? 11 : 9;
    printer.Font.weight = line.heading ? 700 : 400;
    if (printer.CurrentY > printer.Height() - 2 * kMargin) {
      printer.NewPage();
      printer.CurrentY = kMargin;
    }
    printer.CurrentX = kMargin + line.depth * kIndent;
    printer.Print(line.text.empty() ? " " : line.text);
  }
  printer.EndDoc();
  return printer.lastDocument();
}

}  // namespace FdtFrame
