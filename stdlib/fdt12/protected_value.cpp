#include "stdlib/fdt12/protected_value.h"

#include <cstring>
#include <vector>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav::ProtectedValue {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kCheckSize = 4;
constexpr std::string_view kSource = "VXRHCRVH__000Vav";

std::uint64_t fnv1a(std::string_view key, const Bytes& bytes = {}) noexcept {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : key) h = (h ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// The key's stream of bytes, mixed into the body (splitmix64 on a seed from the key).
void mix(Bytes& bytes, std::string_view key) noexcept {
  std::uint64_t state = fnv1a(key);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    bytes[i] ^= static_cast<std::uint8_t>(z ^ (z >> 31));
  }
}

void putLow(Bytes& out, std::uint64_t v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint64_t getLow(const std::uint8_t* p, std::size_t n) noexcept {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

bool integral(plat::VarType vt) noexcept {
  return plat::isWholeNumberType(vt) || vt == plat::VT_BOOL;
}

[[noreturn]] void unreadable(std::string_view item) {
  plat::raiseError(kProtectedValueUnreadable, std::string(kSource),
                   "The stored value of " + std::string(item) +
                       " cannot be read back: it is damaged or was stored under another key.");
}

}  // namespace

bool protects(const plat::Variant& value) noexcept {
  if (value.isObject() || value.isEmpty() || value.isNull()) return false;
  return !(value.isString() && value.str().starts_with(kTag));
}

std::string protectValue(const plat::Variant& value, std::string_view key) {
  const plat::VarType vt = value.vt();
  Bytes body;
  putLow(body, vt, 2);
  if (vt == plat::VT_UI8) {
    putLow(body, value.toUI8(), 8);
  } else if (vt == plat::VT_BOOL) {
    putLow(body, value.toBool() ? 1 : 0, 8);
  } else if (integral(vt)) {
    putLow(body, static_cast<std::uint64_t>(value.toI8()), 8);
  } else if (vt == plat::VT_R4) {
    const float f = value.toR4();
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    putLow(body, bits, 4);
  } else if (vt == plat::VT_R8) {
    const double d = value.toR8();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    putLow(body, bits, 8);
  } else {
    const std::string text = value.isString() ? value.str() : value.toText();
    body.insert(body.end(), text.begin(), text.end());
  }
  putLow(body, fnv1a(key, body), kCheckSize);
  mix(body, key);
  std::string out(kTag);
  out.reserve(kTag.size() + 2 * body.size());
  for (std::uint8_t b : body) {
    out.push_back(static_cast<char>('a' + (b >> 4)));
    out.push_back(static_cast<char>('a' + (b & 0x0F)));
  }
  return out;
}

std::optional<plat::Variant> revealValue(const plat::Variant& stored, std::string_view key,
                                         std::string_view item) {
  if (!stored.isString() || !stored.str().starts_with(kTag)) return std::nullopt;
  const std::string_view letters = std::string_view(stored.str()).substr(kTag.size());
  if (letters.size() % 2 != 0 || letters.size() < 2 * (2 + kCheckSize)) unreadable(item);
  Bytes body;
  body.reserve(letters.size() / 2);
  for (std::size_t i = 0; i < letters.size(); i += 2) {
    const char hi = letters[i], lo = letters[i + 1];
    if (hi < 'a' || hi > 'p' || lo < 'a' || lo > 'p') unreadable(item);
    body.push_back(static_cast<std::uint8_t>(((hi - 'a') << 4) | (lo - 'a')));
  }
  mix(body, key);
  const std::size_t size = body.size() - kCheckSize;
  const std::uint64_t check = getLow(body.data() + size, kCheckSize);
  body.resize(size);
  if (check != (fnv1a(key, body) & 0xFFFFFFFFull)) unreadable(item);
  const auto vt = static_cast<plat::VarType>(getLow(body.data(), 2));
  const std::uint8_t* payload = body.data() + 2;
  const std::size_t n = size - 2;
  const auto expect = [&](std::size_t wanted) {
    if (n != wanted) unreadable(item);
  };
  switch (vt) {
    case plat::VT_BOOL: expect(8); return plat::Variant(getLow(payload, 8) != 0);
    case plat::VT_UI8:
      expect(8);
      return plat::Variant(static_cast<unsigned long long>(getLow(payload, 8)));
    case plat::VT_R4: {
      expect(4);
      const auto bits = static_cast<std::uint32_t>(getLow(payload, 4));
      float f = 0;
      std::memcpy(&f, &bits, sizeof f);
      return plat::Variant(f);
    }
    case plat::VT_R8: {
      expect(8);
      const std::uint64_t bits = getLow(payload, 8);
      double d = 0;
      std::memcpy(&d, &bits, sizeof d);
      return plat::Variant(d);
    }
    case plat::VT_BSTR:
      return plat::Variant(std::string_view(reinterpret_cast<const char*>(payload), n));
    default: break;
  }
  if (integral(vt)) {
    expect(8);
    const auto v = static_cast<long long>(getLow(payload, 8));
    return plat::Variant(v).changeType(vt);
  }
  return plat::Variant(std::string_view(reinterpret_cast<const char*>(payload), n)).changeType(vt);
}

}  // namespace VXRHCRVH__000Vav::ProtectedValue
