#include "installer/setup/disk_set_extractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "installer/setup/setup_messages.h"

namespace Setup {

namespace {

constexpr std::string_view kFileListName = "Files.id";
constexpr std::string_view kVolumePrefix = "Disk.";

// An open file descriptor, closed at the end of its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// A regular file opened for reading without waiting (a FIFO or device is no volume).
int openRegularForReading(const std::string& path, std::int64_t* length = nullptr) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (length) *length = static_cast<std::int64_t>(st.st_size);
  return fd;
}

bool writeAll(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

ssize_t readSome(int fd, char* data, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd, data, n);
    if (r < 0 && errno == EINTR) continue;
    return r;
  }
}

// Deletes a file, never a folder.
void deleteFile(const std::string& path) { ::unlink(path.c_str()); }

// The folder part of a list path (before its last separator), without separators at its ends.
std::string entryFolder(std::string_view path) {
  const std::string local = localPath(path);
  const std::size_t last = local.rfind('/');
  if (last == std::string::npos) return {};
  std::string_view folder = std::string_view(local).substr(0, last);
  while (!folder.empty() && folder.front() == '/') folder.remove_prefix(1);
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder);
}

}  // namespace

void DiskSetExtractor::SetFolders(const std::string& source, const std::string& extraction) {
  source_ = withOneSeparator(source);
  extraction_ = extraction.empty() ? std::string() : withOneSeparator(extraction);
}

std::string DiskSetExtractor::VolumePath(int number) const {
  return source_ + std::string(kVolumePrefix) + std::to_string(number);
}

bool readFileList(IniStorage& list, const std::string& sourceFolder) {
  list.SetFilePath(withOneSeparator(sourceFolder) + std::string(kFileListName));
  const bool read = list.Read();
  if (!fileListRefusal(list).empty()) {
    list.Empty();
    return false;
  }
  return read;
}

std::int64_t sumFileSizes(const IniStorage& list) {
  std::int64_t total = 0;
  for (int n = 1;; ++n) {
    const auto line = list.Lookup(std::to_string(n));
    if (!line) break;
    const std::int64_t size = sizeField(*line);
    if (__builtin_add_overflow(total, size, &total)) total = size > 0 ? INT64_MAX : INT64_MIN;
  }
  return total;
}

std::string DiskSetExtractor::SystemReason() const {
  return systemError_ == 0 ? std::string() : std::string(std::strerror(systemError_));
}

bool DiskSetExtractor::Extract() {
  if (extraction_.empty()) return false;
  systemError_ = 0;
  total_ = done_ = 0;
  volumeNumber_ = 0;
  bytesLeft_ = volumeSize_ = offset_ = 0;
  volumePath_.clear();
  if (!readFileList(list_, source_)) return false;
  SumFileSizes();
  if (!shortVolumeReplaced()) return false;
  return ExtractAll();
}

bool DiskSetExtractor::shortVolumeReplaced() {
  for (;;) {
    std::vector<std::int64_t> sizes;  // of the volumes up to the first missing one
    std::int64_t held = 0;
    for (std::int64_t length = 0;; held += length) {
      const Descriptor volume(
          openRegularForReading(VolumePath(static_cast<int>(sizes.size()) + 1), &length));
      if (!volume.ok()) break;
      sizes.push_back(length);
    }
    if (held >= total_ || sizes.empty()) return true;
    const std::int64_t largest = *std::max_element(sizes.begin(), sizes.end());
    const auto shortOne =
        std::find_if(sizes.begin(), sizes.end(), [&](std::int64_t n) { return n < largest; });
    if (shortOne == sizes.end()) return true;  // a volume is missing: asked for when needed
    const int number = static_cast<int>(shortOne - sizes.begin()) + 1;
    if (!callbacks_.volume || !callbacks_.volume(number, true)) return false;
  }
}

std::int64_t DiskSetExtractor::SumFileSizes() {
  total_ = sumFileSizes(list_);
  return total_;
}

bool DiskSetExtractor::ExtractAll() {
  for (int n = 1;; ++n) {
    const auto line = list_.Lookup(std::to_string(n));
    if (!line) break;
    const std::string target = extraction_ + localPath(pathField(*line));
    if (const std::size_t last = target.rfind('/'); last >= extraction_.size())
      CreateFolderChain(target.substr(0, last + 1));
    if (!ExtractFile(target, sizeField(*line))) return false;
  }
  return listAndVolumesAgree();
}

bool DiskSetExtractor::listAndVolumesAgree() {
  if (volumeNumber_ == 0) return true;  // no volume was needed
  if (bytesLeft_ > 0) return false;     // the last volume holds more than the list names
  const Descriptor next(openRegularForReading(VolumePath(volumeNumber_ + 1)));
  return !next.ok();
}

bool DiskSetExtractor::ExtractFile(const std::string& target, std::int64_t size) {
  deleteFile(target);
  std::int64_t toCopy = size;
  while (toCopy > 0) {
    if (bytesLeft_ == 0 && !OpenNextVolume()) return false;
    if (toCopy >= bytesLeft_) {
      const std::int64_t n = bytesLeft_;
      if (!CopyVolumeRange(volumePath_, target, offset_, n)) return false;
      offset_ += n;
      toCopy -= n;
      bytesLeft_ = 0;
    } else {
      if (!CopyVolumeRange(volumePath_, target, offset_, toCopy)) return false;
      offset_ += toCopy;
      bytesLeft_ -= toCopy;
      toCopy = 0;
    }
  }
  return true;
}

bool DiskSetExtractor::OpenNextVolume() {
  ++volumeNumber_;
  volumePath_ = VolumePath(volumeNumber_);
  std::int64_t length = 0;
  for (;;) {
    const Descriptor volume(openRegularForReading(volumePath_, &length));
    if (volume.ok()) break;
    if (!callbacks_.volume || !callbacks_.volume(volumeNumber_, true)) return false;
  }
  if (callbacks_.volume) callbacks_.volume(volumeNumber_, false);
  volumeSize_ = bytesLeft_ = length;
  offset_ = 0;
  return true;
}

bool DiskSetExtractor::CopyVolumeRange(const std::string& volume, const std::string& target,
                                       std::int64_t offset, std::int64_t count) {
  std::vector<char> buffer(static_cast<std::size_t>(kCopyBlock));
  const Descriptor in(openRegularForReading(volume));
  if (!in.ok()) return false;
  const Descriptor out(
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!out.ok()) {
    systemError_ = errno;
    return false;
  }
  if (::lseek(in.get(), offset, SEEK_SET) != offset) return false;
  std::int64_t copied = 0;
  bool goOn = true;
  while (copied < count && goOn) {
    const auto want = static_cast<std::size_t>(std::min(kCopyBlock, count - copied));
    const ssize_t n = readSome(in.get(), buffer.data(), want);
    if (n < 0) return false;
    const std::optional<std::int64_t> free = freeSpace_ ? freeSpace_(extraction_) : std::nullopt;
    if (!free || *free <= n) {
      if (callbacks_.message) callbacks_.message(kMsgNoTempSpace);
      return false;
    }
    if (n == 0) return false;  // the volume is shorter than the list says
    if (!writeAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) {
      systemError_ = errno;
      return false;
    }
    done_ += n;
    copied += n;
    offset += n;
    goOn = !callbacks_.totalProgress || callbacks_.totalProgress(total_, done_);
    goOn = !callbacks_.diskProgress || callbacks_.diskProgress(volumeSize_, offset);
  }
  return copied == count && goOn;
}

bool CreateFolderChain(std::string path, std::vector<std::string>* made) {
  const std::size_t start = path.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  path.erase(0, start);
  bool there = false;
  bool tried = false;
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    std::string folder = path.substr(0, at);
    if (folder.empty() || folder.back() == '/') continue;
    tried = true;
    const bool madeNow = ::mkdir(folder.c_str(), 0755) == 0;
    there = madeNow || errno == EEXIST;
    if (madeNow && made) made->push_back(std::move(folder));
  }
  return tried && there;
}

void RemoveMadeFolders(const std::vector<std::string>& made) {
  for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
}

void DeleteExtractedFiles(const IniStorage& list, const std::string& extractionFolder) {
  if (extractionFolder.empty()) return;
  const std::string folder = withOneSeparator(extractionFolder);
  for (const auto& [key, line] : list.entries()) {
    const std::string path = localPath(pathField(line));
    if (!path.empty()) deleteFile(folder + path);
  }
}

void RemoveExtractedFolders(const IniStorage& list, const std::string& extractionFolder) {
  if (extractionFolder.empty()) return;
  const std::string base = withOneSeparator(extractionFolder);
  for (const auto& [key, line] : list.entries()) {
    std::string folder = entryFolder(pathField(line));
    while (!folder.empty()) {
      ::rmdir((base + folder).c_str());  // only an empty folder goes
      const std::size_t last = folder.rfind('/');
      folder = last == std::string::npos ? std::string() : folder.substr(0, last);
    }
  }
}

bool EnsureTempSpace(std::string& folder, std::int64_t total, const FreeSpaceQuery& freeSpace,
                     const std::function<std::optional<std::string>(const std::string&)>& askFolder,
                     const std::function<void(int)>& message, std::vector<std::string>& created) {
  created.clear();
  std::optional<std::int64_t> free = freeSpace(folder);
  if (!free) {
    message(kMsgFreeSpaceUnknown);
    return false;
  }
  const std::int64_t need =
      total > INT64_MAX - kTempSpaceReserve ? INT64_MAX : total + kTempSpaceReserve;
  while (*free <= need) {
    const std::optional<std::string> chosen = askFolder(folder);
    if (!chosen) return false;
    std::vector<std::string> madeNow;
    std::optional<std::int64_t> now = freeSpace(*chosen);
    if (!now) {
      CreateFolderChain(withOneSeparator(*chosen), &madeNow);
      now = freeSpace(*chosen);
    }
    if (now) free = now;  // else the last known free space stays
    if (*free > need) {
      folder = withOneSeparator(*chosen);
      created = std::move(madeNow);
    } else {
      RemoveMadeFolders(madeNow);  // the folder is not taken: nothing made for it stays
    }
  }
  return true;
}

}  // namespace Setup
