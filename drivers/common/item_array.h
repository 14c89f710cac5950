// The toolkit's record of an item array whose elements are consecutive indices over a list of
// items of one kind, each with its description and help, and its filler.
//
// Contract (fillItemArray): the array gets a new element list (the old one is dropped, a list
// taken from it before keeps its elements); element i has the index first + i, refers to the
// i-th item (all of the record's kind) and carries the i-th texts, empty where the record has
// none. Label and help stay as the array holds them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"

namespace DriverFramework {

struct ElementText {
  std::string_view description;
  std::string_view help = {};
};

struct ItemArrayRecord {
  std::int16_t first;  // the index of the first element: 0 or 1
  VXRHartTypes::enumDDObjectKind kind;
  std::span<const std::string_view> items;
  std::span<const ElementText> texts = {};
};

plat::ComPtr<VXRHartTypes::_CArray> fillItemArray(const Context&, VXRHartTypes::_CArray*);

constexpr Binding<VXRHartTypes::_CArray> itemArray(std::string_view name,
                                                   const ItemArrayRecord& r) {
  return {name, &fillItemArray, &r};
}

}  // namespace DriverFramework
