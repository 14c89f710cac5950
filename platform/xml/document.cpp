// The document and its nodes over libxml2's tree.
//
// Every node a handle can reach lives as long as its tree: nodes taken out of the tree
// (removeChild, removeAttribute, replaced content) are kept aside and freed with it, so that a
// handle never points at freed memory.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/base/ascii.h"
#include "platform/fileio/fileio.h"
#include "platform/xml/internal.h"

namespace plat {

using namespace xmldetail;

namespace {

constexpr std::string_view kXSchema = "x-schema:";

const xmlChar* xs(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string contentOf(const xmlNode* n) {
  // An attribute of one text gives that text: read where it is, as libxml2 would copy it.
  if (n->type == XML_ATTRIBUTE_NODE) {
    const xmlNode* t = n->children;
    if (t && !t->next && (t->type == XML_TEXT_NODE || t->type == XML_CDATA_SECTION_NODE))
      return str(t->content);
  }
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = str(c);
  xmlFree(c);
  return s;
}

[[noreturn]] void raiseNoObject() { raiseError(rt::ObjectNotSet); }

[[noreturn]] void raiseBadCall(const char* member, const char* what) {
  raiseError(E_FAIL, member, what);
}

bool hasDeclaration(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text.size() > 5 && text.substr(0, 5) == "<?xml" && isXmlSpace(text[5]);
}

// Text nodes of white space only, outside xml:space="preserve", are not kept.
void dropBlankText(Tree& tree, xmlNodePtr n) {
  for (xmlNodePtr c = n->children; c;) {
    xmlNodePtr next = c->next;
    if (c->type == XML_TEXT_NODE) {
      if (trimmed(str(c->content)).empty() &&
          (n->type != XML_ELEMENT_NODE || xmlNodeGetSpacePreserve(n) != 1)) {
        xmlUnlinkNode(c);
        xmlFreeNode(c);
      }
    } else if (c->type == XML_ELEMENT_NODE) {
      dropBlankText(tree, c);
    }
    c = next;
  }
}

// The schema in this thread's cache of an x-schema namespace declared on n, remembered for the
// next documents; null, the fault in error, where it names no plain file or the cache lacks it.
std::shared_ptr<const XdrSchema> checkedSchema(xmlNodePtr n, std::string_view href,
                                               XmlParseError& error) {
  const std::string_view name = href.substr(kXSchema.size());
  if (!isPlainFileName(name)) {
    error.errorCode = XML_E_SCHEMA_NAME;
    error.reason = "The schema \"" + std::string(name) + "\" is not named by a plain file name.";
    error.url = name;
    error.line = xmlGetLineNo(n);
    return nullptr;
  }
  auto schema = cachedSchemaOfFile(name);
  if (!schema) {
    error.errorCode = INET_E_OBJECT_NOT_FOUND;
    error.reason = "The schema \"" + std::string(name) + "\" is not in the schema cache.";
    error.url = name;
    error.line = xmlGetLineNo(n);
    return nullptr;
  }
  rememberSchemaOfNamespace(href, schema);
  return schema;
}

// Finds the schemas of the document's x-schema namespaces in this thread's cache.
bool resolveSchemas(Tree& tree, XmlParseError& error) {
  for (xmlNodePtr n = xmlDocGetRootElement(tree.doc); n;) {
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
      std::string_view href = str(ns->href);
      if (!startsWithNoCaseAscii(href, kXSchema)) continue;
      // A namespace written as one found lately names a plain file the cache still holds.
      std::shared_ptr<const XdrSchema> schema = recentSchemaOfNamespace(href);
      if (!schema) schema = checkedSchema(n, href, error);
      if (!schema) return false;
      // A namespace declared again keeps the schema found first.
      if (tree.schemaOfUri(href)) continue;
      if (tree.schemas.empty()) tree.schemas.reserve(2);
      std::string written = href == schema->namespaceUri ? std::string() : std::string(href);
      tree.schemas.push_back({std::move(schema), std::move(written)});
    }
    // Next element in document order.
    xmlNodePtr next = nullptr;
    for (xmlNodePtr c = n->children; c && !next; c = c->next)
      if (c->type == XML_ELEMENT_NODE) next = c;
    while (!next && n) {
      for (xmlNodePtr s = n->next; s && !next; s = s->next)
        if (s->type == XML_ELEMENT_NODE) next = s;
      if (!next) {
        n = n->parent;
        if (n && n->type != XML_ELEMENT_NODE) n = nullptr;
      }
    }
    n = next;
  }
  return true;
}

std::string escapeAttribute(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (char c : v) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += "&#9;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string serialise(xmlDocPtr doc, xmlNodePtr n) {
  // Non-ASCII text stays as it is (without a document encoding libxml2 would write character
  // references into attribute values).
  const xmlChar* savedEncoding = doc->encoding;
  doc->encoding = reinterpret_cast<const xmlChar*>("UTF-8");
  xmlBufferPtr buf = xmlBufferCreate();
  xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
  if (ctxt) {
    xmlSaveTree(ctxt, n);
    xmlSaveClose(ctxt);
  }
  doc->encoding = savedEncoding;
  std::string s(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
  xmlBufferFree(buf);
  return s;
}

XmlNodeType typeOf(const xmlNode* n) {
  switch (n->type) {
    case XML_ELEMENT_NODE: return XmlNodeType::Element;
    case XML_ATTRIBUTE_NODE: return XmlNodeType::Attribute;
    case XML_TEXT_NODE: return XmlNodeType::Text;
    case XML_CDATA_SECTION_NODE: return XmlNodeType::CData;
    case XML_ENTITY_REF_NODE: return XmlNodeType::EntityReference;
    case XML_ENTITY_NODE: return XmlNodeType::Entity;
    case XML_PI_NODE: return XmlNodeType::ProcessingInstruction;
    case XML_COMMENT_NODE: return XmlNodeType::Comment;
    case XML_DOCUMENT_NODE: return XmlNodeType::Document;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE: return XmlNodeType::DocumentType;
    case XML_DOCUMENT_FRAG_NODE: return XmlNodeType::DocumentFragment;
    case XML_NOTATION_NODE: return XmlNodeType::Notation;
    default: return XmlNodeType::Invalid;
  }
}

bool canHaveChildren(const xmlNode* n) {
  return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE ||
         n->type == XML_DOCUMENT_FRAG_NODE;
}

// A child as the DOM shows it (attributes and namespace nodes never appear among children).
bool isChild(const xmlNode* n) {
  return n->type != XML_ATTRIBUTE_NODE && n->type != XML_NAMESPACE_DECL;
}

void linkLast(xmlNodePtr parent, xmlNodePtr child) {
  xmlUnlinkNode(child);
  child->parent = parent;
  child->next = nullptr;
  child->prev = parent->last;
  if (parent->last)
    parent->last->next = child;
  else
    parent->children = child;
  parent->last = child;
}

xmlAttrPtr findAttribute(xmlNodePtr e, std::string_view name) {
  for (xmlAttrPtr a = e->properties; a; a = a->next)
    if (qualifiedName(a) == name) return a;
  return nullptr;
}

xmlNsPtr findNamespaceDecl(xmlNodePtr e, std::string_view name) {
  if (name.substr(0, 5) != "xmlns") return nullptr;
  std::string_view rest = name.substr(5);
  for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next) {
    if (rest.empty() ? ns->prefix == nullptr
                     : (ns->prefix && rest[0] == ':' && rest.substr(1) == str(ns->prefix)))
      return ns;
  }
  return nullptr;
}

void checkName(std::string_view name, const char* member) {
  std::string n(name);
  if (n.empty() || n.find('\0') != std::string::npos || xmlValidateQName(xs(n), 0) != 0)
    raiseError(E_INVALIDARG, member, "\"" + n + "\" is not a valid name.");
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// --- Tree ----------------------------------------------------------------------------------

namespace xmldetail {

Tree::Tree(xmlDocPtr d) : doc(d) {}

Tree::~Tree() {
  // Nodes outside the tree: free the top of each detached piece once.
  std::sort(created.begin(), created.end());
  created.erase(std::unique(created.begin(), created.end()), created.end());
  std::vector<xmlNodePtr> roots;
  for (xmlNodePtr n : created)
    if (!n->parent) roots.push_back(n);
  for (xmlNodePtr n : roots) xmlFreeNode(n);
  xmlFreeDoc(doc);
}

const XdrSchema* Tree::schemaFor(const xmlNs* ns) const {
  if (!ns || !ns->href || schemas.empty()) return nullptr;
  // A document names a schema or two: their keys are compared as texts, not ordered.
  return schemaOfUri(str(ns->href));
}

const XdrSchema* Tree::schemaOfUri(std::string_view uri) const {
  for (const NamespaceSchema& s : schemas)
    if (s.uri() == uri) return s.schema.get();
  return nullptr;
}

const XdrElementType* Tree::elementType(const xmlNode* e) const {
  if (!e || e->type != XML_ELEMENT_NODE) return nullptr;
  const XdrSchema* s = schemaFor(e->ns);
  return s ? s->element(str(e->name)) : nullptr;
}

const XdrAttributeType* Tree::attributeType(const xmlAttr* a) const {
  return attributeType(a, a->ns ? nullptr : elementType(a->parent));
}

const XdrAttributeType* Tree::attributeType(const xmlAttr* a,
                                            const XdrElementType* ofElement) const {
  if (a->ns) {
    const XdrSchema* s = schemaFor(a->ns);
    return s ? s->attribute(str(a->name)) : nullptr;
  }
  const XdrElementType* et = ofElement;
  if (!et) return nullptr;
  std::string_view name = str(a->name);
  auto local = et->localAttributes.find(name);
  if (local != et->localAttributes.end()) return &local->second;
  // An unprefixed attribute the element declares takes the global type of that name.
  for (const XdrAttributeUse& use : et->attributes)
    if (use.namespaceUri.empty() && use.name == name)
      return schemaFor(a->parent->ns)->attribute(name);
  return nullptr;
}

}  // namespace xmldetail

// --- XmlDocument ---------------------------------------------------------------------------

namespace {

std::shared_ptr<Tree> emptyTree() {
  initLibrary();
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  if (!d) throw std::bad_alloc();
  return std::make_shared<Tree>(d);
}

}  // namespace

XmlDocument::XmlDocument() { initLibrary(); }
XmlDocument::~XmlDocument() = default;

const std::shared_ptr<Tree>& XmlDocument::tree() const {
  if (!tree_) tree_ = emptyTree();
  return tree_;
}

void XmlDocument::fail(XmlParseError error) {
  error_ = std::move(error);
  tree_.reset();
}

bool XmlDocument::loadXML(std::string_view text) {
  XmlParseError error;
  xmlDocPtr d = parseText(text, nullptr, error);
  if (!d) {
    fail(std::move(error));
    return false;
  }
  auto tree = std::make_shared<Tree>(d);
  tree->hasDeclaration = hasDeclaration(text);
  if (!preserveWhiteSpace_) dropBlankText(*tree, reinterpret_cast<xmlNodePtr>(d));
  if (!resolveSchemas(*tree, error) || !validateXdr(*tree, error)) {
    error.srcText = lineOfText(text, error.line);
    fail(std::move(error));
    return false;
  }
  tree_ = std::move(tree);
  error_ = {};
  return true;
}

bool XmlDocument::load(const std::string& path) {
  XmlParseError error;
  std::string text;
  if (!readFile(path, text, error)) {
    fail(std::move(error));
    return false;
  }
  xmlDocPtr d = parseText(text, path.c_str(), error);
  if (!d) {
    fail(std::move(error));
    return false;
  }
  auto tree = std::make_shared<Tree>(d);
  tree->hasDeclaration = hasDeclaration(text);
  if (!preserveWhiteSpace_) dropBlankText(*tree, reinterpret_cast<xmlNodePtr>(d));
  if (!resolveSchemas(*tree, error) || !validateXdr(*tree, error)) {
    error.srcText = lineOfText(text, error.line);
    if (error.errorCode != INET_E_OBJECT_NOT_FOUND && error.errorCode != XML_E_SCHEMA_NAME)
      error.url = path;
    fail(std::move(error));
    return false;
  }
  tree_ = std::move(tree);
  error_ = {};
  return true;
}

XmlNode XmlDocument::node() const { return Tree::handle(tree(), tree()->doc); }

XmlNode XmlDocument::documentElement() const {
  // A document without a tree yet has no element: none is made to answer that.
  xmlNodePtr r = tree_ ? xmlDocGetRootElement(tree_->doc) : nullptr;
  return r ? Tree::handle(tree_, r) : XmlNode();
}

void XmlDocument::setDocumentElement(const XmlNode& element) {
  auto* e = static_cast<xmlNodePtr>(Tree::nodeOf(element));
  if (!e) raiseNoObject();
  if (Tree::of(element) != tree() || Tree::ownerOf(element) || e->type != XML_ELEMENT_NODE)
    raiseError(E_INVALIDARG, "documentElement", "The node is no element of this document.");
  if (xmlDocGetRootElement(tree()->doc) == e) return;
  xmlUnlinkNode(e);
  if (xmlNodePtr old = xmlDocSetRootElement(tree()->doc, e)) tree()->created.push_back(old);
}

XmlNode XmlDocument::createElement(std::string_view name) {
  checkName(name, "createElement");
  std::string n(name);
  xmlNodePtr e = xmlNewDocNode(tree()->doc, nullptr, xs(n), nullptr);
  if (!e) throw std::bad_alloc();
  tree()->created.push_back(e);
  return Tree::handle(tree(), e);
}

XmlNode XmlDocument::createTextNode(std::string_view text) {
  xmlNodePtr t = xmlNewDocTextLen(tree()->doc, reinterpret_cast<const xmlChar*>(text.data()),
                                  static_cast<int>(text.size()));
  if (!t) throw std::bad_alloc();
  tree()->created.push_back(t);
  return Tree::handle(tree(), t);
}

XmlNode XmlDocument::createComment(std::string_view text) {
  std::string s(text);
  xmlNodePtr c = xmlNewDocComment(tree()->doc, xs(s));
  if (!c) throw std::bad_alloc();
  tree()->created.push_back(c);
  return Tree::handle(tree(), c);
}

void XmlDocument::save(const std::string& path) const {
  if (const int err = replaceFileContents(path, xml()))
    raiseError(STG_E_WRITEFAULT, "save",
               "The file \"" + path + "\" cannot be written: " + fileResultText(err) + ".");
}

// --- XmlNode -------------------------------------------------------------------------------

namespace {

struct Access {
  xmlNodePtr n;  // the node, or the owner element of a namespace declaration
  xmlNsPtr ns;   // a namespace declaration shown as attribute
};

Access access(void* node, void* owner) {
  if (!node) raiseNoObject();
  if (owner) return {static_cast<xmlNodePtr>(owner), static_cast<xmlNsPtr>(node)};
  return {static_cast<xmlNodePtr>(node), nullptr};
}

}  // namespace

#define NODE_ACCESS() Access a = access(node_, owner_)

XmlNodeType XmlNode::nodeType() const {
  NODE_ACCESS();
  return a.ns ? XmlNodeType::Attribute : typeOf(a.n);
}

std::string XmlNode::nodeName() const {
  NODE_ACCESS();
  if (a.ns) return a.ns->prefix ? std::string("xmlns:") + str(a.ns->prefix) : "xmlns";
  switch (a.n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return qualifiedName(a.n);
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    case XML_DOCUMENT_FRAG_NODE: return "#document-fragment";
    default: return str(a.n->name);
  }
}

std::string XmlNode::baseName() const {
  NODE_ACCESS();
  if (a.ns) return a.ns->prefix ? str(a.ns->prefix) : "xmlns";
  if (a.n->type == XML_ELEMENT_NODE || a.n->type == XML_ATTRIBUTE_NODE) {
    // A created name with a prefix of its own (no namespace) is split as written.
    std::string_view name = str(a.n->name);
    std::size_t colon = a.n->ns ? std::string_view::npos : name.find(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
  }
  return {};
}

std::string XmlNode::prefix() const {
  NODE_ACCESS();
  if (a.ns) return a.ns->prefix ? "xmlns" : "";
  if (a.n->type != XML_ELEMENT_NODE && a.n->type != XML_ATTRIBUTE_NODE) return {};
  if (a.n->ns) return str(a.n->ns->prefix);
  std::string_view name = str(a.n->name);
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon));
}

std::string XmlNode::namespaceURI() const {
  NODE_ACCESS();
  if (a.ns) return "http://www.w3.org/2000/xmlns/";
  if ((a.n->type == XML_ELEMENT_NODE || a.n->type == XML_ATTRIBUTE_NODE) && a.n->ns)
    return str(a.n->ns->href);
  return {};
}

std::string XmlNode::text() const {
  NODE_ACCESS();
  if (a.ns) return str(a.ns->href);
  switch (a.n->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return contentOf(a.n);
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE: {
      // Text and CDATA below the node, comments and instructions left out.
      std::string s;
      xmlNodePtr top = a.n;
      for (xmlNodePtr c = top->children; c;) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) s += str(c->content);
        if (c->type == XML_ELEMENT_NODE && c->children) {
          c = c->children;
          continue;
        }
        while (c && c != top && !c->next) c = c->parent;
        if (!c || c == top) break;
        c = c->next;
      }
      return std::string(trimmed(s));
    }
    default: return std::string(trimmed(contentOf(a.n)));
  }
}

void XmlNode::setText(std::string_view text) {
  NODE_ACCESS();
  if (a.ns) raiseBadCall("text", "A namespace declaration cannot be changed through its text.");
  if (a.n->type == XML_ELEMENT_NODE || a.n->type == XML_DOCUMENT_FRAG_NODE) {
    while (xmlNodePtr c = a.n->children) {
      xmlUnlinkNode(c);
      tree_->created.push_back(c);
    }
    if (!text.empty()) {
      xmlNodePtr t = xmlNewDocTextLen(tree_->doc, reinterpret_cast<const xmlChar*>(text.data()),
                                      static_cast<int>(text.size()));
      if (!t) throw std::bad_alloc();
      linkLast(a.n, t);
    }
    return;
  }
  setNodeValue(text);
}

std::string XmlNode::nodeValue() const {
  NODE_ACCESS();
  if (a.ns) return str(a.ns->href);
  switch (a.n->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return contentOf(a.n);
    default: return {};
  }
}

void XmlNode::setNodeValue(std::string_view value) {
  NODE_ACCESS();
  std::string v(value);
  if (a.ns) raiseBadCall("nodeValue", "A namespace declaration cannot be changed.");
  switch (a.n->type) {
    case XML_ATTRIBUTE_NODE: {
      auto* attr = reinterpret_cast<xmlAttrPtr>(a.n);
      if (attr->parent) {
        xmlSetNsProp(attr->parent, attr->ns, attr->name, xs(v));
      } else {
        while (xmlNodePtr c = attr->children) {
          xmlUnlinkNode(c);
          tree_->created.push_back(c);
        }
        xmlNodePtr t = xmlNewDocText(tree_->doc, xs(v));
        if (!t) throw std::bad_alloc();
        linkLast(a.n, t);
      }
      return;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: xmlNodeSetContentLen(a.n, xs(v), static_cast<int>(v.size())); return;
    default: raiseBadCall("nodeValue", "This node has no value of its own.");
  }
}

XmlNode XmlNode::parentNode() const {
  NODE_ACCESS();
  if (a.ns || a.n->type == XML_ATTRIBUTE_NODE || !a.n->parent) return {};
  return Tree::handle(tree_, a.n->parent);
}

XmlNode XmlNode::firstChild() const {
  NODE_ACCESS();
  if (a.ns || !canHaveChildren(a.n)) return {};
  for (xmlNodePtr c = a.n->children; c; c = c->next)
    if (isChild(c)) return Tree::handle(tree_, c);
  return {};
}

XmlNode XmlNode::lastChild() const {
  NODE_ACCESS();
  if (a.ns || !canHaveChildren(a.n)) return {};
  for (xmlNodePtr c = a.n->last; c; c = c->prev)
    if (isChild(c)) return Tree::handle(tree_, c);
  return {};
}

XmlNode XmlNode::nextSibling() const {
  NODE_ACCESS();
  if (a.ns || !isChild(a.n) || a.n->type == XML_DOCUMENT_NODE) return {};
  for (xmlNodePtr c = a.n->next; c; c = c->next)
    if (isChild(c)) return Tree::handle(tree_, c);
  return {};
}

XmlNode XmlNode::previousSibling() const {
  NODE_ACCESS();
  if (a.ns || !isChild(a.n) || a.n->type == XML_DOCUMENT_NODE) return {};
  for (xmlNodePtr c = a.n->prev; c; c = c->prev)
    if (isChild(c)) return Tree::handle(tree_, c);
  return {};
}

bool XmlNode::hasChildNodes() const { return static_cast<bool>(firstChild()); }

XmlNodeList XmlNode::childNodes() const {
  NODE_ACCESS();
  std::vector<XmlNode> out;
  if (!a.ns && canHaveChildren(a.n))
    for (xmlNodePtr c = a.n->children; c; c = c->next)
      if (isChild(c)) out.push_back(Tree::handle(tree_, c));
  return XmlNodeList(std::move(out));
}

XmlNamedNodeMap XmlNode::attributes() const {
  NODE_ACCESS();
  if (a.ns || a.n->type != XML_ELEMENT_NODE) return {};
  return XmlNamedNodeMap(*this);
}

std::optional<std::string> XmlNode::getAttribute(std::string_view name) const {
  NODE_ACCESS();
  if (a.ns || a.n->type != XML_ELEMENT_NODE) return std::nullopt;
  if (xmlNsPtr ns = findNamespaceDecl(a.n, name)) return std::string(str(ns->href));
  if (xmlAttrPtr attr = findAttribute(a.n, name))
    return contentOf(reinterpret_cast<xmlNodePtr>(attr));
  return std::nullopt;
}

XmlNode XmlNode::getAttributeNode(std::string_view name) const {
  NODE_ACCESS();
  if (a.ns || a.n->type != XML_ELEMENT_NODE) return {};
  if (xmlNsPtr ns = findNamespaceDecl(a.n, name)) return Tree::handle(tree_, ns, a.n);
  if (xmlAttrPtr attr = findAttribute(a.n, name)) return Tree::handle(tree_, attr);
  return {};
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) {
  NODE_ACCESS();
  if (a.ns || a.n->type != XML_ELEMENT_NODE)
    raiseBadCall("setAttribute", "Only elements have attributes.");
  std::string v(value);
  if (xmlNsPtr ns = findNamespaceDecl(a.n, name)) {
    xmlFree(const_cast<xmlChar*>(ns->href));
    ns->href = xmlStrdup(xs(v));
    return;
  }
  if (xmlAttrPtr attr = findAttribute(a.n, name)) {
    xmlSetNsProp(a.n, attr->ns, attr->name, xs(v));
    return;
  }
  checkName(name, "setAttribute");
  std::string n(name);
  if (n == "xmlns" || n.rfind("xmlns:", 0) == 0) {
    std::string prefix = n == "xmlns" ? "" : n.substr(6);
    if (!xmlNewNs(a.n, xs(v), prefix.empty() ? nullptr : xs(prefix)))
      raiseBadCall("setAttribute", "The namespace declaration cannot be added.");
    return;
  }
  std::size_t colon = n.find(':');
  xmlAttrPtr made = nullptr;
  if (colon != std::string::npos) {
    std::string prefix = n.substr(0, colon), local = n.substr(colon + 1);
    if (xmlNsPtr ns = xmlSearchNs(tree_->doc, a.n, xs(prefix)))
      made = xmlNewNsProp(a.n, ns, xs(local), xs(v));
  }
  if (!made) {
    // Written as given when its prefix is not declared in scope.
    made = xmlNewDocProp(tree_->doc, xs(n), nullptr);
    xmlNodePtr t = made ? xmlNewDocText(tree_->doc, xs(v)) : nullptr;
    if (t) {
      linkLast(reinterpret_cast<xmlNodePtr>(made), t);
      made->parent = a.n;
      if (!a.n->properties) {
        a.n->properties = made;
      } else {
        xmlAttrPtr last = a.n->properties;
        while (last->next) last = last->next;
        last->next = made;
        made->prev = last;
      }
    }
  }
  if (!made || !made->children) throw std::bad_alloc();
}

void XmlNode::removeAttribute(std::string_view name) {
  NODE_ACCESS();
  if (a.ns || a.n->type != XML_ELEMENT_NODE) return;
  if (findNamespaceDecl(a.n, name))
    raiseBadCall("removeAttribute", "A namespace declaration cannot be removed.");
  if (xmlAttrPtr attr = findAttribute(a.n, name)) {
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attr));
    tree_->created.push_back(reinterpret_cast<xmlNodePtr>(attr));
  }
}

XmlNode XmlNode::appendChild(const XmlNode& child) {
  NODE_ACCESS();
  if (!child) raiseNoObject();
  auto* c = static_cast<xmlNodePtr>(child.node_);
  if (child.tree_ != tree_)
    raiseError(E_INVALIDARG, "appendChild", "The node belongs to another document.");
  if (a.ns || !canHaveChildren(a.n))
    raiseError(E_INVALIDARG, "appendChild", "This node cannot have children.");
  if (child.owner_ || !isChild(c) || c->type == XML_DOCUMENT_NODE)
    raiseError(E_INVALIDARG, "appendChild", "This kind of node cannot be a child.");
  for (xmlNodePtr p = a.n; p; p = p->parent)
    if (p == c) raiseError(E_INVALIDARG, "appendChild", "A node cannot become its own descendant.");
  if (a.n->type == XML_DOCUMENT_NODE) {
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
      raiseError(E_INVALIDARG, "appendChild", "Text cannot stand outside the document element.");
    xmlNodePtr root = xmlDocGetRootElement(tree_->doc);
    if (c->type == XML_ELEMENT_NODE && root && root != c)
      raiseError(E_INVALIDARG, "appendChild", "The document has a document element already.");
  }
  linkLast(a.n, c);
  if (c->type == XML_ELEMENT_NODE) xmlReconciliateNs(tree_->doc, c);
  return child;
}

XmlNode XmlNode::removeChild(const XmlNode& child) {
  NODE_ACCESS();
  if (!child) raiseNoObject();
  auto* c = static_cast<xmlNodePtr>(child.node_);
  if (child.tree_ != tree_ || child.owner_ || a.ns || c->parent != a.n || !isChild(c))
    raiseError(E_INVALIDARG, "removeChild", "The node is not a child of this node.");
  xmlUnlinkNode(c);
  tree_->created.push_back(c);
  return child;
}

XmlNodeList XmlNode::selectNodes(std::string_view query) const {
  NODE_ACCESS();
  if (a.ns) raiseBadCall("selectNodes", "A namespace declaration cannot start a query.");
  return XmlNodeList(runQuery(tree_, a.n, query));
}

XmlNode XmlNode::selectSingleNode(std::string_view query) const {
  NODE_ACCESS();
  if (a.ns) raiseBadCall("selectSingleNode", "A namespace declaration cannot start a query.");
  return runQueryFirst(tree_, a.n, query);
}

XmlNodeList XmlNode::getElementsByTagName(std::string_view name) const {
  NODE_ACCESS();
  std::vector<XmlNode> out;
  if (a.ns || !canHaveChildren(a.n)) return XmlNodeList();
  bool all = name == "*";
  xmlNodePtr top = a.n;
  for (xmlNodePtr c = top->children; c;) {
    if (c->type == XML_ELEMENT_NODE) {
      if (all || qualifiedName(c) == name) out.push_back(Tree::handle(tree_, c));
      if (c->children) {
        c = c->children;
        continue;
      }
    }
    while (c && c != top && !c->next) c = c->parent;
    if (!c || c == top) break;
    c = c->next;
  }
  return XmlNodeList(std::move(out));
}

std::optional<std::string> XmlNode::dataType() const {
  NODE_ACCESS();
  if (a.ns) return std::nullopt;
  if (a.n->type == XML_ELEMENT_NODE) {
    const XdrElementType* t = tree_->elementType(a.n);
    if (t && !t->dataType.empty()) return t->dataType;
  } else if (a.n->type == XML_ATTRIBUTE_NODE) {
    const XdrAttributeType* t = tree_->attributeType(reinterpret_cast<xmlAttrPtr>(a.n));
    if (t && !t->dataType.empty()) return t->dataType;
  }
  return std::nullopt;
}

std::string XmlNode::xml() const {
  NODE_ACCESS();
  if (a.ns) return nodeName() + "=\"" + escapeAttribute(str(a.ns->href)) + "\"";
  switch (a.n->type) {
    case XML_ATTRIBUTE_NODE:
      return qualifiedName(a.n) + "=\"" + escapeAttribute(contentOf(a.n)) + "\"";
    case XML_DOCUMENT_NODE: {
      std::string s;
      if (tree_->hasDeclaration)
        s = std::string("<?xml version=\"") +
            (tree_->doc->version ? str(tree_->doc->version) : "1.0") + "\"?>\r\n";
      for (xmlNodePtr c = a.n->children; c; c = c->next) {
        s += serialise(tree_->doc, c);
        s += "\r\n";
      }
      return s;
    }
    default: return serialise(tree_->doc, a.n);
  }
}

// --- lists ---------------------------------------------------------------------------------

XmlNode XmlNodeList::item(long index) const {
  if (index < 0 || index >= length()) return {};
  return nodes_[static_cast<std::size_t>(index)];
}

XmlNode XmlNodeList::nextNode() {
  if (next_ >= nodes_.size()) return {};
  return nodes_[next_++];
}

long XmlNamedNodeMap::length() const {
  if (!element_) return 0;
  auto* e = static_cast<xmlNodePtr>(Tree::nodeOf(element_));
  long n = 0;
  for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next) ++n;
  for (xmlAttrPtr a = e->properties; a; a = a->next) ++n;
  return n;
}

XmlNode XmlNamedNodeMap::item(long index) const {
  if (!element_ || index < 0) return {};
  auto* e = static_cast<xmlNodePtr>(Tree::nodeOf(element_));
  const auto& tree = Tree::of(element_);
  for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next)
    if (index-- == 0) return Tree::handle(tree, ns, e);
  for (xmlAttrPtr a = e->properties; a; a = a->next)
    if (index-- == 0) return Tree::handle(tree, a);
  return {};
}

XmlNode XmlNamedNodeMap::getNamedItem(std::string_view name) const {
  if (!element_) return {};
  return element_.getAttributeNode(name);
}

}  // namespace plat
