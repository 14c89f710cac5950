#include "platform/fileio/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace plat {

namespace {

// Symbolic links followed before a chain counts as endless (the system's own limit).
constexpr int kMaxLinks = 40;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and answers the errno of a failed close (0 when it closed).
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

int mayReplaceTarget(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  // No write bit at all: a read-only file, which stays so for root too.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (::access(target.c_str(), W_OK) != 0) return errno;
  return 0;
}

int writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// The permissions (and, where the process may, the owner) the file in target's place gets.
void takeOverAttributes(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not the owner's to give away: the file keeps the process's own owner.
    }
  } else {
    ::fchmod(fd, static_cast<mode_t>(newFileMode()));
  }
}

// Renames the finished temporary file over the target; the temporary file is gone afterwards.
int commit(const std::string& tmp, const std::string& target) {
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return err;
  }
  // The rename itself reaches the disk with its folder.
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

}  // namespace

std::string fileResultText(int result) {
  return result == kNotRegularFile ? "not a regular file" : std::strerror(result);
}

int readRegularFile(const std::string& path, std::string& out) {
  // Non-blocking, so that a FIFO is refused instead of waiting for a writer.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  out = std::move(data);
  return 0;
}

int replacementTarget(const std::string& path, std::string& target) {
  std::string p = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = std::move(p);
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    link.resize(static_cast<std::size_t>(n));
    p = link.front() == '/' ? link
                            : (p.rfind('/') == std::string::npos ? link : folderOf(p) + link);
  }
  return ELOOP;
}

int mayReplace(const std::string& path) {
  std::string target;
  if (const int err = replacementTarget(path, target)) return err;
  return mayReplaceTarget(target);
}

int replaceFileContents(const std::string& path, std::string_view bytes) {
  std::string target;
  if (const int err = replacementTarget(path, target)) return err;
  if (const int err = mayReplaceTarget(target)) return err;
  std::string tmp = target + ".XXXXXX";
  Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.get() < 0) return errno;
  takeOverAttributes(fd.get(), target);
  int err = writeAll(fd.get(), bytes);
  if (!err && ::fsync(fd.get()) != 0) err = errno;
  if (const int closeErr = fd.close(); !err) err = closeErr;
  if (err) {
    ::unlink(tmp.c_str());
    return err;
  }
  return commit(tmp, target);
}

int replaceFileWith(const std::string& path, const std::string& written) {
  std::string target;
  int err = replacementTarget(path, target);
  if (!err) err = mayReplaceTarget(target);
  if (!err && folderOf(target) != folderOf(path)) {
    // The target lies elsewhere (through a link): its contents go over in one step there.
    std::string bytes;
    err = readRegularFile(written, bytes);
    if (!err) err = replaceFileContents(target, bytes);
  } else if (!err) {
    Fd fd(::open(written.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) err = errno;
    if (!err) {
      takeOverAttributes(fd.get(), target);
      if (::fsync(fd.get()) != 0) err = errno;
    }
    if (!err) return commit(written, target);
  }
  ::unlink(written.c_str());
  return err;
}

unsigned newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666u & ~static_cast<unsigned>(mask);
}

}  // namespace plat
