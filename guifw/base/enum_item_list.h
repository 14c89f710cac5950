// The items of an enumerated or bit-enumerated variable: every item its GUI description
// declares, and the valid ones the SDK manager reports at run time, which the index-based
// operations see. Every item is valid from its Build until the first update. Answers: 0 found
// or done, 1 not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"

namespace GuiFrameworkBase {

struct EnumItem {
  std::string text;      // the display text: one blank, then "prefix label" or the label
  std::string prefix;    // the description's second text of the item
  std::string ddString;  // the item's DD string
  std::int32_t value = 0;
  std::int32_t valid = 1;
};

class EnumItemList {
 public:
  // From a table of VARIANTs (VT_ARRAY | VT_VARIANT, rows in dimension 1 read from index 0,
  // columns label, value, prefix, DD string); anything else, or a table without rows, leaves
  // both lists empty. A cell that cannot be read gives an empty text, or a value of 0; a value
  // is a cell's 4-byte integer (VT_I4, VT_UI4 by its bits), any other number converted as the
  // automation converts it. The prefix goes before the label only with withPrefix.
  void Build(const plat::Variant& items, bool withPrefix);

  // The valid items.
  std::int32_t Count() const { return static_cast<std::int32_t>(valid_.size()); }
  plat::HRESULT GetText(std::int32_t index, std::string* text) const;
  plat::HRESULT GetValue(std::int32_t index, std::int32_t* value) const;
  // The first valid item of the most characters; always answers 1.
  plat::HRESULT GetLongestText(std::string* text) const;
  // The text of the first valid item of the value.
  plat::HRESULT GetTextByValue(std::int32_t value, std::string* text) const;
  // The index among the valid items of the first one of the value.
  plat::HRESULT GetValidIndexByValue(std::int32_t value, std::int32_t* index) const;

  // Over all items: the index of the first item of the value; of the first item named by a
  // text "value:DD string" (the value as the C library's %d reads it; the DD strings compared
  // without white space at their ends).
  plat::HRESULT FindIndexByValue(std::int32_t value, std::int32_t* index) const;
  plat::HRESULT FindIndexByName(std::string_view text, std::int32_t* index) const;

  // Mode 1: a list of values (VT_ARRAY | VT_I4): the valid items in the list's order, a value
  // twice given twice; answers the result of the last element read. Mode 2: a list of texts
  // (VT_ARRAY | VT_BSTR) naming items as FindIndexByName reads them: the valid items in the
  // order of all items; answers 0. Any other mode or list changes nothing and answers 1.
  plat::HRESULT UpdateValidItems(const plat::Variant& list, std::int32_t mode);

  // Whether a Build or an update came since the last time it was taken; taking it clears it.
  bool TakeChanged();

  const std::vector<EnumItem>& validItems() const { return valid_; }
  const std::vector<EnumItem>& allItems() const { return all_; }

 private:
  std::vector<EnumItem> valid_;
  std::vector<EnumItem> all_;
  std::uint8_t changed_ = 1;
};

}  // namespace GuiFrameworkBase
