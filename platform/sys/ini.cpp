#include "platform/sys/ini.h"
#include "platform/base/ascii.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/fileio/fileio.h"
#include "platform/sys/files.h"

namespace plat {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// One line of the file as read, and what it says.
struct Line {
  enum Kind { Blank, Comment, Section, Entry } kind = Blank;
  std::string_view raw;   // without its line end
  std::string_view eol;   // its line end as written: "\r\n", "\n", or none on the last line
  std::string_view name;  // section or key name
  std::string_view value;
  bool hasValue = false;
};

struct Parsed {
  std::unique_ptr<std::string> text;  // the lines look into it: its buffer must not move
  std::vector<Line> lines;
  bool crlf = false;
};

Parsed parse(std::string text) {
  Parsed p;
  p.text = std::make_unique<std::string>(std::move(text));
  p.crlf = p.text->find("\r\n") != std::string::npos;
  std::string_view all = *p.text;
  while (!all.empty()) {
    // A line ends at LF, CR LF or a lone CR: the writer refuses each of them inside a name or
    // a value, so the reader must break there too for a value written to be read back.
    const std::size_t end = std::min(all.find_first_of("\r\n"), all.size());
    std::size_t next = end;
    if (next < all.size())
      next += all[next] == '\r' && next + 1 < all.size() && all[next + 1] == '\n' ? 2 : 1;
    Line l;
    l.raw = all.substr(0, end);
    l.eol = all.substr(end, next - end);
    all.remove_prefix(next);
    std::string_view t = trim(l.raw);
    if (t.empty()) {
      l.kind = Line::Blank;
    } else if (t.front() == ';') {
      l.kind = Line::Comment;
    } else if (t.front() == '[') {
      l.kind = Line::Section;
      std::string_view inner = t.substr(1);
      l.name = trim(inner.substr(0, inner.find(']')));
    } else {
      l.kind = Line::Entry;
      std::size_t eq = t.find('=');
      l.name = trim(t.substr(0, eq));
      if (eq != std::string_view::npos) {
        l.value = trim(t.substr(eq + 1));
        l.hasValue = true;
      }
    }
    p.lines.push_back(l);
  }
  return p;
}

// What tells a file's contents apart without reading them: a write by anyone changes its
// time or size, and a replacement (as ours) its inode.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t seconds = 0, nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// The files parsed lately, so that reading entry after entry of an unchanged file parses it
// once. Keyed by the resolved path and valid while the file's stamp is the same; our own
// writes drop their file at once.
class ParsedFiles {
 public:
  std::shared_ptr<const Parsed> find(const std::string& path, const FileStamp& stamp) {
    std::lock_guard lock(mutex_);
    for (auto it = files_.begin(); it != files_.end(); ++it)
      if (it->path == path && it->stamp == stamp) {
        std::rotate(files_.begin(), it, it + 1);  // most recent first
        return files_.front().parsed;
      }
    return nullptr;
  }
  void keep(const std::string& path, const FileStamp& stamp, std::shared_ptr<const Parsed> p) {
    std::lock_guard lock(mutex_);
    std::erase_if(files_, [&](const Entry& e) { return e.path == path; });
    if (files_.size() == kFiles) files_.pop_back();
    files_.insert(files_.begin(), Entry{path, stamp, std::move(p)});
  }
  void forget(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::erase_if(files_, [&](const Entry& e) { return e.path == path; });
  }

 private:
  static constexpr std::size_t kFiles = 16;
  struct Entry {
    std::string path;
    FileStamp stamp;
    std::shared_ptr<const Parsed> parsed;
  };
  std::mutex mutex_;
  std::vector<Entry> files_;
};

ParsedFiles& parsedFiles() {
  static ParsedFiles files;
  return files;
}

// The parsed file, from the cache while it is unchanged; null when it cannot be read, with
// the reason (an errno value) in err.
std::shared_ptr<const Parsed> parseFile(std::string_view file, int& err) {
  const std::string path = resolvePath(file);
  const std::optional<FileStamp> before = stampOf(path);
  if (before)
    if (auto p = parsedFiles().find(path, *before)) return p;
  std::string text;
  if ((err = readRegularFile(path, text)) != 0) return nullptr;
  auto p = std::make_shared<const Parsed>(parse(std::move(text)));
  // Kept only when the file did not change while it was read.
  if (before && stampOf(path) == before) parsedFiles().keep(path, *before, p);
  return p;
}

std::shared_ptr<const Parsed> parseEmpty() { return std::make_shared<const Parsed>(parse({})); }

// A missing or unreadable file reads as empty.
std::shared_ptr<const Parsed> load(std::string_view file) {
  int err = 0;
  auto p = parseFile(file, err);
  return p ? p : parseEmpty();
}

// Before a change: a missing file is empty, but one that cannot be read is not replaced.
std::shared_ptr<const Parsed> loadForChange(std::string_view file) {
  int err = 0;
  auto p = parseFile(file, err);
  return p ? p : err == ENOENT ? parseEmpty() : nullptr;
}

// The lines [first, last) of the first section of that name; first is its header.
bool findSection(const Parsed& p, std::string_view section, std::size_t& first, std::size_t& last) {
  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    if (p.lines[i].kind != Line::Section || !equalsNoCaseAscii(p.lines[i].name, section)) continue;
    first = i;
    last = i + 1;
    while (last < p.lines.size() && p.lines[last].kind != Line::Section) ++last;
    return true;
  }
  return false;
}

const Line* findEntry(const Parsed& p, std::string_view section, std::string_view key,
                      std::size_t* index = nullptr) {
  std::size_t first, last;
  if (!findSection(p, section, first, last)) return nullptr;
  for (std::size_t i = first + 1; i < last; ++i)
    if (p.lines[i].kind == Line::Entry && equalsNoCaseAscii(p.lines[i].name, key)) {
      if (index) *index = i;
      return &p.lines[i];
    }
  return nullptr;
}

// The line end of lines made now: the file's, CR LF for a new file.
std::string_view usualEol(const Parsed& p) { return (p.crlf || p.text->empty()) ? "\r\n" : "\n"; }

// A line to write with its line end.
struct OutLine {
  std::string text;
  std::string_view eol;
};

// Every line keeps its own line end, so what a change does not touch stays byte for byte.
bool save(const Parsed& p, const std::vector<OutLine>& lines, std::string_view file) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i].text;
    // A line that was last without a line end needs one when lines follow it now.
    out += lines[i].eol.empty() && i + 1 < lines.size() ? usualEol(p) : lines[i].eol;
  }
  const std::string path = resolvePath(file);
  const bool written = replaceFileContents(path, out) == 0;
  parsedFiles().forget(path);
  return written;
}

std::vector<OutLine> rawLines(const Parsed& p) {
  std::vector<OutLine> v;
  v.reserve(p.lines.size() + 3);
  for (const auto& l : p.lines) v.push_back(OutLine{std::string(l.raw), l.eol});
  return v;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file) {
  const auto loaded = load(file);
  const Parsed& p = *loaded;
  const Line* l = findEntry(p, trim(section), trim(key));
  if (!l || !l->hasValue) return std::string(defaultValue);
  std::string_view v = l->value;
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file) {
  const std::string v = GetPrivateProfileString(section, key, {}, file);
  // Sign and digits accumulate modulo 2^32, as the profile functions do, so a number of any
  // length gives the same value as its low 32 bits.
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string_view s = trim(v);
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.empty() || !isDigit(s.front())) return defaultValue;
  std::uint32_t n = 0;
  for (; !s.empty() && isDigit(s.front()); s.remove_prefix(1))
    n = n * 10u + static_cast<std::uint32_t>(s.front() - '0');
  if (negative) n = 0u - n;
  return static_cast<int>(n);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, std::string_view file) {
  section = trim(section);
  key = trim(key);
  if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      key.front() == '[' || key.front() == ';' || (value && hasLineBreak(*value)))
    return false;
  const std::shared_ptr<const Parsed> loaded = loadForChange(file);
  if (!loaded) return false;
  const Parsed& p = *loaded;
  std::vector<OutLine> lines = rawLines(p);
  const std::string_view eol = usualEol(p);
  std::size_t index;
  const Line* existing = findEntry(p, section, key, &index);
  if (!value) {
    if (!existing) return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    return save(p, lines, file);
  }
  const std::string v(trim(*value));
  if (existing) {
    lines[index].text = std::string(existing->name) + "=" + v;
    return save(p, lines, file);
  }
  std::size_t first, last;
  if (findSection(p, section, first, last)) {
    std::size_t at = last;  // after the last line of the section that is not blank
    while (at > first + 1 && p.lines[at - 1].kind == Line::Blank) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 OutLine{std::string(key) + "=" + v, eol});
  } else {
    if (!lines.empty() && !trim(lines.back().text).empty()) lines.push_back(OutLine{{}, eol});
    lines.push_back(OutLine{"[" + std::string(section) + "]", eol});
    lines.push_back(OutLine{std::string(key) + "=" + v, eol});
  }
  return save(p, lines, file);
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view file) {
  const std::shared_ptr<const Parsed> loaded = loadForChange(file);
  if (!loaded) return false;
  const Parsed& p = *loaded;
  std::size_t first, last;
  if (!findSection(p, trim(section), first, last)) return true;
  std::vector<OutLine> lines = rawLines(p);
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first),
              lines.begin() + static_cast<std::ptrdiff_t>(last));
  return save(p, lines, file);
}

std::vector<std::string> GetPrivateProfileSection(std::string_view section, std::string_view file) {
  const auto loaded = load(file);
  const Parsed& p = *loaded;
  std::vector<std::string> out;
  std::size_t first, last;
  if (!findSection(p, trim(section), first, last)) return out;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Line& l = p.lines[i];
    if (l.kind != Line::Entry) continue;
    out.push_back(l.hasValue ? std::string(l.name) + "=" + std::string(l.value)
                             : std::string(l.name));
  }
  return out;
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file) {
  const auto loaded = load(file);
  const Parsed& p = *loaded;
  std::vector<std::string> out;
  for (const auto& l : p.lines)
    if (l.kind == Line::Section) out.emplace_back(l.name);
  return out;
}

}  // namespace plat
