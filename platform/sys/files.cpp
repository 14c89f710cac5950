#include "platform/sys/files.h"
#include "platform/base/ascii.h"
#include "platform/base/wildcard.h"
#include "platform/fileio/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>
#include <unordered_map>

namespace plat {

namespace {

bool isSep(char c) { return c == '\\' || c == '/'; }

bool exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

bool isFolder(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entries of a folder, sorted, without "." and "..".
std::vector<std::string> listFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// The entries of folders that resolvePath searched, kept while the folder stays as it was
// listed: the same device, inode and modification time, and a modification at least two seconds
// older than the listing (a folder changed within the clock's granularity of a listing may show
// the same time after a change). Only absolute folders; a bounded number of them.
class FolderListings {
 public:
  std::shared_ptr<const std::vector<std::string>> entries(const std::string& folder) {
    struct stat st;
    if (folder.empty() || folder.front() != '/' || ::stat(folder.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
      return std::make_shared<const std::vector<std::string>>(listFolder(folder));
    const Stamp stamp{st.st_dev, st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    {
      std::lock_guard lock(mutex_);
      auto it = kept_.find(folder);
      if (it != kept_.end() && it->second.stamp == stamp) return it->second.names;
    }
    auto names = std::make_shared<const std::vector<std::string>>(listFolder(folder));
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec - stamp.sec < 2) return names;
    std::lock_guard lock(mutex_);
    if (kept_.size() >= kMaxFolders) kept_.clear();
    kept_.insert_or_assign(folder, Listing{stamp, names});
    return names;
  }

 private:
  struct Stamp {
    dev_t device;
    ino_t inode;
    time_t sec;
    long nsec;
    bool operator==(const Stamp&) const = default;
  };
  struct Listing {
    Stamp stamp;
    std::shared_ptr<const std::vector<std::string>> names;
  };
  static constexpr std::size_t kMaxFolders = 64;
  std::mutex mutex_;
  std::unordered_map<std::string, Listing> kept_;
};

std::shared_ptr<const std::vector<std::string>> searchedFolder(const std::string& folder) {
  static auto* listings = new FolderListings;
  return listings->entries(folder);
}

[[noreturn]] void fileError(int number, std::string_view what, std::string_view path, int err) {
  raiseError(number, std::string(kFilesSource), fileErrorText(what, path, err));
}

}  // namespace

std::string fileErrorText(std::string_view what, std::string_view path, int err) {
  return std::string(what) + " \"" + std::string(path) + "\": " + fileResultText(err);
}

std::string joinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  while (!folder.empty() && isSep(folder.back())) folder.remove_suffix(1);
  while (!name.empty() && isSep(name.front())) name.remove_prefix(1);
  return std::string(folder) + '\\' + std::string(name);
}

std::string_view fileNameOf(std::string_view path) {
  auto i = path.find_last_of("\\/");
  return i == std::string_view::npos ? path : path.substr(i + 1);
}

std::string_view folderOf(std::string_view path) {
  auto i = path.find_last_of("\\/");
  return i == std::string_view::npos ? std::string_view{} : path.substr(0, i + 1);
}

namespace {

// The path with "/" separators, repeated ones collapsed, a trailing one kept.
std::string plainPath(std::string_view path) {
  std::string out;
  out.reserve(path.size() + 1);
  bool separated = false;
  for (char c : path) {
    if (isSep(c)) {
      separated = true;
      continue;
    }
    if (separated || (out.empty() && isSep(path.front()))) out += '/';
    separated = false;
    out += c;
  }
  if (separated || (out.empty() && isSep(path.front()))) out += '/';
  return out;
}

}  // namespace

std::string resolvePath(std::string_view path) {
  if (path.empty()) return {};
  // A path that exists as written (most do) needs no walk: every part of it exists then, so
  // the walk below would keep each part as written.
  const std::string plain = plainPath(path);
  if (exists(plain)) return plain;
  const bool absolute = isSep(path.front());
  const bool trailing = path.size() > 1 && isSep(path.back());
  std::string out = absolute ? "/" : "";
  bool searching = true;  // once a part matches nothing, the rest cannot exist
  std::size_t i = 0;
  bool first = true;
  // A path that exists holds only parts that exist, so the walk would keep the longest leading
  // part that exists as written: it is found from the end (most paths that are not there lack
  // only their last names), and the walk starts behind it.
  {
    std::vector<std::size_t> ends;  // where each part ends in path
    for (std::size_t k = 0; k < path.size();) {
      while (k < path.size() && isSep(path[k])) ++k;
      std::size_t e = k;
      while (e < path.size() && !isSep(path[e])) ++e;
      if (e == k) break;
      ends.push_back(e);
      k = e;
    }
    for (std::size_t n = ends.empty() ? 0 : ends.size() - 1; n > 0; --n) {
      std::string lead = plainPath(path.substr(0, ends[n - 1]));
      if (exists(lead)) {
        out = std::move(lead);
        i = ends[n - 1];
        first = false;
        break;
      }
    }
  }
  while (i < path.size()) {
    while (i < path.size() && isSep(path[i])) ++i;
    std::size_t j = i;
    while (j < path.size() && !isSep(path[j])) ++j;
    if (j == i) break;
    std::string_view part = path.substr(i, j - i);
    i = j;
    std::string base = out;
    if (!first && !base.empty() && base.back() != '/') base += '/';
    first = false;
    std::string candidate = base + std::string(part);
    if (searching && part != "." && part != ".." && !exists(candidate)) {
      searching = false;
      const auto names = searchedFolder(base);
      for (const std::string& n : *names)
        if (equalsNoCaseAscii(n, part)) {
          candidate = base + n;
          searching = true;
          break;
        }
    }
    out = std::move(candidate);
  }
  if (trailing && !out.empty() && out.back() != '/') out += '/';
  return out;
}

std::vector<FoundFile> findFiles(std::string_view pattern) {
  std::vector<FoundFile> found;
  std::string_view last = fileNameOf(pattern);
  std::string_view folder = folderOf(pattern);
  const std::string dir = resolvePath(folder);
  if (last.empty()) {  // "folder\": the folder itself
    if (!dir.empty() && isFolder(dir)) {
      std::string_view name = fileNameOf(std::string_view(dir).substr(0, dir.size() - 1));
      found.push_back(FoundFile{std::string(name), true});
    }
    return found;
  }
  if (last.find_first_of("*?") == std::string_view::npos) {
    const std::string p = resolvePath(pattern);
    if (exists(p)) found.push_back(FoundFile{std::string(fileNameOf(p)), isFolder(p)});
    return found;
  }
  if (last == "*.*") last = "*";
  for (const std::string& n : listFolder(dir))
    if (wildcardMatch(last, n)) found.push_back(FoundFile{n, isFolder(dir.empty() ? n : dir + n)});
  return found;
}

bool fileExists(std::string_view pattern) { return !findFiles(pattern).empty(); }

std::string readFile(std::string_view path) {
  std::string data;
  if (const int err = readRegularFile(resolvePath(path), data))
    fileError(err == ENOENT ? rt::FileNotFound : rt::PathFileAccess, "Cannot read", path, err);
  return data;
}

std::optional<std::string> readFileIfPresent(std::string_view path) {
  std::string data;
  if (const int err = readRegularFile(resolvePath(path), data)) {
    if (err == ENOENT) return std::nullopt;
    fileError(rt::PathFileAccess, "Cannot read", path, err);
  }
  return data;
}

void writeFile(std::string_view path, std::string_view bytes) {
  if (const int err = replaceFileContents(resolvePath(path), bytes))
    fileError(err == ENOENT ? rt::PathNotFound : rt::PathFileAccess, "Cannot write", path, err);
}

std::string readFileOrReason(std::string_view path, std::string& out) {
  const int err = readRegularFile(resolvePath(path), out);
  return err ? fileResultText(err) : std::string();
}

std::string writeFileOrReason(std::string_view path, std::string_view bytes) {
  const int err = replaceFileContents(resolvePath(path), bytes);
  return err ? fileResultText(err) : std::string();
}

std::optional<std::chrono::system_clock::time_point> fileModified(std::string_view path) {
  struct stat st;
  if (::stat(resolvePath(path).c_str(), &st) != 0) return std::nullopt;
  using namespace std::chrono;
  return system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
}

std::string tempFolder() {
  const char* env = std::getenv("TMPDIR");
  std::string t = (env && *env && isFolder(env)) ? env : "/tmp";
  if (t.back() != '/') t += '/';
  return t;
}

std::optional<std::string> tempFileName(std::string_view folder, std::string_view prefix,
                                        unsigned unique) {
  prefix = prefix.substr(0, 3);
  if (prefix.find_first_of("\\/") != std::string_view::npos) return std::nullopt;
  std::string dir = resolvePath(folder.empty() ? std::string_view(".") : folder);
  if (!isFolder(dir)) return std::nullopt;
  if (dir.back() != '/') dir += '/';
  auto nameOf = [&](unsigned n) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", n & 0xFFFF);
    return dir + std::string(prefix) + hex + ".tmp";
  };
  if (unique != 0) return nameOf(unique);
  std::random_device rd;
  unsigned n = rd() & 0xFFFF;
  for (unsigned tries = 0; tries < 0xFFFF; ++tries, n = (n + 1) & 0xFFFF) {
    if (n == 0) n = 1;
    const std::string name = nameOf(n);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace plat
