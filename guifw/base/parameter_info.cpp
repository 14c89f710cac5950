#include "guifw/base/parameter_info.h"

#include "guifw/base/cond_label_map.h"
#include "guifw/base/language_pick.h"
#include "guifw/base/src/c_numbers.h"
#include "guifw/base/src/model_call.h"
#include "guifw/base/src/variant_change.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

namespace lib = CRVH__000GUIXMLREADERLib;
using modelcall::checked;
using modelcall::descriptionModel;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

constexpr std::int32_t kGreen = 12;
constexpr std::int32_t kYellow = 13;
constexpr std::int32_t kRed = 14;

// A table cell's text, empty when it cannot be read.
std::string labelCell(const plat::SafeArray& a, std::int32_t row, std::int32_t column) {
  try {
    return a.get(row, column).toText();
  } catch (const plat::ComError&) {
    return {};
  }
}

}  // namespace

CParameterInfo::CParameterInfo(LibraryShare& share) : CSdkVariableLink(share) {}

CParameterInfo::~CParameterInfo() = default;

HRESULT CParameterInfo::ReadParameterInfo(std::string_view variableName, std::string_view labelRef,
                                          std::string_view legend, ParType parType,
                                          plat::Unknown* model) {
  const auto m = descriptionModel(model);
  if (!m) return S_FALSE;
  std::string value, label, tooltip, helpTopic, helpRef;
  std::int32_t conditional = 0;
  const HRESULT hr =
      checked(m->GetParameterInfo(variableName, labelRef, legend, parType, &value, &label,
                                  &conditional, &tooltip, &helpTopic, &helpRef),
              m.get());
  m_bConditionalLabel = conditional != 0 ? 1 : 0;
  m_strValue = std::move(value);
  m_strLabel = std::move(label);
  m_strTooltip = std::move(tooltip);
  m_strHelpTopic = std::move(helpTopic);
  m_strHelpRef = std::move(helpRef);
  SetVariableName(variableName);
  SetLabelRef(labelRef);
  SetLegend(legend);
  return hr;
}

HRESULT CParameterInfo::ReadParameterDatatype(std::string_view variableName, ParType parType,
                                              plat::Unknown* model) {
  const auto m = descriptionModel(model);
  if (!m) return S_FALSE;
  VarType type = m_eVarType;
  std::int32_t size = m_nSizeInBit, conditional = m_nConditionalAttribute;
  std::string storage, handling;
  const HRESULT hr = checked(m->GetParameterDatatype(variableName, parType, &type, &size,
                                                     &conditional, &storage, &handling),
                             m.get());
  m_eVarType = type;
  m_nSizeInBit = size;
  m_nConditionalAttribute = conditional;
  m_strStorage = std::move(storage);
  m_strHandling = std::move(handling);
  return hr;
}

HRESULT CParameterInfo::ReadParameterFormat(std::string_view variableName, ParType parType,
                                            plat::Unknown* model) {
  const auto m = descriptionModel(model);
  if (!m) return S_FALSE;
  std::string format, alignment, style;
  DisplayCondition condition = m_eDisplayCondition;
  std::int32_t conditionalFormat = m_bConditionalFormat;
  const HRESULT hr = checked(m->GetParameterFormat(variableName, parType, &format, &alignment,
                                                   &condition, &style, &conditionalFormat),
                             m.get());
  m_strFormat = std::move(format);
  m_strAlignment = std::move(alignment);
  m_eDisplayCondition = condition;
  m_strStyle = std::move(style);
  m_bConditionalFormat = conditionalFormat;
  return hr;
}

HRESULT CParameterInfo::ReadParameterEnumItems(std::string_view variableName, ParType parType,
                                               plat::Unknown* model) {
  const auto m = descriptionModel(model);
  if (!m) return S_FALSE;
  Variant items = m_varEnumItems;
  const HRESULT hr = checked(m->GetParameterEnumItems(variableName, parType, &items), m.get());
  m_varEnumItems = std::move(items);
  return hr;
}

void CParameterInfo::ReadConditionalLabels(std::string_view variableName, plat::Unknown* model,
                                           CondLabelMap& map) {
  if (!m_bConditionalLabel) return;
  const auto m = descriptionModel(model);
  if (!m) return;
  Variant labels;
  if (checked(m->GetConditionalLabelData(variableName, &labels), m.get()) != S_OK) return;
  map.Clear();
  if (labels.vt() != (plat::VT_ARRAY | plat::VT_VARIANT)) return;
  const plat::SafeArray& a = labels.array();
  const auto rows = static_cast<std::int32_t>(a.count(1));
  for (std::int32_t r = 0; r < rows; ++r)
    map.Insert(labelCell(a, r, 0), labelCell(a, r, 1), labelCell(a, r, 2));
}

void CParameterInfo::ReadLanguage(plat::Unknown* model) {
  m_strLanguage = "en";
  const auto m = descriptionModel(model);
  if (!m) return;
  std::string code;
  if (checked(m->GetLanguage(&code), m.get()) == S_OK) m_strLanguage = std::move(code);
}

std::string CParameterInfo::LocalizeText(std::string_view text) const {
  return PickLanguageText(text, m_strLanguage);
}

void CParameterInfo::AppendVariableName(std::string& tooltip) const {
  if (!tooltip.empty()) tooltip += "\r\n\r\n";
  tooltip += "Variable: ";
  tooltip += variableName();
}

HRESULT CParameterInfo::WriteDouble(double value, std::int32_t slot, plat::Unknown* status) {
  Variant v(value);
  return ExecuteMenuObject(v, slot, status);
}

HRESULT CParameterInfo::WriteULong(std::uint32_t value, std::int32_t slot, plat::Unknown* status) {
  Variant v(value);
  return ExecuteMenuObject(v, slot, status);
}

HRESULT CParameterInfo::WriteLong(std::int32_t value, std::int32_t slot, plat::Unknown* status) {
  Variant v(value);
  return ExecuteMenuObject(v, slot, status);
}

HRESULT CParameterInfo::WriteText(std::string_view text, std::int32_t slot, plat::Unknown* status) {
  if (m_eVarType == lib::TYPE_DD_FLOAT || m_eVarType == lib::TYPE_DD_DOUBLE) {
    // A text that does not start with a number (an emptied field, letters) is no value: nothing
    // is written, the variable keeps its value, and the caller learns it was a type mismatch.
    std::string normal(text);
    localeTexts().NormalizeNumberText(normal);
    if (cnumbers::readDouble(normal).end == 0) return plat::DISP_E_TYPEMISMATCH;
    double number = 0.0;
    localeTexts().ParseDouble(text, &number);
    valueField() = Variant(number);
  } else {
    valueField() = Variant(text);
  }
  return ExecuteMenuObject(valueField(), slot, status);
}

HRESULT CParameterInfo::GetValueState(const Variant& value, std::int32_t* state) {
  const std::int32_t type = m_eVarType;
  const bool real = type == lib::TYPE_DD_FLOAT || type == lib::TYPE_DD_DOUBLE ||
                    (type >= lib::TYPE_DD_INT8_FP && type <= lib::TYPE_DD_UINT32_FP);
  const bool integer =
      (type >= lib::TYPE_DD_INT8 && type <= lib::TYPE_DD_ULONG) || type == lib::TYPE_DD_INDEX;
  const bool enumeration = type >= lib::TYPE_DD_ENUM8 && type <= lib::TYPE_DD_BIT_ENUM32;
  if (real) {
    if (state) *state = kYellow;
    return S_OK;
  }
  if (!integer && !enumeration) {
    if (state) *state = kRed;
    return S_OK;
  }
  Variant number;
  const HRESULT hr = ChangeVariantType(value, plat::VT_I4, &number);
  if (state) {
    if (hr == S_OK)
      *state = number.toI4() == 0 ? kGreen : kRed;
    else if (enumeration)
      *state = kYellow;
  }
  return hr;
}

bool CParameterInfo::IsNumberSyntax(std::string text) const {
  const LocaleTexts& locale = localeTexts();
  locale.RemoveThousandSeparators(text);
  const char32_t separator = locale.decimalMark();
  bool signAllowed = true, exponentSeen = false, separatorSeen = false;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t at = p;
    char32_t c = plat::nextCodePoint(text, &p);
    // A byte that is no part of well-formed UTF-8 is no character of a number.
    if (c >= 0x80 && p == at + 1) return false;
    if (c >= U'0' && c <= U'9') {
      signAllowed = false;
    } else if (c == U'E' || c == U'e') {
      if (exponentSeen || signAllowed) return false;
      exponentSeen = signAllowed = true;
    } else if (c == U'+' || c == U'-') {
      if (!signAllowed) return false;
      signAllowed = false;
    } else if (c == separator) {
      if (separatorSeen) return false;
      separatorSeen = true;
      signAllowed = false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace GuiFrameworkBase
