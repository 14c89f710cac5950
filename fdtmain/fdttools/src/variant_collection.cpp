// VariantCollection and ChannelCollection.
//
// Keys are kept as Unicode texts folded as the platform's text compare folds them, so that
// keys differing in more than case stay distinct. A value stored from a by-reference argument
// is the referenced value, never the reference (which would outlive its target).
#include <utility>

#include "fdtmain/fdttools/src/internal.h"
#include "platform/automation/text.h"

namespace VXRFDTTools {
namespace {

// The value behind a by-reference argument.
Variant valueOf(const Variant& v) { return v.isByRef() ? v.deref() : v; }

// The folded text of a text key, or nothing for a key of another type.
std::optional<std::string> textKey(const Variant& key) {
  const Variant v = valueOf(key);
  if (!v.isString()) return std::nullopt;
  return plat::LCase(v.str());
}

}  // namespace

VariantCollection::~VariantCollection() { elements_.clear(); }

std::ptrdiff_t VariantCollection::find(const Variant& key) const {
  if (std::optional<std::string> text = textKey(key)) {
    for (std::size_t i = 0; i < elements_.size(); ++i)
      if (elements_[i].key == *text) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  std::int32_t n = 0;
  try {
    n = valueOf(key).toI4();
  } catch (const plat::ComError&) {
    return -1;
  }
  if (n < 1 || static_cast<std::size_t>(n) > elements_.size()) return -1;
  return n - 1;
}

HRESULT VariantCollection::Item(const Variant* key, Variant* result) {
  if (!key || !result) return plat::E_POINTER;
  const std::ptrdiff_t i = find(*key);
  if (i < 0) return plat::E_FAIL;
  *result = elements_[static_cast<std::size_t>(i)].value;
  return plat::S_OK;
}

HRESULT VariantCollection::putrefItem(const Variant* key, const Variant* value) {
  if (!key || !value) return plat::E_POINTER;
  const std::ptrdiff_t i = find(*key);
  if (i < 0) return plat::E_FAIL;
  elements_[static_cast<std::size_t>(i)].value = valueOf(*value);
  return plat::S_OK;
}

HRESULT VariantCollection::putItem(const Variant* key, const Variant* value) {
  return putrefItem(key, value);
}

HRESULT VariantCollection::Count(std::int32_t* result) {
  if (!result) return plat::E_POINTER;
  *result = static_cast<std::int32_t>(elements_.size());
  return plat::S_OK;
}

HRESULT VariantCollection::NewEnum(plat::IEnumVariant** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  return plat::boundary([&] {
    std::vector<Variant> values;
    values.reserve(elements_.size());
    for (const Element& e : elements_) values.push_back(e.value);
    *result = plat::makeVariantEnumerator(std::move(values)).detach();
  });
}

HRESULT VariantCollection::Add(const Variant* value, const Variant* key) {
  if (!value || !key) return plat::E_POINTER;
  if (find(*key) >= 0) return plat::E_INVALIDARG;
  Element e;
  if (std::optional<std::string> text = textKey(*key)) {
    e.key = std::move(text);
  } else if (!valueOf(*key).isError()) {
    return plat::E_INVALIDARG;
  }
  e.value = valueOf(*value);
  return plat::boundary([&] { elements_.push_back(std::move(e)); });
}

HRESULT VariantCollection::Remove(const Variant* key) {
  if (!key) return plat::E_POINTER;
  const std::ptrdiff_t i = find(*key);
  if (i < 0) return plat::E_FAIL;
  elements_.erase(elements_.begin() + i);
  return plat::S_OK;
}

HRESULT VariantCollection::RemoveAll() {
  elements_.clear();
  return plat::S_OK;
}

HRESULT VariantCollection::Exists(const Variant* key, FDT::FdtBool* result) {
  if (!key || !result) return plat::E_POINTER;
  *result = find(*key) >= 0 ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
  return plat::S_OK;
}

namespace {

constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT | plat::DISPATCH_PROPERTYPUTREF;
constexpr std::uint16_t kMethod = plat::DISPATCH_METHOD;

VariantCollection& self(void* p) { return *static_cast<VariantCollection*>(p); }

Variant itemMember(void* p, std::uint16_t kind, plat::DispatchArgs& args) {
  const Variant key = args.value(0);
  if (kind & kPut) {
    const Variant value = args.putValue();
    plat::check(self(p).putrefItem(&key, &value));
    return {};
  }
  Variant out;
  plat::check(self(p).Item(&key, &out));
  return out;
}
Variant countMember(void* p, std::uint16_t, plat::DispatchArgs&) {
  std::int32_t n = 0;
  plat::check(self(p).Count(&n));
  return Variant(n);
}
Variant newEnumMember(void* p, std::uint16_t, plat::DispatchArgs&) {
  ComPtr<plat::IEnumVariant> e;
  plat::check(self(p).NewEnum(e.put()));
  return Variant::unknown(ComPtr<plat::Unknown>(e.get()));
}
Variant addMember(void* p, std::uint16_t, plat::DispatchArgs& args) {
  const Variant value = args.value(0);
  const Variant key = args.value(1, Variant::missing());
  plat::check(self(p).Add(&value, &key));
  return {};
}
Variant removeMember(void* p, std::uint16_t, plat::DispatchArgs& args) {
  const Variant key = args.value(0);
  plat::check(self(p).Remove(&key));
  return {};
}
Variant removeAllMember(void* p, std::uint16_t, plat::DispatchArgs&) {
  plat::check(self(p).RemoveAll());
  return {};
}
Variant existsMember(void* p, std::uint16_t, plat::DispatchArgs& args) {
  const Variant key = args.value(0);
  FDT::FdtBool found = 0;
  plat::check(self(p).Exists(&key, &found));
  return Variant::fromBoolRaw(found);
}

}  // namespace

const plat::DispatchTable& VariantCollection::dispatchTable() {
  static const plat::DispatchTable table{
      {"Item", kDispItem, kGet | kPut, 1, 1, &itemMember},
      {"Count", kDispCount, kGet, 0, 0, &countMember},
      {"_NewEnum", kDispNewEnum, kGet | kMethod, 0, 0, &newEnumMember},
      {"Add", kDispAdd, kMethod, 1, 2, &addMember},
      {"Remove", kDispRemove, kMethod, 1, 1, &removeMember},
      {"RemoveAll", kDispRemoveAll, kMethod, 0, 0, &removeAllMember},
      {"Exists", kDispExists, kMethod | kGet, 1, 1, &existsMember},
  };
  return table;
}

// ---- ChannelCollection ----------------------------------------------------------------------

namespace {
Variant channelValue(FDT::IFdtChannel* channel) {
  return Variant::dispatch(ComPtr<plat::Unknown>(channel));
}
}  // namespace

ChannelCollection::ChannelCollection() : inner_(plat::makeObject<VariantCollection>()) {}

ChannelCollection::~ChannelCollection() {
  inner_->RemoveAll();
  inner_ = nullptr;
}

HRESULT ChannelCollection::GetIDsOfNames(std::string_view name, plat::DispId* id) {
  return inner_->GetIDsOfNames(name, id);
}

HRESULT ChannelCollection::Invoke(plat::DispId id, std::uint16_t flags, std::vector<Variant>& args,
                                  Variant* result) {
  if (id != kDispItem || !(flags & kGet) || args.size() != 1)
    return inner_->Invoke(id, flags, args, result);
  const Variant key = valueOf(args[0]);
  ComPtr<FDT::IFdtChannel> channel;
  if (HRESULT h = Item(&key, channel.put()); plat::failed(h)) return h;
  if (result) *result = channelValue(channel.get());
  return plat::S_OK;
}

HRESULT ChannelCollection::Item(const Variant* key, FDT::IFdtChannel** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  Variant value;
  if (HRESULT h = inner_->Item(key, &value); plat::failed(h)) return h;
  *result = plat::query<FDT::IFdtChannel>(value.objectPtr()).detach();
  return plat::S_OK;
}

HRESULT ChannelCollection::putrefItem(const Variant* key, FDT::IFdtChannel* channel) {
  if (!key || !channel) return plat::E_POINTER;
  const Variant value = channelValue(channel);
  return inner_->putrefItem(key, &value);
}

HRESULT ChannelCollection::Count(std::int32_t* result) { return inner_->Count(result); }

HRESULT ChannelCollection::NewEnum(plat::IEnumVariant** result) { return inner_->NewEnum(result); }

HRESULT ChannelCollection::Add(FDT::IFdtChannel* channel, const Variant* key) {
  if (!channel || !key) return plat::E_POINTER;
  const Variant value = channelValue(channel);
  return inner_->Add(&value, key);
}

HRESULT ChannelCollection::Remove(const Variant* key) { return inner_->Remove(key); }

HRESULT ChannelCollection::RemoveAll() { return inner_->RemoveAll(); }

HRESULT ChannelCollection::Exists(const Variant* key, FDT::FdtBool* result) {
  return inner_->Exists(key, result);
}

}  // namespace VXRFDTTools
