// The toolkit's records of item arrays whose elements carry a description and a help, and their
// fillers: an array of consecutive indices over a list of items of one kind, and an array of
// listed elements, each with its index, its item (or a run-time reference) and its texts.
//
// Contract:
// - fillItemArray: the array gets a new element list (the old one is dropped, a list taken
//   from it before keeps its elements); element i has the index first + i, refers to the i-th
//   item (all of the record's kind) and carries the i-th texts, empty where the record has
//   none. Label and help stay as the array holds them.
// - fillListedArray: help, then label, where the record gives them ("" sets the empty text; a
//   text left out, {}, leaves the array's own); then a new element list, one element per row in row
//   order (not necessarily the order of the indices), each with its index, the named item or what
//   its reference resolves to now (where it fails, the undefined definition the element was made
//   with), its description and its help.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"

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

struct ListedElement {
  std::int16_t index;
  Ref item;
  std::string_view description = {};
  std::string_view help = {};
  const Reference* reference = nullptr;  // in place of item, resolved on every fill
};
struct ListedArrayRecord {
  std::span<const ListedElement> elements;
  std::string_view label = {};  // {}: left as it is; "" sets the empty label
  std::string_view help = {};   // the same
};

plat::ComPtr<VXRHartTypes::_CArray> fillListedArray(const Context&, VXRHartTypes::_CArray*);

constexpr Binding<VXRHartTypes::_CArray> listedArray(std::string_view name,
                                                     const ListedArrayRecord& r) {
  return {name, &fillListedArray, &r};
}

constexpr Binding<VXRHartTypes::_CArray> itemArray(std::string_view name,
                                                   const ItemArrayRecord& r) {
  return {name, &fillItemArray, &r};
}

}  // namespace DriverFramework
