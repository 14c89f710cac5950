// XML documents: a DOM with the member names the ported code was written against.
//
//   plat::XmlDocument doc;
//   if (!doc.loadXML(text)) report(doc.parseError().reason, doc.parseError().line);
//   plat::XmlNode rc = doc.selectSingleNode("FDT/DataExchangeResponse/Status/CommandResponse");
//   std::optional<std::string> v = rc.getAttribute("value");
//
// Nodes are small handles: copying one is cheap, and a handle keeps the tree it belongs to
// alive, also after its document was loaded again or destroyed. A null handle (a query that
// found nothing) tests false; calling a member on it raises run-time error 91.
//
// Path queries (selectNodes, selectSingleNode) match element and attribute names as written
// in the document, prefix included, whatever namespaces the document declares: "fdt:Variant"
// finds <fdt:Variant> without any prefix registration, and "FDT/DtmDevice" finds the elements
// of a document whose default namespace is an x-schema.
//
// A document whose namespaces name XDR schemas ("x-schema:Name.xml") finds them in the
// thread's schema cache (XmlSchemaCache). One the cache lacks fails the load with the code
// INET_E_OBJECT_NOT_FOUND and the schema's file name as url; the caller adds the schema and
// loads again. With its schemas found, the document is checked against them and its typed
// attributes and elements give typed values.
//
// Text is UTF-8 throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

class Variant;

// Result codes of a failed load beside the ones of the platform (INET_E_OBJECT_NOT_FOUND for a
// missing file or schema, STG_E_READFAULT for an unreadable file).
inline constexpr HRESULT XML_E_NOT_WELL_FORMED = hr(0xC00CE501);  // a syntax error
inline constexpr HRESULT XML_E_NAMESPACE = hr(0xC00CE502);  // an undeclared prefix and the like
inline constexpr HRESULT XML_E_INVALID = hr(0xC00CE503);    // not valid for its schema
inline constexpr HRESULT XML_E_SCHEMA_NAME =
    hr(0xC00CE504);  // an x-schema that is no plain file name
inline constexpr HRESULT XML_E_BAD_SCHEMA = hr(0xC00CE505);  // a schema file that cannot be read
inline constexpr HRESULT XML_E_QUERY = hr(0xC00CE506);       // a path query that does not parse

enum class XmlNodeType : int {
  Invalid = 0,
  Element = 1,
  Attribute = 2,
  Text = 3,
  CData = 4,
  EntityReference = 5,
  Entity = 6,
  ProcessingInstruction = 7,
  Comment = 8,
  Document = 9,
  DocumentType = 10,
  DocumentFragment = 11,
  Notation = 12,
};

// Why the last load failed; errorCode 0 after a successful load.
struct XmlParseError {
  HRESULT errorCode = 0;
  std::string reason;
  std::string url;      // the file of load(), the schema's file name for a missing schema
  long line = 0;        // from 1; 0 when the failure has no place in the text
  long linepos = 0;     // character position in the line, from 1
  std::string srcText;  // the text of that line
};

namespace xmldetail {
struct Tree;
}

class XmlNodeList;
class XmlNamedNodeMap;

class PLAT_API XmlNode {
 public:
  XmlNode() = default;

  explicit operator bool() const { return node_ != nullptr; }
  // Whether two handles stand for the same node.
  friend bool operator==(const XmlNode& a, const XmlNode& b) {
    return a.node_ == b.node_ && a.owner_ == b.owner_;
  }

  XmlNodeType nodeType() const;
  // The name as written: "fdt:Variant", "fdt:tag", "xmlns:fdt"; "#text", "#comment",
  // "#cdata-section", "#document" for the nodes without a name.
  std::string nodeName() const;
  std::string baseName() const;  // without the prefix
  std::string prefix() const;
  std::string namespaceURI() const;

  // The text of the node and everything below it, without leading and trailing white space.
  std::string text() const;
  // Replaces the content by one text node (elements), or the value (other nodes).
  void setText(std::string_view text);
  // The value of an attribute, text, comment or instruction; empty for elements and documents.
  std::string nodeValue() const;
  void setNodeValue(std::string_view value);

  XmlNode parentNode() const;  // null for attributes and documents
  XmlNode firstChild() const;
  XmlNode lastChild() const;
  XmlNode nextSibling() const;
  XmlNode previousSibling() const;
  bool hasChildNodes() const;
  XmlNodeList childNodes() const;

  // The attributes of an element in document order (namespace declarations first, as
  // "xmlns" and "xmlns:prefix"); an empty map for other nodes.
  XmlNamedNodeMap attributes() const;
  // The value of the attribute of that name as written, or nothing when there is none.
  std::optional<std::string> getAttribute(std::string_view name) const;
  XmlNode getAttributeNode(std::string_view name) const;
  void setAttribute(std::string_view name, std::string_view value);
  void removeAttribute(std::string_view name);

  // Moves the child (a node of the same document) to the end of this node's children.
  XmlNode appendChild(const XmlNode& child);
  XmlNode removeChild(const XmlNode& child);

  // Path queries relative to this node (absolute paths start at its document).
  XmlNodeList selectNodes(std::string_view query) const;
  XmlNode selectSingleNode(std::string_view query) const;
  // The elements below this node with that name as written ("*": all), in document order.
  XmlNodeList getElementsByTagName(std::string_view name) const;

  // The data type the document's schema gives the node ("bin.hex", "i4" ...), if any.
  std::optional<std::string> dataType() const;
  // The value as its data type gives it (bin.hex: an array of bytes; boolean; i1..ui4, int:
  // integers; r4, r8, number: reals; date: a date; string, uuid and untyped nodes: the text).
  // Raises DISP_E_TYPEMISMATCH when the text does not read as the type.
  Variant nodeTypedValue() const;
  // Writes the value in the text form of the node's data type (a Boolean as 1 or 0 for
  // "boolean", bytes as hexadecimal digits for "bin.hex"), or as plain text when untyped.
  void setNodeTypedValue(const Variant& value);

  // The node written as XML text (a document: every top-level node, each ending with CR LF).
  std::string xml() const;

 private:
  friend struct xmldetail::Tree;
  friend class XmlDocument;
  XmlNode(std::shared_ptr<xmldetail::Tree> tree, void* node, void* owner = nullptr)
      : tree_(std::move(tree)), node_(node), owner_(owner) {}

  std::shared_ptr<xmldetail::Tree> tree_;
  void* node_ = nullptr;
  void* owner_ = nullptr;  // the element of a namespace declaration shown as attribute
};

// A list of nodes in document order; the result of a query, a snapshot.
class PLAT_API XmlNodeList {
 public:
  XmlNodeList() = default;
  explicit XmlNodeList(std::vector<XmlNode> nodes) : nodes_(std::move(nodes)) {}

  long length() const { return static_cast<long>(nodes_.size()); }
  // The node at index (from 0), a null handle out of range.
  XmlNode item(long index) const;
  // The next node of a walk through the list; a null handle at its end.
  XmlNode nextNode();
  void reset() { next_ = 0; }

  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  std::vector<XmlNode> nodes_;
  std::size_t next_ = 0;
};

// The attributes of one element, in document order.
class PLAT_API XmlNamedNodeMap {
 public:
  XmlNamedNodeMap() = default;
  explicit XmlNamedNodeMap(XmlNode element) : element_(std::move(element)) {}

  long length() const;
  XmlNode item(long index) const;
  XmlNode getNamedItem(std::string_view name) const;

 private:
  XmlNode element_;
};

class PLAT_API XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the content by the text; false with parseError set when it fails, the document
  // then being empty.
  bool loadXML(std::string_view text);
  // The same from a file (read whole, synchronously).
  bool load(const std::string& path);
  const XmlParseError& parseError() const { return error_; }

  // Keeps white-space-only text nodes on later loads (by default they are dropped).
  void setPreserveWhiteSpace(bool keep) { preserveWhiteSpace_ = keep; }
  bool preserveWhiteSpace() const { return preserveWhiteSpace_; }

  // The document as a node, for the members that every node has.
  XmlNode node() const;
  XmlNode documentElement() const;
  // Makes the element the document element, replacing the one there was.
  void setDocumentElement(const XmlNode& element);

  XmlNodeList selectNodes(std::string_view query) const { return node().selectNodes(query); }
  XmlNode selectSingleNode(std::string_view query) const { return node().selectSingleNode(query); }
  XmlNodeList getElementsByTagName(std::string_view name) const {
    return node().getElementsByTagName(name);
  }

  // New nodes of this document, not yet in its tree. An element's name is taken as written
  // (a prefix is part of it).
  XmlNode createElement(std::string_view name);
  XmlNode createTextNode(std::string_view text);
  XmlNode createComment(std::string_view text);
  XmlNode appendChild(const XmlNode& child) { return node().appendChild(child); }

  std::string xml() const { return node().xml(); }
  // Writes xml() to the file; raises on failure.
  // Replaced in one step: a read-only file is refused, permissions and symbolic links kept.
  void save(const std::string& path) const;

 private:
  void fail(XmlParseError error);
  // The document's tree; an empty one is made where it is first asked for (most documents
  // are loaded at once, which replaces it).
  const std::shared_ptr<xmldetail::Tree>& tree() const;

  mutable std::shared_ptr<xmldetail::Tree> tree_;  // none until loaded or first asked for
  XmlParseError error_;
  bool preserveWhiteSpace_ = false;
};

// The XDR schemas of the "x-schema:" namespaces, one cache per thread, shared by every
// document of the thread. Keys are "x-schema:" followed by a plain file name.
class PLAT_API XmlSchemaCache {
 public:
  // Reads the schema from the file and keeps it under the namespace. Raises E_INVALIDARG for
  // a namespace that is not "x-schema:" and a plain file name, XML_E_BAD_SCHEMA (or the load's
  // code) for a file that does not read as an XDR schema.
  static void add(std::string_view namespaceUri, const std::string& path);
  // The same for the schema file of that name in the folder.
  static void addFromFolder(const std::string& folder, std::string_view fileName);
  // The same from the schema's text.
  static void addText(std::string_view namespaceUri, std::string_view xdrText);
  static bool contains(std::string_view namespaceUri);
  static void remove(std::string_view namespaceUri);
  static long length();
  static void clear();
};

// Whether a name is a plain file name: no folder part, not "." or "..".
PLAT_API bool isPlainFileName(std::string_view name);

// Validation of an XML file against an XSD file.
struct XsdValidation {
  enum class Outcome { Valid, SchemaUnreadable, DocumentUnreadable, Invalid };
  Outcome outcome = Outcome::Valid;
  std::string reason;  // the first problem found; empty when valid
  long line = 0;       // its line in the file it concerns, 0 when unknown

  bool valid() const { return outcome == Outcome::Valid; }
};
PLAT_API XsdValidation validateWithXsd(const std::string& xmlFile, const std::string& xsdFile);
// The same for a document and a schema in memory; documentName is what the reasons name.
PLAT_API XsdValidation validateTextWithXsd(std::string_view xmlText, std::string_view xsdText,
                                           const std::string& documentName);

}  // namespace plat
