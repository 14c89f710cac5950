// The frame library's resources: the control's dialog with its loading view, the panels'
// dialogs, the toolbox picture, the standard tree pictures, the navigation buttons, the
// toolbars' pictures and the splitter cursor, registered under the library's instance the first
// time it is asked for.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

inline constexpr std::uint32_t kToolboxBitmap = 102;
inline constexpr std::uint32_t kControlDialog = 104;
// The loading view's controls: the notice, the splash picture, the caption, the progress bar
// (never driven) and the group box around the notice.
inline constexpr int kNoticeItem = 6010, kSplashItem = 6011, kCaptionItem = 6012,
                     kProgressItem = 6013, kGroupItem = 6014;
inline constexpr int kLoadingViewItems[] = {kSplashItem, kCaptionItem, kProgressItem, kNoticeItem,
                                            kGroupItem};

// The panels' dialogs: the header host, the navigation host, the display host, the toolbar
// host, the display navigation bar and the menu bar host.
inline constexpr std::uint32_t kHeaderHostDialog = 114;
inline constexpr std::uint32_t kNavigationHostDialog = 115;
inline constexpr std::uint32_t kDisplayHostDialog = 116;
inline constexpr std::uint32_t kToolbarHostDialog = 117;
inline constexpr std::uint32_t kNavigationBarDialog = 118;
inline constexpr std::uint32_t kMenubarHostDialog = 120;
// The navigation bar's items: the path label, the close button (hidden) and the logo's window
// (hidden).
inline constexpr int kNavBarPathLabel = 6001, kNavBarCloseButton = 1223, kNavBarLogo = 6017;

// The panels' pictures: the navigation buttons (home, first, previous, next, last), the module
// toolbar's and the frame toolbar's images, all 16 x 16 cells with 0x808000 showing through;
// the outer splitter's bar cursor. The standard tree pictures are kStandardTreeImages (254).
inline constexpr std::uint32_t kNavigationButtonsBitmap = 203;
inline constexpr std::uint32_t kModuleToolbarBitmap = 204;
inline constexpr std::uint32_t kFrameToolbarBitmap = 205;
inline constexpr std::uint32_t kSplitterCursor = 249;
inline constexpr std::uint32_t kPictureMask = 0x808000;

plat::HINSTANCE FrameLibraryInstance();

}  // namespace CRVH__000GenericDtmFrame
