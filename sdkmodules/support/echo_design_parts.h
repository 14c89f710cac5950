// What the designs of the two echo curve controls share: design twips from pixels, the system
// colours they name, and the property lists of the panels, the header, the scroll strip, the
// buttons, the cyclic check box and the timers that look and act the same in both.
#pragma once

#include <cstdint>

#include "platform/ui/designed_form.h"

namespace SdkModuleSupport::echo_design {

using plat::DesignProperty;

constexpr std::int32_t px(int pixels) { return pixels * 15; }
constexpr std::int32_t systemColour(std::uint32_t c) { return static_cast<std::int32_t>(c); }
inline constexpr std::int32_t kInactiveBorder = systemColour(0x8000000Bu);
inline constexpr std::int32_t kAppWorkspace = systemColour(0x8000000Cu);
inline constexpr std::int32_t kPixels = 3;

// Panels: no border, children placed in pixels.
inline constexpr DesignProperty kBackPanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", kPixels}, {"BackColor", kInactiveBorder}};
inline constexpr DesignProperty kWorkspacePanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", kPixels}, {"BackColor", kAppWorkspace}};
inline constexpr DesignProperty kPanel[] = {{"BorderStyle", 0}, {"ScaleMode", kPixels}};
inline constexpr DesignProperty kHiddenPanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", kPixels}, {"Visible", false}};
inline constexpr DesignProperty kHiddenIcon[] = {{"Visible", false}};

inline constexpr DesignProperty kHeaderLabel[] = {{"Caption", "Corvane Echo Curve"},
                                                  {"FontName", "MS Sans Serif"},
                                                  {"FontSize", 12.0},
                                                  {"FontBold", true}};
inline constexpr DesignProperty kScrollBar[] = {{"Max", 0}};

inline constexpr DesignProperty kZoomOut[] = {{"Caption", "Zoom Out"}};
inline constexpr DesignProperty kZoomIn[] = {{"Caption", "Zoom In"}};
inline constexpr DesignProperty kSave[] = {{"Caption", "Save"}};
inline constexpr DesignProperty kPrint[] = {{"Caption", "Print"}};
inline constexpr DesignProperty kCyclic[] = {{"Caption", "Cyclic Update"}};

inline constexpr DesignProperty kIndicatorTimer[] = {{"Interval", 700}, {"Enabled", true}};
inline constexpr DesignProperty kLayoutTimer[] = {{"Interval", 400}, {"Enabled", false}};

}  // namespace SdkModuleSupport::echo_design
