// The tree of a plain document built without the parser (see internal.h, buildPlainTree).
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlstring.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/xml/internal.h"

namespace plat::xmldetail {
namespace {

// Name bytes: 1 may start a name part, 2 may follow.
constexpr std::array<std::uint8_t, 256> kNameByte = [] {
  std::array<std::uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = 3;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = 3;
  t['_'] = 3;
  for (int c = '0'; c <= '9'; ++c) t[c] = 2;
  t['.'] = 2;
  t['-'] = 2;
  return t;
}();

// Bytes an attribute value holds as they are: printable ASCII but the markup characters (and
// the value's quote).
constexpr std::array<bool, 256> kValueByte = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 0x7F; ++c) t[c] = true;
  t['<'] = false;
  t['&'] = false;
  return t;
}();

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxAttributes = 16;  // an element's, besides its namespace declarations

struct QName {
  std::string_view prefix;
  std::string_view local;
};

struct Attribute {
  QName name;
  std::string_view value;
};

// A start tag's namespace declaration or attribute, and what the element is made of.
class Scanner {
 public:
  Scanner(std::string_view text, std::vector<Attribute>& attributes)
      : text_(text), attributes_(attributes) {
    attributes_.clear();
  }

  xmlDocPtr build() {
    const bool declared = text_.substr(0, kDeclaration.size()) == kDeclaration;
    if (declared) at_ = kDeclaration.size();
    doc_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!doc_) return nullptr;
    // A declaration without `standalone` leaves -2, no declaration -1.
    doc_->standalone = declared ? -2 : -1;
    if (!element(nullptr, 0) || at_ != text_.size()) {
      xmlFreeDoc(doc_);
      return nullptr;
    }
    // As the parser leaves them: valid, no DTD said otherwise; the warnings' option is not kept.
    doc_->properties = XML_DOC_WELLFORMED | XML_DOC_NSVALID | XML_DOC_DTDVALID;
    doc_->parseFlags = options_ & ~XML_PARSE_NOWARNING;
    return doc_;
  }
  void options(int o) { options_ = o; }

 private:
  bool next(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool spaces() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    return at_ != from;
  }
  std::string_view ncName() {
    const std::size_t from = at_;
    if (at_ >= text_.size() || (kNameByte[static_cast<std::uint8_t>(text_[at_])] & 1) == 0)
      return {};
    ++at_;
    while (at_ < text_.size() && kNameByte[static_cast<std::uint8_t>(text_[at_])] != 0) ++at_;
    return {text_.data() + from, at_ - from};
  }
  bool qName(QName& name) {
    std::string_view first = ncName();
    if (first.empty()) return false;
    if (next(':')) {
      name.prefix = first;
      name.local = ncName();
      return !name.local.empty();
    }
    name.prefix = {};
    name.local = first;
    return true;
  }
  bool attribute(Attribute& a) {
    if (!qName(a.name)) return false;
    spaces();
    if (!next('=')) return false;
    spaces();
    if (at_ >= text_.size()) return false;
    const char quote = text_[at_];
    if (quote != '"' && quote != '\'') return false;
    const std::size_t from = ++at_;
    while (at_ < text_.size() && text_[at_] != quote &&
           kValueByte[static_cast<std::uint8_t>(text_[at_])])
      ++at_;
    if (!next(quote)) return false;
    a.value = {text_.data() + from, at_ - 1 - from};
    return true;
  }

  static xmlChar* copyOf(std::string_view s) {
    return xmlStrndup(reinterpret_cast<const xmlChar*>(s.data()), static_cast<int>(s.size()));
  }
  static bool same(const xmlChar* a, std::string_view b) {
    const char* s = str(a);
    return std::strlen(s) == b.size() && b.compare(0, b.size(), s) == 0;
  }
  // The declaration in scope for the prefix, the element's own first.
  static xmlNsPtr inScope(xmlNodePtr e, std::string_view prefix) {
    for (xmlNodePtr n = e; n && n->type == XML_ELEMENT_NODE; n = n->parent)
      for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next)
        if (prefix.empty() ? ns->prefix == nullptr : (ns->prefix && same(ns->prefix, prefix)))
          return ns;
    return nullptr;
  }
  // A namespace name the parser takes without a word: a URI with a scheme, not the XML ones.
  // The last few names found so are kept by the thread (the answer depends on the text only).
  static bool plainNamespace(std::string_view uri) {
    if (uri.empty()) return false;
    thread_local std::array<std::string, 4> accepted;
    thread_local std::size_t nextSlot = 0;
    for (const std::string& a : accepted)
      if (a == uri) return true;
    const std::string text(uri);
    if (text == reinterpret_cast<const char*>(XML_XML_NAMESPACE) ||
        text == "http://www.w3.org/2000/xmlns/")
      return false;
    xmlURIPtr parsed = xmlParseURI(text.c_str());
    if (!parsed) return false;
    const bool absolute = parsed->scheme != nullptr;
    xmlFreeURI(parsed);
    if (absolute) accepted[nextSlot++ % accepted.size()] = text;
    return absolute;
  }

  // One element and its content; false where the text leaves the plain form.
  bool element(xmlNodePtr parent, std::size_t depth) {
    if (depth >= kMaxDepth || !next('<')) return false;
    QName name;
    if (!qName(name)) return false;
    // The element's attributes, in the thread's room (given back before its content).
    const std::size_t first = attributes_.size();
    xmlNodePtr e = xmlNewDocNodeEatName(doc_, nullptr, copyOf(name.local), nullptr);
    if (!e) return false;
    e->line = 1;
    if (parent)
      xmlAddChild(parent, e);
    else
      xmlAddChild(reinterpret_cast<xmlNodePtr>(doc_), e);
    bool empty = false;
    for (;;) {
      const bool spaced = spaces();
      if (next('/')) {
        if (!next('>')) return false;
        empty = true;
        break;
      }
      if (next('>')) break;
      if (!spaced) return false;
      Attribute a;
      if (!attribute(a)) return false;
      if (a.name.prefix.empty() && a.name.local == "xmlns") {
        if (!declare(e, {}, a.value)) return false;
      } else if (a.name.prefix == "xmlns") {
        if (a.name.local.substr(0, 3) == "xml" || !declare(e, a.name.local, a.value)) return false;
      } else {
        if (attributes_.size() - first == kMaxAttributes) return false;
        attributes_.push_back(a);
      }
    }
    if (name.prefix.substr(0, 3) == "xml") return false;
    e->ns = inScope(e, name.prefix);
    if (!name.prefix.empty() && !e->ns) return false;
    const Attribute* attrs = attributes_.data() + first;
    const std::size_t count = attributes_.size() - first;
    for (std::size_t i = 0; i < count; ++i) {
      const Attribute& a = attrs[i];
      if (a.name.prefix.substr(0, 3) == "xml") return false;
      xmlNsPtr ns = a.name.prefix.empty() ? nullptr : inScope(e, a.name.prefix);
      if (!a.name.prefix.empty() && !ns) return false;
      for (std::size_t j = 0; j < i; ++j) {
        const Attribute& b = attrs[j];
        if (b.name.local != a.name.local) continue;
        xmlNsPtr other = b.name.prefix.empty() ? nullptr : inScope(e, b.name.prefix);
        if (other == ns || (other && ns && xmlStrEqual(other->href, ns->href))) return false;
      }
      xmlAttrPtr made = xmlNewNsPropEatName(e, ns, copyOf(a.name.local), nullptr);
      if (!made) return false;
      xmlNodePtr value = xmlNewDocTextLen(doc_, reinterpret_cast<const xmlChar*>(a.value.data()),
                                          static_cast<int>(a.value.size()));
      if (!value) return false;
      value->line = 1;
      value->parent = reinterpret_cast<xmlNodePtr>(made);
      made->children = value;
      made->last = value;
    }
    attributes_.resize(first);
    if (empty) return true;
    while (at_ + 1 < text_.size() && text_[at_] == '<' && text_[at_ + 1] != '/')
      if (!element(e, depth + 1)) return false;
    if (!next('<') || !next('/')) return false;
    QName end;
    if (!qName(end) || end.prefix != name.prefix || end.local != name.local) return false;
    spaces();
    return next('>');
  }
  bool declare(xmlNodePtr e, std::string_view prefix, std::string_view uri) {
    for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next)
      if (prefix.empty() ? ns->prefix == nullptr : (ns->prefix && same(ns->prefix, prefix)))
        return false;
    if (!plainNamespace(uri)) return false;
    // What xmlNewNs makes, with the texts copied from the document.
    auto* ns = static_cast<xmlNsPtr>(xmlMalloc(sizeof(xmlNs)));
    if (!ns) return false;
    std::memset(ns, 0, sizeof(xmlNs));
    ns->type = XML_LOCAL_NAMESPACE;
    ns->href = copyOf(uri);
    if (!prefix.empty()) ns->prefix = copyOf(prefix);
    xmlNsPtr* last = &e->nsDef;
    while (*last) last = &(*last)->next;
    *last = ns;
    return ns->href && (prefix.empty() || ns->prefix);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  xmlDocPtr doc_ = nullptr;
  int options_ = 0;
  std::vector<Attribute>& attributes_;
};

}  // namespace

xmlDocPtr buildPlainTree(std::string_view text, int options) {
  // Below the parser's shortest limit (a name's length), so that none of its limits applies.
  if (text.size() >= static_cast<std::size_t>(XML_MAX_NAME_LENGTH)) return nullptr;
  // The thread's room for the attributes of a start tag and those it is in, kept for the next.
  thread_local std::vector<Attribute> attributes;
  Scanner s(text, attributes);
  s.options(options);
  return s.build();
}

}  // namespace plat::xmldetail

namespace plat::xmldetail {
namespace {

std::string textOf(const xmlChar* s) { return s ? "\"" + std::string(str(s)) + "\"" : "null"; }

// The first difference of two namespaces, two attribute lists or two node lists.
std::string nsDifference(xmlNsPtr a, xmlNsPtr b, const std::string& where) {
  if (!a || !b) return a == b ? "" : where + ": a namespace on one side only";
  if (!xmlStrEqual(a->prefix, b->prefix) || (a->prefix == nullptr) != (b->prefix == nullptr))
    return where + ": prefix " + textOf(a->prefix) + " against " + textOf(b->prefix);
  if (!xmlStrEqual(a->href, b->href))
    return where + ": href " + textOf(a->href) + " against " + textOf(b->href);
  if (a->type != b->type) return where + ": namespace type";
  return {};
}

std::string nodesDifference(xmlNodePtr a, xmlNodePtr b, const std::string& where);

std::string nodeDifference(xmlNodePtr a, xmlNodePtr b, const std::string& where) {
  const std::string at = where + "/" + str(a->name);
  if (a->type != b->type)
    return at + ": type " + std::to_string(a->type) + " against " + std::to_string(b->type);
  if (!xmlStrEqual(a->name, b->name) || (a->name == nullptr) != (b->name == nullptr))
    return at + ": name " + textOf(b->name);
  if (!xmlStrEqual(a->content, b->content) || (a->content == nullptr) != (b->content == nullptr))
    return at + ": content " + textOf(a->content) + " against " + textOf(b->content);
  if (a->line != b->line || xmlGetLineNo(a) != xmlGetLineNo(b))
    return at + ": line " + std::to_string(a->line) + " against " + std::to_string(b->line);
  if (a->extra != b->extra) return at + ": extra";
  if (a->type != XML_ELEMENT_NODE) return a->children || b->children ? at + ": children" : "";
  if (std::string d = nsDifference(a->ns, b->ns, at + " ns"); !d.empty()) return d;
  xmlNsPtr na = a->nsDef;
  xmlNsPtr nb = b->nsDef;
  for (; na || nb; na = na ? na->next : nullptr, nb = nb ? nb->next : nullptr)
    if (std::string d = nsDifference(na, nb, at + " nsDef"); !d.empty()) return d;
  xmlAttrPtr pa = a->properties;
  xmlAttrPtr pb = b->properties;
  for (; pa || pb; pa = pa ? pa->next : nullptr, pb = pb ? pb->next : nullptr) {
    if (!pa || !pb) return at + ": an attribute on one side only";
    const std::string attribute = at + "@" + str(pa->name);
    if (pa->type != pb->type || !xmlStrEqual(pa->name, pb->name) || pa->atype != pb->atype)
      return attribute + ": name or type";
    if (pa->parent != a || pb->parent != b || pa->doc != a->doc || pb->doc != b->doc ||
        (pa->prev == nullptr) != (pb->prev == nullptr))
      return attribute + ": links";
    if (std::string d = nsDifference(pa->ns, pb->ns, attribute + " ns"); !d.empty()) return d;
    if (std::string d = nodesDifference(pa->children, pb->children, attribute); !d.empty())
      return d;
    if ((pa->last == nullptr) != (pb->last == nullptr)) return attribute + ": last child";
  }
  if (std::string d = nodesDifference(a->children, b->children, at); !d.empty()) return d;
  if ((a->last == nullptr) != (b->last == nullptr)) return at + ": last child";
  return {};
}

std::string nodesDifference(xmlNodePtr a, xmlNodePtr b, const std::string& where) {
  xmlNodePtr pa = nullptr;
  xmlNodePtr pb = nullptr;
  for (; a || b; pa = a, pb = b, a = a ? a->next : nullptr, b = b ? b->next : nullptr) {
    if (!a || !b) return where + ": a node on one side only";
    if ((a->prev == pa) != (b->prev == pb) || (a->parent == nullptr) != (b->parent == nullptr) ||
        a->doc != a->parent->doc || b->doc != b->parent->doc)
      return where + ": node links";
    if (std::string d = nodeDifference(a, b, where); !d.empty()) return d;
  }
  return {};
}

}  // namespace

std::string plainTreeDifference(std::string_view text) {
  initLibrary();
  xmlDocPtr plain = buildPlainTree(text, kInMemoryParseOptions);
  if (!plain) return "not plain";
  XmlParseError error;
  xmlDocPtr parsed = parseText(text, nullptr, error, true);
  std::string d;
  if (!parsed) {
    d = "the parser refuses it: " + error.reason;
  } else if (!xmlStrEqual(plain->version, parsed->version) ||
             !xmlStrEqual(plain->encoding, parsed->encoding) || plain->encoding ||
             parsed->encoding || plain->URL || parsed->URL) {
    d = "document texts";
  } else if (plain->standalone != parsed->standalone || plain->properties != parsed->properties ||
             plain->parseFlags != parsed->parseFlags || plain->charset != parsed->charset ||
             plain->compression != parsed->compression || plain->intSubset || parsed->intSubset ||
             plain->oldNs || parsed->oldNs) {
    d = "document fields: standalone " + std::to_string(plain->standalone) + "/" +
        std::to_string(parsed->standalone) + ", properties " + std::to_string(plain->properties) +
        "/" + std::to_string(parsed->properties) + ", flags " + std::to_string(plain->parseFlags) +
        "/" + std::to_string(parsed->parseFlags) + ", charset " + std::to_string(plain->charset) +
        "/" + std::to_string(parsed->charset) + ", compression " +
        std::to_string(plain->compression) + "/" + std::to_string(parsed->compression);
  } else {
    d = nodesDifference(plain->children, parsed->children, "");
  }
  xmlFreeDoc(plain);
  if (parsed) xmlFreeDoc(parsed);
  return d;
}

}  // namespace plat::xmldetail
