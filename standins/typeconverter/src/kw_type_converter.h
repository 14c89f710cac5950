// "CRVH__000Gui.KWTypeConverter": the display control of a page item, by its data type and its
// handling (interfaces/guifw/type_converter.h).
//
// Contract: enumerations and bit enumerations (VarType 12 to 19) are shown by the enumeration
// control whatever their handling, a method by the button control, an image by the image
// control, a module by the module control; an empty field and a new column get no window. Every
// other data type, the unknown one (0) among them, is a value: the static control shows it
// read-only, the edit control with any other handling (read-write, write-only, conditional).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/guifw/type_converter.h"

namespace KWTypeConverter {

inline constexpr std::string_view kStaticDisplayProgId = "CRVH__000Gui.StaticDisplayCtrl";
inline constexpr std::string_view kEditDisplayProgId = "CRVH__000Gui.EditDisplayCtrl";
inline constexpr std::string_view kEnumDisplayProgId = "CRVH__000Gui.EnumDisplayCtrl";
inline constexpr std::string_view kButtonDisplayProgId = "CRVH__000Gui.ButtonDisplayCtrl";
inline constexpr std::string_view kImageProgId = "CRVH__000Gui.ImageCtrl";
inline constexpr std::string_view kModuleProgId = "CRVH__000Gui.ModuleCtrl";

// The ProgID of the control for a data type and a handling; nullopt for a value outside its
// range.
std::optional<std::string_view> controlProgIdOf(std::int32_t varType, std::int32_t handling);

class KWTypeConverter final : public plat::Implements<IKWTypeConverter> {
 public:
  HRESULT GetControlProgID(std::int32_t VarType, std::int32_t HandlingType,
                           std::string* ProgID) override;
};

}  // namespace KWTypeConverter
