// The navigation tree library's resources: the control's dialog template, the tree's sign
// pictures, the tab's blank picture and the toolbox picture, registered under the library's
// instance the first time it is asked for.
#pragma once

#include <cstdint>

#include "platform/draw/colors.h"
#include "platform/win/types.h"

namespace CRVH__000DtmNavigationCtrl {

inline constexpr std::uint32_t kToolboxBitmap = 101;
inline constexpr std::uint32_t kControlDialog = 103;
// Three 16 x 16 pictures: the collapsed sign, the expanded sign, nothing.
inline constexpr std::uint32_t kStateImagesBitmap = 129;
// One blank 16 x 16 picture, the tabs' image 0.
inline constexpr std::uint32_t kTabImagesBitmap = 202;
inline constexpr int kTabControlItem = 201, kUnusedListItem = 204;
// The transparent colour of the pictures (red).
inline constexpr plat::COLORREF kPictureMask = 0x0000FF;

plat::HINSTANCE NavigationLibraryInstance();

}  // namespace CRVH__000DtmNavigationCtrl
