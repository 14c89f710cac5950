// Byte streams: the IStream contract with memory and file implementations.
//
// A stream is a sequence of bytes with a current position. Read answers S_OK with fewer bytes
// than asked at the end (the count read says how many); Write at or past the end grows the
// stream, a gap left by a seek past the end reading as zero bytes. Seek answers the new
// position; a position before the start is refused with STG_E_INVALIDFUNCTION and leaves the
// position as it was. Null buffers or counts are E_POINTER (a null count pointer on Read and
// Write means the caller does not want the count).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"

namespace plat {

inline constexpr HRESULT STG_E_INVALIDFUNCTION = hr(0x80030001);
inline constexpr HRESULT STG_E_ACCESSDENIED = hr(0x80030005);
inline constexpr HRESULT STG_E_MEDIUMFULL = hr(0x80030070);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = hr(0x80030109);
inline constexpr HRESULT STG_E_UNKNOWN = hr(0x800300FD);

// The origins of Seek (STREAM_SEEK_SET, _CUR, _END).
enum class SeekOrigin : std::uint32_t { Set = 0, Current = 1, End = 2 };

struct IStream : Unknown {
  PLAT_INTERFACE(Unknown, "{0000000C-0000-0000-C000-000000000046}");
  virtual HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) = 0;
  virtual HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) = 0;
  virtual HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* newPosition) = 0;
  virtual HRESULT SetSize(std::uint64_t size) = 0;
  // The stream's size in bytes (what Stat answers as cbSize).
  virtual HRESULT GetSize(std::uint64_t* size) = 0;
};

// A stream in memory; its bytes stay readable to the program that made it.
class PLAT_API MemoryStream final : public Implements<IStream> {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* read) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* written) override;
  HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* newPosition) override;
  HRESULT SetSize(std::uint64_t size) override;
  HRESULT GetSize(std::uint64_t* size) override;

  const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
  std::uint64_t position() const noexcept { return pos_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t pos_ = 0;
};

PLAT_API ComPtr<MemoryStream> makeMemoryStream(std::span<const std::uint8_t> bytes = {});

enum class FileStreamMode {
  Read,       // an existing file, read only (Write answers STG_E_ACCESSDENIED)
  ReadWrite,  // an existing file, read and written in place
  Create,     // a new or emptied file, read and written
};

// A stream over a file. Raises 53 (file not found) or 75 (path/file access error) when the
// file cannot be opened in that mode.
PLAT_API ComPtr<IStream> openFileStream(const std::string& path, FileStreamMode mode);

// The bytes left between the stream's position and its end (0 when it cannot tell).
PLAT_API std::uint64_t bytesLeft(IStream* stream) noexcept;

}  // namespace plat
