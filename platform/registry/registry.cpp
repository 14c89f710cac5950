#include "platform/registry/registry.h"

#include "platform/automation/codepage.h"
#include "platform/fileio/fileio.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat {

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

struct HiveAlias {
  std::string_view shortName;
  std::string_view name;
};
constexpr HiveAlias kHives[] = {
    {"HKLM", "HKEY_LOCAL_MACHINE"}, {"HKCR", "HKEY_CLASSES_ROOT"},   {"HKCU", "HKEY_CURRENT_USER"},
    {"HKU", "HKEY_USERS"},          {"HKCC", "HKEY_CURRENT_CONFIG"},
};

// Splits "A\B\C" into its names; the first is the hive, in its long form. Empty on a path
// that does not name a hive or holds an empty key name.
// The full name of the hive a path's first name names (short or full, in any case), or none.
std::string_view hiveName(std::string_view first) {
  for (const auto& h : kHives)
    if (equalsNoCaseAscii(first, h.shortName) || equalsNoCaseAscii(first, h.name)) return h.name;
  return {};
}

std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty()) return {};
  parts[0] = hiveName(parts[0]);
  if (parts[0].empty()) return {};
  for (auto p : parts)
    if (p.empty()) return {};
  return parts;
}

// UTF-8 <-> UTF-16LE bytes for the hex(1), hex(2) and hex(7) forms; an odd last byte is dropped.
std::vector<std::uint8_t> toUtf16(std::string_view s) {
  const std::string bytes = fromUtf8(s, CP_UTF16LE);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::string fromUtf16(const std::vector<std::uint8_t>& b) {
  return toUtf8(
      std::string_view(reinterpret_cast<const char*>(b.data()), b.size() & ~std::size_t{1}),
      CP_UTF16LE);
}

bool needsHexForm(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

void writeHex(std::string& out, std::string_view prefix, const std::vector<std::uint8_t>& bytes) {
  out += prefix;
  size_t col = prefix.size();
  char buf[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
    out += buf;
    col += 2;
    if (i + 1 < bytes.size()) {
      out += ',';
      ++col;
      if (col > 76) {
        out += "\\\n  ";
        col = 2;
      }
    }
  }
  out += '\n';
}

void writeKey(std::string& out, const RegKey& key, const std::string& path) {
  if (!key.values().empty() || key.subKeys().empty()) {
    out += "\n[" + path + "]\n";
    for (const auto& v : key.values()) {
      std::string name = v.name.empty() ? "@" : quote(v.name);
      switch (v.type) {
        case RegType::String:
          if (!needsHexForm(v.text)) {
            out += name + "=" + quote(v.text) + "\n";
          } else {
            auto b = toUtf16(v.text);
            b.push_back(0);
            b.push_back(0);
            writeHex(out, name + "=hex(1):", b);
          }
          break;
        case RegType::ExpandString:
        case RegType::MultiString: {
          auto b = toUtf16(v.text);
          b.push_back(0);
          b.push_back(0);
          if (v.type == RegType::MultiString) {
            b.push_back(0);
            b.push_back(0);
          }
          writeHex(out, name + (v.type == RegType::ExpandString ? "=hex(2):" : "=hex(7):"), b);
          break;
        }
        case RegType::Dword: {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%08x", v.dword);
          out += name + "=dword:" + buf + "\n";
          break;
        }
        case RegType::Binary: writeHex(out, name + "=hex:", v.bytes); break;
        default: {
          char buf[24];
          std::snprintf(buf, sizeof buf, "=hex(%x):", static_cast<unsigned>(v.type));
          writeHex(out, name + buf, v.bytes);
          break;
        }
      }
    }
  }
  for (const auto& sub : key.subKeys()) writeKey(out, *sub, path + "\\" + sub->name());
}

// The reader of the .reg text.
class Parser {
 public:
  Parser(std::string_view text, std::string_view source, RegKey& root)
      : text_(text), source_(source), root_(root) {}

  void run() {
    int lineNo = 0;
    bool sawHeader = false;
    size_t pos = 0;
    while (pos < text_.size()) {
      int first = ++lineNo;
      std::string line = nextLine(pos);
      if (first == 1 && line.size() >= 3 && static_cast<unsigned char>(line[0]) == 0xEF &&
          static_cast<unsigned char>(line[1]) == 0xBB &&
          static_cast<unsigned char>(line[2]) == 0xBF)
        line.erase(0, 3);
      // A hex value goes on to the next line after a trailing backslash.
      while (!line.empty() && line.back() == '\\' && line.find("=hex") != std::string::npos &&
             pos < text_.size()) {
        line.pop_back();
        std::string more = nextLine(pos);
        ++lineNo;
        size_t s = more.find_first_not_of(" \t");
        line += s == std::string::npos ? std::string() : more.substr(s);
      }
      std::string_view l = trim(line);
      if (l.empty() || l[0] == ';') continue;
      if (!sawHeader) {
        if (l == kHeader || l == "REGEDIT4") {
          sawHeader = true;
          continue;
        }
        sawHeader = true;  // a file without the header is read all the same
      }
      if (l[0] == '[') {
        keyLine(l, first);
      } else {
        valueLine(l, first);
      }
    }
  }

 private:
  static std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  std::string nextLine(size_t& pos) {
    size_t end = text_.find('\n', pos);
    if (end == std::string_view::npos) end = text_.size();
    std::string line(text_.substr(pos, end - pos));
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  [[noreturn]] void fail(int line, const std::string& reason) {
    throw RegistryFormatError(std::string(source_), line, reason);
  }

  RegKey* walk(const std::vector<std::string_view>& parts, bool create) {
    RegKey* k = &root_;
    for (auto p : parts) {
      RegKey* next = k->subKey(p);
      if (!next) {
        if (!create) return nullptr;
        next = &k->createSubKey(p);
      }
      k = next;
    }
    return k;
  }

  void keyLine(std::string_view l, int line) {
    if (l.back() != ']') fail(line, "a key line must end with ']'");
    std::string_view path = l.substr(1, l.size() - 2);
    bool remove = !path.empty() && path[0] == '-';
    if (remove) path.remove_prefix(1);
    auto parts = splitPath(path);
    if (parts.empty()) fail(line, "the key path must start with a registry hive");
    if (parts.size() > kMaxRegistryKeyDepth + 1)
      fail(line, "the key path is deeper than " + std::to_string(kMaxRegistryKeyDepth) + " levels");
    if (remove) {
      current_ = nullptr;
      RegKey* parent = parts.size() > 1 ? walk({parts.begin(), parts.end() - 1}, false) : &root_;
      if (parent) parent->removeSubKey(parts.back());
      return;
    }
    current_ = walk(parts, true);
  }

  void valueLine(std::string_view l, int line) {
    if (!current_) fail(line, "a value needs a key line before it");
    std::string name;
    size_t i = 0;
    if (l[0] == '@') {
      i = 1;
    } else if (l[0] == '"') {
      i = readQuoted(l, 0, name, line);
    } else {
      fail(line, "a value name must be quoted or '@'");
    }
    std::string_view rest = trim(l.substr(i));
    if (rest.empty() || rest[0] != '=') fail(line, "'=' expected after the value name");
    rest = trim(rest.substr(1));
    RegValue v;
    v.name = name;
    if (rest == "-") {
      current_->removeValue(name);
      return;
    }
    if (!rest.empty() && rest[0] == '"') {
      std::string text;
      size_t end = readQuoted(rest, 0, text, line);
      if (!trim(rest.substr(end)).empty()) fail(line, "unexpected text after the string");
      v.type = RegType::String;
      v.text = std::move(text);
    } else if (rest.substr(0, 6) == "dword:") {
      std::string_view digits = rest.substr(6);
      if (digits.empty() || digits.size() > 8) fail(line, "a dword needs 1 to 8 hex digits");
      std::uint32_t d = 0;
      for (char c : digits) {
        int h = hexDigit(c);
        if (h < 0) fail(line, "a dword needs hex digits");
        d = d * 16 + static_cast<std::uint32_t>(h);
      }
      v.type = RegType::Dword;
      v.dword = d;
    } else if (rest.substr(0, 3) == "hex") {
      std::string_view h = rest.substr(3);
      std::uint32_t type = static_cast<std::uint32_t>(RegType::Binary);
      if (!h.empty() && h[0] == '(') {
        size_t close = h.find(')');
        if (close == std::string_view::npos || close == 1 || close > 9) fail(line, "bad hex type");
        type = 0;
        for (char c : h.substr(1, close - 1)) {
          int d = hexDigit(c);
          if (d < 0) fail(line, "bad hex type");
          type = type * 16 + static_cast<std::uint32_t>(d);
        }
        h = h.substr(close + 1);
      }
      if (h.empty() || h[0] != ':') fail(line, "':' expected after hex");
      std::vector<std::uint8_t> bytes = readBytes(trim(h.substr(1)), line);
      setFromBytes(v, type, std::move(bytes), line);
    } else {
      fail(line, "unknown value form");
    }
    current_->setValue(std::move(v));
  }

  void setFromBytes(RegValue& v, std::uint32_t type, std::vector<std::uint8_t> bytes, int line) {
    v.type = static_cast<RegType>(type);
    switch (v.type) {
      case RegType::String:
      case RegType::ExpandString:
      case RegType::MultiString: {
        std::string t = fromUtf16(bytes);
        // Strip the terminators: one for a string, two for a multi-string.
        while (!t.empty() && t.back() == '\0') {
          t.pop_back();
          if (v.type != RegType::MultiString) break;
          if (!t.empty() && t.back() == '\0') {
            t.pop_back();
            break;
          }
        }
        v.text = std::move(t);
        break;
      }
      case RegType::Dword:
        if (bytes.size() != 4) fail(line, "a hex(4) value needs 4 bytes");
        v.dword = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                  (static_cast<std::uint32_t>(bytes[3]) << 24);
        break;
      default: v.bytes = std::move(bytes); break;
    }
  }

  std::vector<std::uint8_t> readBytes(std::string_view s, int line) {
    std::vector<std::uint8_t> out;
    if (s.empty()) return out;
    size_t i = 0;
    while (true) {
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      if (i + 2 > s.size()) fail(line, "two hex digits expected");
      int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) fail(line, "two hex digits expected");
      out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
      i += 2;
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      if (i == s.size()) break;
      if (s[i] != ',') fail(line, "',' expected between bytes");
      ++i;
    }
    return out;
  }

  static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  }

  size_t readQuoted(std::string_view l, size_t i, std::string& out, int line) {
    ++i;  // opening quote
    while (i < l.size()) {
      char c = l[i];
      if (c == '\\') {
        if (i + 1 >= l.size()) break;
        char n = l[i + 1];
        if (n != '\\' && n != '"') fail(line, "only \\\\ and \\\" are escapes in a string");
        out += n;
        i += 2;
      } else if (c == '"') {
        return i + 1;
      } else {
        out += c;
        ++i;
      }
    }
    fail(line, "unterminated string");
  }

  std::string_view text_;
  std::string_view source_;
  RegKey& root_;
  RegKey* current_ = nullptr;
};

// registryChangeCount: every member that changes a store's content calls changed() after the
// change, so what readers keep (the library's optional settings) is read again; a new one too.
std::atomic<std::uint64_t> gChanges{0};
void changed() noexcept { gChanges.fetch_add(1); }

std::mutex gCurrentMutex;
RegistryStore* gCurrent = new RegistryStore;  // never destroyed: references to it stay valid
bool gLoaded = false;
std::string gCurrentPath;

std::string defaultRegistryPath() {
  if (const char* env = std::getenv("DTM_REGISTRY"); env && *env) return env;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&defaultRegistryPath), &info) && info.dli_fname) {
    std::string lib = info.dli_fname;
    auto slash = lib.rfind('/');
    std::string dir = slash == std::string::npos ? "." : lib.substr(0, slash);
    return dir + "/../etc/registry.reg";
  }
  return "etc/registry.reg";
}

void ensureLoaded() {
  if (gLoaded) return;
  if (gCurrentPath.empty()) gCurrentPath = defaultRegistryPath();
  gCurrent->loadFile(gCurrentPath);
  gLoaded = true;
}

}  // namespace

std::size_t RegKey::FoldedHash::operator()(std::string_view s) const noexcept {
  std::size_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ull;
  return h;
}

// Sub-keys are taken apart one level at a time, so that no tree is too deep to destroy.
RegKey::~RegKey() {
  std::vector<std::unique_ptr<RegKey>> pending = std::move(subKeys_);
  while (!pending.empty()) {
    std::unique_ptr<RegKey> k = std::move(pending.back());
    pending.pop_back();
    for (auto& sub : k->subKeys_) pending.push_back(std::move(sub));
    k->subKeys_.clear();
  }
}

RegKey* RegKey::subKey(std::string_view name) const {
  if (index_) {
    auto it = index_->find(name);
    return it == index_->end() ? nullptr : it->second;
  }
  for (const auto& k : subKeys_)
    if (equalsNoCaseAscii(k->name(), name)) return k.get();
  return nullptr;
}

RegKey& RegKey::createSubKey(std::string_view name) {
  if (RegKey* k = subKey(name)) return *k;
  subKeys_.push_back(std::make_unique<RegKey>(std::string(name)));
  RegKey* fresh = subKeys_.back().get();
  try {
    if (index_) {
      index_->emplace(fresh->name(), fresh);
    } else if (subKeys_.size() >= kIndexFrom) {
      auto index = std::make_unique<Index>();
      index->reserve(subKeys_.size() * 2);
      for (const auto& k : subKeys_) index->emplace(k->name(), k.get());
      index_ = std::move(index);
    }
  } catch (...) {
    subKeys_.pop_back();
    throw;
  }
  changed();
  return *fresh;
}

bool RegKey::removeSubKey(std::string_view name) {
  for (auto it = subKeys_.begin(); it != subKeys_.end(); ++it) {
    if (equalsNoCaseAscii((*it)->name(), name)) {
      if (index_) index_->erase((*it)->name());
      subKeys_.erase(it);
      changed();
      return true;
    }
  }
  return false;
}

const RegValue* RegKey::value(std::string_view name) const {
  for (const auto& v : values_)
    if (equalsNoCaseAscii(v.name, name)) return &v;
  return nullptr;
}

void RegKey::setValue(RegValue v) {
  for (auto& old : values_) {
    if (equalsNoCaseAscii(old.name, v.name)) {
      v.name = old.name;  // the name keeps the case it was first written with
      old = std::move(v);
      changed();
      return;
    }
  }
  values_.push_back(std::move(v));
  changed();
}

void RegKey::setString(std::string_view name, std::string_view text) {
  RegValue v;
  v.name = name;
  v.type = RegType::String;
  v.text = text;
  setValue(std::move(v));
}

bool RegKey::removeValue(std::string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it) {
    if (equalsNoCaseAscii(it->name, name)) {
      values_.erase(it);
      changed();
      return true;
    }
  }
  return false;
}

RegistryFormatError::RegistryFormatError(const std::string& source, int line,
                                         const std::string& reason)
    : ComError(E_FAIL, "Registry", source + ":" + std::to_string(line) + ": " + reason),
      line_(line) {}

RegistryFormatError::~RegistryFormatError() = default;

RegistryStore::RegistryStore() : root_(std::make_unique<RegKey>("")) {}
RegistryStore::~RegistryStore() = default;
RegistryStore::RegistryStore(RegistryStore&& other) noexcept : root_(std::move(other.root_)) {
  changed();
}
RegistryStore& RegistryStore::operator=(RegistryStore&& other) noexcept {
  root_ = std::move(other.root_);
  changed();
  return *this;
}

// Walks the path's names as it reads them, without a list of them: every read of a setting
// opens its key, and most of a start-up's reads are of settings that are not there. It answers
// as a walk of splitPath's names would: none for a path that names no hive or holds an empty
// key name.
RegKey* RegistryStore::openKey(std::string_view path) const {
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  std::size_t end = path.find('\\');
  if (end == std::string_view::npos) end = path.size();
  const std::string_view first = path.substr(0, end);
  const std::string_view hive = hiveName(first);
  if (hive.empty()) return nullptr;
  RegKey* k = root_->subKey(hive);
  while (k && end < path.size()) {
    const std::size_t start = end + 1;
    end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end == start) return nullptr;
    k = k->subKey(path.substr(start, end - start));
  }
  return k;
}

RegKey& RegistryStore::createKey(std::string_view path) {
  auto parts = splitPath(path);
  if (parts.empty())
    raiseError(E_INVALIDARG, "Registry", "Invalid registry path: " + std::string(path));
  if (parts.size() > kMaxRegistryKeyDepth + 1)
    raiseError(
        E_INVALIDARG, "Registry",
        "The registry path is deeper than " + std::to_string(kMaxRegistryKeyDepth) + " levels");
  RegKey* k = root_.get();
  for (auto p : parts) k = &k->createSubKey(p);
  return *k;
}

bool RegistryStore::deleteKey(std::string_view path) {
  auto parts = splitPath(path);
  if (parts.size() < 2) return false;  // hives stay
  RegKey* parent = root_.get();
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    parent = parent->subKey(parts[i]);
    if (!parent) return false;
  }
  return parent->removeSubKey(parts.back());
}

std::optional<std::string> RegistryStore::readString(std::string_view path,
                                                     std::string_view name) const {
  RegKey* k = openKey(path);
  if (!k) return std::nullopt;
  const RegValue* v = k->value(name);
  if (!v) return std::nullopt;
  if (v->type == RegType::Dword) return std::to_string(v->dword);
  if (v->type != RegType::String && v->type != RegType::ExpandString &&
      v->type != RegType::MultiString)
    return std::nullopt;
  return v->text;
}

std::optional<std::uint32_t> RegistryStore::readDword(std::string_view path,
                                                      std::string_view name) const {
  RegKey* k = openKey(path);
  if (!k) return std::nullopt;
  const RegValue* v = k->value(name);
  if (!v || v->type != RegType::Dword) return std::nullopt;
  return v->dword;
}

void RegistryStore::loadText(std::string_view text, std::string_view sourceName) {
  auto fresh = std::make_unique<RegKey>("");
  Parser(text, sourceName, *fresh).run();
  root_ = std::move(fresh);
  changed();
}

void RegistryStore::loadFile(const std::string& path) {
  // A FIFO or device named as the file is refused at once instead of waiting for a writer.
  std::string text;
  if (const int err = readRegularFile(path, text)) {
    if (err == ENOENT) {
      root_ = std::make_unique<RegKey>("");
      changed();
      return;
    }
    raiseError(STG_E_READFAULT, "Registry",
               "Cannot read the registry file " + path + ": " + fileResultText(err));
  }
  loadText(text, path);
}

std::string RegistryStore::toText() const {
  std::string out(kHeader);
  out += '\n';
  for (const auto& hive : root_->subKeys()) writeKey(out, *hive, hive->name());
  return out;
}

void RegistryStore::saveFile(const std::string& path) const {
  if (const int err = replaceFileContents(path, toText()))
    raiseError(STG_E_WRITEFAULT, "Registry",
               "Cannot write the registry file " + path + ": " + fileResultText(err));
}

RegistryStore& registry() {
  std::lock_guard lock(gCurrentMutex);
  ensureLoaded();
  return *gCurrent;
}

std::uint64_t registryChangeCount() noexcept { return gChanges.load(); }

const std::string& registryPath() {
  std::lock_guard lock(gCurrentMutex);
  if (gCurrentPath.empty()) gCurrentPath = defaultRegistryPath();
  return gCurrentPath;
}

void useRegistryFile(const std::string& path) {
  RegistryStore store;
  store.loadFile(path);
  std::lock_guard lock(gCurrentMutex);
  gCurrentPath = path;
  *gCurrent = std::move(store);
  gLoaded = true;
}

void saveRegistry() {
  std::lock_guard lock(gCurrentMutex);
  ensureLoaded();
  gCurrent->saveFile(gCurrentPath);
}

}  // namespace plat
