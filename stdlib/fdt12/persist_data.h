// One persisted item of a business object's data set, and the item lists that hold them.
//
// clsFDT12PersistData is a name and a value (or an object). It saves itself through a property
// bag as three keys: "NAME" (text), "TYPE" (the value's VARTYPE code, 9 for an object) and
// "DATA"; loading reads "NAME" (default ""), "TYPE" (default 0, as a 16-bit integer) and
// "DATA" (required: a bag without it fails the load), the latter as an object when TYPE is 9.
// Old projects hold such items as nested objects, which is why the class is creatable by its
// class identifier.
//
// An item list holds the items of a data set as names and values, in the order they were
// added, keyed by name (compared as LCase compares them, unique: adding a name twice raises
// 457 and leaves the list as it was). The items are plain records, not objects: a list costs
// its names and values and an index, and its readers see the records in place. A name is held
// as a text variant, so that a bag the list is written to, or read from, shares its text.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/base/position_index.h"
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

// An item's name: held as a text variant (VT_BSTR), whose text a bag the item is written to or
// read from shares; it reads and compares as its text.
class PersistName {
 public:
  // text is a VT_BSTR variant (the list checks it).
  explicit PersistName(plat::Variant text) noexcept : text_(std::move(text)) {}
  const std::string& str() const { return text_.str(); }
  operator const std::string&() const { return str(); }
  const plat::Variant& value() const noexcept { return text_; }
  friend bool operator==(const PersistName& a, std::string_view b) { return a.str() == b; }

 private:
  plat::Variant text_;
};
std::ostream& operator<<(std::ostream& out, const PersistName& name);

// One item of a list: the name as it was added and the value (or object).
struct PersistItem {
  PersistName name;
  plat::Variant data;
};

class PersistItemList {
 public:
  std::int32_t Count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
  const std::vector<PersistItem>& items() const noexcept { return items_; }
  // Adds an item at the end; raises 457 for a name the list holds.
  void add(std::string name, plat::Variant data);
  // The same for a name given as a text variant (VT_BSTR), whose text the item then shares;
  // raises 13 for a variant of another type.
  void addNamedBy(plat::Variant name, plat::Variant data);
  // The same with the name's hash as plat::LCaseHash gives it (a caller that keeps a name keeps
  // its hash); the list files the name under that hash.
  void addNamedBy(plat::Variant name, plat::Variant data, std::uint32_t hash);
  // The hash addNamedBy files a name under.
  static std::uint32_t hashOf(std::string_view name);
  // The item of that name; null when the list lacks it.
  const PersistItem* find(std::string_view name) const;
  // Makes room for n items in all.
  void reserve(std::size_t n);

 private:
  std::size_t slotOf(std::string_view name, std::uint32_t hash) const;

  std::vector<PersistItem> items_;
  plat::PositionIndex index_;
};

// An item as an object: a new clsFDT12PersistData holding a copy of the item of that name;
// null when the list lacks it.
plat::ComPtr<_clsFDT12PersistData> FindPersistItem(const PersistItemList& list,
                                                   std::string_view name);
// The same for the item at a 1-based position; raises 9 beyond the list.
plat::ComPtr<_clsFDT12PersistData> PersistItemAt(const PersistItemList& list, std::int32_t n);

}  // namespace VXRHCRVH__000Vav
