// The text of a parameter's state icon: a value error chooses first (by kErrorToolTips), else the
// first state bit set in kStateToolTips' order, else "click the icon" (1304). Each row names the
// standard string and whether the edit's range rule follows it in brackets.
#pragma once

#include <cstdint>

#include "ddcontrols/enumerations.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

struct StateToolTip {
  std::int32_t standardString;
  bool withRule;
};
struct ErrorToolTipRow {
  std::int32_t error;
  StateToolTip tip;
};
struct StateToolTipRow {
  std::int32_t bit;
  StateToolTip tip;
};

inline constexpr ErrorToolTipRow kErrorToolTips[] = {
    {VXRControls::vxrErrorUnknown, {1350, false}},
    {VXRControls::vxrErrorTypeMismatch, {1351, false}},
    {VXRControls::vxrErrorSyntax, {1352, false}},
    {VXRControls::vxrErrorRange, {1353, true}},
    {VXRControls::vxrErrorLength, {1354, false}},
    {VXRControls::vxrErrorCharSet, {1355, false}},
};
inline constexpr StateToolTipRow kStateToolTips[] = {
    {VXRControls::vxrStateRangeError, {1353, true}},
    {VXRControls::vxrStateOtherError, {1350, false}},
    {VXRControls::vxrStateNeeded, {1301, false}},
    {VXRControls::vxrStateChanged, {1300, false}},
    {VXRControls::vxrStateDynamic, {1302, false}},
    {VXRControls::vxrStateInitValue, {1305, false}},
    {VXRControls::vxrStateReadOnly, {1303, false}},
};
inline constexpr StateToolTip kNoStateToolTip{1304, false};

StateToolTip stateToolTipOf(std::int32_t paramError, std::int32_t paramState);

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
