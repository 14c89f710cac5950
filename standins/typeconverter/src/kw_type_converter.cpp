#include "standins/typeconverter/src/kw_type_converter.h"

#include <array>

#include "interfaces/guifw/gui_xml_model.h"

namespace KWTypeConverter {
namespace {

namespace gx = CRVH__000GUIXMLREADERLib;

// What a data type is shown as, before its handling is looked at.
enum class Shown : std::uint8_t { Value, Enumeration, Button, Image, Module, NoWindow };

constexpr std::array<Shown, gx::TYPE_DD_PASSWORD + 1> kShownByType = [] {
  std::array<Shown, gx::TYPE_DD_PASSWORD + 1> t{};
  t.fill(Shown::Value);
  for (int v = gx::TYPE_DD_ENUM8; v <= gx::TYPE_DD_BIT_ENUM32; ++v)
    t[static_cast<std::size_t>(v)] = Shown::Enumeration;
  t[gx::TYPE_DD_BUTTON] = Shown::Button;
  t[gx::TYPE_DD_IMAGE] = Shown::Image;
  t[gx::TYPE_DD_MODULE] = Shown::Module;
  t[gx::TYPE_DD_EMPTYFIELD] = Shown::NoWindow;
  t[gx::TYPE_DD_NEWCOLUMN] = Shown::NoWindow;
  return t;
}();

}  // namespace

std::optional<std::string_view> controlProgIdOf(std::int32_t varType, std::int32_t handling) {
  if (varType < 0 || varType >= static_cast<std::int32_t>(kShownByType.size()) ||
      handling < gx::kREADONLY || handling > gx::kCONDITIONAL)
    return std::nullopt;
  switch (kShownByType[static_cast<std::size_t>(varType)]) {
    case Shown::Enumeration: return kEnumDisplayProgId;
    case Shown::Button: return kButtonDisplayProgId;
    case Shown::Image: return kImageProgId;
    case Shown::Module: return kModuleProgId;
    case Shown::NoWindow: return std::string_view();
    case Shown::Value: break;
  }
  return handling == gx::kREADONLY ? kStaticDisplayProgId : kEditDisplayProgId;
}

HRESULT KWTypeConverter::GetControlProgID(std::int32_t VarType, std::int32_t HandlingType,
                                          std::string* ProgID) {
  if (!ProgID) return plat::E_POINTER;
  const std::optional<std::string_view> progId = controlProgIdOf(VarType, HandlingType);
  if (!progId) return plat::E_INVALIDARG;
  ProgID->assign(*progId);
  return plat::S_OK;
}

}  // namespace KWTypeConverter
