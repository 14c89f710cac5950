// The protected form in which a persisted data set keeps the value of a secret variable (a
// password: ddtypes' isSecretVariable, by its type or its name), so that the stored image of an
// instance holds none of the value's digits or letters and nobody without the installation's
// key reads it back.
//
// Contract:
// - A protected form is a text: a tag (a NUL first, as the persisted empty and Null markers, so
//   that no value a driver stores can be taken for it; then letters and punctuation), then the
//   body in the letters 'a' to 'p', two a byte. No digit appears in a form.
// - The form written, tag kSealedTag: the body is a nonce of crypto_secretbox_NONCEBYTES random
//   bytes, new for every value, then the value's bytes sealed with libsodium's
//   crypto_secretbox_easy (authenticated encryption) under the key of the key file. The value's
//   bytes are its VARTYPE (two bytes, low first), then its payload (an integer of any width as
//   eight bytes, low first; a single or a double as its IEEE bits, four or eight bytes; a text
//   as its UTF-8 bytes; any other type as its text, turned back into the type on reading).
// - The key file holds the kKeySize bytes of the key and nothing else. Its path is the setting
//   kKeyFileSetting (the driver's key, then the library's), else defaultKeyFile(). Sealing
//   makes the file, from the system's random source, where there is none (its folder too,
//   readable by its owner only), readable and writable by its owner alone (mode 0600); two
//   processes making it at once agree on one key. A key file is read only when it is a regular
//   file of the user's own that nobody else may read or write, of exactly kKeySize bytes.
// - The earlier form, tag kMixedTag, is still read: the same value's bytes and a check value of
//   four bytes, mixed with a stream of bytes that a key text gives (the setting kEarlierKeySetting
//   of the driver's key, then the library's, with kEarlierDefaultKey as its default). Nothing is
//   written in it.
// - protectValue answers the sealed form of a value, or nullopt where the key file can be
//   neither read nor made (keys.why() says why); nothing is ever written in the clear by it.
// - revealValue gives back the value protectValue was given, of the same type, from either
//   form; a text without a tag is no protected value (nullopt). A form whose body is damaged,
//   that was sealed under another key, or whose key file cannot be read raises
//   kProtectedValueUnreadable with a text naming the item (and the key file where that is
//   the cause); it never gives a wrong value.
// - SecretKeys reads the key file at most once (a failure included), at the first form that
//   needs it: a data set without secrets never touches the file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav::ProtectedValue {

inline constexpr std::string_view kSealedTag{"\0Protected.B:", 13};
inline constexpr std::string_view kMixedTag{"\0Protected.A:", 13};
inline constexpr std::string_view kKeyFileSetting = "SecretKeyFile";
inline constexpr std::string_view kEarlierKeySetting = "StoredSecretKey";
inline constexpr std::string_view kEarlierDefaultKey = "VXR-CRVH-stored-secret-1";
inline constexpr std::size_t kKeySize = 32;
// The error of a protected value that does not read back.
inline constexpr std::int32_t kProtectedValueUnreadable = static_cast<std::int32_t>(0x80041007);

// The key file in the user's configuration folder: "vexor-hart-dtm/stored-secrets.key" below
// $XDG_CONFIG_HOME where that names an absolute folder, else below the home folder's ".config";
// empty where no home folder is known.
std::string defaultKeyFile();

using Key = std::array<std::uint8_t, kKeySize>;

// The keys of one data set's secrets: the key file's (read or made on first need) and the
// earlier form's key text.
class SecretKeys {
 public:
  SecretKeys(std::string keyFile, std::string earlierKey);
  ~SecretKeys();
  SecretKeys(const SecretKeys&) = delete;
  SecretKeys& operator=(const SecretKeys&) = delete;

  const std::string& keyFile() const noexcept { return keyFile_; }
  const std::string& earlierKey() const noexcept { return earlierKey_; }
  // The key of the key file; made there first when there is no file and make is true. Null
  // where it can be neither read nor made: why() says why.
  const Key* key(bool make);
  const std::string& why() const noexcept { return why_; }

 private:
  std::string keyFile_, earlierKey_;
  Key key_{};
  bool have_ = false, tried_ = false, triedToMake_ = false;
  std::string why_;
};

// Whether a value of a secret is kept protected: a number, text or truth value not already in a
// protected form.
bool protects(const plat::Variant& value) noexcept;
// Whether the value is a protected form (of either tag).
bool isProtected(const plat::Variant& value) noexcept;
// Whether the value is a protected form of the earlier tag.
bool isEarlierForm(const plat::Variant& value) noexcept;
std::optional<std::string> protectValue(const plat::Variant& value, SecretKeys& keys);
std::optional<plat::Variant> revealValue(const plat::Variant& stored, SecretKeys& keys,
                                         std::string_view item);

}  // namespace VXRHCRVH__000Vav::ProtectedValue
