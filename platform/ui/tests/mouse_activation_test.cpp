// Mouse activation before a press, and context menus from the right button and the keyboard.
#include <sstream>

#include "platform/ui/form.h"
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;

std::vector<std::string>& activationLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

std::string pointText(LPARAM l) {
  std::ostringstream s;
  s << static_cast<std::int16_t>(l & 0xFFFF) << ","
    << static_cast<std::int16_t>((l >> 16) & 0xFFFF);
  return s.str();
}

// A child that leaves everything to DefWindowProc and logs what it gets.
LRESULT padProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH || msg == WM_SETTEXT || msg == WM_NCCREATE)
    return DefWindowProc(h, msg, wParam, lParam);
  const std::string name = GetWindowText(h);
  switch (msg) {
    case WM_LBUTTONDOWN: activationLog().push_back(name + " press"); break;
    case WM_LBUTTONUP: activationLog().push_back(name + " release"); break;
    case WM_MOUSEACTIVATE: activationLog().push_back(name + " mouseactivate"); break;
    case WM_CONTEXTMENU:
      activationLog().push_back(name + " contextmenu " + GetWindowText(static_cast<HWND>(wParam)) +
                                " " + pointText(lParam));
      if (name == "Handles") return 0;
      break;
    case WM_MDIACTIVATE: activationLog().push_back(name + " mdiactivate"); break;
    default: break;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

LRESULT answeringSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR answer) {
  if (msg == WM_MOUSEACTIVATE) {
    std::ostringstream s;
    s << "form mouseactivate top " << (static_cast<HWND>(wParam) == h) << " hit "
      << (lParam & 0xFFFF) << " message " << std::hex << ((lParam >> 16) & 0xFFFF);
    activationLog().push_back(s.str());
    return static_cast<LRESULT>(answer);
  }
  return DefSubclassProc(h, msg, wParam, lParam);
}

class MouseActivationTest : public DialogTest {
 protected:
  MouseActivationTest() {
    static const ATOM atom = RegisterClass({"ActivationTestPad", &padProc});
    EXPECT_NE(atom, 0);
    activationLog().clear();
    first.Move(0, 0, 1500, 1500);
    second.Move(3000, 0, 3000, 3000);
    second.Show();
    first.Show();  // the active one
    pad = CreateWindowEx(0, "ActivationTestPad", "Pad", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50,
                         second.hWnd());
  }
  Form first, second;
  HWND pad = 0;
};

TEST_F(MouseActivationTest, TheParentIsAskedBeforeThePress) {
  SetWindowSubclass(second.hWnd(), &answeringSubclass, 1, 0);  // 0: not its business
  ui.click(pad, vbLeftButton, 5, 5);
  EXPECT_EQ(activationLog(), (std::vector<std::string>{
                                 "Pad mouseactivate",
                                 "form mouseactivate top 1 hit 1 message 201",
                                 "Pad press",
                                 "Pad release",
                             }));
  EXPECT_EQ(activeForm(), &second) << "MA_ACTIVATE";
  RemoveWindowSubclass(second.hWnd(), &answeringSubclass, 1);
}

TEST_F(MouseActivationTest, TheAnswersDecideActivationAndWhetherThePressGoesOn) {
  struct Case {
    LRESULT answer;
    bool activates;
    bool delivered;
  };
  for (const Case& c :
       {Case{MA_ACTIVATE, true, true}, Case{MA_NOACTIVATE, false, true},
        Case{MA_ACTIVATEANDEAT, true, false}, Case{MA_NOACTIVATEANDEAT, false, false}}) {
    first.Activate();
    SetWindowSubclass(second.hWnd(), &answeringSubclass, 1, static_cast<DWORD_PTR>(c.answer));
    activationLog().clear();
    ui.click(pad, vbLeftButton, 5, 5);
    EXPECT_EQ(activeForm() == &second, c.activates) << c.answer;
    std::size_t presses = 0;
    for (const std::string& line : activationLog())
      if (line == "Pad press" || line == "Pad release") ++presses;
    EXPECT_EQ(presses, c.delivered ? 2u : 0u) << c.answer << ": the press and its release";
    EXPECT_EQ(ui.capture(), 0u) << c.answer;
    RemoveWindowSubclass(second.hWnd(), &answeringSubclass, 1);
  }
  activationLog().clear();
  ui.click(pad, vbLeftButton, 5, 5);
  EXPECT_EQ(activationLog().back(), "Pad release") << "the next press goes on as before";
}

TEST_F(MouseActivationTest, ARightReleaseAndTheKeysGiveAContextMenuThatClimbsWhenUnhandled) {
  const HWND top =
      CreateWindowEx(0, "ActivationTestPad", "Top", WS_POPUP | WS_VISIBLE, 600, 600, 200, 200, 0);
  const HWND child =
      CreateWindowEx(0, "ActivationTestPad", "Child", WS_CHILD | WS_VISIBLE, 20, 30, 100, 100, top);
  const HWND handles = CreateWindowEx(0, "ActivationTestPad", "Handles", WS_CHILD | WS_VISIBLE, 130,
                                      30, 50, 50, top);
  activationLog().clear();
  ui.click(child, vbRightButton, 5, 7);
  SetFocus(child);
  ui.key(VK_F10, 1);
  ui.key(VK_APPS);
  ui.key(VK_F10);  // without Shift: nothing
  ui.click(handles, vbRightButton, 1, 1);
  std::vector<std::string> menus;
  for (const std::string& line : activationLog())
    if (line.find("contextmenu") != std::string::npos) menus.push_back(line);
  EXPECT_EQ(menus, (std::vector<std::string>{
                       "Child contextmenu Child 625,637",
                       "Top contextmenu Child 625,637",
                       "Child contextmenu Child -1,-1",
                       "Top contextmenu Child -1,-1",
                       "Child contextmenu Child -1,-1",
                       "Top contextmenu Child -1,-1",
                       "Handles contextmenu Handles 731,631",
                   }));
  DestroyWindow(top);
}

TEST_F(MouseActivationTest, AMessageTheLayerGivesNoMeaningReachesTheProcedure) {
  activationLog().clear();
  EXPECT_EQ(SendMessage(pad, WM_MDIACTIVATE, pad, 0), 0);
  EXPECT_EQ(activationLog(), std::vector<std::string>{"Pad mdiactivate"});
}

}  // namespace
