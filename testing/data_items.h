// The DD objects a transaction is made of, stand-alone (in no worker database): a variable of a
// type kind and size, a data item that refers to it, a constant item, an item whose variable is
// missing, and a list of items; and a nameless float variable with a value, a scaling factor and
// optionally one range, as the pages that scale values meet it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"

namespace testing_support::data_items {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

inline ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind,
                                   std::int16_t size = 0) {
  auto v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  v->Definition(d.get());
  v->TypeInfo()->Kind(kind);
  if (size > 0) v->TypeInfo()->Size(size);
  return v;
}

// The lowest and highest value of a range.
struct Bounds {
  double low, high;
};

inline ComPtr<_CVariable> floatVariable(double value, std::optional<Bounds> range = std::nullopt,
                                        double factor = 1) {
  auto v = create<_CVariable>();
  v->TypeInfo()->Kind(ddvTFloat);
  if (range) {
    v->TypeInfo()->MaxRangeNo(0);
    v->TypeInfo()->MinValues(0, Variant(range->low));
    v->TypeInfo()->MaxValues(0, Variant(range->high));
  }
  v->TypeInfo()->ScalingFactor(Variant(factor));
  v->Value(Variant(value));
  return v;
}

inline ComPtr<_CDataItem> item(const ComPtr<_CVariable>& var, std::int32_t mask = 0,
                               bool info = false) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  i->Definition(var->Definition().get());
  i->Variable(var.get());
  i->Mask(mask);
  i->Info(info);
  return i;
}

inline ComPtr<_CDataItem> constant(std::int32_t value, std::int32_t mask = 0) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTValue);
  i->Value(Variant(value));
  i->Mask(mask);
  return i;
}

// An item that names a variable the kernel found no object for.
inline ComPtr<_CDataItem> unboundItem(std::string_view name) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  i->Definition(d.get());
  return i;
}

// An item whose reference reached nothing (an unused dynamic-variable slot): no definition.
inline ComPtr<_CDataItem> emptyReference() {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  return i;
}

inline ComPtr<_CDataItemList> itemList(const std::vector<ComPtr<_CDataItem>>& items) {
  auto l = create<_CDataItemList>();
  for (const auto& i : items) l->Add(i.get());
  return l;
}

}  // namespace testing_support::data_items
