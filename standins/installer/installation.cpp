#include "standins/installer/installation.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/fileio/fileio.h"
#include "standins/installer/custom_action_host.h"
#include "standins/installer/package_archive.h"

namespace MsiEngine {

namespace {

[[noreturn]] void failInstall(unsigned code, const std::string& reason) {
  throw InstallError{code, reason};
}

std::string installErrnoText(int err) { return std::strerror(err); }

std::string folderAbove(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The absolute path without "." parts and repeated or trailing slashes; empty when it is not
// absolute, holds ".." or names the root.
std::string normalTarget(const std::string& path) {
  if (path.empty() || path.front() != '/') return {};
  const std::size_t first = path.find_first_not_of('/');
  if (first == std::string::npos) return {};
  const std::string relative = normalTreePath(std::string_view(path).substr(first));
  return relative.empty() ? std::string() : "/" + relative;
}

// The entries of a folder other than "." and ".."; -1 when it cannot be read.
long entriesOf(const std::string& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return -1;
  long n = 0;
  while (dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) ++n;
  ::closedir(d);
  return n;
}

// The product code of the installation in the folder (its Package.xml, a regular file that
// reads as a database); empty when it holds none.
std::string installedProduct(const std::string& folder) {
  std::string text;
  struct stat st {};
  const std::string file = folder + "/Package.xml";
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (plat::readRegularFile(file, text) != 0) return {};
  try {
    return readDatabase(text).property("ProductCode");
  } catch (const InstallError&) {
    return {};
  }
}

// A new empty folder beside the path, named after it with the purpose.
std::string newFolderBeside(const std::string& path, const std::string& purpose) {
  std::string name = folderAbove(path);
  if (name != "/") name += "/";
  name += "." + leafOf(path) + "." + purpose + "-XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data()))
    failInstall(kInstallFailure,
                "a folder beside " + path + " cannot be made: " + installErrnoText(errno));
  return buf.data();
}

// Moves the folder to a new name beside it, for removal; the name it now has.
std::string movedAside(const std::string& path) {
  std::string aside;
  try {
    aside = newFolderBeside(path, "removing");
  } catch (const InstallError&) {
    return path;
  }
  if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
  ::rmdir(aside.c_str());
  return path;
}

std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
  return text;
}

bool removeBelow(int folder) {
  DIR* d = ::fdopendir(folder);
  if (!d) {
    ::close(folder);
    return false;
  }
  bool ok = true;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.emplace_back(e->d_name);
  const int fd = ::dirfd(d);
  for (const std::string& name : names) {
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      ok = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if ((st.st_mode & 0700) != 0700) ::fchmodat(fd, name.c_str(), (st.st_mode & 07777) | 0700, 0);
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0 || !removeBelow(sub)) ok = false;
      if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
    } else if (::unlinkat(fd, name.c_str(), 0) != 0) {
      ok = false;
    }
  }
  ::closedir(d);
  return ok;
}

}  // namespace

std::uint64_t availableBytes(const std::string& folder) {
  struct statvfs st {};
  if (::statvfs(folder.c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

bool removeTree(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
  if ((st.st_mode & 0700) != 0700) ::chmod(path.c_str(), (st.st_mode & 07777) | 0700);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  const bool below = fd >= 0 && removeBelow(fd);
  return ::rmdir(path.c_str()) == 0 && below;
}

// What a run has done so far, so that a failure undoes exactly that.
struct Installation::State {
  Database db;
  std::string staging;                         // the staging folder, while it exists
  std::string aside;                           // the earlier installation moved aside
  bool treeInPlace = false;                    // the new tree is at the target
  bool actionsRan = false;                     // a deferred (uninstall) action ran
  mode_t emptyTargetMode = 0;                  // the mode of the empty folder the tree replaced
  std::vector<const CustomAction*> rollbacks;  // kept for a failure, in order
};

Installation::Installation(InstallRequest request) : request_(std::move(request)) {
  if (!request_.logFile.empty()) {
    logFd_ = ::open(request_.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                    0644);
    if (logFd_ < 0)
      std::fprintf(stderr, "msiexec: the log %s cannot be written: %s\n", request_.logFile.c_str(),
                   std::strerror(errno));
  }
}

Installation::~Installation() {
  if (logFd_ >= 0) ::close(logFd_);
}

void Installation::note(const std::string& line) {
  log_.push_back(line);
  if (logFd_ >= 0) {
    const std::string out = line + "\n";
    // A log that cannot be written (a full disk) does not change the installation's outcome.
    [[maybe_unused]] const ssize_t n = ::write(logFd_, out.data(), out.size());
  }
}

bool Installation::cancelled() const {
  return cancelled_ || (request_.cancelFlag && request_.cancelFlag->load());
}

void Installation::stopIfCancelled() const {
  if (cancelled()) failInstall(kUserExit, "the installation was cancelled");
}

Database Installation::openDatabase(std::uint64_t* unpackedBytes) {
  note("Package: " + request_.package);
  const PackageSummary summary = scanPackage(request_.package);
  if (unpackedBytes) *unpackedBytes = summary.unpackedBytes;
  note("Package checked: " + std::to_string(summary.files) + " files, " +
       std::to_string(summary.unpackedBytes) + " bytes unpacked");
  Database db = readDatabase(summary.database);
  productCode_ = db.property("ProductCode");
  note("Product: " + db.property("ProductName") + " " + db.property("ProductVersion") + " " +
       productCode_);
  auto commandLine = [&](const char* name) {
    for (const auto& [key, value] : request_.properties)
      if (key == name) return value;
    return std::string();
  };
  const std::string packageFolder =
      folderAbove(request_.package.front() == '/' ? request_.package : "./" + request_.package);
  for (const std::string& name : splitList(commandLine("TRANSFORMS"))) {
    const std::string path =
        name.find('/') != std::string::npos ? name : packageFolder + "/" + name;
    std::string text;
    const int rc = plat::readRegularFile(path, text);
    if (rc != 0)
      failInstall(kTransformFailure,
                  "the transform " + path + " cannot be read: " + plat::fileResultText(rc));
    applyTransform(db, readTransform(text, path), path);
    note("Transform applied: " + path);
  }
  mergeRows(db.properties, request_.properties);
  return db;
}

void Installation::chooseTarget(const Database& db) {
  const std::string silentPath = db.property("SILENT_INSTALL_PATH");
  const std::string wanted = silentPath.empty() ? db.property("INSTALLDIR") : silentPath;
  target_ = normalTarget(wanted);
  if (target_.empty())
    failInstall(kInstallFailure,
                "the target folder \"" + wanted + "\" is no absolute path of a folder");
  struct stat st {};
  if (::stat(folderAbove(target_).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    failInstall(kInstallFailure,
                "the folder " + folderAbove(target_) + " of the target does not exist");
  note("Target: " + target_);
}

unsigned Installation::runAction(const CustomAction& action, bool counted) {
  const std::string library = target_ + "/" + normalTreePath(action.library);
  note("Action start: " + action.name + " (" + action.library + ", " + action.entry + ")");
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* e = ::dlerror();
    note("The library " + library + " cannot be loaded: " + (e ? e : ""));
    return kInstallFailure;
  }
  auto entry = reinterpret_cast<CustomActionEntry>(::dlsym(handle, action.entry.c_str()));
  if (!entry) {
    note("The library " + library + " has no entry " + action.entry);
    return kInstallFailure;
  }
  int errors = 0;
  CustomActionHost host({{"CustomActionData", replaced(action.data, "[TARGETDIR]", target_ + "/")},
                         {"ProductCode", productCode_}},
                        [&](const Message& m) {
                          if (m.kind == INSTALLMESSAGE_PROGRESS)
                            return cancelled() ? IDCANCEL : IDOK;
                          if (m.kind == INSTALLMESSAGE_ERROR) {
                            ++errors;
                            if (request_.ui != UiLevel::None)
                              std::fprintf(stderr, "msiexec: error %s\n",
                                           m.record.display().c_str());
                          }
                          if (m.kind == INSTALLMESSAGE_ACTIONSTART &&
                              request_.ui != UiLevel::None && m.record.fields.size() > 2)
                            std::printf("%s\n", m.record.fields[2].display().c_str());
                          note(messageKindName(m.kind) + ": " + m.record.display());
                          return IDOK;
                        });
  unsigned result = host.run(entry);
  note("Action ended: " + action.name + ", result " + std::to_string(result));
  if (counted && result == kSuccess && errors > 0) {
    note("The action " + action.name + " reported " + std::to_string(errors) + " error(s)");
    result = kInstallFailure;
  }
  return result;
}

void Installation::runActions(const Database& db, ActionKind run, ActionKind keep, State& st) {
  for (const CustomAction& a : db.customActions) {
    if (a.kind == keep) {
      st.rollbacks.push_back(&a);
      continue;
    }
    if (a.kind != run) continue;
    stopIfCancelled();
    st.actionsRan = true;
    const unsigned result = runAction(a, true);
    if (result == kUserExit) failInstall(kUserExit, "the action " + a.name + " was cancelled");
    if (result != kSuccess) failInstall(kInstallFailure, "the action " + a.name + " failed");
    stopIfCancelled();
  }
}

void Installation::rollBack(State& st) {
  if (!st.actionsRan) return;
  for (auto it = st.rollbacks.rbegin(); it != st.rollbacks.rend(); ++it) {
    note("Rollback: " + (*it)->name);
    runAction(**it, false);
  }
}

void Installation::install(State& st) {
  std::uint64_t unpacked = 0;
  st.db = openDatabase(&unpacked);
  chooseTarget(st.db);
  stopIfCancelled();

  struct stat tst {};
  bool earlier = false;
  if (::lstat(target_.c_str(), &tst) == 0) {
    if (!S_ISDIR(tst.st_mode))
      failInstall(kInstallFailure, "the target " + target_ + " is no folder");
    const long entries = entriesOf(target_);
    if (entries < 0) failInstall(kInstallFailure, "the target " + target_ + " cannot be read");
    if (entries > 0) {
      if (installedProduct(target_) != productCode_)
        failInstall(kInstallFailure,
                    "the target " + target_ +
                        " is not empty and holds no earlier installation of this product");
      earlier = true;
      note("Earlier installation found: " + target_);
    } else {
      st.emptyTargetMode = tst.st_mode & 07777;
    }
  } else if (errno != ENOENT) {
    failInstall(kInstallFailure,
                "the target " + target_ + " cannot be read: " + installErrnoText(errno));
  }

  const std::uint64_t free = request_.freeSpace(folderAbove(target_));
  note("Space: " + std::to_string(unpacked) + " bytes needed, " + std::to_string(free) +
       " bytes free");
  if (free <= unpacked)
    failInstall(kInstallFailure, "not enough free space for " + target_ + ": " +
                                     std::to_string(unpacked) + " bytes needed, " +
                                     std::to_string(free) + " free");

  st.staging = newFolderBeside(target_, "staging");
  note("Staging folder: " + st.staging);
  extractPackage(request_.package, st.staging, [this] { return cancelled(); });
  note("Extracted into the staging folder");
  stopIfCancelled();

  if (earlier) {
    st.aside = newFolderBeside(target_, "previous");
    if (::rename(target_.c_str(), st.aside.c_str()) != 0) {
      const int err = errno;
      ::rmdir(st.aside.c_str());
      st.aside.clear();
      failInstall(kInstallFailure,
                  "the earlier installation cannot be moved aside: " + installErrnoText(err));
    }
    note("Earlier installation moved aside: " + st.aside);
  }
  if (::rename(st.staging.c_str(), target_.c_str()) != 0)
    failInstall(kInstallFailure,
                "the staging folder cannot become " + target_ + ": " + installErrnoText(errno));
  st.staging.clear();
  st.treeInPlace = true;
  note("Installed into " + target_);

  runActions(st.db, ActionKind::Deferred, ActionKind::Rollback, st);

  if (!st.aside.empty()) {
    if (!removeTree(st.aside))
      note("The earlier installation " + st.aside + " was not removed whole");
    st.aside.clear();
  }
}

void Installation::uninstall(State& st) {
  st.db = openDatabase(nullptr);
  chooseTarget(st.db);
  if (installedProduct(target_) != productCode_)
    failInstall(kUnknownProduct,
                "the target " + target_ + " holds no installation of this product");
  stopIfCancelled();
  runActions(st.db, ActionKind::Uninstall, ActionKind::UninstallRollback, st);
  const std::string removing = movedAside(target_);
  if (!removeTree(removing)) note("The tree " + removing + " was not removed whole");
  note("Removed " + target_);
}

unsigned Installation::run() {
  const unsigned result = runSteps();
  note("Result: " + std::to_string(result));
  if (request_.ui != UiLevel::None) std::fprintf(stderr, "msiexec: result %u\n", result);
  return result;
}

unsigned Installation::runSteps() {
  State st;
  const bool installing = request_.action == CommandLine::Action::Install;
  note(installing ? "Installing" : "Removing");
  try {
    if (installing)
      install(st);
    else
      uninstall(st);
    note(installing ? "Installation succeeded" : "Removal succeeded");
    return kSuccess;
  } catch (const InstallError& e) {
    failure_ = e.reason;
    note("Failed (" + std::to_string(e.code) + "): " + e.reason);
    rollBack(st);
    if (installing) {
      if (st.treeInPlace) {
        const std::string removing = movedAside(target_);
        if (!removeTree(removing)) note("The new tree " + removing + " was not removed whole");
        if (st.emptyTargetMode) ::mkdir(target_.c_str(), st.emptyTargetMode);
      }
      if (!st.staging.empty() && !removeTree(st.staging))
        note("The staging folder " + st.staging + " was not removed whole");
      if (!st.aside.empty()) {
        if (::rename(st.aside.c_str(), target_.c_str()) == 0)
          note("Earlier installation put back: " + target_);
        else
          note("The earlier installation stays at " + st.aside + ": " + installErrnoText(errno));
      }
    }
    if (request_.ui != UiLevel::None) std::fprintf(stderr, "msiexec: %s\n", e.reason.c_str());
    return e.code;
  }
}

}  // namespace MsiEngine
