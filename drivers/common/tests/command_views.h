// What a driver's filled commands hold, read into plain values for the command tests to
// compare, and the kernel they fill on: the drivers' listed kernel whose variables come with
// their attributes, filled by the driver once, so that an item's width can be read.
//
// Contract:
// - itemNames names each item of a list: "#v" a constant, else its variable's name ("?" without
//   a variable definition), then "/MASK" in hex, "+info" and "+index" as set.
// - listBytes answers the bytes a list takes on the wire: a constant one, a variable its type's
//   width (a float 4, a double 8, packed ASCII three quarters of its size, a date 3, any other
//   its size), a run of masked items the one byte they share; a variable item without a width
//   fails the running test.
// - reportAt writes a site's evaluation error as the drivers report it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/listed_kernel.h"

namespace driver_framework_tests {

using ItemNames = std::vector<std::string>;

inline std::string reportAt(std::string_view source, std::int32_t line, std::int32_t column,
                            std::string_view message) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return std::string(source) + position + std::string(message);
}

// A variable asked for comes with its attributes, filled by the driver once.
class AttributeFillingKernel final : public ListedKernel {
 public:
  explicit AttributeFillingKernel(const DriverFramework::Driver& driver)
      : ListedKernel(driver), driver_(driver) {}
  ComPtr<_CVariable> GetVariable(_CDefinition* d) override {
    return filled(ListedKernel::GetVariable(d), d->Name());
  }
  ComPtr<_CVariable> ReadVariable(_CDefinition* d) override {
    return filled(ListedKernel::ReadVariable(d), d->Name());
  }

 private:
  ComPtr<_CVariable> filled(ComPtr<_CVariable> v, const std::string& name) {
    if (v && filled_.insert(name).second)
      DriverFramework::dispatch(
          driver_.dispatch.variables,
          DriverFramework::Context{this, ComponentModel().get(), name, driver_}, v.get());
    return v;
  }

  const DriverFramework::Driver& driver_;
  std::set<std::string> filled_;
};

inline ItemNames itemNames(const ComPtr<_CDataItemList>& list) {
  ItemNames out;
  for (std::int32_t i = 1; i <= list->Count(); ++i) {
    ComPtr<_CDataItem> item = list->Item(i);
    if (item->Kind() == dddiTValue) {
      out.push_back("#" + std::to_string(item->Value().toI4()));
      continue;
    }
    ComPtr<_CDefinition> d = item->Definition();
    std::string name = d && d->Kind() == ddoKVariableDef ? d->Name() : "?";
    if (item->Mask() != 0) {
      char mask[16];
      std::snprintf(mask, sizeof mask, "/%X", static_cast<unsigned>(item->Mask()));
      name += mask;
    }
    if (item->Info()) name += "+info";
    if (item->Index()) name += "+index";
    out.push_back(name);
  }
  return out;
}

inline int variableWidth(ListedKernel& kernel, const std::string& variable) {
  ComPtr<_CVariable> v =
      kernel.GetVariable(DriverFramework::definition(variable, ddoKVariableDef).get());
  ComPtr<_CType> type = v->TypeInfo();
  if (!type) return 0;
  switch (type->Kind()) {
    case ddvTFloat: return 4;
    case ddvTDouble: return 8;
    case ddvTPackedASCII: return type->Size() * 3 / 4;
    case ddvTDate: return 3;
    default: return type->Size();
  }
}

inline int listBytes(ListedKernel& kernel, const ComPtr<_CDataItemList>& list) {
  int bytes = 0;
  bool inMaskedRun = false;
  for (std::int32_t i = 1; i <= list->Count(); ++i) {
    ComPtr<_CDataItem> item = list->Item(i);
    if (item->Kind() == dddiTValue) {
      bytes += 1;
      inMaskedRun = false;
      continue;
    }
    if (item->Mask() != 0) {
      if (!inMaskedRun) bytes += 1;
      inMaskedRun = true;
      continue;
    }
    inMaskedRun = false;
    const int width = variableWidth(kernel, item->Definition()->Name());
    EXPECT_GT(width, 0) << item->Definition()->Name();
    bytes += width;
  }
  return bytes;
}

}  // namespace driver_framework_tests
