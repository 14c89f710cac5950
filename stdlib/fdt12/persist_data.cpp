#include "stdlib/fdt12/persist_data.h"

#include <ostream>

#include "platform/automation/text.h"

namespace VXRHCRVH__000Vav {

namespace {
constexpr std::int32_t kObjectType = plat::VT_DISPATCH;

plat::Variant asObject(const plat::Variant& v) {
  return v.vt() == plat::VT_UNKNOWN ? plat::Variant::dispatch(v.object()) : v;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const PersistName& name) { return out << name.str(); }

std::int32_t PersistTypeOf(const plat::Variant& value) noexcept {
  return value.isObject() ? kObjectType : static_cast<std::int32_t>(value.vt());
}

plat::HRESULT clsFDT12PersistData::GetClassID(plat::Clsid* clsid) {
  if (!clsid) return plat::E_POINTER;
  *clsid = _clsFDT12PersistData::clsid;
  return plat::S_OK;
}

plat::HRESULT clsFDT12PersistData::Load(plat::IPropertyBag* bag) {
  return plat::boundary([&] {
    if (!bag) plat::raiseError(plat::rt::ObjectNotSet);
    plat::Variant name, type, value;
    std::string newName;
    if (bag->Read("NAME", &name) == plat::S_OK) newName = name.toText();
    std::int16_t newType = 0;
    if (bag->Read("TYPE", &type) == plat::S_OK) newType = type.toI2();
    plat::check(bag->Read("DATA", &value), "clsFDT12PersistData");
    if (newType == kObjectType && !value.isObject()) plat::raiseError(plat::rt::ObjectRequired);
    name_ = std::move(newName);
    data_ = newType == kObjectType ? asObject(value) : value;
  });
}

plat::HRESULT clsFDT12PersistData::Save(plat::IPropertyBag* bag, bool, bool) {
  return plat::boundary([&] {
    if (!bag) plat::raiseError(plat::rt::ObjectNotSet);
    plat::check(bag->Write("NAME", plat::Variant(name_)), "clsFDT12PersistData");
    plat::check(bag->Write("TYPE", plat::Variant(PersistTypeOf(data_))), "clsFDT12PersistData");
    plat::check(bag->Write("DATA", data_), "clsFDT12PersistData");
  });
}

std::size_t PersistItemList::slotOf(std::string_view name, std::uint32_t hash) const {
  return index_.find(
      hash, [&](std::size_t at) { return plat::LCaseEqual{}(items_[at].name.str(), name); });
}

void PersistItemList::reserve(std::size_t n) {
  items_.reserve(n);
  index_.reserve(n);
}

void PersistItemList::add(std::string name, plat::Variant data) {
  addNamedBy(plat::Variant(std::move(name)), std::move(data));
}

std::uint32_t PersistItemList::hashOf(std::string_view name) {
  return static_cast<std::uint32_t>(plat::LCaseHash{}(name));
}

void PersistItemList::addNamedBy(plat::Variant name, plat::Variant data) {
  const std::uint32_t hash = hashOf(name.str());  // raises 13 for a variant that is no text
  addNamedBy(std::move(name), std::move(data), hash);
}

void PersistItemList::addNamedBy(plat::Variant name, plat::Variant data, std::uint32_t hash) {
  const std::string& text = name.str();  // raises 13 for a variant that is no text
  index_.reserve(items_.size() + 1);
  const std::size_t at = slotOf(text, hash);
  if (index_[at].item != 0) plat::raiseError(plat::rt::DuplicateKey);
  items_.push_back(PersistItem{PersistName(std::move(name)), std::move(data)});
  index_.put(at, hash, items_.size() - 1);
}

const PersistItem* PersistItemList::find(std::string_view name) const {
  if (index_.empty()) return nullptr;
  const auto& slot = index_[slotOf(name, hashOf(name))];
  return slot.item == 0 ? nullptr : &items_[slot.item - 1];
}

namespace {
plat::ComPtr<_clsFDT12PersistData> objectOf(const PersistItem& item) {
  auto object = plat::makeObject<clsFDT12PersistData>();
  object->Name(item.name.str());
  object->data(item.data);
  return object;
}
}  // namespace

plat::ComPtr<_clsFDT12PersistData> FindPersistItem(const PersistItemList& list,
                                                   std::string_view name) {
  const PersistItem* item = list.find(name);
  return item ? objectOf(*item) : nullptr;
}

plat::ComPtr<_clsFDT12PersistData> PersistItemAt(const PersistItemList& list, std::int32_t n) {
  if (n < 1 || n > list.Count()) plat::raiseError(plat::rt::SubscriptOutOfRange);
  return objectOf(list.items()[static_cast<std::size_t>(n - 1)]);
}

}  // namespace VXRHCRVH__000Vav
