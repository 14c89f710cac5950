// The frame library's resources: the control's dialog with its loading view, the toolbox
// picture and the standard tree pictures, registered under the library's instance the first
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

plat::HINSTANCE FrameLibraryInstance();

}  // namespace CRVH__000GenericDtmFrame
