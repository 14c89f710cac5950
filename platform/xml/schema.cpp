// XDR schemas: reading their element and attribute types, the per-thread cache of the
// "x-schema:" namespaces, and the check of a document against them.
#include <libxml/tree.h>

#include <array>
#include <map>

#include "platform/base/ascii.h"
#include "platform/xml/internal.h"

namespace plat {

using namespace xmldetail;

namespace {

constexpr std::string_view kSchemaUrlPrefix = "x-schema:";

std::string_view localName(const xmlNode* n) { return str(n->name); }

// An unprefixed attribute of a schema element ("name", "required", "model" ...).
std::optional<std::string> plainAttribute(const xmlNode* n, const char* name) {
  for (xmlAttrPtr a = n->properties; a; a = a->next) {
    if (!a->ns && std::string_view(str(a->name)) == name) {
      xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
      std::string s = str(v);
      xmlFree(v);
      return s;
    }
  }
  return std::nullopt;
}

// A prefixed attribute of a schema element: the data-type attributes "type" and "values".
std::optional<std::string> dataTypeAttribute(const xmlNode* n, const char* name) {
  for (xmlAttrPtr a = n->properties; a; a = a->next) {
    if (a->ns && std::string_view(str(a->name)) == name) {
      xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
      std::string s = str(v);
      xmlFree(v);
      return s;
    }
  }
  return std::nullopt;
}

std::vector<std::string> splitValues(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    std::size_t start = i;
    while (i < s.size() && !(s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    if (i > start) out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

// The data type of a type declaration: its own attribute, or a "datatype" child's.
void readDataType(const xmlNode* n, std::string& dataType, std::vector<std::string>& values) {
  auto take = [&](const xmlNode* from) {
    if (auto t = dataTypeAttribute(from, "type")) dataType = *t;
    if (auto v = dataTypeAttribute(from, "values")) values = splitValues(*v);
  };
  take(n);
  for (xmlNodePtr c = n->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && localName(c) == "datatype") take(c);
}

XdrAttributeType readAttributeType(const xmlNode* n) {
  XdrAttributeType t;
  t.name = plainAttribute(n, "name").value_or("");
  readDataType(n, t.dataType, t.values);
  t.required = plainAttribute(n, "required").value_or("") == "yes";
  return t;
}

XdrElementType readElementType(const xmlNode* n) {
  XdrElementType t;
  t.name = plainAttribute(n, "name").value_or("");
  readDataType(n, t.dataType, t.values);
  t.closed = plainAttribute(n, "model").value_or("") == "closed";
  for (xmlNodePtr c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    std::string_view kind = localName(c);
    if (kind == "AttributeType") {
      XdrAttributeType a = readAttributeType(c);
      if (!a.name.empty()) t.localAttributes.emplace(a.name, std::move(a));
    } else if (kind == "attribute") {
      std::string type = plainAttribute(c, "type").value_or("");
      if (type.empty()) continue;
      XdrAttributeUse use;
      std::size_t colon = type.find(':');
      if (colon != std::string::npos) {
        std::string prefix = type.substr(0, colon);
        xmlNsPtr ns = xmlSearchNs(c->doc, c, reinterpret_cast<const xmlChar*>(prefix.c_str()));
        if (!ns) continue;
        use.namespaceUri = str(ns->href);
        use.name = type.substr(colon + 1);
      } else {
        use.name = type;
      }
      if (auto r = plainAttribute(c, "required")) use.required = *r == "yes";
      t.attributes.push_back(std::move(use));
    }
  }
  return t;
}

// The schemas of this thread by namespace.
using CacheMap = std::map<std::string, std::shared_ptr<const XdrSchema>, std::less<>>;
CacheMap& threadCache() {
  thread_local CacheMap cache;
  return cache;
}

// The schemas this thread's last documents named, by their namespaces as written; forgotten on
// every change of the cache.
struct RecentSchema {
  std::string href;
  std::shared_ptr<const XdrSchema> schema;
};
struct RecentSchemas {
  std::array<RecentSchema, 2> slots;
  std::size_t next = 0;
};
RecentSchemas& recentSchemas() {
  thread_local RecentSchemas recent;
  return recent;
}
void forgetRecentSchemas() {
  RecentSchemas& recent = recentSchemas();
  for (RecentSchema& r : recent.slots) {
    r.href.clear();
    r.schema.reset();
  }
  recent.next = 0;
}

// "x-schema:Name.xml" with a plain file name, written with the scheme in lower case.
std::string checkedNamespace(std::string_view namespaceUri) {
  const bool scheme = namespaceUri.size() > kSchemaUrlPrefix.size() &&
                      startsWithNoCaseAscii(namespaceUri, kSchemaUrlPrefix);
  std::string_view name =
      scheme ? namespaceUri.substr(kSchemaUrlPrefix.size()) : std::string_view();
  if (!scheme || !isPlainFileName(name))
    raiseError(E_INVALIDARG, "XmlSchemaCache",
               "\"" + std::string(namespaceUri) +
                   "\" is not an x-schema namespace with a plain file name.");
  return std::string(kSchemaUrlPrefix) + std::string(name);
}

std::string normalisedKey(std::string_view namespaceUri) {
  if (namespaceUri.size() < kSchemaUrlPrefix.size()) return std::string(namespaceUri);
  return toLowerAscii(namespaceUri.substr(0, kSchemaUrlPrefix.size())) +
         std::string(namespaceUri.substr(kSchemaUrlPrefix.size()));
}

}  // namespace

namespace xmldetail {

const XdrElementType* XdrSchema::element(std::string_view name) const {
  auto it = elements.find(name);
  return it == elements.end() ? nullptr : &it->second;
}

const XdrAttributeType* XdrSchema::attribute(std::string_view name) const {
  auto it = attributes.find(name);
  return it == attributes.end() ? nullptr : &it->second;
}

std::shared_ptr<const XdrSchema> readXdrSchema(std::string_view text, std::string namespaceUri) {
  XmlParseError error;
  xmlDocPtr doc = parseText(text, nullptr, error);
  if (!doc)
    raiseError(XML_E_BAD_SCHEMA, "XmlSchemaCache",
               "The schema " + namespaceUri + " does not parse: " + error.reason);
  auto schema = std::make_shared<XdrSchema>();
  schema->namespaceUri = std::move(namespaceUri);
  xmlNodePtr root = xmlDocGetRootElement(doc);
  bool isSchema = root && localName(root) == "Schema";
  if (isSchema) {
    for (xmlNodePtr c = root->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (localName(c) == "AttributeType") {
        XdrAttributeType a = readAttributeType(c);
        if (!a.name.empty()) schema->attributes.emplace(a.name, std::move(a));
      } else if (localName(c) == "ElementType") {
        XdrElementType e = readElementType(c);
        if (!e.name.empty()) schema->elements.emplace(e.name, std::move(e));
      }
    }
  }
  xmlFreeDoc(doc);
  if (!isSchema)
    raiseError(XML_E_BAD_SCHEMA, "XmlSchemaCache",
               "The document for " + schema->namespaceUri + " is no XDR schema.");
  return schema;
}

std::shared_ptr<const XdrSchema> cachedSchema(std::string_view namespaceUri) {
  CacheMap& cache = threadCache();
  auto it = cache.find(normalisedKey(namespaceUri));
  return it == cache.end() ? nullptr : it->second;
}

std::shared_ptr<const XdrSchema> recentSchemaOfNamespace(std::string_view href) {
  for (const RecentSchema& r : recentSchemas().slots)
    if (r.schema && r.href == href) return r.schema;
  return nullptr;
}

void rememberSchemaOfNamespace(std::string_view href, std::shared_ptr<const XdrSchema> schema) {
  RecentSchemas& recent = recentSchemas();
  RecentSchema& r = recent.slots[recent.next];
  recent.next = (recent.next + 1) % recent.slots.size();
  r.href.assign(href);
  r.schema = std::move(schema);
}

std::shared_ptr<const XdrSchema> cachedSchemaOfFile(std::string_view fileName) {
  // The scheme is written in lower case, as the cache's keys are.
  thread_local std::string key;
  key.assign(kSchemaUrlPrefix);
  key.append(fileName);
  CacheMap& cache = threadCache();
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second;
}

// --- validation ----------------------------------------------------------------------------

namespace {

std::string valueOf(const xmlAttr* a) {
  xmlChar* v = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
  std::string s = str(v);
  xmlFree(v);
  return s;
}

// The attribute's value; a value held by one text node is read where it is, as
// xmlNodeGetContent would copy it.
std::string_view valueIn(const xmlAttr* a, std::string& storage) {
  const xmlNode* c = a->children;
  if (c && !c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
    return str(c->content);
  storage = valueOf(a);
  return storage;
}

bool declares(const XdrElementType& et, const xmlAttr* a) {
  std::string_view name = str(a->name);
  if (!a->ns) {
    if (et.localAttributes.count(name)) return true;
    for (const XdrAttributeUse& use : et.attributes)
      if (use.namespaceUri.empty() && use.name == name) return true;
    return false;
  }
  std::string_view href = str(a->ns->href);
  for (const XdrAttributeUse& use : et.attributes)
    if (use.namespaceUri == href && use.name == name) return true;
  return false;
}

bool present(const xmlNode* e, const XdrAttributeUse& use) {
  for (xmlAttrPtr a = e->properties; a; a = a->next) {
    if (std::string_view(str(a->name)) != use.name) continue;
    if (use.namespaceUri.empty() ? !a->ns : (a->ns && use.namespaceUri == str(a->ns->href)))
      return true;
  }
  return false;
}

const XdrAttributeType* typeOfUse(const Tree& tree, const xmlNode* e, const XdrElementType& et,
                                  const XdrAttributeUse& use) {
  if (use.namespaceUri.empty()) {
    auto local = et.localAttributes.find(use.name);
    if (local != et.localAttributes.end()) return &local->second;
    const XdrSchema* s = tree.schemaFor(e->ns);
    return s ? s->attribute(use.name) : nullptr;
  }
  const XdrSchema* s = tree.schemaOfUri(use.namespaceUri);
  return s ? s->attribute(use.name) : nullptr;
}

std::string displayName(const xmlNode* e, const XdrAttributeUse& use) {
  if (use.namespaceUri.empty()) return use.name;
  xmlNsPtr ns = xmlSearchNsByHref(e->doc, const_cast<xmlNode*>(e),
                                  reinterpret_cast<const xmlChar*>(use.namespaceUri.c_str()));
  return ns && ns->prefix ? std::string(str(ns->prefix)) + ":" + use.name : use.name;
}

std::string elementText(const xmlNode* e) {
  std::string s;
  for (xmlNodePtr c = e->children; c; c = c->next)
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) s += str(c->content);
  return s;
}

bool fault(XmlParseError& error, const xmlNode* at, std::string reason) {
  error.errorCode = XML_E_INVALID;
  error.reason = std::move(reason);
  error.line = xmlGetLineNo(at);
  error.linepos = 0;
  return false;
}

bool checkElement(const Tree& tree, const xmlNode* e, XmlParseError& error) {
  const XdrElementType* et = tree.elementType(e);
  // The element's name is spelled out for a fault only.
  auto elementName = [e] { return qualifiedName(e); };
  if (et) {
    for (xmlAttrPtr a = e->properties; a; a = a->next) {
      bool xmlSpace = a->ns && a->ns->prefix && std::string_view(str(a->ns->prefix)) == "xml";
      if (et->closed && !xmlSpace && !declares(*et, a))
        return fault(error, e,
                     "The attribute \"" + qualifiedName(a) +
                         "\" is not declared for the element \"" + elementName() + "\".");
    }
    for (const XdrAttributeUse& use : et->attributes) {
      const XdrAttributeType* t = typeOfUse(tree, e, *et, use);
      bool required = use.required.value_or(t && t->required);
      if (required && !present(e, use))
        return fault(error, e,
                     "The required attribute \"" + displayName(e, use) +
                         "\" is missing on the element \"" + elementName() + "\".");
    }
    if (!et->dataType.empty()) {
      std::string text = elementText(e);
      if (!isValidValue(et->dataType, et->values, text))
        return fault(error, e,
                     "The value \"" + text + "\" of the element \"" + elementName() +
                         "\" is not a valid " + et->dataType + ".");
    }
  }
  for (xmlAttrPtr a = e->properties; a; a = a->next) {
    const XdrAttributeType* t = tree.attributeType(a, et);
    if (!t || t->dataType.empty()) continue;
    std::string storage;
    const std::string_view v = valueIn(a, storage);
    if (!isValidValue(t->dataType, t->values, v))
      return fault(error, e,
                   "The value \"" + std::string(v) + "\" of the attribute \"" + qualifiedName(a) +
                       "\" is not a valid " + t->dataType + ".");
  }
  return true;
}

}  // namespace

bool validateXdr(const Tree& tree, XmlParseError& error) {
  if (tree.schemas.empty()) return true;
  xmlNodePtr top = reinterpret_cast<xmlNodePtr>(tree.doc);
  for (xmlNodePtr c = top->children; c;) {
    if (c->type == XML_ELEMENT_NODE) {
      if (!checkElement(tree, c, error)) return false;
      if (c->children) {
        c = c->children;
        continue;
      }
    }
    while (c && c != top && !c->next) c = c->parent;
    if (!c || c == top) break;
    c = c->next;
  }
  return true;
}

}  // namespace xmldetail

// --- the cache -----------------------------------------------------------------------------

void XmlSchemaCache::add(std::string_view namespaceUri, const std::string& path) {
  std::string key = checkedNamespace(namespaceUri);
  XmlParseError error;
  std::string text;
  if (!readFile(path, text, error)) raiseError(error.errorCode, "XmlSchemaCache", error.reason);
  threadCache()[key] = readXdrSchema(text, key);
  forgetRecentSchemas();
}

void XmlSchemaCache::addFromFolder(const std::string& folder, std::string_view fileName) {
  std::string key = checkedNamespace(std::string(kSchemaUrlPrefix) + std::string(fileName));
  std::string path = folder;
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  path += fileName;
  add(key, path);
}

void XmlSchemaCache::addText(std::string_view namespaceUri, std::string_view xdrText) {
  std::string key = checkedNamespace(namespaceUri);
  threadCache()[key] = readXdrSchema(xdrText, key);
  forgetRecentSchemas();
}

bool XmlSchemaCache::contains(std::string_view namespaceUri) {
  return threadCache().count(normalisedKey(namespaceUri)) != 0;
}

void XmlSchemaCache::remove(std::string_view namespaceUri) {
  threadCache().erase(normalisedKey(namespaceUri));
  forgetRecentSchemas();
}

long XmlSchemaCache::length() { return static_cast<long>(threadCache().size()); }

void XmlSchemaCache::clear() {
  threadCache().clear();
  forgetRecentSchemas();
}

}  // namespace plat
