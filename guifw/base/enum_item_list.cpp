#include "guifw/base/enum_item_list.h"

#include "guifw/base/src/c_numbers.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

constexpr plat::VarType kTable = plat::VT_ARRAY | plat::VT_VARIANT;

// A cell of the table, empty when it cannot be read.
Variant cell(const plat::SafeArray& a, std::int32_t row, std::int32_t column) {
  try {
    return a.get(row, column);
  } catch (const plat::ComError&) {
    return {};
  }
}

std::string cellText(const Variant& v) {
  try {
    return v.toText();
  } catch (const plat::ComError&) {
    return {};
  }
}

std::int32_t cellValue(const Variant& v) {
  if (v.vt() == plat::VT_UI4) return static_cast<std::int32_t>(v.toUI4());
  try {
    return v.toI4();
  } catch (const plat::ComError&) {
    return 0;
  }
}

// The element of a list; the result of reading it.
plat::HRESULT listElement(const plat::SafeArray& a, std::int32_t i, Variant* out) {
  try {
    *out = a.get(i);
    return S_OK;
  } catch (const plat::ComError&) {
    return plat::DISP_E_BADINDEX;
  }
}

std::string_view withoutTrailingSpace(std::string_view text) {
  while (!text.empty() && cnumbers::isCSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <class Match>
plat::HRESULT firstIndex(const std::vector<EnumItem>& items, std::int32_t* index, Match match) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (match(items[i])) {
      if (index) *index = static_cast<std::int32_t>(i);
      return S_OK;
    }
  return S_FALSE;
}

}  // namespace

void EnumItemList::Build(const Variant& items, bool withPrefix) {
  changed_ = 1;
  valid_.clear();
  all_.clear();
  if (items.vt() != kTable) return;
  const plat::SafeArray& a = items.array();
  if (a.dims() != 2 || a.count(1) == 0) return;
  const auto rows = static_cast<std::int32_t>(a.count(1));
  all_.reserve(static_cast<std::size_t>(rows));
  for (std::int32_t r = 0; r < rows; ++r) {
    EnumItem item;
    const std::string label = cellText(cell(a, r, 0));
    item.value = cellValue(cell(a, r, 1));
    item.prefix = cellText(cell(a, r, 2));
    item.ddString = cellText(cell(a, r, 3));
    item.text = " ";
    if (withPrefix && !item.prefix.empty()) item.text.append(item.prefix).append(" ");
    item.text.append(label);
    all_.push_back(std::move(item));
  }
  valid_ = all_;
}

plat::HRESULT EnumItemList::GetText(std::int32_t index, std::string* text) const {
  if (index < 0 || index >= Count()) return S_FALSE;
  if (text) *text = valid_[static_cast<std::size_t>(index)].text;
  return S_OK;
}

plat::HRESULT EnumItemList::GetValue(std::int32_t index, std::int32_t* value) const {
  if (index < 0 || index >= Count()) return S_FALSE;
  if (value) *value = valid_[static_cast<std::size_t>(index)].value;
  return S_OK;
}

plat::HRESULT EnumItemList::GetLongestText(std::string* text) const {
  std::string longest;
  std::size_t characters = 0;
  for (const EnumItem& item : valid_) {
    const std::size_t n = plat::Len(item.text);
    if (n > characters) {
      longest = item.text;
      characters = n;
    }
  }
  if (text) *text = std::move(longest);
  return S_FALSE;
}

plat::HRESULT EnumItemList::GetTextByValue(std::int32_t value, std::string* text) const {
  std::int32_t index = 0;
  if (GetValidIndexByValue(value, &index) != S_OK) return S_FALSE;
  return GetText(index, text);
}

plat::HRESULT EnumItemList::GetValidIndexByValue(std::int32_t value, std::int32_t* index) const {
  return firstIndex(valid_, index, [value](const EnumItem& item) { return item.value == value; });
}

plat::HRESULT EnumItemList::FindIndexByValue(std::int32_t value, std::int32_t* index) const {
  return firstIndex(all_, index, [value](const EnumItem& item) { return item.value == value; });
}

plat::HRESULT EnumItemList::FindIndexByName(std::string_view text, std::int32_t* index) const {
  if (text.empty() || all_.empty()) return S_FALSE;
  const std::size_t colon = text.find(':', 1);
  if (colon == std::string_view::npos || colon + 1 >= text.size()) return S_FALSE;
  const cnumbers::Read<std::int32_t> number = cnumbers::readLong(text.substr(0, colon), 10);
  if (number.end == 0) return S_FALSE;
  // Both names without the white space at their ends: the SDK manager's texts and the DD
  // strings of the description keep what the device description gives, blanks at the end too.
  const std::string_view name = withoutTrailingSpace(text.substr(colon + 1));
  return firstIndex(all_, index, [&](const EnumItem& item) {
    return item.value == number.value && withoutTrailingSpace(item.ddString) == name;
  });
}

plat::HRESULT EnumItemList::UpdateValidItems(const Variant& list, std::int32_t mode) {
  const bool values = mode == 1 && list.vt() == (plat::VT_ARRAY | plat::VT_I4);
  const bool names = mode == 2 && list.vt() == (plat::VT_ARRAY | plat::VT_BSTR);
  if (!values && !names) return S_FALSE;
  changed_ = 1;
  valid_.clear();
  for (EnumItem& item : all_) item.valid = 0;
  const plat::SafeArray& a = list.array();
  const std::int32_t lower = a.lower(1);
  const auto n = static_cast<std::int32_t>(a.count(1));
  plat::HRESULT last = S_OK;
  for (std::int32_t i = 0; i < n; ++i) {
    Variant e;
    last = listElement(a, lower + i, &e);
    if (last != S_OK) continue;
    std::int32_t at = 0;
    if (values ? FindIndexByValue(cellValue(e), &at) != S_OK
               : FindIndexByName(cellText(e), &at) != S_OK)
      continue;
    EnumItem& item = all_[static_cast<std::size_t>(at)];
    item.valid = 1;
    if (values) valid_.push_back(item);
  }
  if (values) return last;
  for (const EnumItem& item : all_)
    if (item.valid) valid_.push_back(item);
  return S_OK;
}

bool EnumItemList::TakeChanged() {
  const bool changed = changed_ != 0;
  changed_ = 0;
  return changed;
}

}  // namespace GuiFrameworkBase
