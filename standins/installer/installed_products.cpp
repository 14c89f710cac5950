#include "standins/installer/installed_products.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/ascii.h"
#include "platform/fileio/fileio.h"
#include "platform/registry/registry.h"
#include "standins/installer/engine_texts.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

namespace {

constexpr const char* kRecordSuffix = ".product";
constexpr const char* kRemovalSuffix = ".removed";
constexpr const char* kJournalSuffix = ".run";

std::string escaped(const std::string& value) {
  std::string out;
  for (const char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '%' || u < 0x20 || u == 0x7F) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      out += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const auto digit = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int high = digit(value[i + 1]), low = digit(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// 64-bit FNV-1a of the folder's path: the record's name tells folders apart.
std::string folderKey(const std::string& folder) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : folder) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// Makes the folder and the folders above it that are missing.
bool makeFolderChain(const std::string& folder) {
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string escapedRecordValue(const std::string& value) { return escaped(value); }
std::optional<std::string> unescapedRecordValue(std::string_view value) { return unescaped(value); }

std::string defaultProductDatabase() {
  if (const char* own = std::getenv("MSI_STATE_FOLDER"); own && *own) return own;
  if (::geteuid() == 0) return "/var/lib/msiexec";
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    return std::string(state) + "/msiexec";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/state/msiexec";
}

std::string ProductDatabase::recordPath(const std::string& productCode,
                                        const std::string& folder) const {
  return folder_ + "/" + productCode + "." + folderKey(folder) + kRecordSuffix;
}

std::string ProductDatabase::removalPath(const std::string& productCode,
                                         const std::string& folder) const {
  return folder_ + "/" + productCode + "." + folderKey(folder) + kRemovalSuffix;
}

std::string ProductDatabase::journalPath(const std::string& folder) const {
  return folder_ + "/" + folderKey(folder) + kJournalSuffix;
}

std::optional<ProductRecord> ProductDatabase::find(const std::string& productCode,
                                                   const std::string& folder) const {
  return readAt(recordPath(productCode, folder), productCode, folder);
}

std::optional<ProductRecord> ProductDatabase::findRemoval(const std::string& productCode,
                                                          const std::string& folder) const {
  return readAt(removalPath(productCode, folder), productCode, folder);
}

std::optional<ProductRecord> ProductDatabase::readAt(const std::string& path,
                                                     const std::string& productCode,
                                                     const std::string& folder) const {
  std::string text;
  if (plat::readRegularFile(path, text) != 0) return std::nullopt;
  std::optional<ProductRecord> record = readRecord(text);
  if (!record || record->productCode != productCode || record->folder != folder)
    return std::nullopt;
  return record;
}

std::vector<ProductRecord> ProductDatabase::findAll(const std::string& productCode) const {
  std::vector<ProductRecord> out;
  DIR* d = ::opendir(folder_.c_str());
  if (!d) return out;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind(productCode + ".", 0) == 0 && name.size() > std::strlen(kRecordSuffix) &&
        name.compare(name.size() - std::strlen(kRecordSuffix), std::string::npos, kRecordSuffix) ==
            0)
      names.push_back(name);
  }
  ::closedir(d);
  for (const std::string& name : names) {
    std::string text;
    if (plat::readRegularFile(folder_ + "/" + name, text) != 0) continue;
    if (std::optional<ProductRecord> r = readRecord(text);
        r && r->productCode == productCode &&
        recordPath(productCode, r->folder) == folder_ + "/" + name)
      out.push_back(std::move(*r));
  }
  return out;
}

void ProductDatabase::makeFolder() const {
  if (!makeFolderChain(folder_))
    failWith(kInstallFailure, Reason::ProductDatabaseNotMade, {folder_, std::strerror(errno)});
}

void ProductDatabase::write(const ProductRecord& record) const {
  writeAt(recordPath(record.productCode, record.folder), record);
}

void ProductDatabase::writeRemoval(const ProductRecord& record) const {
  writeAt(removalPath(record.productCode, record.folder), record);
}

void ProductDatabase::writeAt(const std::string& path, const ProductRecord& record) const {
  const auto fail = [&] {
    failWith(kInstallFailure, Reason::ProductDatabaseNotWritten, {folder_, std::strerror(errno)});
  };
  makeFolder();
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail();
  const std::string text = recordText(record);
  bool ok = ::fchmod(fd, 0644) == 0;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    errno = err;
    fail();
  }
}

bool ProductDatabase::remove(const std::string& productCode, const std::string& folder) const {
  return ::unlink(recordPath(productCode, folder).c_str()) == 0 || errno == ENOENT;
}

bool ProductDatabase::removeRemoval(const std::string& productCode,
                                    const std::string& folder) const {
  return ::unlink(removalPath(productCode, folder).c_str()) == 0 || errno == ENOENT;
}

std::string recordText(const ProductRecord& r) {
  std::string out;
  const auto line = [&](const char* key, const std::string& value) {
    out += key;
    out += '=';
    out += escaped(value);
    out += '\n';
  };
  line("ProductCode", r.productCode);
  line("ProductName", r.productName);
  line("ProductVersion", r.productVersion);
  line("ProductLanguage", r.productLanguage);
  line("Folder", r.folder);
  line("FolderMade", r.folderMade ? "yes" : "no");
  for (const std::string& f : r.madeFolders) line("MadeFolder", f);
  for (const std::string& d : r.dirs) line("Dir", d);
  for (const InstalledFile& f : r.files) line("File", f.digest + " " + f.path);
  return out;
}

std::optional<ProductRecord> readRecord(const std::string& text) {
  ProductRecord r;
  bool haveCode = false, haveFolder = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) return std::nullopt;  // a record ends with its line end
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, eq);
    const std::optional<std::string> value = unescaped(line.substr(eq + 1));
    if (!value) return std::nullopt;
    if (key == "ProductCode") {
      r.productCode = *value;
      haveCode = true;
    } else if (key == "ProductName") {
      r.productName = *value;
    } else if (key == "ProductVersion") {
      r.productVersion = *value;
    } else if (key == "ProductLanguage") {
      r.productLanguage = *value;
    } else if (key == "Folder") {
      if (value->empty() || value->front() != '/') return std::nullopt;
      r.folder = *value;
      haveFolder = true;
    } else if (key == "FolderMade") {
      r.folderMade = *value == "yes";
    } else if (key == "MadeFolder") {
      if (value->empty() || value->front() != '/') return std::nullopt;
      r.madeFolders.push_back(*value);
    } else if (key == "Dir") {
      if (!isTreePath(*value) || normalTreePath(*value) != *value) return std::nullopt;
      r.dirs.push_back(*value);
    } else if (key == "File") {
      const std::size_t blank = value->find(' ');
      if (blank == std::string::npos) return std::nullopt;
      InstalledFile f{value->substr(blank + 1), value->substr(0, blank)};
      if (!isTreePath(f.path) || normalTreePath(f.path) != f.path) return std::nullopt;
      r.files.push_back(std::move(f));
    } else {
      return std::nullopt;
    }
  }
  if (!haveCode || !haveFolder) return std::nullopt;
  return r;
}

namespace {

std::string digestOf(const std::string& bytes) {
  const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                          static_cast<uInt>(bytes.size()));
  char out[40];
  std::snprintf(out, sizeof out, "%08lx-%llx", static_cast<unsigned long>(crc),
                static_cast<unsigned long long>(bytes.size()));
  return out;
}

// A registry file's entries in a fixed order: a line for each key (its path) and each value (its
// key's path, name, type and data), names in lower case as the store compares them, sorted.
// None for a text that does not read as a registry.
std::optional<std::string> registryEntries(const std::string& text) {
  plat::RegistryStore store;
  try {
    store.loadText(text, "settings");
  } catch (const plat::ComError&) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  struct Walk {
    const plat::RegKey* key;
    std::string path;
  };
  std::vector<Walk> todo;
  for (const auto& hive : store.hives())
    todo.push_back({hive.get(), plat::toLowerAscii(hive->name())});
  while (!todo.empty()) {
    const Walk w = todo.back();
    todo.pop_back();
    lines.push_back(w.path);
    for (const plat::RegValue& v : w.key->values()) {
      std::string line = w.path + '\0' + plat::toLowerAscii(v.name) + '\0' +
                         std::to_string(static_cast<std::uint32_t>(v.type)) + '\0';
      if (v.type == plat::RegType::Dword)
        line += std::to_string(v.dword);
      else if (v.type == plat::RegType::String || v.type == plat::RegType::ExpandString ||
               v.type == plat::RegType::MultiString)
        line += v.text;
      else
        line.append(v.bytes.begin(), v.bytes.end());
      lines.push_back(std::move(line));
    }
    for (const auto& sub : w.key->subKeys())
      todo.push_back({sub.get(), w.path + '\\' + plat::toLowerAscii(sub->name())});
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += '\n';
  }
  return out;
}

// The bytes of a regular file below the folder, following no link; false when it cannot be read.
bool readBelow(int folderFd, const std::string& path, std::string& out) {
  const int fd = ::openat(folderFd, path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buf[1 << 16];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ok;
}

bool isRegistryFile(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".reg") == 0;
}

}  // namespace

std::string settingsDigest(int folderFd, const std::string& path) {
  if (!isRegistryFile(path)) return fileDigest(folderFd, path);
  std::string text;
  if (!readBelow(folderFd, path, text)) return {};
  const std::optional<std::string> entries = registryEntries(text);
  return digestOf(entries ? *entries : text);
}

bool settingsUnchanged(int folderFd, const std::string& path, const std::string& digest) {
  const std::string now = settingsDigest(folderFd, path);
  if (now.empty()) return false;
  return now == digest || (isRegistryFile(path) && fileDigest(folderFd, path) == digest);
}

std::string fileDigest(int folderFd, const std::string& path) {
  std::string bytes;
  if (!readBelow(folderFd, path, bytes)) return {};
  return digestOf(bytes);
}

}  // namespace MsiEngine
