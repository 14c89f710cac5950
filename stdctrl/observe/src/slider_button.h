// The slider's thumb ctrlSliderButton: 61 x 51 pixels shaped by its picture, a text box for the
// value and a countdown label over the dark value window.
//
// Contract:
// - Made disabled, with an empty committed text. Enabled switches the text box and the 200 ms
//   timer together and recolours: disabled button face; an accepted edit waiting blue on white;
//   a refused edit red on white; the committed text black on yellow.
// - Every change of the text while enabled (typed, or set through ValueText) that differs from
//   the committed text raises ValidateValue(Text, IsValid = False); accepted, it waits for its
//   commit from that second of the clock (whole seconds). Back to the committed text, nothing
//   waits.
// - Each tick while an edit waits shows 3 less the whole seconds passed ("3", "2", "1", never
//   below "0") and, once three have passed, commits: the text becomes the committed one and
//   ValueChange(Text) is raised. A tick with nothing waiting hides the label.
// - SetValue commits a text at once, black on yellow whatever the enabled state, without an
//   event.
// - Mouse events of the surface, and of the countdown label moved by the label's place, are
//   passed on in the button's pixels while the text box is enabled.
#pragma once

#include <cstdint>
#include <string>

#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlSliderButton final : public ObserveControl<_ctrlSliderButton> {
 public:
  ctrlSliderButton();

  bool Enabled() override;
  void Enabled(bool on) override;
  std::string ValueText() override;
  void ValueText(std::string_view text) override;
  void SetValue(std::string& text) override;
  plat::EventTable Events() override;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseMove(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;

  void textChanged();
  void tick();
  void updateColors();
  void passMouse(int event, int button, int shift, float x, float y);

  std::string committed_;
  std::int64_t validatedAt_ = 0;  // whole seconds
  bool commitPending_ = false;
  bool textInvalid_ = false;
  plat::ComPtr<plat::IPicture> shape_;
};

}  // namespace VXRHCRVH__000Ctrl
