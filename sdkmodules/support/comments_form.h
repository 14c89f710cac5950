// The comments dialog frmComments of the echo curve modules: one multi-line box in which the user
// writes a free comment for the picture, OK and Cancel. A module makes one for each edit, sets
// Comments, shows it modally and takes Comments back when bAccepted.
//
// Contract:
// - Designed: caption "Comments for EchoCurve", a fixed dialog border without minimise and
//   maximise buttons, not in the task bar, client area 10575 x 3015 twips; tbComments (multi-line,
//   no scroll bars, at most 300 characters, a line break counting two, "Lucida Console" 9.75
//   points, normal weight, ANSI), cmdOK "OK" and cmdCancel "Cancel", the cancel button (Esc). No
//   button is the default one, so Enter in the box starts a new line.
// - Comments (set) loads the form and puts the text into the box; Comments (get) is the box's
//   text with every carriage return + line feed pair removed (nothing put in their place).
// - bAccepted is false from the load; cmdOK sets it and hides the form, cmdCancel clears it and
//   hides the form; closing the window unloads the form, bAccepted staying false.
// - centreOver(window) places the form, while it is not shown yet, centred over the top-level
//   window that holds the window (the screen's origin when none).
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/form.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

class SDK_SUPPORT_API frmComments final : public plat::Form {
 public:
  std::string Comments();
  void Comments(std::string_view text);
  void centreOver(plat::HWND window);

  bool bAccepted = false;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;
};

// The comment the box holds, every carriage return + line feed pair removed.
SDK_SUPPORT_API std::string withoutLineBreaks(std::string_view text);

}  // namespace SdkModuleSupport
