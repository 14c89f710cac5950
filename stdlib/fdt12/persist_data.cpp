#include "stdlib/fdt12/persist_data.h"

namespace VXRHCRVH__000Vav {

namespace {
constexpr std::int32_t kObjectType = plat::VT_DISPATCH;

plat::Variant asObject(const plat::Variant& v) {
  return v.vt() == plat::VT_UNKNOWN ? plat::Variant::dispatch(v.object()) : v;
}
}  // namespace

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

void AddPersistItem(PersistItemList& list, std::string_view name, const plat::Variant& value) {
  auto item = plat::makeObject<clsFDT12PersistData>();
  item->Name(name);
  item->data(value);
  list.Add(plat::Variant(plat::query<plat::Unknown>(item)), plat::Variant(name));
}

plat::ComPtr<_clsFDT12PersistData> FindPersistItem(const PersistItemList& list,
                                                   std::string_view name) noexcept {
  plat::Variant found;
  if (!list.TryItem(plat::Variant(name), &found)) return {};
  return plat::query<_clsFDT12PersistData>(found.objectPtr());
}

plat::ComPtr<_clsFDT12PersistData> PersistItemAt(const PersistItemList& list, std::int32_t n) {
  auto item = plat::query<_clsFDT12PersistData>(list.Item(plat::Variant(n)).objectPtr());
  if (!item) plat::raiseError(plat::rt::TypeMismatch);
  return item;
}

}  // namespace VXRHCRVH__000Vav
