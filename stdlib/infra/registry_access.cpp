#include "stdlib/infra/registry_access.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/registry/registry.h"

namespace VXRHCRVH__000Vav {
namespace {

constexpr const char* kSource = "RegistryAccess";

std::string_view storePathView(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return path;
}

std::string storePath(std::string_view path) { return std::string(storePathView(path)); }

// The data of a value as the readers hand it out.
plat::Variant dataOf(const plat::RegValue& value) {
  const plat::RegValue* v = &value;
  switch (v->type) {
    case plat::RegType::String:
    case plat::RegType::ExpandString:
    case plat::RegType::MultiString: return plat::Variant(v->text);
    case plat::RegType::Dword: return plat::Variant(static_cast<std::int32_t>(v->dword));
    case plat::RegType::Qword:
      if (v->bytes.size() == 8) {
        std::uint64_t q = 0;
        for (int i = 7; i >= 0; --i) q = (q << 8) | v->bytes[i];
        return plat::Variant(static_cast<long long>(q));
      }
      [[fallthrough]];
    default: return plat::Variant::bytes(v->bytes.data(), v->bytes.size());
  }
}

}  // namespace

RegistryKey RegistryKey::open(std::string_view path) {
  std::optional<RegistryKey> key = find(path);
  if (!key)
    plat::raiseError(plat::rt::FileNotFound, kSource,
                     "Registry key not found: " + std::string(path));
  return std::move(*key);
}

std::optional<RegistryKey> RegistryKey::find(std::string_view path) {
  std::string p = storePath(path);
  if (p.empty() || !plat::registry().openKey(p)) return std::nullopt;
  return RegistryKey(std::move(p));
}

plat::Variant RegistryKey::value(std::string_view name) const {
  const plat::RegKey* key = plat::registry().openKey(path_);
  if (!key) plat::raiseError(plat::rt::FileNotFound, kSource, "Registry key not found: \\" + path_);
  const plat::RegValue* v = key->value(name);
  if (!v)
    plat::raiseError(plat::rt::InvalidCall, kSource,
                     "Registry value not found: " + std::string(name));
  return dataOf(*v);
}

namespace {

// The answers findValueAt gave on this thread, by path and value name as written, while the
// store's change count stays as it was when they were read: an instance reads some hundred
// settings at start-up, the same ones for every instance.
class KeptAnswers {
 public:
  const std::optional<plat::Variant>* find(std::string_view path, std::string_view name) {
    if (count_ != plat::registryChangeCount()) {
      answers_.clear();
      return nullptr;
    }
    keyOf(path, name);
    auto it = answers_.find(key_);
    return it == answers_.end() ? nullptr : &it->second;
  }
  // countBefore: the change count before the store was asked, so that an answer read across a
  // change is not kept.
  void keep(std::uint64_t countBefore, std::string_view path, std::string_view name,
            const std::optional<plat::Variant>& answer) {
    if (countBefore != plat::registryChangeCount()) return;
    if (count_ != countBefore) {
      answers_.clear();
      count_ = countBefore;
    }
    if (answers_.size() >= kMaxAnswers) answers_.clear();
    keyOf(path, name);
    answers_.insert_or_assign(key_, answer);
  }

 private:
  static constexpr std::size_t kMaxAnswers = 1024;
  void keyOf(std::string_view path, std::string_view name) {
    key_.assign(path).append(1, '\0').append(name);
  }
  std::uint64_t count_ = 0;
  std::string key_;
  std::unordered_map<std::string, std::optional<plat::Variant>> answers_;
};

KeptAnswers& keptAnswers() {
  thread_local KeptAnswers kept;
  return kept;
}

}  // namespace

std::optional<plat::Variant> RegistryKey::findValueAt(std::string_view path,
                                                      std::string_view name) {
  const std::string_view p = storePathView(path);
  if (p.empty()) return std::nullopt;
  plat::RegistryStore& store = plat::registry();
  KeptAnswers& kept = keptAnswers();
  if (const std::optional<plat::Variant>* answer = kept.find(p, name)) return *answer;
  const std::uint64_t count = plat::registryChangeCount();
  const plat::RegKey* key = store.openKey(p);
  const plat::RegValue* v = key ? key->value(name) : nullptr;
  std::optional<plat::Variant> answer;
  if (v) answer = dataOf(*v);
  kept.keep(count, p, name, answer);
  return answer;
}

std::optional<plat::Variant> RegistryKey::findValue(std::string_view name) const {
  const plat::RegKey* key = plat::registry().openKey(path_);
  const plat::RegValue* v = key ? key->value(name) : nullptr;
  if (!v) return std::nullopt;
  return dataOf(*v);
}

}  // namespace VXRHCRVH__000Vav
