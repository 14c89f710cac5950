// The echo curve control's window tree as designed: one constant table of its child controls
// in pixels (15 twips a pixel), each container's children from the back to the front (the later
// row lies over the earlier one), so that the markers lie over the scales, the scales and the
// device picture over the chart, and the grey back of the trend panel behind everything. Every
// container panel places its children in pixels.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/designed_form.h"
#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI {

std::span<const plat::DesignedControl> echoControlDesign();

// The controls designed disabled (the window layer's design rows carry no Enabled).
inline constexpr std::string_view kDesignedDisabled[] = {"cmdZoomOut", "cmdZoomIn", "ctrlHScroll"};

// The designed heights of the panels, which the layout never changes.
inline constexpr int kHeaderPanelHeight = 49;
inline constexpr int kScrollPanelHeight = 43;
inline constexpr int kStatusPanelHeight = BuildTraits::kStatusPanelHeight;

}  // namespace ECHO_CURVE_GUI
