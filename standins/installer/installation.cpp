#include "standins/installer/installation.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "platform/fileio/fileio.h"
#include "standins/installer/custom_action_host.h"
#include "standins/installer/installed_products.h"
#include "standins/installer/package_archive.h"
#include "standins/installer/run_journal.h"

namespace MsiEngine {

namespace {

std::string installErrnoText(int err) { return std::strerror(err); }

// What the engine keeps inside a target for its run (the lock, the staging and previous folders)
// when it cannot write beside it: names at the tree's root that begin so are never the tree's.
constexpr std::string_view kInsidePrefix = ".msiexec.";
bool isRunEntry(std::string_view name) { return name.rfind(kInsidePrefix, 0) == 0; }

std::string folderAbove(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string below(const std::string& folder, const std::string& relative) {
  return folder == "/" ? "/" + relative : folder + "/" + relative;
}

std::string modeText(mode_t mode) {
  char out[8];
  std::snprintf(out, sizeof out, "%04o", static_cast<unsigned>(mode & 07777));
  return out;
}

// The entries of a folder other than "." and ".." (and, for a target, the run's own); -1 when
// it cannot be read.
long entriesOf(const std::string& folder, bool target = false) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return -1;
  long n = 0;
  while (dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
        !(target && isRunEntry(e->d_name)))
      ++n;
  ::closedir(d);
  return n;
}

// A new empty folder for a run's work beside the target, named after it with the purpose, or
// inside it (".msiexec.<purpose>-...") when the run's lock is there.
std::string newRunFolder(const std::string& path, const std::string& purpose, bool inside) {
  std::string name = inside
                         ? below(path, std::string(kInsidePrefix) + purpose + "-XXXXXX")
                         : below(folderAbove(path), "." + leafOf(path) + "." + purpose + "-XXXXXX");
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data()))
    failWith(kInstallFailure,
             inside ? Reason::RunFolderInsideNotMade : Reason::RunFolderBesideNotMade,
             {inside ? path : folderAbove(path), installErrnoText(errno)});
  return buf.data();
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

// A custom action's data as the action gets it: "[TARGETDIR]" is the target and "/", "[Name]"
// of another property the database sets its value (a description in the package's language);
// anything else in brackets stays as it is.
std::string actionData(std::string_view data, const Database& db, const std::string& target) {
  return bracketsReplaced(data, [&](std::string_view name) -> std::optional<std::string> {
    if (name == "TARGETDIR") return below(target, "");
    const auto set = std::find_if(db.properties.begin(), db.properties.end(),
                                  [&](const auto& row) { return row.first == name; });
    if (set != db.properties.end()) return set->second;
    return std::nullopt;
  });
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

// The files below a folder (relative paths), following no link; and its folders, when asked.
void filesBelow(const std::string& folder, const std::string& prefix, std::vector<std::string>& out,
                std::vector<std::string>* folders = nullptr) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  std::vector<std::pair<std::string, bool>> entries;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (prefix.empty() && isRunEntry(e->d_name)) continue;  // a run's own, at the root
    struct stat st {};
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.emplace_back(e->d_name, S_ISDIR(st.st_mode));
  }
  ::closedir(d);
  std::sort(entries.begin(), entries.end());
  for (const auto& [name, isFolder] : entries) {
    if (isFolder) {
      if (folders) folders->push_back(prefix + name);
      filesBelow(folder + "/" + name, prefix + name + "/", out, folders);
    } else {
      out.push_back(prefix + name);
    }
  }
}

// Whether everything below the folder is one of the files a removal kept, or a folder on the
// way to one.
bool holdsOnlyKeptFiles(const std::string& folder, const ProductRecord& removal) {
  std::vector<std::string> files, folders;
  filesBelow(folder, "", files, &folders);
  std::set<std::string> kept, keptFolders;
  for (const InstalledFile& f : removal.files) {
    kept.insert(f.path);
    for (std::size_t slash = f.path.find('/'); slash != std::string::npos;
         slash = f.path.find('/', slash + 1))
      keptFolders.insert(f.path.substr(0, slash));
  }
  return std::all_of(files.begin(), files.end(), [&](const auto& f) { return kept.count(f); }) &&
         std::all_of(folders.begin(), folders.end(),
                     [&](const auto& f) { return keptFolders.count(f); });
}

// Makes the folders of a relative path's parents below a folder (0755).
bool makeParentsBelow(const std::string& folder, const std::string& relative) {
  for (std::size_t slash = relative.find('/'); slash != std::string::npos;
       slash = relative.find('/', slash + 1)) {
    const std::string part = folder + "/" + relative.substr(0, slash);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool copyFile(const std::string& from, const std::string& to) {
  std::string bytes;
  if (plat::readRegularFile(from, bytes) != 0) return false;
  struct stat st {};
  if (::stat(from.c_str(), &st) != 0) return false;
  const int fd =
      ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && ok;
}

// The digest a record keeps for a settings file the user changed: it matches no file.
constexpr const char* kKeptDigest = "kept";

// A settings file of an installed tree: one below etc/, which a user may change.
bool isSettingsFile(const std::string& path) { return path.rfind("etc/", 0) == 0; }

// The folders of a package: those it lists and those its files lie in, parents first.
std::set<std::string> foldersOf(const PackageSummary& summary) {
  std::set<std::string> out(summary.folders.begin(), summary.folders.end());
  for (const std::string& f : summary.filePaths)
    for (std::size_t slash = f.find('/'); slash != std::string::npos;
         slash = f.find('/', slash + 1))
      out.insert(f.substr(0, slash));
  return out;
}

// The lock of a target: the file ".<name>.lock" beside it, held with flock while it exists
// and removed when the run lets it go. Where the folder above the target cannot be written (a
// user's own folder in a folder that is not theirs), the lock is ".msiexec.lock" inside the
// target instead. A run takes its own lock first and then makes sure that the lock of the other
// place, where there is one, is held by nobody (a lock file held only for reading is locked as
// well): of two runs on one target, one at least finds the other's lock held, so two never go on
// together. A lock file that its holder removed between our open and our flock is one nobody
// else will look at: the run then locks the new one.
class TargetLock {
 public:
  explicit TargetLock(const std::string& target)
      : target_(target), beside_(below(folderAbove(target), "." + leafOf(target) + ".lock")) {
    int err = 0;
    if (take(beside_, err)) {
      path_ = beside_;
      mustBeFree(below(target, std::string(kInsidePrefix) + "lock"));
      return;
    }
    struct stat st {};
    const bool cannotWriteAbove = err == EACCES || err == EPERM || err == EROFS;
    if (!cannotWriteAbove || ::lstat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::access(target.c_str(), W_OK) != 0)
      failWith(kInstallFailure, Reason::LockNotMade, {beside_, installErrnoText(err)});
    const std::string inside = below(target, std::string(kInsidePrefix) + "lock");
    if (!take(inside, err))
      failWith(kInstallFailure, Reason::LockNotMade, {inside, installErrnoText(err)});
    path_ = inside;
    inside_ = true;
    mustBeFree(beside_);
  }
  ~TargetLock() { release(); }
  TargetLock(const TargetLock&) = delete;
  TargetLock& operator=(const TargetLock&) = delete;

  void release() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
  const std::string& path() const { return path_; }
  // Whether the lock (and so the run's own folders) is inside the target.
  bool inside() const { return inside_; }

 private:
  // Makes and locks the file; false (with the error) when it cannot be made.
  bool take(const std::string& path, int& err) {
    for (int attempt = 0; attempt < 16; ++attempt) {
      fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd_ < 0) {
        err = errno;
        return false;
      }
      if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int lockErr = errno;
        ::close(fd_);
        fd_ = -1;
        if (lockErr == EWOULDBLOCK) failHeld(path);
        failWith(kInstallFailure, Reason::LockNotLocked, {path, installErrnoText(lockErr)});
      }
      struct stat held {
      }, named{};
      if (::fstat(fd_, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) {
          [[maybe_unused]] const ssize_t n = ::pwrite(fd_, pid.data(), pid.size(), 0);
        }
        return true;
      }
      ::close(fd_);
      fd_ = -1;
    }
    failWith(kInstallFailure, Reason::LockReplaced, {path});
  }
  // The other place's lock file, where there is one, must be held by nobody; else this run lets
  // its own go and fails.
  void mustBeFree(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (!held) return;
    release();
    failHeld(path);
  }
  [[noreturn]] void failHeld(const std::string& path) {
    std::string holder;
    plat::readRegularFile(path, holder);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    if (holder.empty())
      failWith(kInstallAlreadyRunning, Reason::RunningUnknownHolder, {target_, path});
    failWith(kInstallAlreadyRunning, Reason::Running, {target_, holder, path});
  }

  std::string target_, beside_, path_;
  int fd_ = -1;
  bool inside_ = false;
};

// The target folder, opened without following a link for the calls below it; closed with the
// object. An installation that cannot open it fails.
class TreeFolder {
 public:
  explicit TreeFolder(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
    if (fd_ < 0)
      failWith(kInstallFailure, Reason::TargetNotOpened, {path, installErrnoText(errno)});
  }
  ~TreeFolder() { ::close(fd_); }
  TreeFolder(const TreeFolder&) = delete;
  TreeFolder& operator=(const TreeFolder&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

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

std::string installedProductIn(const std::string& folder) {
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

std::string targetFolderOf(const std::string& path) {
  if (path.empty()) failWith(kInstallFailure, Reason::NoTargetNamed);
  std::string absolute = path;
  if (path.front() != '/') {
    std::vector<char> cwd(4096);
    while (!::getcwd(cwd.data(), cwd.size())) {
      if (errno != ERANGE)
        failWith(kInstallFailure, Reason::TargetRelative, {path, installErrnoText(errno)});
      cwd.resize(cwd.size() * 2);
    }
    absolute = std::string(cwd.data()) + "/" + path;
  }
  std::string out;
  std::size_t start = 0;
  while (start <= absolute.size()) {
    std::size_t end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string part = absolute.substr(start, end - start);
    if (part == "..") failWith(kInstallFailure, Reason::TargetClimbs, {path});
    if (part.find('\0') != std::string::npos) failWith(kInstallFailure, Reason::TargetNulByte);
    if (!part.empty() && part != ".") out += "/" + part;
    start = end + 1;
  }
  if (out.empty()) failWith(kInstallFailure, Reason::TargetRoot);
  return out;
}

// The package as the run read it.
struct Installation::Package {
  PackageSummary summary;
  Database packageDb;  // the package's rows with the transforms applied
  Database db;         // and the command line's properties and the run's TARGETDIR
  bool read = false;
};

// What a run has done so far, so that a failure undoes exactly that.
struct Installation::State {
  std::vector<std::string> madeChain;  // folders above the target this run made, outermost first
  std::unique_ptr<TargetLock> lock;
  std::unique_ptr<RunJournal> journal;         // the changes, in the order made
  std::optional<ProductRecord> earlier;        // the record of the installation in the target
  std::optional<ProductRecord> removal;        // what a removal kept in the target
  bool earlierFound = false;                   // the target holds an earlier installation
  bool folderMade = false;                     // the engine made the target (this run or before)
  std::string staging;                         // the staging folder, while it exists
  std::string previous;                        // the earlier installation's files, while it exists
  std::vector<std::string> files;              // the files the tree now has of the package
  std::vector<std::string> keptSettings;       // settings files the user changed, kept as they are
  std::set<std::string> dirs;                  // the folders it has of the package (and kept ones)
  bool actionsRan = false;                     // a deferred (uninstall) action ran
  std::vector<const CustomAction*> rollbacks;  // kept for a failure, in order
};

Installation::Installation(InstallRequest request)
    : request_(std::move(request)), package_(std::make_unique<Package>()) {
  if (!request_.logFile.empty()) {
    logFd_ = ::open(request_.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                    0644);
    if (logFd_ < 0)
      std::fprintf(stderr, "msiexec: the log %s cannot be written: %s\n", request_.logFile.c_str(),
                   std::strerror(errno));
  }
  if (request_.productDatabase.empty()) request_.productDatabase = defaultProductDatabase();
  // Until the package is read, its texts name it by its file.
  package_->db.properties = {{"ProductName", leafOf("/" + request_.package)}};
}

Installation::~Installation() {
  if (logFd_ >= 0) ::close(logFd_);
}

const Database& Installation::database() const { return package_->db; }

std::string Installation::text(EngineText t, std::string_view reason) const {
  return engineText(package_->db, t, reason);
}

void Installation::note(const std::string& line) {
  log_.push_back(line);
  if (logFd_ >= 0) {
    const std::string out = line + "\n";
    // A log that cannot be written (a full disk) does not change the installation's outcome.
    [[maybe_unused]] const ssize_t n = ::write(logFd_, out.data(), out.size());
  }
}

void Installation::report(EngineText step, std::uint64_t done, std::uint64_t total) {
  InstallProgress p{text(step), done, total};
  if (request_.progress) request_.progress(p);
  if (request_.terminal && request_.ui != UiLevel::None && done == 0) {
    std::printf("%s\n", p.text.c_str());
    std::fflush(stdout);
  }
}

bool Installation::cancelled() const {
  return cancelled_ || (request_.cancelFlag && request_.cancelFlag->load());
}

void Installation::stopIfCancelled() const {
  if (cancelled()) failWith(kUserExit, Reason::Cancelled);
}

void Installation::readPackage() {
  note("Package: " + request_.package);
  Package& p = *package_;
  p.summary = scanPackage(request_.package);
  note("Package checked: " + std::to_string(p.summary.files) + " files, " +
       std::to_string(p.summary.unpackedBytes) + " bytes unpacked");
  Database db = readDatabase(p.summary.database);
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
      failWith(kTransformFailure, Reason::TransformUnreadable, {path, plat::fileResultText(rc)});
    applyTransform(db, readTransform(text, path), path);
    note("Transform applied: " + path);
  }
  note("Language: " + db.property("ProductLanguage"));
  p.packageDb = db;
  mergeRows(db.properties, request_.properties);
  p.db = std::move(db);
  p.read = true;
}

std::string Installation::wantedTarget() {
  const std::string silentPath = package_->db.property("SILENT_INSTALL_PATH");
  targetFixed_ = !silentPath.empty();
  if (targetFixed_) return silentPath;
  const ProductDatabase products(request_.productDatabase);
  std::vector<std::string> folders;
  for (const ProductRecord& r : products.findAll(productCode_)) {
    if (installedProductIn(r.folder) == productCode_) {
      folders.push_back(r.folder);
    } else if (products.remove(productCode_, r.folder)) {
      note("Stale product record removed: " + products.recordPath(productCode_, r.folder));
    }
  }
  if (folders.size() == 1) {
    note("Recorded installation: " + folders.front());
    return folders.front();
  }
  if (folders.size() > 1 && request_.action == CommandLine::Action::Uninstall) {
    std::string list;
    for (const std::string& f : folders) list += (list.empty() ? "" : ", ") + f;
    failWith(kInstallFailure, Reason::SeveralFolders, {list});
  }
  return package_->db.property("INSTALLDIR");
}

bool Installation::prepare() {
  if (prepared_) return result_ == kSuccess;
  prepared_ = true;
  note(request_.action == CommandLine::Action::Install ? "Installing" : "Removing");
  note("Product database: " + request_.productDatabase);
  try {
    readPackage();
    proposed_ = wantedTarget();
    if (request_.action == CommandLine::Action::Uninstall) takeInstalledTexts(proposed_);
    return true;
  } catch (const InstallError& e) {
    result_ = e.code;
    failure_ = reasonText(package_->db, e);
    note("Failed (" + std::to_string(e.code) + "): " + e.reason);
    return false;
  }
}

// A removal speaks the language of the product it removes: the texts (and the properties the
// texts name) of the database installed in the folder, unless the command line names transforms.
void Installation::takeInstalledTexts(const std::string& folder) {
  for (const auto& [key, value] : request_.properties)
    if (key == "TRANSFORMS" && !value.empty()) return;
  std::string text;
  try {
    if (plat::readRegularFile(targetFolderOf(folder) + "/Package.xml", text) != 0) return;
    const Database installed = readDatabase(text);
    if (installed.property("ProductCode") != productCode_) return;
    Database& db = package_->db;
    mergeRows(db.uiText, installed.uiText);
    mergeRows(db.properties, installed.properties);
    mergeRows(db.properties, request_.properties);
    note("Language of the installed product: " + installed.property("ProductLanguage"));
  } catch (const InstallError&) {
    // No installed database that reads: the package's texts stand.
  }
}

void Installation::takeTarget(State& st, bool installing) {
  target_ = targetFolderOf(targetFixed_ || chosen_.empty() ? proposed_ : chosen_);
  // A link to a folder names that folder: the run and its records go by the folder itself.
  struct stat lst {};
  if (::lstat(target_.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    struct stat fst {};
    std::vector<char> real(PATH_MAX + 1);
    if (::stat(target_.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode) ||
        !::realpath(target_.c_str(), real.data()))
      failWith(kInstallFailure, Reason::TargetLinkToNoFolder, {target_});
    note("The target " + target_ + " is a link to the folder " + real.data());
    target_ = real.data();
  }
  note("Target: " + target_);
  mergeRows(package_->db.properties, {{"TARGETDIR", target_}});
  const std::string parent = folderAbove(target_);
  struct stat pst {};
  if (installing) {
    // The folders above the target that are missing, outermost first.
    std::vector<std::string> missing;
    for (std::string f = parent; f != "/"; f = folderAbove(f)) {
      if (::stat(f.c_str(), &pst) == 0) {
        if (!S_ISDIR(pst.st_mode)) failWith(kInstallFailure, Reason::AboveNoFolder, {f});
        break;
      }
      if (errno != ENOENT)
        failWith(kInstallFailure, Reason::AboveUnreadable, {f, installErrnoText(errno)});
      missing.insert(missing.begin(), f);
    }
    for (const std::string& f : missing) {
      if (::mkdir(f.c_str(), 0755) != 0) {
        if (errno == EEXIST) continue;  // another run made it meanwhile: not ours
        failWith(kInstallFailure, Reason::FolderNotMade, {f, installErrnoText(errno)});
      }
      ::chmod(f.c_str(), 0755);  // whatever the umask
      st.madeChain.push_back(f);
      note("Folder made: " + f);
    }
  } else if (::stat(parent.c_str(), &pst) != 0 || !S_ISDIR(pst.st_mode)) {
    failWith(kUnknownProduct, Reason::FolderHoldsNoInstallation, {target_});
  }
  st.lock = std::make_unique<TargetLock>(target_);
  note("Lock: " + st.lock->path());
  // Nobody else runs on this target now: what a killed run left is finished or undone.
  const ProductDatabase products(request_.productDatabase);
  recoverInterruptedRun(st);
  products.makeFolder();
  st.journal = std::make_unique<RunJournal>(products.journalPath(target_), target_, productCode_);
  for (const std::string& f : st.madeChain) st.journal->add({TreeChange::Kind::MadeAbove, {}, f});
  st.earlier = products.find(productCode_, target_);
  if (st.earlier) note("Product record: " + products.recordPath(productCode_, target_));
  if (!st.earlier && (st.removal = products.findRemoval(productCode_, target_)))
    note("Removal record: " + products.removalPath(productCode_, target_));
}

// The journal a run on the target left (it was killed): a run that had not finished is undone,
// and the folders it made for its work go. A folder beside the target that no journal names
// stays, whatever its name.
void Installation::recoverInterruptedRun(State& st) {
  const std::string path = ProductDatabase(request_.productDatabase).journalPath(target_);
  std::string text;
  if (plat::readRegularFile(path, text) != 0) return;
  const std::optional<JournalText> left = readJournal(text);
  if (!left || left->target != target_) {
    note("The journal " + path + " is not this target's and is left as it is");
    return;
  }
  note("Journal of an interrupted run: " + path);
  const auto say = [this](const std::string& line) { note(line); };
  std::vector<TreeChange> folders;
  std::vector<std::string> madeAbove;  // the folders above the target it made, outermost first
  for (const TreeChange& c : left->changes) {
    if (c.kind == TreeChange::Kind::RunFolder) folders.push_back(c);
    if (c.kind == TreeChange::Kind::MadeAbove && entriesOf(c.to) >= 0 &&
        std::find(st.madeChain.begin(), st.madeChain.end(), c.to) == st.madeChain.end())
      madeAbove.push_back(c.to);
  }
  // They are this run's now, to record or to remove as its own.
  st.madeChain.insert(st.madeChain.begin(), madeAbove.begin(), madeAbove.end());
  if (!left->done) {
    undoChanges(left->changes, left->productCode, say);
    note("The interrupted run on " + target_ + " was undone");
  } else {
    undoChanges(folders, left->productCode, say);
  }
  for (const TreeChange& f : folders)
    if (entriesOf(f.to) < 0) note("Stale folder removed: " + f.to);
  ::unlink(path.c_str());
}

unsigned Installation::runAction(const CustomAction& action, bool counted) {
  const std::string library = target_ + "/" + normalTreePath(action.library);
  const Database& db = package_->db;
  note("Action start: " + action.name + " (" + action.library + ", " + action.entry + ")");
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* e = ::dlerror();
    note("The library " + library + " cannot be loaded: " + (e ? e : ""));
    if (counted) actionFault_ = reasonText(db, Reason::ActionLibraryNotLoaded, {library});
    return kInstallFailure;
  }
  auto entry = reinterpret_cast<CustomActionEntry>(::dlsym(handle, action.entry.c_str()));
  if (!entry) {
    note("The library " + library + " has no entry " + action.entry);
    if (counted) actionFault_ = reasonText(db, Reason::ActionNoEntry, {library, action.entry});
    return kInstallFailure;
  }
  // The errors an action reports are counted; the first is what the user is told (the terminal
  // once, the failure with the count of the others), every one goes to the log.
  int errors = 0;
  std::string firstError;
  const bool terminal = request_.terminal && request_.ui != UiLevel::None;
  CustomActionHost host(
      {{"CustomActionData", actionData(action.data, db, target_)}, {"ProductCode", productCode_}},
      [&](const Message& m) {
        if (m.kind == INSTALLMESSAGE_PROGRESS) return cancelled() ? IDCANCEL : IDOK;
        if (m.kind == INSTALLMESSAGE_ERROR && ++errors == 1) {
          firstError = m.record.display();
          if (terminal)
            std::fprintf(stderr, "msiexec: %s\n",
                         reasonText(db, Reason::ActionError, {firstError}).c_str());
        }
        if (m.kind == INSTALLMESSAGE_ACTIONSTART && terminal && m.record.fields.size() > 2)
          std::printf("%s\n", m.record.fields[2].display().c_str());
        note(messageKindName(m.kind) + ": " + m.record.display());
        return IDOK;
      });
  unsigned result = host.run(entry);
  note("Action ended: " + action.name + ", result " + std::to_string(result));
  if (counted && errors > 0)
    actionFault_ = errors == 1 ? reasonText(db, Reason::ActionError, {firstError})
                               : reasonText(db, Reason::ActionErrors,
                                            {firstError, std::to_string(errors - 1)});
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
    actionFault_.clear();
    const unsigned result = runAction(a, true);
    if (result == kUserExit) failWith(kUserExit, Reason::ActionCancelled, {a.name});
    if (result != kSuccess && actionFault_.empty())
      failWith(kInstallFailure, Reason::ActionFailed, {a.name});
    if (result != kSuccess)
      failWith(kInstallFailure, Reason::ActionFailedBecause, {a.name, actionFault_});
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

void Installation::placeTree(State& st) {
  if (::chmod(st.staging.c_str(), package_->summary.rootMode & 07777) != 0)
    failWith(kInstallFailure, Reason::StagingNotPlaced, {target_, installErrnoText(errno)});
  st.journal->add({TreeChange::Kind::PlacedTree, st.staging, target_});
  if (::rename(st.staging.c_str(), target_.c_str()) != 0)
    failWith(kInstallFailure, Reason::StagingNotPlaced, {target_, installErrnoText(errno)});
  st.staging.clear();
  st.folderMade = true;
  st.files = package_->summary.filePaths;
  st.dirs = foldersOf(package_->summary);
}

void Installation::replaceInto(State& st) {
  const PackageSummary& summary = package_->summary;
  st.previous = newRunFolder(target_, "previous", st.lock->inside());
  st.journal->add({TreeChange::Kind::RunFolder, {}, st.previous});
  note("Previous folder: " + st.previous);
  const auto move = [&](const std::string& from, const std::string& to) {
    st.journal->add({TreeChange::Kind::Moved, from, to});
    if (::rename(from.c_str(), to.c_str()) != 0)
      failWith(kInstallFailure, Reason::FileNotMoved, {from, to, installErrnoText(errno)});
  };
  const TreeFolder treeFolder(target_);
  const int tree = treeFolder.fd();

  // The earlier installation's files leave, but a settings file the user changed.
  std::vector<InstalledFile> earlierFiles;
  std::set<std::string> earlierDirs;
  if (st.earlier) {
    earlierFiles = st.earlier->files;
    earlierDirs.insert(st.earlier->dirs.begin(), st.earlier->dirs.end());
  } else if (st.earlierFound) {
    note("No record of the earlier installation: the package's file list stands for it");
    for (const std::string& f : summary.filePaths) earlierFiles.push_back({f, "-"});
    earlierDirs = foldersOf(summary);
  }
  std::set<std::string> changedSettings;
  std::size_t count = 0;
  for (const InstalledFile& f : earlierFiles) {
    if ((++count & 255) == 0) stopIfCancelled();
    struct stat fst {};
    if (::fstatat(tree, f.path.c_str(), &fst, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(fst.st_mode))
      continue;  // gone, or a folder now: the user's
    const std::string from = below(target_, f.path), aside = below(st.previous, f.path);
    if (!makeParentsBelow(st.previous, f.path))
      failWith(kInstallFailure, Reason::PreviousNotFilled, {st.previous, installErrnoText(errno)});
    if (isSettingsFile(f.path) && f.digest != "-" && !settingsUnchanged(tree, f.path, f.digest)) {
      changedSettings.insert(f.path);
      if (!copyFile(from, aside))
        failWith(kInstallFailure, Reason::SettingsNotKeptAside, {from, installErrnoText(errno)});
      st.journal->add({TreeChange::Kind::CopiedAside, from, aside});
      continue;
    }
    move(from, aside);
  }
  stopIfCancelled();

  // The package's folders, then its files.
  std::vector<std::pair<std::string, mode_t>> madeModes;
  const std::set<std::string> packageDirs = foldersOf(summary);
  for (const std::string& d : packageDirs) {
    struct stat sst {
    }, tst{};
    ::lstat(below(st.staging, d).c_str(), &sst);
    const mode_t mode = sst.st_mode & 07777;
    if (::fstatat(tree, d.c_str(), &tst, AT_SYMLINK_NOFOLLOW) == 0) {
      if (!S_ISDIR(tst.st_mode)) failWith(kInstallFailure, Reason::NoFolderInPlace, {d, target_});
      if (earlierDirs.count(d) && (tst.st_mode & 07777) != mode) {
        st.journal->add({TreeChange::Kind::ChangedMode,
                         {},
                         below(target_, d),
                         static_cast<mode_t>(tst.st_mode & 07777)});
        ::fchmodat(tree, d.c_str(), (tst.st_mode & 07777) | 0700, 0);
        madeModes.emplace_back(d, mode);
      }
      continue;
    }
    st.journal->add({TreeChange::Kind::MadeFolder, {}, below(target_, d)});
    if (::mkdirat(tree, d.c_str(), 0700) != 0)
      failWith(kInstallFailure, Reason::FolderNotMadeIn, {d, target_, installErrnoText(errno)});
    madeModes.emplace_back(d, mode);
  }
  std::set<std::string> said;  // the files kept whose keeping the log has named
  const auto whyKept = [&](const std::string& f) -> std::string {
    if (changedSettings.count(f)) return "changed since it was installed";
    if (st.removal && std::any_of(st.removal->files.begin(), st.removal->files.end(),
                                  [&](const InstalledFile& k) { return k.path == f; }))
      return "kept by the removal of this product";
    return "not installed by this product";
  };
  for (const std::string& f : summary.filePaths) {
    if ((++count & 255) == 0) stopIfCancelled();
    struct stat tst {};
    std::string placed = f;
    if (::fstatat(tree, f.c_str(), &tst, AT_SYMLINK_NOFOLLOW) == 0) {
      placed = f + ".new";
      if (::fstatat(tree, placed.c_str(), &tst, AT_SYMLINK_NOFOLLOW) == 0)
        failWith(kInstallFailure, Reason::NoPlace, {f, target_, placed});
      note("Kept " + f + " (" + whyKept(f) + "); the package's version is " + placed);
      said.insert(f);
    }
    move(below(st.staging, f), below(target_, placed));
    st.files.push_back(placed);
  }
  for (const std::string& f : changedSettings) st.keptSettings.push_back(f);
  // Folders get their modes once filled, deepest first.
  for (auto it = madeModes.rbegin(); it != madeModes.rend(); ++it)
    ::fchmodat(tree, it->first.c_str(), it->second, 0);
  st.dirs = packageDirs;

  // The earlier installation's folders the package no longer has, when they are empty.
  for (auto it = earlierDirs.rbegin(); it != earlierDirs.rend(); ++it) {
    if (packageDirs.count(*it)) continue;
    struct stat dst {};
    if (::fstatat(tree, it->c_str(), &dst, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(dst.st_mode))
      continue;
    st.journal->add({TreeChange::Kind::RemovedFolder,
                     {},
                     below(target_, *it),
                     static_cast<mode_t>(dst.st_mode & 07777)});
    if (::unlinkat(tree, it->c_str(), AT_REMOVEDIR) != 0) {
      note("Kept the folder " + *it + ": it holds files not installed by this product");
      st.dirs.insert(*it);
    }
  }
  // Every other file in the tree is the user's, and stays: the log names each.
  const std::set<std::string> placedFiles(st.files.begin(), st.files.end());
  std::vector<std::string> present;
  filesBelow(target_, "", present);
  for (const std::string& f : present)
    if (!placedFiles.count(f) && !said.count(f)) note("Kept " + f + " (" + whyKept(f) + ")");
  // The root takes the package's mode when the engine made it.
  if (st.folderMade) {
    struct stat rst {};
    if (::fstat(tree, &rst) == 0 && (rst.st_mode & 07777) != (summary.rootMode & 07777)) {
      st.journal->add(
          {TreeChange::Kind::ChangedMode, {}, target_, static_cast<mode_t>(rst.st_mode & 07777)});
      ::fchmod(tree, summary.rootMode & 07777);
    }
  }
}

void Installation::recordInstallation(State& st) {
  const Database& db = package_->packageDb;
  ProductRecord r;
  r.productCode = productCode_;
  r.productName = db.property("ProductName");
  r.productVersion = db.property("ProductVersion");
  r.productLanguage = db.property("ProductLanguage");
  r.folder = target_;
  r.folderMade = st.folderMade;
  if (st.earlier)
    r.madeFolders = st.earlier->madeFolders;
  else if (st.removal)
    r.madeFolders = st.removal->madeFolders;
  for (const std::string& f : st.madeChain)
    if (std::find(r.madeFolders.begin(), r.madeFolders.end(), f) == r.madeFolders.end())
      r.madeFolders.push_back(f);
  r.dirs.assign(st.dirs.begin(), st.dirs.end());
  const TreeFolder tree(target_);
  for (const std::string& f : st.files) {
    std::string digest = isSettingsFile(f) ? settingsDigest(tree.fd(), f) : "-";
    if (digest.empty()) digest = "-";
    r.files.push_back({f, digest});
  }
  // A settings file the user changed stays theirs: no digest matches it, so it is kept again.
  for (const std::string& f : st.keptSettings) r.files.push_back({f, kKeptDigest});
  const ProductDatabase products(request_.productDatabase);
  products.write(r);
  note("Product record: " + products.recordPath(productCode_, target_));
  if (st.removal && products.removeRemoval(productCode_, target_))
    note("Removal record removed: " + products.removalPath(productCode_, target_));
}

void Installation::install(State& st) {
  takeTarget(st, true);
  stopIfCancelled();

  struct stat tst {};
  if (::lstat(target_.c_str(), &tst) == 0) {
    if (!S_ISDIR(tst.st_mode)) failWith(kInstallFailure, Reason::TargetNoFolder, {target_});
    const long entries = entriesOf(target_, true);
    if (entries < 0) failWith(kInstallFailure, Reason::TargetUnreadable, {target_});
    if (entries > 0 && (st.earlier || installedProductIn(target_) == productCode_)) {
      st.earlierFound = true;
      // An installation without a record was put in place whole, so its folder is the engine's.
      st.folderMade = st.earlier ? st.earlier->folderMade : true;
      note("Earlier installation found: " + target_);
    } else if (entries > 0) {
      if (!st.removal || !holdsOnlyKeptFiles(target_, *st.removal))
        failWith(kInstallFailure, Reason::TargetNotEmpty, {target_});
      st.folderMade = st.removal->folderMade;
      note("The target " + target_ + " holds only what a removal of this product kept");
    } else {
      if (::access(target_.c_str(), W_OK) != 0 || (tst.st_mode & 0222) == 0)
        failWith(kInstallFailure, Reason::TargetReadOnly, {target_, modeText(tst.st_mode)});
      st.folderMade =
          (st.earlier && st.earlier->folderMade) || (st.removal && st.removal->folderMade);
      note("Empty target folder: " + target_ + " (mode " + modeText(tst.st_mode) + ")");
    }
  } else if (errno != ENOENT) {
    failWith(kInstallFailure, Reason::TargetUnreadableBecause, {target_, installErrnoText(errno)});
  }

  const std::uint64_t unpacked = package_->summary.unpackedBytes;
  const std::uint64_t free = request_.freeSpace(folderAbove(target_));
  note("Space: " + std::to_string(unpacked) + " bytes needed, " + std::to_string(free) +
       " bytes free");
  if (free <= unpacked)
    failWith(kInstallFailure, Reason::NoFreeSpace,
             {target_, std::to_string(unpacked), std::to_string(free)});

  st.staging = newRunFolder(target_, "staging", st.lock->inside());
  st.journal->add({TreeChange::Kind::RunFolder, {}, st.staging});
  note("Staging folder: " + st.staging);
  report(EngineText::Copying, 0, unpacked);
  extractPackage(
      request_.package, st.staging, [this] { return cancelled(); },
      [&](std::uint64_t written) { report(EngineText::Copying, written, unpacked); });
  report(EngineText::Copying, unpacked, unpacked);
  note("Extracted into the staging folder");
  // The installed database says what was installed: the package's rows with its transforms.
  const std::string database = below(st.staging, "Package.xml");
  struct stat dst {};
  const mode_t databaseMode = ::stat(database.c_str(), &dst) == 0 ? dst.st_mode & 07777 : 0644;
  const std::string text = databaseText(package_->packageDb);
  const std::string temporary = database + ".new";
  {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, databaseMode);
    bool ok = fd >= 0 && ::fchmod(fd, databaseMode) == 0;
    for (std::size_t done = 0; ok && done < text.size();) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) done += static_cast<std::size_t>(n);
    }
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), database.c_str()) != 0)
      failWith(kInstallFailure, Reason::DatabaseNotWritten, {installErrnoText(errno)});
  }
  stopIfCancelled();

  if (::lstat(target_.c_str(), &tst) != 0)
    placeTree(st);
  else
    replaceInto(st);
  note("Installed into " + target_);

  report(EngineText::Configuring);
  runActions(package_->db, ActionKind::Deferred, ActionKind::Rollback, st);
  recordInstallation(st);
  st.journal->done();
}

void Installation::uninstall(State& st) {
  takeTarget(st, false);
  const PackageSummary& summary = package_->summary;
  if (!st.earlier && installedProductIn(target_) != productCode_)
    failWith(kUnknownProduct, Reason::TargetHoldsNoInstallation, {target_});
  stopIfCancelled();
  std::vector<InstalledFile> files;
  std::set<std::string> dirs;
  if (st.earlier) {
    files = st.earlier->files;
    dirs.insert(st.earlier->dirs.begin(), st.earlier->dirs.end());
  } else {
    note("No record of the installation: the package's file list stands for it");
    for (const std::string& f : summary.filePaths) files.push_back({f, "-"});
    dirs = foldersOf(summary);
  }
  const TreeFolder treeFolder(target_);
  const int tree = treeFolder.fd();
  // Settings the user changed are judged before the actions change them further; the actions
  // change them in place, so each is copied aside first: a failure puts back the very file.
  std::set<std::string> changedSettings;
  for (const InstalledFile& f : files) {
    if (!isSettingsFile(f.path)) continue;
    struct stat fst {};
    if (::fstatat(tree, f.path.c_str(), &fst, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(fst.st_mode))
      continue;
    if (f.digest != "-" && !settingsUnchanged(tree, f.path, f.digest))
      changedSettings.insert(f.path);
    if (st.previous.empty()) {
      st.previous = newRunFolder(target_, "previous", st.lock->inside());
      st.journal->add({TreeChange::Kind::RunFolder, {}, st.previous});
      note("Previous folder: " + st.previous);
    }
    const std::string from = below(target_, f.path), aside = below(st.previous, f.path);
    if (!makeParentsBelow(st.previous, f.path) || !copyFile(from, aside))
      failWith(kInstallFailure, Reason::SettingsNotKeptAside, {from, installErrnoText(errno)});
    st.journal->add({TreeChange::Kind::CopiedAside, from, aside});
  }

  report(EngineText::Removing);
  runActions(package_->db, ActionKind::Uninstall, ActionKind::UninstallRollback, st);

  // Done: nothing undoes what follows.
  st.journal->done();
  bool whole = true;
  std::set<std::string> keptFiles;
  for (const InstalledFile& f : files) {
    if (changedSettings.count(f.path)) {
      note("Kept " + f.path + " (changed since it was installed)");
      keptFiles.insert(f.path);
      continue;
    }
    if (::unlinkat(tree, f.path.c_str(), 0) != 0 && errno != ENOENT) {
      note("The file " + f.path + " was not removed: " + installErrnoText(errno));
      whole = false;
    }
  }
  for (auto it = dirs.rbegin(); it != dirs.rend(); ++it)
    ::unlinkat(tree, it->c_str(), AT_REMOVEDIR);  // a folder that holds files stays
  std::vector<std::string> left;
  filesBelow(target_, "", left);
  for (const std::string& f : left)
    if (!keptFiles.count(f)) note("Kept " + f + " (not installed by this product)");
  const bool folderMade = st.earlier ? st.earlier->folderMade : true;
  if (!folderMade)
    note("Kept the folder " + target_ + ": the installer did not make it");
  else if (::rmdir(target_.c_str()) != 0 && errno != ENOENT)
    note("Kept the folder " + target_ + ": it holds files not installed by this product");
  if (!whole) note("The tree " + target_ + " was not removed whole");
  const ProductDatabase products(request_.productDatabase);
  if (st.earlier) {
    if (products.remove(productCode_, target_))
      note("Product record removed: " + products.recordPath(productCode_, target_));
    else
      note("The product record " + products.recordPath(productCode_, target_) +
           " cannot be removed: " + installErrnoText(errno));
  }
  // What stays in the folder is known as the removal's, so that it hinders no later install.
  ProductRecord removal;
  removal.productCode = productCode_;
  removal.folder = target_;
  removal.folderMade = folderMade;
  if (st.earlier) removal.madeFolders = st.earlier->madeFolders;
  for (const std::string& f : left) removal.files.push_back({f, "-"});
  if (!left.empty()) {
    try {
      products.writeRemoval(removal);
      note("Removal record: " + products.removalPath(productCode_, target_));
    } catch (const InstallError& e) {
      note("No removal record: " + e.reason);
    }
  } else {
    products.removeRemoval(productCode_, target_);
  }
  finish(st);
  if (st.earlier)
    for (auto it = st.earlier->madeFolders.rbegin(); it != st.earlier->madeFolders.rend(); ++it)
      if (::rmdir(it->c_str()) == 0) note("Folder removed: " + *it);
  note("Removed " + target_);
}

// The run's end: its folders beside the target go, then its journal (unless what the run could
// not undo is left for the next run), and last its lock, so that the next run on the target
// finds the journal whole or not at all.
void Installation::finish(State& st, bool keepJournal) {
  if (!st.previous.empty()) {
    if (!removeTree(st.previous))
      note("The earlier installation's files in " + st.previous + " were not removed whole");
    st.previous.clear();
  }
  if (!st.staging.empty()) {
    removeTree(st.staging);
    st.staging.clear();
  }
  if (st.journal && !keepJournal) st.journal->remove();
  st.journal.reset();
  st.lock.reset();
}

unsigned Installation::run() { return conclude(prepare() ? runSteps() : result_); }

unsigned Installation::endUnstarted(unsigned result) {
  failure_ = result == kUserExit ? reasonText(package_->db, Reason::Cancelled, {}) : failure_;
  note("Failed (" + std::to_string(result) + "): " + failure_);
  return conclude(result);
}

unsigned Installation::conclude(unsigned result) {
  const bool installing = request_.action == CommandLine::Action::Install;
  result_ = result;
  if (result == kSuccess)
    outcome_ = text(installing ? EngineText::Installed : EngineText::Removed);
  else if (result == kUserExit)
    outcome_ = text(installing ? EngineText::InstallCancelled : EngineText::RemovalCancelled);
  else
    outcome_ = text(installing ? EngineText::InstallFailed : EngineText::RemovalFailed, failure_);
  note("Message: " + outcome_);
  note("Result: " + std::to_string(result));
  if (request_.terminal && request_.ui != UiLevel::None) {
    std::fprintf(stderr, "msiexec: %s\n", outcome_.c_str());
    std::fprintf(stderr, "msiexec: result %u\n", result);
  }
  return result;
}

unsigned Installation::runSteps() {
  State st;
  const bool installing = request_.action == CommandLine::Action::Install;
  try {
    if (installing)
      install(st);
    else
      uninstall(st);
    finish(st);
    note(installing ? "Installation succeeded" : "Removal succeeded");
    return kSuccess;
  } catch (const InstallError& e) {
    failure_ = reasonText(package_->db, e);
    note("Failed (" + std::to_string(e.code) + "): " + e.reason);
    const bool changed =
        st.journal && std::any_of(st.journal->changes().begin(), st.journal->changes().end(),
                                  [](const TreeChange& c) {
                                    return c.kind != TreeChange::Kind::RunFolder &&
                                           c.kind != TreeChange::Kind::MadeAbove;
                                  });
    if (st.actionsRan || changed) report(EngineText::RollingBack);
    rollBack(st);
    bool undone = true;
    if (st.journal) {
      undone = undoChanges(st.journal->changes(), productCode_,
                           [this](const std::string& line) { note(line); });
      if (!st.previous.empty() && changed && undone)
        note("Earlier installation put back: " + target_);
      st.previous.clear();  // gone with the undoing, or holding what did not go back
      st.staging.clear();
    }
    finish(st, !undone);
    for (auto it = st.madeChain.rbegin(); it != st.madeChain.rend(); ++it)
      if (::rmdir(it->c_str()) == 0) note("Folder removed: " + *it);
    return e.code;
  }
}

}  // namespace MsiEngine
