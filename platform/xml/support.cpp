// libxml2 plumbing: one-time set-up, captured error messages, the safe parse.
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/text.h"
#include "platform/fileio/fileio.h"
#include "platform/xml/internal.h"

namespace plat::xmldetail {

namespace {

xmlExternalEntityLoader defaultLoader = nullptr;

// Set while a document is parsed: its external entities and DTDs are never fetched.
thread_local int refuseExternals = 0;

bool hasNetworkScheme(const char* url) {
  if (!url) return false;
  const char* colon = std::strstr(url, "://");
  if (!colon) return false;
  return !(colon - url == 4 && xmlStrncasecmp(reinterpret_cast<const xmlChar*>(url),
                                              reinterpret_cast<const xmlChar*>("file"), 4) == 0);
}

xmlParserInputPtr guardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
  if (refuseExternals > 0 || hasNetworkScheme(url)) return nullptr;
  return defaultLoader(url, id, ctxt);
}

void captureError(void* data, xmlErrorPtr e) {
  if (data) static_cast<ErrorCapture*>(data)->record(e);
}

void ignoreGeneric(void*, const char*, ...) {}

struct RefuseExternals {
  RefuseExternals() { ++refuseExternals; }
  ~RefuseExternals() { --refuseExternals; }
};

std::string trimmedMessage(const char* m) {
  std::string s = m ? m : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// The parser context of this thread for texts in memory, reset and used again by the next
// such parse: making one costs about as much as parsing a short document. A context keeps
// some settings of the options it last parsed with, so only parses with the same options
// share it (a file, parsed with its declared encoding, gets a new one). A parse that starts
// while the kept one is in use gets one of its own, and a context whose name dictionary has
// grown large (shared with the documents it parsed, which keep it alive) is replaced. The
// documents of a thread thus share its dictionary, as they share its schema cache: a document
// stays with the thread that parsed it.
class ParserLease {
 public:
  explicit ParserLease(bool inMemory) {
    if (!kept_.busy && kept_.ctxt && xmlDictSize(kept_.ctxt->dict) > kMaxDictionaryNames) {
      xmlFreeParserCtxt(kept_.ctxt);
      kept_.ctxt = nullptr;
    }
    if (inMemory && !kept_.busy) {
      if (!kept_.ctxt) kept_.ctxt = xmlNewParserCtxt();
      if (!kept_.ctxt) throw std::bad_alloc();
      kept_.busy = true;
      ctxt_ = kept_.ctxt;
      own_ = false;
    } else {
      ctxt_ = xmlNewParserCtxt();
      if (!ctxt_) throw std::bad_alloc();
    }
  }
  ~ParserLease() {
    if (own_) {
      xmlFreeParserCtxt(ctxt_);
      return;
    }
    // The kept context lets go of what the parse left in it (the input and its buffer, the
    // declaration's version and encoding, the last error's texts): between parses it holds only
    // its dictionary and its own room, whatever the last document was.
    xmlCtxtReset(ctxt_);
    kept_.busy = false;
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;
  xmlParserCtxtPtr get() const { return ctxt_; }

 private:
  static constexpr int kMaxDictionaryNames = 4096;
  struct Kept {
    ~Kept() {
      if (ctxt) xmlFreeParserCtxt(ctxt);
    }
    xmlParserCtxtPtr ctxt = nullptr;
    bool busy = false;
  };
  static thread_local Kept kept_;
  xmlParserCtxtPtr ctxt_ = nullptr;
  bool own_ = true;
};
thread_local ParserLease::Kept ParserLease::kept_;

// What xmlCtxtReadMemory does for UTF-8 read in place, with an input that asks for no more
// text once it has it all. The copy libxml2 keeps of such a text is the whole of it; a reader
// that can only answer "no more" costs a call into the input buffer on every look ahead within
// the last 250 bytes (nearly a whole short document), which an input without a reader skips.
// Only a text that no decoder reads can go without the reader (a decoder converts the rest of
// the text as the parser asks for more), and only below the parser's look-ahead limit, whose
// check the reader takes part in.
xmlDocPtr readWholeText(xmlParserCtxtPtr ctxt, std::string_view text, const char* url,
                        int options) {
  const int size = static_cast<int>(text.size());
  if (text.size() >= static_cast<std::size_t>(XML_MAX_LOOKUP_LIMIT))
    return xmlCtxtReadMemory(ctxt, text.data(), size, url, nullptr, options);
  xmlInitParser();
  xmlCtxtReset(ctxt);
  xmlParserInputBufferPtr input =
      xmlParserInputBufferCreateMem(text.data(), size, XML_CHAR_ENCODING_NONE);
  if (!input) return nullptr;
  input->readcallback = nullptr;
  xmlParserInputPtr stream = xmlNewIOInputStream(ctxt, input, XML_CHAR_ENCODING_NONE);
  if (!stream) {
    xmlFreeParserInputBuffer(input);
    return nullptr;
  }
  inputPush(ctxt, stream);
  xmlCtxtUseOptions(ctxt, options);
  if (url && ctxt->input && !ctxt->input->filename)
    ctxt->input->filename =
        reinterpret_cast<char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
  xmlParseDocument(ctxt);
  xmlDocPtr doc = nullptr;
  if (ctxt->wellFormed || ctxt->recovery)
    doc = ctxt->myDoc;
  else if (ctxt->myDoc)
    xmlFreeDoc(ctxt->myDoc);
  ctxt->myDoc = nullptr;
  return doc;
}

}  // namespace

void initLibrary() {
  // Set up by the first caller; a later call only checks the guard of the static (no once flag,
  // which costs every call its thread-local bookkeeping).
  static const bool setUp = [] {
    xmlInitParser();
    defaultLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(guardedLoader);
    return true;
  }();
  (void)setUp;
}

ErrorCapture::ErrorCapture()
    : previousContext_(xmlStructuredErrorContext),
      previousHandler_(reinterpret_cast<void*>(xmlStructuredError)) {
  xmlSetStructuredErrorFunc(this, captureError);
  // Messages without a structured path would otherwise go to the standard error stream.
  xmlSetGenericErrorFunc(nullptr, ignoreGeneric);
}

ErrorCapture::~ErrorCapture() {
  xmlSetStructuredErrorFunc(previousContext_,
                            reinterpret_cast<xmlStructuredErrorFunc>(previousHandler_));
  xmlSetGenericErrorFunc(nullptr, nullptr);
  xmlResetLastError();
}

void ErrorCapture::record(const xmlError* e) {
  if (!e || seen_ || e->level < XML_ERR_ERROR) return;
  seen_ = true;
  domain_ = e->domain;
  code_ = e->code;
  message_ = trimmedMessage(e->message);
  line_ = e->line;
  column_ = e->int2;
}

std::string lineOfText(std::string_view text, long line) {
  if (line < 1) return {};
  std::size_t start = 0;
  for (long n = 1; n < line; ++n) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) return {};
    start = nl + 1;
  }
  std::size_t end = text.find('\n', start);
  std::string_view l = text.substr(start, end == std::string_view::npos ? end : end - start);
  if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  return std::string(l);
}

xmlDocPtr parseText(std::string_view text, const char* url, XmlParseError& error,
                    bool withoutPlainTree) {
  initLibrary();
  error = {};
  if (text.size() > static_cast<std::size_t>(INT_MAX)) {
    error.errorCode = XML_E_NOT_WELL_FORMED;
    error.reason = "The document is too large.";
    return nullptr;
  }
  const bool inMemory = !url || !*url;
  int options = kParseOptions;
  // A plain text in memory gets the tree the parser would make of it without the parser.
  if (inMemory && !withoutPlainTree)
    if (xmlDocPtr plain = buildPlainTree(text, kInMemoryParseOptions)) return plain;
  ErrorCapture capture;
  RefuseExternals refuse;
  ParserLease lease(inMemory);
  xmlParserCtxtPtr ctxt = lease.get();
  // Text handed over in memory is already Unicode: a declared encoding does not apply to it.
  // Well-formed UTF-8 whose first four bytes hold no NUL is handed to libxml2 as it is: such
  // bytes name no other encoding, so libxml2 takes the text as UTF-8 (the option drops what the
  // declaration names) and reads it in place. Any other text goes through libxml2's UTF-8
  // decoder, which copies it in small pieces; for well-formed UTF-8 both read the same
  // characters.
  const char* encoding = nullptr;
  if (inMemory) {
    options = kInMemoryParseOptions;
    const bool readInPlace =
        plat::isValidUtf8(text) && text.substr(0, 4).find('\0') == std::string_view::npos;
    if (!readInPlace) encoding = "UTF-8";
  }
  xmlDocPtr doc = inMemory && !encoding
                      ? readWholeText(ctxt, text, url, options)
                      : xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), url,
                                          encoding, options);
  bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
  if (ok) return doc;
  if (doc) xmlFreeDoc(doc);

  error.errorCode =
      capture.domain() == XML_FROM_NAMESPACE ? XML_E_NAMESPACE : XML_E_NOT_WELL_FORMED;
  error.reason = capture.any() ? capture.message() : "The document is not well-formed.";
  error.url = url ? url : "";
  error.line = capture.line();
  error.linepos = capture.column();
  error.srcText = lineOfText(text, error.line);
  return nullptr;
}

bool readFile(const std::string& path, std::string& out, XmlParseError& error) {
  error = {};
  std::error_code ec;
  const int err = readRegularFile(path, out);
  if (err == 0) return true;
  // What cannot be opened (or is a folder) is not found; a FIFO or device is refused at once.
  const bool notFound = err == ENOENT || err == ENOTDIR || err == EACCES || err == ELOOP ||
                        err == ENAMETOOLONG || std::filesystem::is_directory(path, ec);
  error.errorCode = notFound ? INET_E_OBJECT_NOT_FOUND : STG_E_READFAULT;
  error.reason = "The file \"" + path + (notFound ? "\" cannot be found." : "\" cannot be read.");
  error.url = path;
  return false;
}

std::string qualifiedName(const xmlNode* n) {
  std::string s;
  if (n->ns && n->ns->prefix) {
    s = reinterpret_cast<const char*>(n->ns->prefix);
    s += ':';
  }
  if (n->name) s += reinterpret_cast<const char*>(n->name);
  return s;
}

std::string qualifiedName(const xmlAttr* a) {
  return qualifiedName(reinterpret_cast<const xmlNode*>(a));
}

}  // namespace plat::xmldetail
