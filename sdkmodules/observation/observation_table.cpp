#include "sdkmodules/observation/observation_table.h"

#include <utility>

#include "platform/errors/errors.h"

namespace OBSERVATION_NAMESPACE {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;

namespace {

using Observed = ObservationTable::Indexes;

// The order in which a variable's attributes are attached: each entry and its attribute.
constexpr std::pair<std::int32_t Observed::*, sdk::enumSDKStdAttributeObserver> kAttachOrder[] = {
    {&Observed::items, sdk::sdkAOExtValidEnumItems}, {&Observed::unit, sdk::sdkAOUnit},
    {&Observed::availability, sdk::sdkAOAvailable},  {&Observed::type, sdk::sdkAOType},
    {&Observed::validity, sdk::sdkAOValidity},       {&Observed::value, sdk::sdkAOValue},
};

}  // namespace

std::string observedText(const plat::Variant& v) {
  std::string text;
  if (v.isEmpty() || v.isArray() || v.isObject()) return text;
  plat::ignoreErrors([&] { text = v.toText(); });
  return text;
}

std::uint32_t lowBits(const plat::Variant& v, unsigned bits) {
  std::int64_t whole = 0;
  if (!v.isArray() && !v.isObject()) plat::ignoreErrors([&] { whole = v.toI8(); });
  const std::uint64_t mask = bits >= 32 ? 0xFFFFFFFFu : (std::uint64_t{1} << bits) - 1;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) & mask);
}

ObservationTable::Entry* ObservationTable::entry(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kEntries) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

const std::string& ObservationTable::name(std::int32_t index) const {
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= kEntries) return none;
  return entries_[static_cast<std::size_t>(index)].name;
}

bool ObservationTable::attached(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= kEntries) return false;
  return entries_[static_cast<std::size_t>(index)].handle != 0;
}

void ObservationTable::detachEntry(std::int32_t index) {
  Entry* e = entry(index);
  if (!e) return;
  // Taken out first: what the manager does inside Detach may reach the table again.
  Entry gone = std::exchange(*e, Entry{});
  if (gone.observer && gone.handle != 0)
    plat::ignoreErrors([&] { gone.observer->Detach(gone.handle); });
}

void ObservationTable::detach(const Indexes& at) {
  for (std::int32_t i : {at.value, at.unit, at.availability, at.type, at.items, at.validity})
    detachEntry(i);
}

void ObservationTable::detach(std::initializer_list<std::int32_t> indexes) {
  for (std::int32_t i : indexes) detachEntry(i);
}

void ObservationTable::each(std::initializer_list<std::int32_t> indexes,
                            plat::HRESULT (sdk::ISDKObserver::*step)(sdk::SDKHANDLE)) {
  for (std::int32_t i : indexes) {
    Entry* e = entry(i);
    if (!e || !e->observer || e->handle == 0) continue;
    const ComPtr<sdk::ISDKObserver> observer = e->observer;
    const sdk::SDKHANDLE handle = e->handle;
    plat::ignoreErrors([&] { (observer.get()->*step)(handle); });
  }
}

void ObservationTable::enable(std::initializer_list<std::int32_t> indexes) {
  each(indexes, &sdk::ISDKObserver::Enable);
}

void ObservationTable::disable(std::initializer_list<std::int32_t> indexes) {
  each(indexes, &sdk::ISDKObserver::Disable);
}

void ObservationTable::endAll() {
  for (std::size_t i = 0; i < kEntries; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    disable({index});
    detachEntry(index);
  }
}

bool ObservationTable::attach(std::int32_t index, sdk::ISDKObjectObserver* objectObserver,
                              sdk::enumSDKStdAttributeObserver attribute,
                              sdk::ISDKObserverCallback* callback, std::string_view name) {
  if (index == kNone) return true;
  if (!entry(index)) return false;
  ComPtr<sdk::ISDKObserver> observer;
  plat::ignoreErrors([&] { objectObserver->GetStdAttributeObserver(attribute, observer.put()); });
  // The entry is looked up again after each call into the manager.
  entry(index)->observer = observer;
  if (!observer) return false;
  sdk::SDKHANDLE handle = 0;
  plat::HRESULT hr = plat::E_FAIL;
  plat::ignoreErrors([&] { hr = observer->Attach(index, callback, &handle); });
  if (hr != plat::S_OK || handle == 0) return false;
  Entry& e = *entry(index);
  e.handle = handle;
  e.name = std::string(name);
  return true;
}

bool ObservationTable::observe(sdk::ISDKManager* manager, sdk::ISDKObserverCallback* callback,
                               const Indexes& at, std::string_view name, bool online) {
  // An entry that still holds a registration lets it go before it is used again: a registration
  // the table no longer knows would go on delivering.
  detach(at);
  if (!manager) return false;
  ComPtr<sdk::ISDKDDObjectID> id;
  plat::HRESULT hr = plat::E_FAIL;
  plat::ignoreErrors([&] {
    hr = manager->GetObjectID(online ? sdk::sdkATonline : sdk::sdkAToffline, name, id.put());
  });
  if (plat::failed(hr) || !id) {
    detach(at);
    return false;
  }
  ComPtr<sdk::ISDKObjectObserver> objectObserver;
  hr = plat::E_FAIL;
  plat::ignoreErrors([&] { hr = manager->GetObjectObserver(id.get(), objectObserver.put()); });
  if (plat::failed(hr) || !objectObserver) {
    detach(at);
    return false;
  }
  if (Entry* value = entry(at.value)) {
    value->id = id;
    value->objectObserver = objectObserver;
  }
  bool any = false;
  for (const auto& [member, attribute] : kAttachOrder)
    if (attach(at.*member, objectObserver.get(), attribute, callback, name)) any = true;
  if (!any) detach(at);
  return any;
}

}  // namespace OBSERVATION_NAMESPACE
