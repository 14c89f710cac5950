#include "platform/com/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace plat {
namespace {

// The position a seek asks for, or -1 when it lies before the start or overflows.
std::int64_t seekTarget(std::int64_t move, SeekOrigin origin, std::uint64_t pos,
                        std::uint64_t size) {
  std::int64_t base = 0;
  switch (origin) {
    case SeekOrigin::Set: base = 0; break;
    case SeekOrigin::Current: base = static_cast<std::int64_t>(pos); break;
    case SeekOrigin::End: base = static_cast<std::int64_t>(size); break;
    default: return -1;
  }
  std::int64_t target = 0;
  if (__builtin_add_overflow(base, move, &target) || target < 0) return -1;
  return target;
}

class FileStream final : public Implements<IStream> {
 public:
  FileStream(int fd, bool writable) : fd_(fd), writable_(writable) {}
  ~FileStream() override { ::close(fd_); }

  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) override {
    if (read) *read = 0;
    if (!buffer && count) return E_POINTER;
    std::uint32_t done = 0;
    while (done < count) {
      ssize_t n = ::pread(fd_, static_cast<char*>(buffer) + done, count - done,
                          static_cast<off_t>(pos_ + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return STG_E_READFAULT;
      if (n == 0) break;
      done += static_cast<std::uint32_t>(n);
    }
    pos_ += done;
    if (read) *read = done;
    return S_OK;
  }
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) override {
    if (written) *written = 0;
    if (!buffer && count) return E_POINTER;
    if (!writable_) return STG_E_ACCESSDENIED;
    std::uint32_t done = 0;
    while (done < count) {
      ssize_t n = ::pwrite(fd_, static_cast<const char*>(buffer) + done, count - done,
                           static_cast<off_t>(pos_ + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        pos_ += done;
        if (written) *written = done;
        return errno == ENOSPC ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
      }
      done += static_cast<std::uint32_t>(n);
    }
    pos_ += done;
    if (written) *written = done;
    return S_OK;
  }
  HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* newPosition) override {
    std::uint64_t size = 0;
    if (HRESULT h = GetSize(&size); failed(h)) return h;
    std::int64_t target = seekTarget(move, origin, pos_, size);
    if (target < 0) return STG_E_INVALIDFUNCTION;
    pos_ = static_cast<std::uint64_t>(target);
    if (newPosition) *newPosition = pos_;
    return S_OK;
  }
  HRESULT SetSize(std::uint64_t size) override {
    if (!writable_) return STG_E_ACCESSDENIED;
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
      return STG_E_MEDIUMFULL;
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? S_OK : STG_E_MEDIUMFULL;
  }
  HRESULT GetSize(std::uint64_t* size) override {
    if (!size) return E_POINTER;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return STG_E_UNKNOWN;
    *size = static_cast<std::uint64_t>(st.st_size);
    return S_OK;
  }

 private:
  int fd_;
  bool writable_;
  std::uint64_t pos_ = 0;
};

}  // namespace

HRESULT MemoryStream::Read(void* buffer, std::uint32_t count, std::uint32_t* read) {
  if (read) *read = 0;
  if (!buffer && count) return E_POINTER;
  std::uint64_t left = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
  std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, left));
  if (n) std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += n;
  if (read) *read = n;
  return S_OK;
}

HRESULT MemoryStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
  if (written) *written = 0;
  if (!buffer && count) return E_POINTER;
  if (count == 0) return S_OK;
  return boundary([&] {
    const std::uint64_t end = pos_ + count;
    if (end > bytes_.max_size()) return STG_E_MEDIUMFULL;
    const auto* from = static_cast<const std::uint8_t*>(buffer);
    if (end <= bytes_.size()) {
      std::memcpy(bytes_.data() + pos_, from, count);
    } else {
      // Room first (growing as a resize would), so that nothing below allocates and a failure
      // leaves the stream as it was; the bytes past the end are appended, not zeroed first.
      if (end > bytes_.capacity())
        bytes_.reserve(std::min<std::uint64_t>(
            bytes_.max_size(), std::max<std::uint64_t>(end, 2 * bytes_.capacity())));
      const std::size_t inside = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
      if (pos_ > bytes_.size()) bytes_.resize(pos_);  // a seek past the end leaves zeros
      if (inside) std::memcpy(bytes_.data() + pos_, from, inside);
      bytes_.insert(bytes_.end(), from + inside, from + count);
    }
    pos_ = end;
    if (written) *written = count;
    return S_OK;
  });
}

HRESULT MemoryStream::Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* newPosition) {
  std::int64_t target = seekTarget(move, origin, pos_, bytes_.size());
  if (target < 0) return STG_E_INVALIDFUNCTION;
  pos_ = static_cast<std::uint64_t>(target);
  if (newPosition) *newPosition = pos_;
  return S_OK;
}

HRESULT MemoryStream::SetSize(std::uint64_t size) {
  if (size > bytes_.max_size()) return STG_E_MEDIUMFULL;
  return boundary([&] { bytes_.resize(size); });
}

HRESULT MemoryStream::GetSize(std::uint64_t* size) {
  if (!size) return E_POINTER;
  *size = bytes_.size();
  return S_OK;
}

ComPtr<MemoryStream> makeMemoryStream(std::span<const std::uint8_t> bytes) {
  return makeObject<MemoryStream>(bytes);
}

ComPtr<IStream> openFileStream(const std::string& path, FileStreamMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileStreamMode::Read: flags |= O_RDONLY; break;
    case FileStreamMode::ReadWrite: flags |= O_RDWR; break;
    case FileStreamMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
  }
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    raiseError(errno == ENOENT ? rt::FileNotFound : rt::PathFileAccess, "plat::openFileStream",
               "Cannot open " + path + ": " + std::strerror(errno));
  }
  return makeObject<FileStream>(fd, mode != FileStreamMode::Read);
}

std::uint64_t bytesLeft(IStream* stream) noexcept {
  std::uint64_t pos = 0, size = 0;
  if (!stream || failed(stream->Seek(0, SeekOrigin::Current, &pos)) ||
      failed(stream->GetSize(&size)) || size < pos)
    return 0;
  return size - pos;
}

}  // namespace plat
