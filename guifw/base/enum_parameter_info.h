// The parameter information of a display control that may show an enumerated or bit-enumerated
// variable: the description's items with the valid ones the SDK manager reports, the state
// colour of an enumeration's value and the display text of any value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/enum_item_list.h"
#include "guifw/base/parameter_info.h"

namespace GuiFrameworkBase {

class CEnumParameterInfo : public CParameterInfo {
 public:
  using HandlingType = CRVH__000GUIXMLREADERLib::HandlingType;

  explicit CEnumParameterInfo(LibraryShare& share);
  ~CEnumParameterInfo() override;

  // The data type and handling; for an enumeration (12 to 19) then its declaration and items,
  // always asked as a variable, answering the items' result; for any other type the format,
  // answering the type's result.
  HRESULT ReadParameterType(std::string_view variableName, ParType parType, plat::Unknown* model);
  // The items read last, every one valid.
  void BuildEnumItems();

  // The valid items the SDK manager delivered: 1 a list of values, 2 of "value:DD string".
  HRESULT UpdateValidItems(const plat::Variant& list, std::int32_t mode);

  // An enumeration of 8, 16 or 32 bits by its value (a value that is no number leaves the
  // state and answers the failure); every other type as the parameter information gives it,
  // answering 0.
  HRESULT GetValueState(const plat::Variant& value, std::int32_t* state) override;
  // The text a control shows for a value: an enumeration's valid item, a bit enumeration's
  // valid item that shares the most bits with it, asterisks for a password, FormatValue's text
  // for the rest. *text is replaced; a failure inside answers E_FAIL with an empty text.
  virtual HRESULT GetValueText(std::string* text, const plat::Variant& value);
  // Measured again only when the items changed since the last time (the flag is taken): up to
  // 16 valid items the widest of their measured texts, from 17 on the measured width of the
  // longest text (by characters) times 23 / 20. Answers 0 with the width kept.
  HRESULT GetTextWidth(CLabelLink& link, std::int32_t* width) override;

  EnumItemList m_items;
  HandlingType m_eHandlingType{};
  std::int32_t m_nTextWidth = 0;
};

}  // namespace GuiFrameworkBase
