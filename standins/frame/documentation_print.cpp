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

using Line = PrintedDocumentation::Line;

std::string attribute(const plat::XmlNode& n, std::string_view name) {
  return n.getAttribute(name).value_or("");
}

// A variable as its page shows it: its name, its shown value and its unit.
std::string variableLine(const plat::XmlNode& v) {
  std::string line = attribute(v, "fdt:name") + ": " + attribute(v, "fdt:display");
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (const plat::XmlNode unit =
          v.selectSingleNode("fdt:Unit/fdt:EnumeratorVariable/fdt:Variable/fdt:EnumeratorEntry")) {
    const std::string name = attribute(unit, "name");
    if (!name.empty()) line += " " + name;
  }
  return line;
}

// The variables and groups below a node, in document order.
void collectLines(const plat::XmlNode& node, int depth, std::vector<Line>& lines) {
  for (plat::XmlNode c = node.firstChild(); c; c = c.nextSibling()) {
    if (c.nodeType() != plat::XmlNodeType::Element) continue;
    const std::string name = c.baseName();
    if (name == "DocumentVariables") {
      lines.push_back({attribute(c, "fdt:name"), depth, true});
      collectLines(c, depth + 1, lines);
    } else if (name == "DocumentVariable") {
      lines.push_back({variableLine(c), depth});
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

PrintedDocumentation::PrintedDocumentation(std::string_view document,
                                           const std::string& schemaFolder) {
  plat::XmlDocument doc;
  if (!loadFrameDocument(doc, document, schemaFolder))
    throw std::runtime_error("the DTM's documentation does not read: " + doc.parseError().reason);
  const plat::XmlNode root = doc.selectSingleNode("FDT/DTMDocumentation");
  if (!root) throw std::runtime_error("the DTM's document holds no documentation");
  // The function's group: its name heads the page and its items stand at the top level.
  plat::XmlNode function;
  for (plat::XmlNode c = root.firstChild(); c && !function; c = c.nextSibling())
    if (c.nodeType() == plat::XmlNodeType::Element && c.baseName() == "DocumentVariables")
      function = c;
  title_ = function ? attribute(function, "fdt:name") : std::string();
  if (title_.empty()) title_ = attribute(root, "title");
  lines_.push_back({title_, 0, true});
  lines_.push_back({attribute(root, "title")});
  if (const plat::XmlNode v = root.selectSingleNode("fdt:VersionInformation")) {
    std::string version = attribute(v, "version");
    version.erase(0, version.find_first_not_of(' '));
    lines_.push_back({attribute(v, "name") + ", " + attribute(v, "vendor") + ", version " +
                      version + ", " + attribute(v, "date")});
  }
  lines_.push_back({});
  for (plat::XmlNode c = root.firstChild(); c; c = c.nextSibling()) {
    if (c.nodeType() != plat::XmlNodeType::Element) continue;
    if (c == function)
      collectLines(c, 0, lines_);
    else if (c.baseName() == "DocumentVariables") {
      lines_.push_back({attribute(c, "fdt:name"), 0, true});
      collectLines(c, 1, lines_);
    } else if (c.baseName() == "DocumentVariable") {
      lines_.push_back({variableLine(c), 0});
    }
  }
}

std::string PrintedDocumentation::print(const std::string& file) const {
  plat::Printer printer;
  printer.DocumentFile = file;
  printer.Font.name = "Arial";
  printer.CurrentY = kMargin;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    printer.Font.sizePoints = i == 0 ? 14 : line.heading ? 11 : 9;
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
