#include "standins/installer/package_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "standins/installer/engine_texts.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

namespace {

constexpr std::size_t kBlock = 1 << 16;
constexpr std::uint64_t kMostDatabaseBytes = 16u << 20;
constexpr mode_t kUnlistedFolderMode = 0755;

[[noreturn]] void refusePackage(const std::string& reason) {
  throw InstallError{kInstallFailure, reason};
}

std::string archiveErrnoText(int err) { return std::strerror(err); }

// Where a package's compressed bytes come from: its file, or bytes in memory (the fuzz entry).
class PackageBytes {
 public:
  explicit PackageBytes(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
      refusePackage("the package " + path + " cannot be opened: " + archiveErrnoText(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd_);
      refusePackage("the package " + path + " is no regular file");
    }
  }
  explicit PackageBytes(std::string_view bytes) : memory_(bytes) {}
  ~PackageBytes() {
    if (fd_ >= 0) ::close(fd_);
  }
  PackageBytes(const PackageBytes&) = delete;
  PackageBytes& operator=(const PackageBytes&) = delete;

  // Up to n bytes into buf; 0 at the end; -1 with errno set.
  ssize_t read(Bytef* buf, std::size_t n) {
    if (fd_ < 0) {
      const std::size_t take = std::min(n, memory_.size());
      std::memcpy(buf, memory_.data(), take);
      memory_.remove_prefix(take);
      return static_cast<ssize_t>(take);
    }
    for (;;) {
      const ssize_t got = ::read(fd_, buf, n);
      if (got >= 0 || errno != EINTR) return got;
    }
  }

 private:
  int fd_ = -1;
  std::string_view memory_;
};

// The package's bytes decompressed, for the tar reader: zlib checks the gzip stream's header,
// its check value and its length; a stream cut short, damaged or followed by other bytes is
// an error that the reader reports through its callback.
class GzipSource {
 public:
  template <class Origin>
  explicit GzipSource(const Origin& origin) : bytes_(origin) {
    std::memset(&z_, 0, sizeof z_);
    if (inflateInit2(&z_, 16 + MAX_WBITS) != Z_OK)
      refusePackage("the package cannot be decompressed");
    in_.resize(kBlock);
    out_.resize(kBlock);
  }
  ~GzipSource() { inflateEnd(&z_); }
  GzipSource(const GzipSource&) = delete;
  GzipSource& operator=(const GzipSource&) = delete;

  // The next decompressed bytes; 0 at the stream's end; -1 with error() set on a failure.
  ssize_t read(const void** data) {
    if (ended_) return 0;
    if (!error_.empty()) return -1;
    z_.next_out = out_.data();
    z_.avail_out = static_cast<uInt>(out_.size());
    while (z_.avail_out == out_.size()) {
      if (z_.avail_in == 0) {
        const ssize_t got = bytes_.read(in_.data(), in_.size());
        if (got < 0) return fail("the package cannot be read: " + archiveErrnoText(errno));
        if (got == 0) return fail("the package is cut short");
        z_.next_in = in_.data();
        z_.avail_in = static_cast<uInt>(got);
      }
      const int rc = inflate(&z_, Z_NO_FLUSH);
      if (rc == Z_STREAM_END) {
        ended_ = true;
        if (!onlyPaddingFollows()) return fail("the package has bytes after its end");
        break;
      }
      if (rc == Z_DATA_ERROR)
        return fail(std::string("the package is damaged: ") + (z_.msg ? z_.msg : "bad data"));
      if (rc != Z_OK && rc != Z_BUF_ERROR) return fail("the package cannot be decompressed");
    }
    *data = out_.data();
    return static_cast<ssize_t>(out_.size() - z_.avail_out);
  }

  // Reads on to the stream's end (the tar reader stops at the archive's end marker); raises
  // when the rest does not check.
  void drain() {
    const void* data;
    for (ssize_t got; (got = read(&data)) != 0;)
      if (got < 0) refusePackage(error_);
  }

  // Whether the rest of the stream checks, read to its end: a member that breaks a rule may
  // be one that damage made, which the stream's check value then shows.
  bool restChecks() {
    const void* data;
    for (ssize_t got; (got = read(&data)) != 0;)
      if (got < 0) return false;
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  ssize_t fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return -1;
  }
  // Whether nothing but zero bytes follow the stream (writers pad the last block so).
  bool onlyPaddingFollows() {
    const auto allZero = [](const Bytef* p, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
      return true;
    };
    if (!allZero(z_.next_in, z_.avail_in)) return false;
    for (;;) {
      const ssize_t got = bytes_.read(in_.data(), in_.size());
      if (got <= 0) return got == 0;
      if (!allZero(in_.data(), static_cast<std::size_t>(got))) return false;
    }
  }

  PackageBytes bytes_;
  z_stream z_;
  std::vector<Bytef> in_, out_;
  bool ended_ = false;
  std::string error_;
};

la_ssize_t readCallback(struct archive*, void* source, const void** data) {
  return static_cast<GzipSource*>(source)->read(data);
}

struct ArchiveFree {
  void operator()(struct archive* a) const { archive_read_free(a); }
};

// The tar reader over the decompressed package.
class TarReader {
 public:
  template <class Origin>
  explicit TarReader(const Origin& origin) : source_(origin), archive_(archive_read_new()) {
    if (!archive_) refusePackage("the package cannot be read: out of memory");
    archive_read_support_format_tar(archive_.get());
    if (archive_read_open(archive_.get(), &source_, nullptr, &readCallback, nullptr) != ARCHIVE_OK)
      fail();
  }

  // The next member; null at the archive's end (after the rest of the stream checked).
  archive_entry* next() {
    archive_entry* entry = nullptr;
    const int rc = archive_read_next_header(archive_.get(), &entry);
    if (rc == ARCHIVE_EOF) {
      source_.drain();
      return nullptr;
    }
    if (rc != ARCHIVE_OK) fail();
    return entry;
  }

  // The member's data in blocks, each handed to take; raises unless the blocks follow each
  // other and add up to the header's size exactly.
  template <class Take>
  void data(std::uint64_t size, Take take) {
    std::uint64_t done = 0;
    for (;;) {
      const void* buf = nullptr;
      size_t n = 0;
      la_int64_t offset = 0;
      const int rc = archive_read_data_block(archive_.get(), &buf, &n, &offset);
      if (rc == ARCHIVE_EOF) break;
      if (rc != ARCHIVE_OK) fail();
      if (offset < 0 || static_cast<std::uint64_t>(offset) != done)
        refuse("the package holds a sparse file");
      take(static_cast<const char*>(buf), n);
      done += n;
    }
    if (done != size) refuse("a member's data is not as long as its header says");
  }

  // Refuses the package for a member that breaks a rule, unless the stream read to its end
  // shows damage: a flipped byte makes members of what is left, and the damage is the reason.
  [[noreturn]] void refuse(const std::string& reason) {
    if (!source_.restChecks()) refusePackage(source_.error());
    refusePackage(reason);
  }

 private:
  [[noreturn]] void fail() {
    const char* e = archive_error_string(archive_.get());
    const std::string reason =
        std::string("the package is damaged: ") + (e ? e : "unreadable archive");
    if (!source_.error().empty()) refusePackage(source_.error());
    refuse(reason);
  }

  GzipSource source_;
  std::unique_ptr<struct archive, ArchiveFree> archive_;
};

struct Member {
  std::string path;  // normal form, relative
  bool folder = false;
  std::uint64_t size = 0;
  mode_t mode = 0;
  timespec modified{0, UTIME_OMIT};  // the member's time, where the archive gives one
};

// The reason a member breaks the rules; empty when it keeps them.
std::string memberFault(archive_entry* entry, Member& m) {
  const char* raw = archive_entry_pathname(entry);
  if (!raw) return "the package holds a member whose name cannot be read";
  const std::string name = raw;
  if (name.empty()) return "the package holds a member without a name";
  if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
    return "the package holds a link: " + name;
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG: break;
    case AE_IFDIR: m.folder = true; break;
    default: return "the package holds a member that is neither a file nor a folder: " + name;
  }
  if (!isTreePath(name)) return "the package holds a member outside its folder: " + name;
  m.path = normalTreePath(name);
  if (m.path.empty() && !m.folder) return "the package holds a member without a name";
  if (!archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0)
    return "the package holds a member without a size: " + name;
  m.size = static_cast<std::uint64_t>(archive_entry_size(entry));
  if (m.folder && m.size != 0) return "the package holds a folder with data: " + name;
  m.mode = archive_entry_perm(entry) & 0777;
  if (archive_entry_mtime_is_set(entry))
    m.modified = {static_cast<time_t>(archive_entry_mtime(entry)), archive_entry_mtime_nsec(entry)};
  return {};
}

// The member's place and kind, checked.
Member checkedMember(archive_entry* entry, TarReader& reader) {
  Member m;
  const std::string fault = memberFault(entry, m);
  if (!fault.empty()) reader.refuse(fault);
  return m;
}

// A folder opened below another without following a link; -1 with errno set.
int openFolderAt(int parent, const std::string& name) {
  return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Descriptor& operator=(Descriptor&& o) noexcept {
    if (this != &o) {
      reset();
      fd_ = o.fd_;
      o.fd_ = -1;
    }
    return *this;
  }
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The folder of a member's path below the root, made where missing (mode 0700 until the
// folders get their modes at the end); the paths of the folders it made are added to made.
Descriptor folderOfMember(int root, const std::string& path, std::string& leaf,
                          std::vector<std::string>& made) {
  Descriptor current(::dup(root));
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) break;
    const std::string part = path.substr(start, slash - start);
    start = slash + 1;
    if (::mkdirat(current.get(), part.c_str(), 0700) == 0)
      made.push_back(path.substr(0, slash));
    else if (errno != EEXIST)
      refusePackage("the folder " + path.substr(0, slash) +
                    " cannot be made: " + archiveErrnoText(errno));
    Descriptor next(openFolderAt(current.get(), part));
    if (next.get() < 0)
      refusePackage("the folder " + path.substr(0, slash) +
                    " cannot be opened: " + archiveErrnoText(errno));
    current = std::move(next);
  }
  leaf = path.substr(start);
  return current;
}

void writeAll(int fd, const char* data, std::size_t n, const std::string& path) {
  while (n > 0) {
    const ssize_t done = ::write(fd, data, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      failWith(kInstallFailure, Reason::FileNotWritten, {path, archiveErrnoText(errno)});
    }
    data += done;
    n -= static_cast<std::size_t>(done);
  }
}

}  // namespace

namespace {

template <class Origin>
PackageSummary scanFrom(const Origin& origin) {
  TarReader reader(origin);
  PackageSummary summary;
  bool haveDatabase = false;
  while (archive_entry* entry = reader.next()) {
    const Member m = checkedMember(entry, reader);
    if (m.folder) {
      if (m.path.empty())
        summary.rootMode = m.mode;
      else
        summary.folders.push_back(m.path);
      reader.data(0, [](const char*, std::size_t) {});
      continue;
    }
    ++summary.files;
    summary.filePaths.push_back(m.path);
    summary.unpackedBytes += m.size;
    if (m.path == "Package.xml") {
      if (m.size > kMostDatabaseBytes) refusePackage("the package's Package.xml is too large");
      summary.database.clear();
      reader.data(m.size, [&](const char* p, std::size_t n) { summary.database.append(p, n); });
      haveDatabase = true;
    } else {
      reader.data(m.size, [](const char*, std::size_t) {});
    }
  }
  if (!haveDatabase) refusePackage("the package holds no Package.xml");
  return summary;
}

}  // namespace

PackageSummary scanPackage(const std::string& packagePath) { return scanFrom(packagePath); }

PackageSummary scanPackageBytes(std::string_view bytes) { return scanFrom(bytes); }

void extractPackage(const std::string& packagePath, const std::string& folder,
                    const CancelCheck& cancelled,
                    const std::function<void(std::uint64_t)>& written) {
  Descriptor root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (root.get() < 0)
    failWith(kInstallFailure, Reason::ExtractFolderNotOpened, {folder, archiveErrnoText(errno)});
  auto stopIfCancelled = [&] {
    if (cancelled && cancelled()) failWith(kUserExit, Reason::Cancelled);
  };
  TarReader reader(packagePath);
  struct FolderMode {
    std::string path;
    mode_t mode;
    timespec modified;
  };
  std::vector<FolderMode> folderModes;
  std::vector<std::string> unlisted;  // folders made for members, without a member of their own
  std::uint64_t blocks = 0, bytes = 0;
  while (archive_entry* entry = reader.next()) {
    stopIfCancelled();
    const Member m = checkedMember(entry, reader);
    if (m.folder) {
      if (m.path.empty()) continue;  // the archive's own root: the folder itself
      std::string leaf;
      Descriptor parent = folderOfMember(root.get(), m.path, leaf, unlisted);
      if (::mkdirat(parent.get(), leaf.c_str(), 0700) != 0 && errno != EEXIST)
        failWith(kInstallFailure, Reason::FolderNotMade, {m.path, archiveErrnoText(errno)});
      Descriptor made(openFolderAt(parent.get(), leaf));
      if (made.get() < 0) failWith(kInstallFailure, Reason::MemberTwice, {m.path});
      folderModes.push_back({m.path, m.mode, m.modified});
      reader.data(0, [](const char*, std::size_t) {});
      continue;
    }
    std::string leaf;
    Descriptor parent = folderOfMember(root.get(), m.path, leaf, unlisted);
    Descriptor file(::openat(parent.get(), leaf.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) {
      if (errno == EEXIST) failWith(kInstallFailure, Reason::MemberTwice, {m.path});
      failWith(kInstallFailure, Reason::FileNotMade, {m.path, archiveErrnoText(errno)});
    }
    reader.data(m.size, [&](const char* p, std::size_t n) {
      if ((++blocks & 63) == 0) {
        stopIfCancelled();
        if (written) written(bytes);
      }
      writeAll(file.get(), p, n, m.path);
      bytes += n;
    });
    const timespec times[2] = {m.modified, m.modified};
    ::futimens(file.get(), times);  // a time the file system refuses leaves the present one
    if (::fchmod(file.get(), m.mode) != 0)
      failWith(kInstallFailure, Reason::FileModeNotSet, {m.path, archiveErrnoText(errno)});
    if (::close(file.release()) != 0)
      failWith(kInstallFailure, Reason::FileNotWritten, {m.path, archiveErrnoText(errno)});
  }
  // Folders get their modes last, deepest first, so that a read-only folder was writable
  // while it was filled and each one is still reached through its parents; one the package
  // does not list gets the usual mode of a folder. Every path was made here as a folder, below
  // a folder only this process writes to.
  for (const std::string& path : unlisted)
    if (::fchmodat(root.get(), path.c_str(), kUnlistedFolderMode, 0) != 0)
      failWith(kInstallFailure, Reason::FolderModeNotSet, {path, archiveErrnoText(errno)});
  auto depth = [](const std::string& p) { return std::count(p.begin(), p.end(), '/'); };
  std::stable_sort(
      folderModes.begin(), folderModes.end(),
      [&](const FolderMode& a, const FolderMode& b) { return depth(a.path) > depth(b.path); });
  for (const FolderMode& f : folderModes)
    if (::fchmodat(root.get(), f.path.c_str(), f.mode, 0) != 0)
      failWith(kInstallFailure, Reason::FolderModeNotSet, {f.path, archiveErrnoText(errno)});
}

}  // namespace MsiEngine
