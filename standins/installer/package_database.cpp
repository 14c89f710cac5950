#include "standins/installer/package_database.h"

#include <algorithm>
#include <array>

#include "platform/xml/xml.h"

namespace MsiEngine {

namespace {

constexpr std::array kRequiredProperties = {"ProductName", "ProductVersion", "ProductCode",
                                            "ProductLanguage", "INSTALLDIR"};

struct KindName {
  ActionKind kind;
  std::string_view name;
};
constexpr std::array kKindNames = {
    KindName{ActionKind::Deferred, "deferred"},
    KindName{ActionKind::Rollback, "rollback"},
    KindName{ActionKind::Uninstall, "uninstall"},
    KindName{ActionKind::UninstallRollback, "uninstall-rollback"},
};

std::string_view kindName(ActionKind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return k.name;
  return {};
}

bool isProductCode(std::string_view s) {
  if (s.size() != 38 || s.front() != '{' || s.back() != '}') return false;
  for (std::size_t i = 1; i < 37; ++i) {
    const char c = s[i];
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// The document read and validated into doc; raises InstallError with the code when it is not
// valid.
void loadValidated(plat::XmlDocument& doc, std::string_view xmlText, std::string_view schema,
                   const std::string& name, unsigned code) {
  const plat::XsdValidation v = plat::validateTextWithXsd(xmlText, schema, name);
  if (!v.valid()) {
    std::string reason = name + " is not valid";
    if (v.line > 0) reason += " (line " + std::to_string(v.line) + ")";
    if (!v.reason.empty()) reason += ": " + v.reason;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    throw InstallError{code, reason};
  }
  if (!doc.loadXML(xmlText)) throw InstallError{code, name + " cannot be read"};
}

std::string attribute(const plat::XmlNode& n, std::string_view name) {
  return n.getAttribute(name).value_or(std::string());
}

Rows rowsOf(const plat::XmlDocument& doc, std::string_view query, std::string_view key,
            std::string_view value) {
  Rows rows;
  for (const plat::XmlNode& n : doc.selectNodes(query))
    rows.emplace_back(attribute(n, key), attribute(n, value));
  return rows;
}

}  // namespace

void mergeRows(Rows& rows, const Rows& with) {
  for (const auto& row : with) {
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == row.first; });
    if (it == rows.end())
      rows.push_back(row);
    else
      it->second = row.second;
  }
}

std::string Database::property(std::string_view name) const {
  for (const auto& [key, value] : properties)
    if (key == name) return value;
  return {};
}

std::optional<std::vector<std::vector<std::string>>> Database::table(std::string_view name) const {
  std::vector<std::vector<std::string>> rows;
  if (name == "Property" || name == "UIText") {
    for (const auto& [key, value] : name == "Property" ? properties : uiText)
      rows.push_back({key, value});
  } else if (name == "CustomAction") {
    for (const CustomAction& a : customActions)
      rows.push_back({a.name, std::string(kindName(a.kind)), a.library, a.entry, a.data});
  } else {
    return std::nullopt;
  }
  return rows;
}

Database readDatabase(std::string_view xmlText) {
  plat::XmlDocument doc;
  loadValidated(doc, xmlText, packageSchema(), "Package.xml", kInstallFailure);
  Database db;
  db.properties = rowsOf(doc, "Package/Property", "Name", "Value");
  db.uiText = rowsOf(doc, "Package/UIText", "Key", "Text");
  for (const plat::XmlNode& n : doc.selectNodes("Package/CustomAction")) {
    CustomAction a;
    a.name = attribute(n, "Name");
    const std::string kind = attribute(n, "Kind");
    for (const KindName& k : kKindNames)
      if (k.name == kind) a.kind = k.kind;
    a.library = attribute(n, "Library");
    a.entry = attribute(n, "Entry");
    a.data = attribute(n, "Data");
    if (!isTreePath(a.library))
      throw InstallError{kInstallFailure, "Package.xml: the library of the custom action " +
                                              a.name + " lies outside the installed tree"};
    db.customActions.push_back(std::move(a));
  }
  for (const char* required : kRequiredProperties)
    if (db.property(required).empty())
      throw InstallError{kInstallFailure,
                         std::string("Package.xml does not set the property ") + required};
  if (!isProductCode(db.property("ProductCode")))
    throw InstallError{kInstallFailure, "Package.xml: the ProductCode is no product code"};
  return db;
}

std::string databaseText(const Database& db) {
  plat::XmlDocument doc;
  plat::XmlNode package = doc.appendChild(doc.createElement("Package"));
  const auto row =
      [&](std::string_view table,
          std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
        package.appendChild(doc.createTextNode("\n  "));  // one row a line
        plat::XmlNode n = package.appendChild(doc.createElement(table));
        for (const auto& [name, value] : fields) n.setAttribute(name, value);
      };
  for (const auto& [name, value] : db.properties)
    row("Property", {{"Name", name}, {"Value", value}});
  for (const auto& [key, text] : db.uiText) row("UIText", {{"Key", key}, {"Text", text}});
  for (const CustomAction& a : db.customActions)
    row("CustomAction", {{"Name", a.name},
                         {"Kind", kindName(a.kind)},
                         {"Library", a.library},
                         {"Entry", a.entry},
                         {"Data", a.data}});
  package.appendChild(doc.createTextNode("\n"));
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doc.xml() + "\n";
}

Transform readTransform(std::string_view xmlText, const std::string& name) {
  plat::XmlDocument doc;
  loadValidated(doc, xmlText, transformSchema(), name, kTransformFailure);
  Transform t;
  t.productCode = attribute(doc.documentElement(), "ProductCode");
  t.properties = rowsOf(doc, "Transform/Property", "Name", "Value");
  t.uiText = rowsOf(doc, "Transform/UIText", "Key", "Text");
  return t;
}

void applyTransform(Database& database, const Transform& transform, const std::string& name) {
  if (transform.productCode != database.property("ProductCode"))
    throw InstallError{kTransformFailure,
                       name + " is made for another product (" + transform.productCode + ")"};
  mergeRows(database.properties, transform.properties);
  mergeRows(database.uiText, transform.uiText);
}

bool isTreePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string normalTreePath(std::string_view path) {
  if (!isTreePath(path)) return {};
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (!part.empty() && part != ".") {
      if (!out.empty()) out.push_back('/');
      out.append(part);
    }
    start = end + 1;
  }
  return out;
}

}  // namespace MsiEngine
