#include "platform/sys/process.h"

#include <dlfcn.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/objects/guid.h"
#include "platform/sys/files.h"

extern char** environ;

namespace plat {

namespace {

std::string absolute(const char* p) {
  char buf[PATH_MAX];
  return ::realpath(p, buf) ? std::string(buf) : std::string(p);
}

struct Opener {
  std::mutex mutex;
  std::vector<std::string> command{"xdg-open"};
  std::set<int> children;  // started and not yet waited for
};

Opener& opener() {
  static auto* o = new Opener;
  return *o;
}

// Children that have ended are collected, so none lingers as a zombie.
void reapEnded(Opener& o) {
  for (auto it = o.children.begin(); it != o.children.end();) {
    int status;
    if (::waitpid(*it, &status, WNOHANG) != 0)
      it = o.children.erase(it);
    else
      ++it;
  }
}

}  // namespace

std::string moduleFileOf(const void* address) {
  Dl_info info{};
  if (!::dladdr(address, &info) || !info.dli_fname || !*info.dli_fname) return {};
  return absolute(info.dli_fname);
}

std::string moduleFolderOf(const void* address) {
  const std::string f = moduleFileOf(address);
  return std::string(folderOf(f));
}

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A loaded library of the folder whose name, up to its first point, is the stem.
struct LoadedLibrarySearch {
  std::string folder;
  std::string stem;
  std::string found;
};

int matchLoadedLibrary(dl_phdr_info* info, std::size_t, void* data) {
  auto* search = static_cast<LoadedLibrarySearch*>(data);
  if (!info->dlpi_name || !*info->dlpi_name) return 0;
  const std::string file = absolute(info->dlpi_name);
  const std::string_view name = fileNameOf(file);
  if (!sameLetters(name.substr(0, name.find('.')), search->stem)) return 0;
  std::error_code ec;
  if (!std::filesystem::equivalent(std::string(folderOf(file)), search->folder, ec)) return 0;
  search->found = file;
  return 1;
}

// How often libraries were loaded into and removed from the process, whether one goes by a
// relative name (the system's own virtual library does) and then the working folder its
// place depends on.
struct LoadedLibraries {
  unsigned long long adds = 0, subs = 0;
  bool relativeName = false;
  std::string workingFolder;
  bool operator==(const LoadedLibraries&) const = default;
};

int readLoadedLibraries(dl_phdr_info* info, std::size_t size, void* data) {
  auto* loaded = static_cast<LoadedLibraries*>(data);
  if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs) {
    loaded->adds = info->dlpi_adds;
    loaded->subs = info->dlpi_subs;
  }
  if (info->dlpi_name && *info->dlpi_name && info->dlpi_name[0] != '/') loaded->relativeName = true;
  return 0;
}

// The walk over the loaded libraries resolves each library's path (system calls for every
// part of it), and documents ask for the same library again and again: the results are kept
// per folder and stem for as long as no library is loaded or removed (and the working folder
// stays), and only for an absolute folder.
class LoadedLibraryCache {
 public:
  std::optional<std::string> find(const LoadedLibraries& loaded, const std::string& key) {
    std::lock_guard lock(mutex_);
    if (!(loaded == loaded_)) {
      found_.clear();
      loaded_ = loaded;
    }
    auto it = found_.find(key);
    if (it == found_.end()) return std::nullopt;
    return it->second;
  }
  void keep(const LoadedLibraries& loaded, std::string key, std::string found) {
    std::lock_guard lock(mutex_);
    if (loaded == loaded_) found_.insert_or_assign(std::move(key), std::move(found));
  }

 private:
  std::mutex mutex_;
  LoadedLibraries loaded_{~0ull, ~0ull, true, {}};
  std::unordered_map<std::string, std::string> found_;
};

LoadedLibraryCache& loadedLibraryCache() {
  static auto* cache = new LoadedLibraryCache;
  return *cache;
}

std::string findLoadedLibrary(LoadedLibrarySearch& search) {
  LoadedLibraries loaded;
  ::dl_iterate_phdr(&readLoadedLibraries, &loaded);
  if (loaded.relativeName) {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf)) loaded.workingFolder = buf;
  }
  if (loaded.adds == 0 || search.folder.front() != '/' ||
      (loaded.relativeName && loaded.workingFolder.empty())) {
    ::dl_iterate_phdr(&matchLoadedLibrary, &search);
    return search.found;
  }
  std::string key = search.folder + '\0' + search.stem;
  LoadedLibraryCache& cache = loadedLibraryCache();
  if (std::optional<std::string> found = cache.find(loaded, key)) return *found;
  ::dl_iterate_phdr(&matchLoadedLibrary, &search);
  cache.keep(loaded, std::move(key), search.found);
  return search.found;
}

}  // namespace

std::string libraryFileOf(std::string_view componentPath) {
  const std::string path = resolvePath(componentPath);
  LoadedLibrarySearch search;
  search.folder = std::string(folderOf(path));
  if (search.folder.empty()) search.folder = ".";
  const std::string_view name = fileNameOf(path);
  search.stem = std::string(name.substr(0, name.find('.')));
  if (search.stem.empty()) return {};
  if (std::string found = findLoadedLibrary(search); !found.empty()) return found;
  const std::string beside = resolvePath(joinPath(search.folder, search.stem + ".so"));
  if (isRegularFile(beside)) return beside;
  if (isRegularFile(path)) return path;
  return {};
}

std::string programFile() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string programName() { return std::string(fileNameOf(programFile())); }

std::string newGuidText(bool keepBraces) {
  try {
    std::string s = Guid::create().toString();
    return keepBraces ? s : s.substr(1, 36);
  } catch (const ComError&) {
    return {};
  }
}

void setDocumentOpener(std::vector<std::string> command) {
  Opener& o = opener();
  std::lock_guard lock(o.mutex);
  o.command = command.empty() ? std::vector<std::string>{"xdg-open"} : std::move(command);
}

std::vector<std::string> documentOpener() {
  Opener& o = opener();
  std::lock_guard lock(o.mutex);
  return o.command;
}

namespace {

// A document as a program's argument: a URL as it is, a path resolved, a name that would read
// as an option with "./" before it.
std::string documentArgument(std::string_view document) {
  if (document.find("://") != std::string_view::npos) return std::string(document);
  std::string arg = resolvePath(document);
  if (!arg.empty() && arg.front() == '-') arg = "./" + arg;
  return arg;
}

// Starts the command (searched in PATH when it names no folder), not waited for; 0 when it
// could not be started.
int spawnChild(Opener& o, std::vector<std::string> command) {
  std::vector<char*> argv;
  for (auto& c : command) argv.push_back(c.data());
  argv.push_back(nullptr);
  std::lock_guard lock(o.mutex);
  reapEnded(o);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  o.children.insert(pid);
  return pid;
}

}  // namespace

int openDocument(std::string_view document) {
  if (document.empty()) return 0;
  std::vector<std::string> command = documentOpener();
  command.push_back(documentArgument(document));
  return spawnChild(opener(), std::move(command));
}

int startProgram(std::string_view program, std::string_view argument) {
  if (program.empty() || argument.empty()) return 0;
  const bool named = program.find_first_of("/\\") == std::string_view::npos;
  return spawnChild(
      opener(), {named ? std::string(program) : resolvePath(program), documentArgument(argument)});
}

int waitForOpenedDocument(int pid) {
  Opener& o = opener();
  {
    std::lock_guard lock(o.mutex);
    if (!o.children.erase(pid)) return -1;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace plat
