// frmSynchronize: the dialog that asks how to bring the local data set and the device's data
// in line before online work can start: load everything from the device, save everything to
// it, write only the changes, or cancel. The caller sets the public members, shows the form
// modally and reads QuestionResult. Nothing in the system opens it.
//
// Contract:
// - Loading sets the caption (DTMCaption, " - " and the library's text 21001), the explanation
//   (21002) and each action's title and description (1603 to 1608), all in the part of
//   Language (English for a language an entry lacks); the write button is enabled as
//   IncSyncEnabled says; QuestionResult becomes 0.
// - The client area is 6030 x 3840 twips at 2760, 3750, centred on the screen when first shown,
//   with a fixed dialog border, no minimise or maximise button, not in the task bar.
// - Activation sets the screen's pointer to the arrow. Each button sets its answer (upload 1,
//   download 2, write 3, Cancel -1), hides the form, which ends its modal display, and puts the
//   screen's pointer back to the default. Escape presses Cancel.
// - Every 100 ms the form brings itself to the front.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/form.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::int16_t kSyncAnswerNone = 0, kSyncAnswerUpload = 1, kSyncAnswerDownload = 2,
                              kSyncAnswerWrite = 3, kSyncAnswerCancel = -1;
inline constexpr std::int32_t kSyncLeft = 2760, kSyncTop = 3750, kSyncWidth = 6030,
                              kSyncHeight = 3840;

class frmSynchronize final : public plat::Form {
 public:
  frmSynchronize();

  std::int16_t QuestionResult = kSyncAnswerNone;
  std::string Language;
  std::string DTMCaption;
  bool IncSyncEnabled = false;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;
  void Form_Activate() override;
  void answer(std::int16_t result);
  std::string text(std::int32_t id) const;
};

}  // namespace VXRHCRVH__000Vav
