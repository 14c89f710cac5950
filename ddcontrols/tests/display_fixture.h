// A shown display page on a wide form, its events logged as "Event(args...)".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ddcontrols/src/button_bar.h"
#include "ddcontrols/src/display_items.h"
#include "ddcontrols/tests/control_fixture.h"

namespace controls_fixture {

// The deterministic metric's 8.25-point font: 13 pixels a line, 6 a character.
inline constexpr int kLine = 13, kChar = 6;

inline constexpr const char* kDisplayEventNames[] = {"ItemGotFocus",
                                                     "ItemLostFocus",
                                                     "ItemMenuClick",
                                                     "ItemKeyDown",
                                                     "ItemKeyPress",
                                                     "ItemKeyUp",
                                                     "ActionLayout",
                                                     "ActionClick",
                                                     "ParameterLayout",
                                                     "ParameterChange",
                                                     "ParameterItemCheck",
                                                     "ParameterIcon1Click",
                                                     "ParameterIcon2Click",
                                                     "ParameterClick",
                                                     "ParameterStartEdit",
                                                     "ParameterEndEdit",
                                                     "ParameterStatusChange",
                                                     "ButtonLayout",
                                                     "ButtonClick",
                                                     "KeyDown",
                                                     "KeyPress",
                                                     "KeyUp",
                                                     "Click",
                                                     "DisplayClose",
                                                     "DisplayRestore",
                                                     "DisplayMaximize"};

// A page's collections with their own classes.
inline VXRControls::clsVXRCollection& itemsOf(VXRControls::_VXRDisplay& page) {
  return *dynamic_cast<VXRControls::clsVXRCollection*>(page.Items());
}
inline VXRControls::clsVXRButtons& buttonsOf(VXRControls::_VXRDisplay& page) {
  return *dynamic_cast<VXRControls::clsVXRButtons*>(page.Buttons());
}

class DisplayTest : public HostedControlsTest {
 protected:
  explicit DisplayTest(plat::RECT place = {0, 0, 400, 300}) {
    form.Move(0, 0, 500 * 15, 400 * 15);
    for (const char* event : kDisplayEventNames)
      host().setHandler("Display", event, [this, event](std::span<plat::Variant> args) {
        std::string s = std::string(event) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i].toText();
        log.push_back(s + ")");
      });
    display = add<VXRControls::_VXRDisplay>(VXRControls::kDisplayProgId, "Display", place);
  }
  ~DisplayTest() override {
    if (host().Count() > 0) host().Remove("Display");
  }
  plat::ControlHost& parts() { return display->ControlsCollection(); }
  VXRControls::clsVXRCollection& items() { return itemsOf(*display); }

  // A parameter or action made visible, as its host shows it.
  std::string addParameter(std::string_view name = "", std::string_view label = "Label") {
    auto p = items().addParameter(name, VXRControls::vxrTypeString);
    plat::query<VXRControls::_VXREdit>(parts().Item(p->controlName()))->LabelText(label);
    parts().Visible(p->controlName(), true);
    return p->controlName();
  }
  std::string addAction(std::string_view name = "") {
    auto a = items().addAction(name, VXRControls::ddtypeMenu);
    parts().Visible(a->controlName(), true);
    return a->controlName();
  }
  plat::ComPtr<VXRControls::_VXREdit> edit(const std::string& name) {
    return plat::query<VXRControls::_VXREdit>(parts().Item(name));
  }
  plat::RECT placeOf(std::string_view name) {
    plat::ControlHost& c = parts();
    return {static_cast<int>(c.Left(name)), static_cast<int>(c.Top(name)),
            static_cast<int>(c.Left(name) + c.Width(name)),
            static_cast<int>(c.Top(name) + c.Height(name))};
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }
  // Arranges the page again, as its first show does.
  void arrange() {
    display->Redraw(false);
    display->Redraw(true);
    ui.pump();
  }

  plat::ComPtr<VXRControls::_VXRDisplay> display;
  std::vector<std::string> log;
};

}  // namespace controls_fixture
