// frmComments: the dialog in which the user writes the comment of the echo pictures. A fixed
// dialog centred on its owner, outside the task bar, with the text box tbComments (at most 300
// characters, several lines) and the buttons OK and Cancel, both of which hide it.
//
// Contract:
// - OKPressed is false when the dialog loads; OK sets it true, Cancel false.
// - Comments reads the text without its carriage-return/line-feed pairs (removed, not
//   replaced); Comments(text) sets it. SetCancelCaption sets the cancel button's text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace TKCRVE5HEchoCurveGUI {

inline constexpr std::int32_t kLongestComment = 300;

// The text with every carriage-return/line-feed pair removed.
std::string withoutLineBreaks(std::string_view text);

class frmComments final : public plat::Form {
 public:
  bool OKPressed = false;

  std::string Comments();
  void Comments(std::string_view text);
  void SetCancelCaption(std::string_view text);

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;
};

}  // namespace TKCRVE5HEchoCurveGUI
