// The Vireo 3x R2's device window opened before its instance is connected, headless, with every
// control loaded through the registry, on the manual clock: the page shows no device values
// while the device is away, and the channel set afterwards fills the page's value fields with
// the device's values, as a window opened on a connected instance shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guifw/genericframe/tests/device_window_fixture.h"

namespace {

using namespace device_window_testing;

class LateConnection : public DeviceWindowTest {
 protected:
  // The shown window hosting the control of that ProgID (the page's dialog, the header); 0 for
  // none.
  plat::HWND host(std::string_view progId) {
    return firstBelow(root(), [&](plat::HWND h) {
      return plat::GetClassName(h) == "AtlAxWin" && plat::GetWindowText(h) == progId &&
             plat::IsWindowVisible(h);
    });
  }
  plat::HWND page() { return host("CRVH__000Gui.DisplayDlgControl"); }
  // The field of that class in the display control of a variable (the dialog captioned with
  // the variable's name) below within (the page when none is given); 0 when it shows none.
  plat::HWND field(std::string_view variable, std::string_view fieldClass, plat::HWND within = 0) {
    const plat::HWND control = firstBelow(within ? within : page(), [&](plat::HWND h) {
      return plat::GetClassName(h) == "#32770" && plat::GetWindowText(h) == variable &&
             plat::IsWindowVisible(h);
    });
    return firstBelow(control, [&](plat::HWND h) {
      return plat::GetClassName(h) == fieldClass && plat::IsWindowVisible(h);
    });
  }
  std::string fieldText(std::string_view variable, std::string_view fieldClass,
                        plat::HWND within = 0) {
    const plat::HWND f = field(variable, fieldClass, within);
    return f ? plat::GetWindowText(f) : std::string("(none)");
  }
  // The texts of the page's visible value fields.
  std::vector<std::string> editTexts() {
    std::vector<std::string> texts;
    for (plat::HWND f : windowsBelow(page(), [](plat::HWND h) {
           return plat::GetClassName(h) == "Edit" && plat::IsWindowVisible(h);
         }))
      texts.push_back(plat::GetWindowText(f));
    return texts;
  }
  // The state icons of the page's value controls, by what they show ("state(N)").
  std::vector<std::string> states() {
    std::vector<std::string> shown;
    for (plat::HWND i : windowsBelow(page(), [](plat::HWND h) {
           return plat::GetClassName(h) == "Static" && plat::IsWindowVisible(h) &&
                  plat::GetWindowText(h).starts_with("state(");
         }))
      shown.push_back(plat::GetWindowText(i));
    return shown;
  }
};

TEST_F(LateConnection, TheChannelSetAfterTheWindowOpenedFillsThePagesValueFields) {
  instance();
  ASSERT_FALSE(HasFatalFailure());
  open(kOnlineWindow);
  ASSERT_TRUE(within([&] { return field("ProbeLength", "Edit") != 0; })) << FdtFrame::windowTree();
  // Two seconds on the clock: the page's background reads have had their turns without the
  // device.
  for (int i = 0; i < 20; ++i) plat::pumpMessagesFor(100);
  std::string before;
  for (const std::string& t : editTexts()) before += "[" + t + "]";
  // Without the device every value control shows the communication's failure.
  const std::vector<std::string> away = states();
  ASSERT_FALSE(away.empty());
  for (const std::string& s : away) EXPECT_EQ(s, "state(8)");
  picture("late_connection_before.png");

  connect();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(within([&] { return fieldText("ProbeLength", "Edit") == "6.1"; }))
      << fieldText("ProbeLength", "Edit") << " before: " << before << "\n"
      << FdtFrame::windowTree();
  EXPECT_TRUE(within([&] { return fieldText("Sensitivity", "Edit") == "50"; }))
      << fieldText("Sensitivity", "Edit") << "\n"
      << FdtFrame::windowTree();
  // Every value read from the device: no control is left with the failure or an error of the
  // reads made while the device was away.
  for (const std::string& s : states())
    EXPECT_TRUE(s == "state(5)" || s == "state(6)" || s == "state(7)") << s;
  EXPECT_EQ(fieldText("tag", "Static", host("CRVH__000Gui.HeaderControl")), " LT-101")
      << "the header's tag";
  picture("late_connection_after.png");
}

}  // namespace
