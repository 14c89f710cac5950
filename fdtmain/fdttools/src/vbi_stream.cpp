// VBIStream: a byte array written to a stream behind a fixed header, and read back.
//
// Stream layout (little-endian): the count 52, the header text in UTF-16LE with its 16-bit
// zero, the image length N, the N image bytes. A stream that does not start with that header
// at its position is read whole, from its first byte. A stated image length beyond the bytes
// the stream holds is refused (E_FAIL) before anything is allocated.
#include <array>
#include <cstring>

#include "fdtmain/fdttools/src/internal.h"

namespace VXRFDTTools {
namespace {

// The count and header text as Write puts them on the stream.
constexpr std::array<std::uint8_t, 4 + kVBIStreamHeaderBytes> headerBytes() {
  std::array<std::uint8_t, 4 + kVBIStreamHeaderBytes> b{};
  b[0] = static_cast<std::uint8_t>(kVBIStreamHeaderBytes);
  for (std::size_t i = 0; i < kVBIStreamHeader.size(); ++i)
    b[4 + 2 * i] = static_cast<std::uint8_t>(kVBIStreamHeader[i]);
  return b;
}
constexpr auto kHeader = headerBytes();
static_assert(kHeader.size() == 56 && kHeader[4] == 'V' && kHeader[5] == 0 && kHeader[55] == 0);

void putCount(plat::IStream* s, std::uint32_t n) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                             static_cast<std::uint8_t>(n >> 16),
                             static_cast<std::uint8_t>(n >> 24)};
  s->Write(b, 4, nullptr);
}

// Reads a 4-byte count; false when the stream has fewer bytes.
bool getCount(plat::IStream* s, std::uint32_t* n) {
  std::uint8_t b[4];
  std::uint32_t got = 0;
  if (plat::failed(s->Read(b, 4, &got)) || got != 4) return false;
  *n = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
       std::uint32_t{b[3]} << 24;
  return true;
}

// Whether the stream holds the header text at its position (the count already read).
bool headerTextFollows(plat::IStream* s, std::uint32_t count) {
  if (count != kVBIStreamHeaderBytes) return false;  // another text, whatever it holds
  std::array<std::uint8_t, kVBIStreamHeaderBytes> text;
  std::uint32_t got = 0;
  if (plat::failed(s->Read(text.data(), kVBIStreamHeaderBytes, &got)) || got != text.size())
    return false;
  return std::memcmp(text.data(), kHeader.data() + 4, text.size()) == 0;
}

}  // namespace

HRESULT VBIStream::Write(plat::IStream* ip, const Variant& buffer) {
  if (ip) ip->Write(kHeader.data(), static_cast<std::uint32_t>(kHeader.size()), nullptr);
  const Variant v = buffer.isByRef() ? buffer.deref() : buffer;
  const plat::VarType element = v.vt() & plat::VT_TYPEMASK;
  if (!v.isArray() || (element != plat::VT_UI1 && element != plat::VT_I1) || v.array().dims() != 1)
    return plat::E_FAIL;
  if (!ip) return plat::S_OK;
  const plat::SafeArray& a = v.array();
  const auto n = static_cast<std::uint32_t>(a.size());
  putCount(ip, n);
  if (n) ip->Write(a.bytes(), n, nullptr);
  return plat::S_OK;
}

HRESULT VBIStream::Read(plat::IStream* ip, Variant* buffer) {
  if (!buffer) return plat::E_POINTER;
  if (!ip) return plat::E_FAIL;
  return plat::boundary([&]() -> HRESULT {
    std::uint32_t count = 0, n = 0;
    if (getCount(ip, &count) && headerTextFollows(ip, count)) {
      if (!getCount(ip, &n)) n = 0;
      if (n > plat::bytesLeft(ip)) return plat::E_FAIL;
    } else {
      std::uint64_t size = 0;
      if (plat::failed(ip->Seek(0, plat::SeekOrigin::End, &size)) ||
          plat::failed(ip->Seek(0, plat::SeekOrigin::Set, nullptr)))
        return plat::E_FAIL;
      n = static_cast<std::uint32_t>(size);
    }
    Variant image = Variant::array(plat::VT_UI1, 0, n);
    if (n) {
      std::uint32_t got = 0;
      ip->Read(image.arrayForWrite().bytes(), n, &got);  // bytes not supplied stay zero
    }
    *buffer = std::move(image);
    return plat::S_OK;
  });
}

namespace {

VBIStream& stream(void* p) { return *static_cast<VBIStream*>(p); }

Variant readMember(void* p, std::uint16_t, plat::DispatchArgs& args) {
  ComPtr<plat::IStream> ip = plat::query<plat::IStream>(args.value(0).objectPtr());
  Variant out;
  plat::check(stream(p).Read(ip.get(), &out));
  args.setRef(1, out);
  return {};
}
Variant writeMember(void* p, std::uint16_t, plat::DispatchArgs& args) {
  ComPtr<plat::IStream> ip = plat::query<plat::IStream>(args.value(0).objectPtr());
  plat::check(stream(p).Write(ip.get(), args.value(1)));
  return {};
}

}  // namespace

const plat::DispatchTable& VBIStream::dispatchTable() {
  static const plat::DispatchTable table{
      {"Read", 1, plat::DISPATCH_METHOD, 2, 2, &readMember},
      {"Write", 2, plat::DISPATCH_METHOD, 2, 2, &writeMember},
  };
  return table;
}

}  // namespace VXRFDTTools
