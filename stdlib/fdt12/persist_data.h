// One persisted item of a business object's data set, and the item lists that hold them.
//
// clsFDT12PersistData is a name and a value (or an object). It saves itself through a property
// bag as three keys: "NAME" (text), "TYPE" (the value's VARTYPE code, 9 for an object) and
// "DATA"; loading reads "NAME" (default ""), "TYPE" (default 0, as a 16-bit integer) and
// "DATA" (required: a bag without it fails the load), the latter as an object when TYPE is 9.
// Old projects hold such items as nested objects, which is why the class is creatable by its
// class identifier.
//
// An item list is a plat::Collection of these items keyed by name (compared without regard to
// case, unique: adding a name twice raises 457 and leaves the list as it was).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/automation/variant.h"
#include "platform/com/persistence.h"

namespace VXRHCRVH__000Vav {

struct _clsFDT12PersistData : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5A5D1982-1150-4D99-B240-842EC5F4518D}",
                       "{CB30EB15-F861-46F7-9DF9-C1A1DCD815D8}");
  virtual std::string Name() = 0;
  virtual void Name(std::string_view v) = 0;
  // The value, or an object (held as VT_DISPATCH or VT_UNKNOWN).
  virtual plat::Variant data() = 0;
  virtual void data(const plat::Variant& v) = 0;
};

class clsFDT12PersistData final
    : public plat::Implements<_clsFDT12PersistData, plat::IPersistPropertyBag> {
 public:
  std::string Name() override { return name_; }
  void Name(std::string_view v) override { name_ = v; }
  plat::Variant data() override { return data_; }
  void data(const plat::Variant& v) override { data_ = v; }

  plat::HRESULT GetClassID(plat::Clsid* clsid) override;
  plat::HRESULT InitNew() override { return plat::S_OK; }
  plat::HRESULT Load(plat::IPropertyBag* bag) override;
  plat::HRESULT Save(plat::IPropertyBag* bag, bool clearDirty, bool saveAllProperties) override;

 private:
  std::string name_;
  plat::Variant data_;
};

// The VARTYPE code stored beside an item's value: 9 for an object, else the value's own.
std::int32_t PersistTypeOf(const plat::Variant& value) noexcept;

using PersistItemList = plat::Collection;

// A new item of that name and value, added to the list under its name; raises 457 for a name
// the list holds.
void AddPersistItem(PersistItemList& list, std::string_view name, const plat::Variant& value);
// The item of that name; null when the list lacks it.
plat::ComPtr<_clsFDT12PersistData> FindPersistItem(const PersistItemList& list,
                                                   std::string_view name) noexcept;
// The item at a 1-based position; raises 9 beyond the list.
plat::ComPtr<_clsFDT12PersistData> PersistItemAt(const PersistItemList& list, std::int32_t n);

}  // namespace VXRHCRVH__000Vav
