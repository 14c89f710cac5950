// Inside the document layer: the tree behind the handles, the libxml2 plumbing, the XDR
// schemas and the typed values. Not for use outside platform/xml.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/xml/detail.h"
#include "platform/xml/xml.h"

namespace plat::xmldetail {

// A libxml2 text as C text; an absent one is empty.
inline const char* str(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sets libxml2 up once per process (safe parsing, no network, no external entities).
void initLibrary();

// Collects the messages libxml2 raises on this thread while it lives, instead of having them
// printed; keeps the first error. When it ends, libxml2's own record of the thread's last error
// is emptied too (nothing reads it: the capture has the error), so that no error's texts stay
// behind until the next one.
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  bool any() const { return seen_; }
  int domain() const { return domain_; }
  int code() const { return code_; }
  const std::string& message() const { return message_; }
  long line() const { return line_; }
  long column() const { return column_; }

  void record(const xmlError* e);

 private:
  bool seen_ = false;
  int domain_ = 0;
  int code_ = 0;
  std::string message_;
  long line_ = 0;
  long column_ = 0;
  void* previousContext_;
  void* previousHandler_;
};

// The parser's options for every document (no network, no external entities, line numbers past
// 65535, no warnings); a text in memory is Unicode already, so the encoding it declares is
// ignored. The plain tree takes the same, so that it is the tree the parser makes.
inline constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_BIG_LINES | XML_PARSE_NOWARNING;
inline constexpr int kInMemoryParseOptions = kParseOptions | XML_PARSE_IGNORE_ENC;

// Parses a document the safe way (no network, no external entities, no DTD loading).
// Null with the error filled when the text is not well-formed or breaks the namespace rules.
// A plain text in memory (buildPlainTree) is not parsed unless withoutPlainTree.
xmlDocPtr parseText(std::string_view text, const char* url, XmlParseError& error,
                    bool withoutPlainTree = false);

// The tree the parser makes of a text in memory with the options, built without the parser
// where the text is of a plain form: an optional `<?xml version="1.0"?>`, then elements only,
// without white space, text, comments or references between them, names of ASCII letters,
// digits, `_`, `.` and `-`, attribute values of printable ASCII without markup, namespaces
// declared as absolute URIs. Null for any other text (and for one the parser would refuse),
// which is then parsed (so is one nested beyond 64 levels or with more than 16 attributes to
// an element). The tree has no dictionary; everything else is as parsed.
xmlDocPtr buildPlainTree(std::string_view text, int options);

// Reads a whole file; false with the error filled when it cannot be read.
bool readFile(const std::string& path, std::string& out, XmlParseError& error);

// The text of line n (from 1) of the text, without its line end.
std::string lineOfText(std::string_view text, long line);

// "prefix:name" or "name" as written.
std::string qualifiedName(const xmlNode* n);
std::string qualifiedName(const xmlAttr* a);

// --- XDR schemas ---------------------------------------------------------------------------

// Names looked up by their text without a copy of the text asked for.
struct XdrNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};
template <class T>
using XdrNameMap = std::unordered_map<std::string, T, XdrNameHash, std::equal_to<>>;

struct XdrAttributeType {
  std::string name;
  std::string dataType;             // empty: untyped
  std::vector<std::string> values;  // of an enumeration
  bool required = false;
};

// An attribute an element declares: the attribute type it names (in the namespace given, or
// a local or global one of the element's schema when the namespace is empty).
struct XdrAttributeUse {
  std::string namespaceUri;
  std::string name;
  std::optional<bool> required;  // unset: as the attribute type says
};

struct XdrElementType {
  std::string name;
  std::string dataType;
  std::vector<std::string> values;
  bool closed = false;
  XdrNameMap<XdrAttributeType> localAttributes;
  std::vector<XdrAttributeUse> attributes;
};

struct XdrSchema {
  std::string namespaceUri;
  XdrNameMap<XdrAttributeType> attributes;
  XdrNameMap<XdrElementType> elements;

  const XdrElementType* element(std::string_view name) const;
  const XdrAttributeType* attribute(std::string_view name) const;
};

// Reads an XDR schema from its text; raises XML_E_BAD_SCHEMA when it is none.
std::shared_ptr<const XdrSchema> readXdrSchema(std::string_view text, std::string namespaceUri);

// The schema of the namespace in this thread's cache, or null.
std::shared_ptr<const XdrSchema> cachedSchema(std::string_view namespaceUri);
// cachedSchema("x-schema:" + fileName), without a text of its own for the key.
std::shared_ptr<const XdrSchema> cachedSchemaOfFile(std::string_view fileName);
// The schema found for an x-schema namespace, written so, by one of this thread's last documents
// while the cache has not changed since; null otherwise.
std::shared_ptr<const XdrSchema> recentSchemaOfNamespace(std::string_view href);
void rememberSchemaOfNamespace(std::string_view href, std::shared_ptr<const XdrSchema> schema);

// --- the tree ------------------------------------------------------------------------------

struct Tree {
  explicit Tree(xmlDocPtr d);
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  xmlDocPtr doc;
  bool hasDeclaration = false;
  // The schemas of the document's x-schema namespaces, as found when it was loaded, each by its
  // namespace as the document writes it (a document names one or two: compared as texts). The
  // namespace is kept as a text of its own only where the schema's own name is written otherwise.
  struct NamespaceSchema {
    std::shared_ptr<const XdrSchema> schema;
    std::string written;
    std::string_view uri() const {
      return written.empty() ? std::string_view(schema->namespaceUri) : std::string_view(written);
    }
  };
  std::vector<NamespaceSchema> schemas;
  // The schema of the namespace as written, or null.
  const XdrSchema* schemaOfUri(std::string_view uri) const;
  // Nodes made by the document's create members; those still outside the tree are freed
  // with it.
  std::vector<xmlNodePtr> created;

  const XdrSchema* schemaFor(const xmlNs* ns) const;
  // The declared type of an attribute or element, or null.
  const XdrAttributeType* attributeType(const xmlAttr* a) const;
  // The same, given the declared type of the attribute's element (elementType(a->parent)).
  const XdrAttributeType* attributeType(const xmlAttr* a, const XdrElementType* ofElement) const;
  const XdrElementType* elementType(const xmlNode* e) const;

  static XmlNode handle(const std::shared_ptr<Tree>& t, void* node, void* owner = nullptr) {
    return XmlNode(t, node, owner);
  }
  static const std::shared_ptr<Tree>& of(const XmlNode& n) { return n.tree_; }
  static void* nodeOf(const XmlNode& n) { return n.node_; }
  static void* ownerOf(const XmlNode& n) { return n.owner_; }
};

// Checks the document against the schemas of its tree; the first fault goes to the error.
bool validateXdr(const Tree& tree, XmlParseError& error);

// --- queries -------------------------------------------------------------------------------

// The nodes the query selects from the node, in document order; with firstOnly, at most the
// first of them.
std::vector<XmlNode> runQuery(const std::shared_ptr<Tree>& tree, xmlNodePtr context,
                              std::string_view query, bool firstOnly = false);
// The first of them, or a null node; a path of child steps by name is walked without a list.
XmlNode runQueryFirst(const std::shared_ptr<Tree>& tree, xmlNodePtr context,
                      std::string_view query);

}  // namespace plat::xmldetail
