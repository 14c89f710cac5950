#include "guifw/base/enum_parameter_info.h"

#include <new>

#include "guifw/base/src/model_call.h"
#include "guifw/base/src/variant_change.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

namespace lib = CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

bool isEnumeration(std::int32_t type) {
  return type >= lib::TYPE_DD_ENUM8 && type <= lib::TYPE_DD_BIT_ENUM32;
}

}  // namespace

CEnumParameterInfo::CEnumParameterInfo(LibraryShare& share) : CParameterInfo(share) {}

CEnumParameterInfo::~CEnumParameterInfo() = default;

HRESULT CEnumParameterInfo::ReadParameterType(std::string_view variableName, ParType parType,
                                              plat::Unknown* model) {
  const auto m = modelcall::descriptionModel(model);
  if (!m) return S_FALSE;
  VarType type = m_eVarType;
  HandlingType handling = m_eHandlingType;
  const HRESULT hr =
      modelcall::checked(m->GetParameterType(variableName, parType, &type, &handling), m.get());
  m_eVarType = type;
  m_eHandlingType = handling;
  if (isEnumeration(m_eVarType)) {
    ReadParameterDatatype(variableName, lib::PAR_VARIABLE, model);
    const HRESULT items = ReadParameterEnumItems(variableName, lib::PAR_VARIABLE, model);
    BuildEnumItems();
    return items;
  }
  ReadParameterFormat(variableName, parType, model);
  return hr;
}

void CEnumParameterInfo::BuildEnumItems() {
  const Variant items = m_varEnumItems;
  m_items.Build(items, true);
}

HRESULT CEnumParameterInfo::UpdateValidItems(const Variant& list, std::int32_t mode) {
  return m_items.UpdateValidItems(list, mode);
}

HRESULT CEnumParameterInfo::GetValueState(const Variant& value, std::int32_t* state) {
  const std::int32_t type = m_eVarType;
  if (type == lib::TYPE_DD_ENUM8 || type == lib::TYPE_DD_ENUM16 || type == lib::TYPE_DD_ENUM32) {
    Variant number;
    const HRESULT hr = ChangeVariantType(value, plat::VT_I4, &number);
    if (hr == S_OK && state) *state = number.toI4() == 0 ? 12 : 14;
    return hr;
  }
  CParameterInfo::GetValueState(value, state);
  return S_OK;
}

HRESULT CEnumParameterInfo::GetValueText(std::string* text, const Variant& value) {
  std::string out;
  HRESULT hr = S_OK;
  try {
    const std::int32_t type = m_eVarType;
    if (isEnumeration(type)) {
      Variant number;
      hr = ChangeVariantType(value, plat::VT_I4, &number);
      if (hr == S_OK && type <= lib::TYPE_DD_ENUM32) {
        hr = m_items.GetTextByValue(number.toI4(), &out) == S_OK ? S_OK : S_FALSE;
      } else if (hr == S_OK) {
        // The valid item that shares the most bits with the value, the first of a tie.
        const auto bits = static_cast<std::uint32_t>(number.toI4());
        std::uint32_t best = 0;
        for (const EnumItem& item : m_items.validItems()) {
          const std::uint32_t shared = static_cast<std::uint32_t>(item.value) & bits;
          if (shared > best) {
            best = shared;
            out = item.text;
          }
        }
      }
    } else {
      hr = FormatValue(&out, value);
      if (type == lib::TYPE_DD_PASSWORD) out.assign(plat::Len(out), '*');
    }
  } catch (const plat::ComError&) {
    out.clear();
    hr = plat::E_FAIL;
  } catch (const std::bad_alloc&) {
    out.clear();
    hr = plat::E_FAIL;
  }
  if (text) *text = std::move(out);
  return hr;
}

}  // namespace GuiFrameworkBase
