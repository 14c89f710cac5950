// The pictures a GUI description names, drawn from the family's and the model's icons: the vendor
// logo (193 x 73, the header's default logo size, its plate inside a margin of the image lists'
// background, which the header draws as its own background), the navigation bar's logo (64 x 20,
// the family's icon at half its size beside the maker's band, lower than the bar), the device
// picture (the device icon at twice its size), the tree image list (16 x 16 cells in the order of
// the tree's icon numbers: root menu, menu, variable, method, module, edit display, expanded root
// menu, expanded menu) and the toolbar image list (one cell per module: parameter, diagnosis). The
// image lists' background is the colour the frame takes as transparent (red 0, green 128, blue
// 128).
#pragma once

#include "platform/draw/canvas.h"

namespace testing_support::gui_descriptions {

inline constexpr std::uint32_t kImageListBackground = 0xFF008080;

plat::Pixmap vendorLogo(const plat::Pixmap& familyIcon);
plat::Pixmap navigationLogo(const plat::Pixmap& familyIcon);
plat::Pixmap devicePicture(const plat::Pixmap& deviceIcon);
plat::Pixmap treeImages();
plat::Pixmap toolbarImages();

}  // namespace testing_support::gui_descriptions
