// The pictures of the state image list, drawn for it as compile-time pixel tables: 18 x 18 icons
// of 16 colours with a transparency mask for the state pictures 0 to 14, 32 x 32 ones for the
// message pictures 15 to 18 (critical, exclamation, question, information).
//
// Contract:
// - titleIconPicture answers a new 16 x 16 icon of the display page's title bar: close,
//   maximise and restore, each in an enabled (black) and a disabled (grey) form.
// - statePicture(i) for i in 0..18 answers a new icon picture of the standard 16-colour palette
//   over the constant table of picture i; any other index answers null. Picture 0 has every
//   pixel transparent; picture 5 shows the same image as picture 4.
#pragma once

#include <cstdint>

#include "platform/win/picture.h"

namespace VXRControls {

inline constexpr std::int32_t kStatePictureCount = 19;
inline constexpr std::int32_t kFirstMessagePicture = 15;

plat::ComPtr<plat::IPicture> statePicture(std::int32_t index);

enum TitleIcon : int {
  kCloseIcon,
  kCloseIconDisabled,
  kMaximizeIcon,
  kMaximizeIconDisabled,
  kRestoreIcon,
  kRestoreIconDisabled,
};
plat::ComPtr<plat::IPicture> titleIconPicture(TitleIcon icon);

}  // namespace VXRControls
