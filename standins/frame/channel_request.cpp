#include "standins/frame/channel_request.h"

#include <charconv>

namespace FdtFrame {
namespace {

constexpr std::string_view kHartNamespace = "x-schema:FDTHARTCommunicationSchema.xml";
constexpr std::string_view kTypesNamespace = "x-schema:FDTDataTypesSchema.xml";
constexpr int kMaxDepth = 8;

constexpr std::string_view kFaultTexts[] = {
    "no fault",
    "the document is not well formed",
    "the root is not FDT of the HART communication schema",
    "no connect, data-exchange or disconnect request",
    "a required attribute or element is missing",
    "a number is out of range or not decimal",
    "the byte array is no hexadecimal byte text of at most 255 bytes",
    "elements are nested too deep",
};
static_assert(std::size(kFaultTexts) == static_cast<std::size_t>(RequestFault::TooDeep) + 1);

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsName(char c) { return isSpace(c) || c == '=' || c == '/' || c == '>' || c == '<'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "prefix:local" where prefix is the data-type prefix of the document.
bool isTypesName(std::string_view name, std::string_view prefix, std::string_view local) {
  return !prefix.empty() && name.size() == prefix.size() + 1 + local.size() &&
         name.starts_with(prefix) && name[prefix.size()] == ':' && name.ends_with(local);
}

// Appends one character reference's UTF-8 text; false for a reference that does not read.
bool appendReference(std::string_view ref, std::string& out) {
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [name, c] : kNamed)
    if (ref == name) {
      out.push_back(c);
      return true;
    }
  if (ref.size() < 2 || ref[0] != '#') return false;
  const bool hex = ref[1] == 'x';
  const std::string_view digits = ref.substr(hex ? 2 : 1);
  std::uint32_t cp = 0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 ||
      cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return false;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return true;
}

// The attribute value as text, its references resolved; false for a bad reference or a "<".
bool decodeValue(std::string_view raw, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '<') return false;
    if (c != '&') {
      out.push_back(c);
      continue;
    }
    const std::size_t semi = raw.find(';', i);
    if (semi == std::string_view::npos || !appendReference(raw.substr(i + 1, semi - i - 1), out))
      return false;
    i = semi;
  }
  return true;
}

// A decimal number 0..max, nothing else (blanks around it allowed).
bool readDecimal(std::string_view raw, unsigned max, std::uint8_t& out) {
  while (!raw.empty() && isSpace(raw.front())) raw.remove_prefix(1);
  while (!raw.empty() && isSpace(raw.back())) raw.remove_suffix(1);
  unsigned v = 0;
  const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v, 10);
  if (raw.empty() || ec != std::errc() || end != raw.data() + raw.size() || v > max) return false;
  out = static_cast<std::uint8_t>(v);
  return true;
}

bool readBytes(std::string_view raw, ChannelRequest& out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < raw.size();) {
    if (isSpace(raw[i])) {
      ++i;
      continue;
    }
    const int hi = hexDigit(raw[i]);
    const int lo = i + 1 < raw.size() ? hexDigit(raw[i + 1]) : -1;
    if (hi < 0 || lo < 0 || n == out.data.size()) return false;
    out.data[n++] = static_cast<std::uint8_t>(hi << 4 | lo);
    i += 2;
  }
  out.dataSize = static_cast<std::uint8_t>(n);
  return true;
}

struct Attribute {
  std::string_view name;
  std::string_view value;  // raw, references unresolved
};

// Reads the markup of one document, one tag at a time.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  enum class Token { StartTag, EndTag, End, Error };

  // Skips white space, declarations and comments up to the next tag. Text other than white
  // space is an error.
  Token next() {
    for (;;) {
      while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
      if (pos_ == text_.size()) return Token::End;
      if (text_[pos_] != '<') return Token::Error;
      const std::string_view rest = text_.substr(pos_);
      if (rest.starts_with("<?")) {
        if (!skipPast("?>")) return Token::Error;
      } else if (rest.starts_with("<!--")) {
        if (!skipPast("-->")) return Token::Error;
      } else if (rest.starts_with("<!")) {
        return Token::Error;  // no document types, no character data sections
      } else if (rest.starts_with("</")) {
        pos_ += 2;
        name_ = readName();
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
        if (name_.empty() || pos_ == text_.size() || text_[pos_] != '>') return Token::Error;
        ++pos_;
        return Token::EndTag;
      } else {
        return startTag();
      }
    }
  }

  std::string_view name() const { return name_; }
  bool selfClosing() const { return selfClosing_; }
  std::span<const Attribute> attributes() const { return {attributes_.data(), count_}; }
  bool tooManyAttributes() const { return overflow_; }

 private:
  bool skipPast(std::string_view end) {
    const std::size_t at = text_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    pos_ = at + end.size();
    return true;
  }

  std::string_view readName() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && !endsName(text_[pos_]) && text_[pos_] != '"' &&
           text_[pos_] != '\'')
      ++pos_;
    return text_.substr(from, pos_ - from);
  }

  Token startTag() {
    ++pos_;
    name_ = readName();
    if (name_.empty()) return Token::Error;
    count_ = 0;
    overflow_ = false;
    for (;;) {
      const std::size_t before = pos_;
      while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
      if (pos_ == text_.size()) return Token::Error;
      if (text_[pos_] == '>') {
        ++pos_;
        selfClosing_ = false;
        return Token::StartTag;
      }
      if (text_.substr(pos_).starts_with("/>")) {
        pos_ += 2;
        selfClosing_ = true;
        return Token::StartTag;
      }
      if (pos_ == before) return Token::Error;  // attributes are separated by white space
      Attribute a;
      a.name = readName();
      while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
      if (a.name.empty() || pos_ == text_.size() || text_[pos_] != '=') return Token::Error;
      ++pos_;
      while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
      if (pos_ == text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return Token::Error;
      const char quote = text_[pos_++];
      const std::size_t close = text_.find(quote, pos_);
      if (close == std::string_view::npos) return Token::Error;
      a.value = text_.substr(pos_, close - pos_);
      pos_ = close + 1;
      if (count_ < attributes_.size())
        attributes_[count_++] = a;
      else
        overflow_ = true;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string_view name_;
  bool selfClosing_ = false;
  std::array<Attribute, 8> attributes_{};
  std::size_t count_ = 0;
  bool overflow_ = false;
};

const std::string_view* find(std::span<const Attribute> attributes, std::string_view name) {
  for (const Attribute& a : attributes)
    if (a.name == name) return &a.value;
  return nullptr;
}

const std::string_view* findTyped(std::span<const Attribute> attributes, std::string_view prefix,
                                  std::string_view local) {
  for (const Attribute& a : attributes)
    if (isTypesName(a.name, prefix, local)) return &a.value;
  return nullptr;
}

class Reader {
 public:
  Reader(std::string_view text, ChannelRequest& out) : scanner_(text), out_(out) {}

  RequestFault read() {
    bool rootSeen = false;
    for (;;) {
      switch (scanner_.next()) {
        case Scanner::Token::Error: return RequestFault::NotWellFormed;
        case Scanner::Token::End:
          if (depth_ != 0 || !rootSeen) return RequestFault::NotWellFormed;
          if (fault_ != RequestFault::None) return fault_;
          return finish();
        case Scanner::Token::EndTag:
          if (depth_ == 0 || stack_[depth_ - 1] != scanner_.name())
            return RequestFault::NotWellFormed;
          --depth_;
          break;
        case Scanner::Token::StartTag:
          if (depth_ == 0 && rootSeen) return RequestFault::NotWellFormed;
          if (scanner_.tooManyAttributes()) note(RequestFault::NotWellFormed);
          if (depth_ == kMaxDepth) return RequestFault::TooDeep;
          element();
          rootSeen = true;
          if (!scanner_.selfClosing()) stack_[depth_++] = scanner_.name();
          break;
      }
    }
  }

 private:
  void note(RequestFault f) {
    if (fault_ == RequestFault::None) fault_ = f;
  }

  void element() {
    const auto attrs = scanner_.attributes();
    if (depth_ == 0) {
      const std::string_view* ns = find(attrs, "xmlns");
      if (scanner_.name() != "FDT" || !ns || *ns != kHartNamespace)
        return note(RequestFault::NotFdtDocument);
      for (const Attribute& a : attrs)
        if (a.name.starts_with("xmlns:") && a.value == kTypesNamespace) prefix_ = a.name.substr(6);
      return;
    }
    if (depth_ == 1) {
      if (haveRequest_) return;
      haveRequest_ = true;
      requestOf(scanner_.name(), attrs);
      return;
    }
    if (depth_ == 2 && known_) childOf(scanner_.name(), attrs);
  }

  void requestOf(std::string_view name, std::span<const Attribute> attrs) {
    known_ = true;
    out_.tag.clear();
    out_.communicationReference.clear();
    out_.dataSize = 0;
    if (name == "ConnectRequest") {
      out_.kind = RequestKind::Connect;
      if (const auto* tag = findTyped(attrs, prefix_, "tag"); tag && !decodeValue(*tag, out_.tag))
        note(RequestFault::NotWellFormed);
      return;
    }
    if (name == "DataExchangeRequest" || name == "DisconnectRequest") {
      out_.kind = name == "DisconnectRequest" ? RequestKind::Disconnect : RequestKind::DataExchange;
      const std::string_view* ref = find(attrs, "communicationReference");
      if (!ref) return note(RequestFault::MissingAttribute);
      if (!decodeValue(*ref, out_.communicationReference)) return note(RequestFault::NotWellFormed);
      if (out_.kind == RequestKind::Disconnect) return;
      const std::string_view* number = find(attrs, "commandNumber");
      if (!number) return note(RequestFault::MissingAttribute);
      if (!readDecimal(*number, 255, out_.commandNumber)) note(RequestFault::BadNumber);
      return;
    }
    known_ = false;
  }

  void childOf(std::string_view name, std::span<const Attribute> attrs) {
    if (out_.kind == RequestKind::Connect && name == "ShortAddress") {
      const std::string_view* address = find(attrs, "shortAddress");
      if (!address) return note(RequestFault::MissingAttribute);
      shortAddressSeen_ = true;
      if (!readDecimal(*address, 63, out_.shortAddress)) note(RequestFault::BadNumber);
      return;
    }
    if (out_.kind == RequestKind::DataExchange && isTypesName(name, prefix_, "CommunicationData")) {
      const std::string_view* bytes = find(attrs, "byteArray");
      if (!bytes) return note(RequestFault::MissingAttribute);
      if (!readBytes(*bytes, out_)) note(RequestFault::BadBytes);
    }
  }

  RequestFault finish() const {
    if (!known_) return RequestFault::UnknownRequest;
    if (out_.kind == RequestKind::Connect && !shortAddressSeen_)
      return RequestFault::MissingAttribute;
    return RequestFault::None;
  }

  Scanner scanner_;
  ChannelRequest& out_;
  std::array<std::string_view, kMaxDepth> stack_{};
  int depth_ = 0;
  std::string_view prefix_;
  bool haveRequest_ = false;
  bool known_ = false;
  bool shortAddressSeen_ = false;
  RequestFault fault_ = RequestFault::None;
};

}  // namespace

RequestFault readChannelRequest(std::string_view document, ChannelRequest& out) {
  return Reader(document, out).read();
}

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
}

void appendHexBytes(std::string& out, std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const std::uint8_t b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0F]);
  }
}

std::string_view requestFaultText(RequestFault f) {
  const auto i = static_cast<std::size_t>(f);
  return i < std::size(kFaultTexts) ? kFaultTexts[i] : "unknown fault";
}

}  // namespace FdtFrame
