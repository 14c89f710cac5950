// Path queries by the names as written.
//
// libxml2's XPath matches names by namespace, so a query is first rewritten: every name test
// becomes a comparison of name(), which gives the name with the prefix the document uses.
// "FDT/fdt:X[@a='1']" becomes "*[name()='FDT']/*[name()='fdt:X'][@*[name()='a']='1']".
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/xml/internal.h"

namespace plat::xmldetail {

namespace {

// What a byte may be in a name: 1 its start (a letter, '_' or any byte beyond ASCII), 2 only a
// later character (a digit, '-' or '.').
constexpr std::array<std::uint8_t, 256> kNameBytes = [] {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80)
      t[static_cast<std::size_t>(c)] = 1;
    else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
      t[static_cast<std::size_t>(c)] = 2;
  }
  return t;
}();

bool isNameStart(char c) { return kNameBytes[static_cast<unsigned char>(c)] == 1; }
bool isNameChar(char c) { return kNameBytes[static_cast<unsigned char>(c)] != 0; }

std::size_t nameEnd(std::string_view q, std::size_t i) {
  while (i < q.size() && isNameChar(q[i])) ++i;
  return i;
}

}  // namespace

std::string rewriteQuery(std::string_view q) {
  std::string out;
  out.reserve(q.size() * 2 + 16);
  // Whether the token before allows a name test here (XPath's rule that tells a name test
  // from an operator name and "*" from multiplication).
  bool expectOperand = true;
  std::size_t i = 0;
  while (i < q.size()) {
    char c = q[i];
    char next = i + 1 < q.size() ? q[i + 1] : '\0';
    if (isSpace(c)) {
      out += c;
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t close = q.find(c, i + 1);
      std::size_t end = close == std::string_view::npos ? q.size() : close + 1;
      out.append(q.substr(i, end - i));
      i = end;
      expectOperand = false;
      continue;
    }
    if (isDigit(c) || (c == '.' && isDigit(next))) {
      std::size_t j = i;
      while (j < q.size() && isDigit(q[j])) ++j;
      if (j < q.size() && q[j] == '.') {
        ++j;
        while (j < q.size() && isDigit(q[j])) ++j;
      }
      out.append(q.substr(i, j - i));
      i = j;
      expectOperand = false;
      continue;
    }
    if (c == '.') {
      std::size_t n = next == '.' ? 2 : 1;
      out.append(q.substr(i, n));
      i += n;
      expectOperand = false;
      continue;
    }
    if (c == ')' || c == ']') {
      out += c;
      ++i;
      expectOperand = false;
      continue;
    }
    if (c == '*') {
      out += c;
      ++i;
      // A name test "*" is an operand; a multiplication wants one.
      expectOperand = !expectOperand;
      continue;
    }
    if (c == '$') {
      std::size_t j = i + 1;
      if (j < q.size() && isNameStart(q[j])) {
        j = nameEnd(q, j);
        if (j + 1 < q.size() && q[j] == ':' && isNameStart(q[j + 1])) j = nameEnd(q, j + 1);
      }
      out.append(q.substr(i, j - i));
      i = j;
      expectOperand = false;
      continue;
    }
    if (isNameStart(c)) {
      std::size_t j = nameEnd(q, i);
      if (!expectOperand) {
        // An operator name: and, or, div, mod.
        out.append(q.substr(i, j - i));
        i = j;
        expectOperand = true;
        continue;
      }
      std::string_view prefix = q.substr(i, j - i);
      if (j + 1 < q.size() && q[j] == ':' && q[j + 1] == '*') {
        out += "*[starts-with(name(),'";
        out.append(prefix);
        out += ":')]";
        i = j + 2;
        expectOperand = false;
        continue;
      }
      if (j + 1 < q.size() && q[j] == ':' && isNameStart(q[j + 1])) j = nameEnd(q, j + 1);
      std::string_view name = q.substr(i, j - i);
      std::size_t k = j;
      while (k < q.size() && isSpace(q[k])) ++k;
      bool function = k < q.size() && q[k] == '(';
      bool axis = k + 1 < q.size() && q[k] == ':' && q[k + 1] == ':';
      if (function || axis) {
        out.append(name);
      } else {
        out += "*[name()='";
        out.append(name);
        out += "']";
      }
      i = j;
      expectOperand = false;
      continue;
    }
    // Operators and punctuation after which an operand follows: / // | + - = != < <= > >=
    // @ :: ( [ , and anything unknown (left for the XPath parser to refuse).
    std::size_t n = 1;
    if ((c == '/' && next == '/') || (c == ':' && next == ':') || (c == '!' && next == '=') ||
        ((c == '<' || c == '>') && next == '='))
      n = 2;
    out.append(q.substr(i, n));
    i += n;
    expectOperand = true;
  }
  return out;
}

namespace {

// One evaluation context and the compiled queries of this thread, kept between queries: both
// cost more to make than a typical query costs to run.
class QueryCache {
 public:
  ~QueryCache() {
    clearCompiled();
    if (ctx_) xmlXPathFreeContext(ctx_);
  }

  xmlXPathContextPtr context(xmlDocPtr doc) {
    if (!ctx_) ctx_ = xmlXPathNewContext(doc);
    if (!ctx_) throw std::bad_alloc();
    ctx_->doc = doc;
    return ctx_;
  }

  // The compiled form of a rewritten query; null when it does not parse.
  xmlXPathCompExprPtr compiled(const std::string& rewritten) {
    auto it = compiled_.find(rewritten);
    if (it != compiled_.end()) return it->second;
    xmlXPathCompExprPtr c = xmlXPathCompile(reinterpret_cast<const xmlChar*>(rewritten.c_str()));
    if (!c) return nullptr;
    if (compiled_.size() >= kMaxCompiled) clearCompiled();
    compiled_.emplace(rewritten, c);
    return c;
  }

 private:
  static constexpr std::size_t kMaxCompiled = 128;

  void clearCompiled() {
    for (auto& [text, c] : compiled_) xmlXPathFreeCompExpr(c);
    compiled_.clear();
  }

  xmlXPathContextPtr ctx_ = nullptr;
  std::unordered_map<std::string, xmlXPathCompExprPtr> compiled_;
};

thread_local QueryCache queryCache;

}  // namespace

namespace {

// The steps of a query made of child steps by name only ("FDT/fdt:X/Y"), each a name or
// prefix:name as the rewriting above turns into a name test; empty for any other query.
std::vector<std::string_view> childNameSteps(std::string_view q) {
  std::vector<std::string_view> steps;
  std::size_t i = 0;
  for (;;) {
    if (i >= q.size() || !isNameStart(q[i])) return {};
    std::size_t j = nameEnd(q, i);
    if (j + 1 < q.size() && q[j] == ':' && isNameStart(q[j + 1])) j = nameEnd(q, j + 1);
    steps.push_back(q.substr(i, j - i));
    if (j == q.size()) return steps;
    if (q[j] != '/') return {};
    i = j + 1;
  }
}

// Whether name() of the element, as XPath gives it, is the step.
bool nameIs(const xmlNode* e, std::string_view step) {
  const std::string_view name = str(e->name);
  if (!name.empty() && name.front() == ' ') return step.empty();
  if (!e->ns || !e->ns->prefix) return name == step;
  const std::string_view prefix = str(e->ns->prefix);
  return step.size() == prefix.size() + 1 + name.size() && step.starts_with(prefix) &&
         step[prefix.size()] == ':' && step.substr(prefix.size() + 1) == name;
}

// Appends the elements the steps reach from the parent's children, in document order.
bool collectChildSteps(const std::shared_ptr<Tree>& tree, xmlNodePtr parent,
                       std::span<const std::string_view> steps, bool firstOnly,
                       std::vector<XmlNode>& out) {
  for (xmlNodePtr c = parent->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE || !nameIs(c, steps.front())) continue;
    if (steps.size() == 1) {
      out.push_back(Tree::handle(tree, c));
      if (firstOnly) return true;
    } else if (collectChildSteps(tree, c, steps.subspan(1), firstOnly, out)) {
      return true;
    }
  }
  return false;
}

// The same for a path of at most kShortPath steps, into room on the stack; false for a path
// of more steps or for any other query.
constexpr std::size_t kShortPath = 16;
bool shortChildNameSteps(std::string_view q, std::array<std::string_view, kShortPath>& steps,
                         std::size_t& count) {
  count = 0;
  std::size_t i = 0;
  for (;;) {
    if (i >= q.size() || !isNameStart(q[i]) || count == kShortPath) return false;
    std::size_t j = nameEnd(q, i);
    if (j + 1 < q.size() && q[j] == ':' && isNameStart(q[j + 1])) j = nameEnd(q, j + 1);
    steps[count++] = q.substr(i, j - i);
    if (j == q.size()) return true;
    if (q[j] != '/') return false;
    i = j + 1;
  }
}

// The first element the steps reach from the parent's children, in document order.
xmlNodePtr firstChildStep(xmlNodePtr parent, std::span<const std::string_view> steps) {
  for (xmlNodePtr c = parent->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE || !nameIs(c, steps.front())) continue;
    if (steps.size() == 1) return c;
    if (xmlNodePtr found = firstChildStep(c, steps.subspan(1))) return found;
  }
  return nullptr;
}

}  // namespace

XmlNode runQueryFirst(const std::shared_ptr<Tree>& tree, xmlNodePtr context,
                      std::string_view query) {
  if (query.find('\0') == std::string_view::npos &&
      (context->type == XML_ELEMENT_NODE || context->type == XML_DOCUMENT_NODE)) {
    std::array<std::string_view, kShortPath> steps;
    std::size_t count = 0;
    if (shortChildNameSteps(query, steps, count)) {
      initLibrary();
      xmlNodePtr found = firstChildStep(context, std::span(steps.data(), count));
      return found ? Tree::handle(tree, found) : XmlNode();
    }
  }
  std::vector<XmlNode> found = runQuery(tree, context, query, true);
  return found.empty() ? XmlNode() : found.front();
}

std::vector<XmlNode> runQuery(const std::shared_ptr<Tree>& tree, xmlNodePtr context,
                              std::string_view query, bool firstOnly) {
  initLibrary();
  if (query.find('\0') != std::string_view::npos)
    raiseError(XML_E_QUERY, "selectNodes", "The query contains a NUL character.");
  // Child steps by name from an element or the document, the paths the library's documents
  // are read by, are walked directly: the same nodes in the same order as the query selects.
  if (context->type == XML_ELEMENT_NODE || context->type == XML_DOCUMENT_NODE) {
    const std::vector<std::string_view> steps = childNameSteps(query);
    if (!steps.empty()) {
      std::vector<XmlNode> out;
      collectChildSteps(tree, context, steps, firstOnly, out);
      return out;
    }
  }
  ErrorCapture capture;
  xmlXPathCompExprPtr compiled = queryCache.compiled(rewriteQuery(query));
  xmlXPathObjectPtr r = nullptr;
  if (compiled) {
    xmlXPathContextPtr ctx = queryCache.context(tree->doc);
    ctx->node = context;
    r = xmlXPathCompiledEval(compiled, ctx);
    ctx->node = nullptr;
    ctx->doc = nullptr;
  }
  if (!r || r->type != XPATH_NODESET) {
    bool parsed = r != nullptr;
    xmlXPathFreeObject(r);
    std::string why = parsed ? "does not select nodes"
                             : "does not parse" + (capture.any() ? ": " + capture.message() : "");
    raiseError(XML_E_QUERY, "selectNodes", "The query \"" + std::string(query) + "\" " + why + ".");
  }
  std::vector<XmlNode> out;
  if (xmlNodeSetPtr set = r->nodesetval) {
    out.reserve(static_cast<std::size_t>(set->nodeNr));
    for (int k = 0; k < set->nodeNr; ++k) {
      xmlNodePtr n = set->nodeTab[k];
      // Namespace nodes of XPath are copies that live only as long as the result.
      if (n->type == XML_NAMESPACE_DECL) continue;
      out.push_back(Tree::handle(tree, n));
    }
  }
  xmlXPathFreeObject(r);
  return out;
}

}  // namespace plat::xmldetail
