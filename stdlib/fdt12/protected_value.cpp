#include "stdlib/fdt12/protected_value.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav::ProtectedValue {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kCheckSize = 4;
constexpr std::string_view kSource = "VXRHCRVH__000Vav";
constexpr std::string_view kKeyFolder = "vexor-hart-dtm";
constexpr std::string_view kKeyFileName = "stored-secrets.key";

// ---- the value's bytes ----------------------------------------------------------------------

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

Bytes valueBytes(const plat::Variant& value) {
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
  return body;
}

[[noreturn]] void unreadable(std::string_view item, std::string_view why) {
  plat::raiseError(kProtectedValueUnreadable, std::string(kSource),
                   "The stored value of " + std::string(item) +
                       " cannot be read back: " + std::string(why) + ".");
}
constexpr std::string_view kDamaged = "it is damaged or was stored under another key";

// The value the bytes give (VARTYPE and payload); a size that does not fit the type is damage.
plat::Variant valueOf(const Bytes& body, std::string_view item) {
  if (body.size() < 2) unreadable(item, kDamaged);
  const auto vt = static_cast<plat::VarType>(getLow(body.data(), 2));
  const std::uint8_t* payload = body.data() + 2;
  const std::size_t n = body.size() - 2;
  const auto expect = [&](std::size_t wanted) {
    if (n != wanted) unreadable(item, kDamaged);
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

// ---- the letters of a form --------------------------------------------------------------------

std::string lettersOf(std::string_view tag, const Bytes& body) {
  std::string out(tag);
  out.reserve(tag.size() + 2 * body.size());
  for (std::uint8_t b : body) {
    out.push_back(static_cast<char>('a' + (b >> 4)));
    out.push_back(static_cast<char>('a' + (b & 0x0F)));
  }
  return out;
}

// The body's bytes; nullopt for letters of another kind or an odd count.
std::optional<Bytes> bytesOf(std::string_view letters) {
  if (letters.size() % 2 != 0) return std::nullopt;
  Bytes body;
  body.reserve(letters.size() / 2);
  for (std::size_t i = 0; i < letters.size(); i += 2) {
    const char hi = letters[i], lo = letters[i + 1];
    if (hi < 'a' || hi > 'p' || lo < 'a' || lo > 'p') return std::nullopt;
    body.push_back(static_cast<std::uint8_t>(((hi - 'a') << 4) | (lo - 'a')));
  }
  return body;
}

// ---- the earlier form: mixed under a key text ---------------------------------------------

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

plat::Variant revealMixed(std::string_view letters, std::string_view key, std::string_view item) {
  std::optional<Bytes> body = bytesOf(letters);
  if (!body || body->size() < 2 + kCheckSize) unreadable(item, kDamaged);
  mix(*body, key);
  const std::size_t size = body->size() - kCheckSize;
  const std::uint64_t check = getLow(body->data() + size, kCheckSize);
  body->resize(size);
  if (check != (fnv1a(key, *body) & 0xFFFFFFFFull)) unreadable(item, kDamaged);
  return valueOf(*body, item);
}

// ---- the key file -----------------------------------------------------------------------------

bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string systemError(std::string_view what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// Reads the key file; nullopt and why for a file that is missing, not the user's own, open to
// others, or of another size. missing tells a file that is not there from one that is unusable.
std::optional<Key> readKeyFile(const std::string& path, std::string& why, bool& missing) {
  missing = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    why = systemError("the key file " + path + " cannot be read", errno);
    return std::nullopt;
  }
  struct stat st {};
  std::optional<Key> key;
  if (::fstat(fd, &st) != 0) {
    why = systemError("the key file " + path + " cannot be read", errno);
  } else if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    why = "the key file " + path + " is not a file of the user's own";
  } else if ((st.st_mode & 077) != 0) {
    why = "the key file " + path + " may be read or written by others than its owner";
  } else if (st.st_size != static_cast<off_t>(kKeySize)) {
    why = "the key file " + path + " does not hold a key";
  } else {
    Key k{};
    std::size_t got = 0;
    while (got < k.size()) {
      const ssize_t n = ::read(fd, k.data() + got, k.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == k.size())
      key = k;
    else
      why = "the key file " + path + " does not hold a key";
    sodium_memzero(k.data(), k.size());
  }
  ::close(fd);
  return key;
}

// Makes the folders of the path that are missing, each readable by its owner only.
bool makeFolders(const std::string& path, std::string& why) {
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    const std::string folder = path.substr(0, at);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = systemError("the folder " + folder + " of the key file cannot be made", errno);
      return false;
    }
  }
  return true;
}

// Writes a new key into a file of its own beside the path, then links it in under the path: a
// reader never sees half a key, and of two processes making it at once one key wins, which both
// read. False and why where it cannot be made.
bool makeKeyFile(const std::string& path, std::string& why) {
  if (!makeFolders(path, why)) return false;
  Key k{};
  randombytes_buf(k.data(), k.size());
  std::string aside;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    std::uint8_t tag[8];
    randombytes_buf(tag, sizeof tag);
    aside = path + ".new-" + lettersOf("", Bytes(tag, tag + sizeof tag));
    fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = systemError("the key file " + path + " cannot be made", errno);
    sodium_memzero(k.data(), k.size());
    return false;
  }
  bool written = ::fchmod(fd, 0600) == 0;
  std::size_t put = 0;
  while (written && put < k.size()) {
    const ssize_t n = ::write(fd, k.data() + put, k.size() - put);
    if (n <= 0)
      written = false;
    else
      put += static_cast<std::size_t>(n);
  }
  sodium_memzero(k.data(), k.size());
  written = written && ::fsync(fd) == 0;
  const int writeError = errno;
  ::close(fd);
  bool linked = false;
  if (written) {
    linked = ::link(aside.c_str(), path.c_str()) == 0 || errno == EEXIST;
    if (!linked) why = systemError("the key file " + path + " cannot be made", errno);
  } else {
    why = systemError("the key file " + path + " cannot be written", writeError);
  }
  ::unlink(aside.c_str());
  return linked;
}

}  // namespace

std::string defaultKeyFile() {
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    std::string folder = home && home[0] == '/' ? home : "";
    if (folder.empty())
      if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir) folder = user->pw_dir;
    if (folder.empty() || folder[0] != '/') return {};
    config = folder + "/.config";
  }
  return config + "/" + std::string(kKeyFolder) + "/" + std::string(kKeyFileName);
}

SecretKeys::SecretKeys(std::string keyFile, std::string earlierKey)
    : keyFile_(std::move(keyFile)), earlierKey_(std::move(earlierKey)) {}

SecretKeys::~SecretKeys() { sodium_memzero(key_.data(), key_.size()); }

const Key* SecretKeys::key(bool make) {
  if (have_) return &key_;
  if (tried_ && (!make || triedToMake_)) return nullptr;
  tried_ = true;
  if (!sodiumReady()) {
    why_ = "the encryption library cannot start";
    triedToMake_ = true;
    return nullptr;
  }
  if (keyFile_.empty() || keyFile_[0] != '/') {
    why_ = keyFile_.empty() ? "no key file is known (no home folder)"
                            : "the key file " + keyFile_ + " is no absolute path";
    triedToMake_ = true;
    return nullptr;
  }
  bool missing = false;
  std::optional<Key> k = readKeyFile(keyFile_, why_, missing);
  if (!k && missing && make) {
    triedToMake_ = true;
    if (makeKeyFile(keyFile_, why_)) k = readKeyFile(keyFile_, why_, missing);
  }
  if (!k) return nullptr;
  key_ = *k;
  sodium_memzero(k->data(), k->size());
  have_ = true;
  why_.clear();
  return &key_;
}

bool protects(const plat::Variant& value) noexcept {
  if (value.isObject() || value.isEmpty() || value.isNull()) return false;
  return !isProtected(value);
}

bool isProtected(const plat::Variant& value) noexcept {
  return value.isString() &&
         (value.str().starts_with(kSealedTag) || value.str().starts_with(kMixedTag));
}

bool isEarlierForm(const plat::Variant& value) noexcept {
  return value.isString() && value.str().starts_with(kMixedTag);
}

std::optional<std::string> protectValue(const plat::Variant& value, SecretKeys& keys) {
  const Key* key = keys.key(true);
  if (!key) return std::nullopt;
  Bytes plain = valueBytes(value);
  Bytes body(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  randombytes_buf(body.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(body.data() + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(),
                        body.data(), key->data());
  sodium_memzero(plain.data(), plain.size());
  return lettersOf(kSealedTag, body);
}

std::optional<plat::Variant> revealValue(const plat::Variant& stored, SecretKeys& keys,
                                         std::string_view item) {
  if (!stored.isString()) return std::nullopt;
  const std::string_view text = stored.str();
  if (text.starts_with(kMixedTag))
    return revealMixed(text.substr(kMixedTag.size()), keys.earlierKey(), item);
  if (!text.starts_with(kSealedTag)) return std::nullopt;
  const std::optional<Bytes> body = bytesOf(text.substr(kSealedTag.size()));
  if (!body || body->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
    unreadable(item, kDamaged);
  const Key* key = keys.key(false);
  if (!key) unreadable(item, keys.why());
  Bytes plain(body->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES);
  if (crypto_secretbox_open_easy(plain.data(), body->data() + crypto_secretbox_NONCEBYTES,
                                 body->size() - crypto_secretbox_NONCEBYTES, body->data(),
                                 key->data()) != 0)
    unreadable(item, kDamaged);
  plat::Variant value = valueOf(plain, item);
  sodium_memzero(plain.data(), plain.size());
  return value;
}

}  // namespace VXRHCRVH__000Vav::ProtectedValue
