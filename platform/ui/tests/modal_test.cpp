#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/pre_translate.h"
#include "platform/ui/tests/input_probe.h"
#include "testing/error_of.h"
#include "testing/table_step.h"

using namespace plat;
using namespace input_probe;

namespace {

// A dialog with a text field and an OK button that is its Default button.
struct Dialog {
  explicit Dialog(ProbeForm& owner) {
    form.Move(1500, 1500, 3000, 1500);
    form.Load();
    host = std::make_unique<ControlHost>(form.hWnd(), &form.scale());
    host->Add(kProbe, "Field");
    host->Add(kProbe, "OK");
    host->Move("OK", 750, 0, 600, 300);
    for (const char* n : {"Field", "OK"}) host->Visible(n, true);
    ok = dynamic_cast<Probe*>(host->Item("OK"));
    ok->DefaultCancel(true);
    ui::setDefaultButton(form.hWnd(), host->windowOf("OK"));
    form.Owner(owner.hWnd());
  }
  ~Dialog() {
    host.reset();
    form.Unload();
  }
  HWND field() const { return host->windowOf("Field"); }
  ProbeForm form;
  std::unique_ptr<ControlHost> host;
  Probe* ok = nullptr;
};

using ModalForms = InputTest;

TEST_F(ModalForms, AModalFormIsDrivenInsideItsLoopAndHideReturnsWithTheFormLoaded) {
  Dialog dlg(form);
  dlg.ok->onAccessKey = [&](int) { dlg.form.Hide(); };
  int depthInside = -1;
  bool ownerEnabledInside = true;
  ui.onNextModal([&](HWND w) {
    EXPECT_EQ(w, dlg.form.hWnd());
    depthInside = ui::modalLoopDepth();
    ownerEnabledInside = IsWindowEnabled(form.hWnd());
    ui.click(dlg.field());
    ui.type("hi");
    ui.key(VK_RETURN);
  });
  dlg.form.Show(1);
  EXPECT_EQ(depthInside, 1);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  EXPECT_TRUE(IsWindowEnabled(form.hWnd()));
  EXPECT_TRUE(dlg.form.loaded());
  EXPECT_FALSE(dlg.form.Visible());
  EXPECT_EQ(activeForm(), &form);
  std::vector<std::string> keys;
  for (const auto& line : takeLog())
    if (line.find("KeyPress") != std::string::npos || line.find("Access") != std::string::npos)
      keys.push_back(line);
  EXPECT_EQ(keys, (std::vector<std::string>{"Field KeyPress 104", "Field KeyPress 105",
                                            "OK AccessKeyPress 13"}));
}

TEST_F(ModalForms, UnloadInsideTheLoopEndsItWithTheFormGone) {
  Dialog dlg(form);
  ui.onNextModal([&](HWND) { dlg.form.Unload(); });
  dlg.form.Show(1);
  EXPECT_FALSE(dlg.form.loaded());
  EXPECT_EQ(ui::modalLoopDepth(), 0);
}

void destroyOnTick(HWND h, UINT, UINT_PTR, DWORD) { DestroyWindow(h); }

TEST_F(ModalForms, AFormDestroyedByATimerInsideItsOwnLoopEndsTheLoop) {
  Dialog dlg(form);
  ui.onNextModal([&](HWND w) { SetTimer(w, 7, 100, destroyOnTick); });
  const auto before = ui.clock().ticks();
  dlg.form.Show(1);
  EXPECT_FALSE(dlg.form.loaded());
  EXPECT_EQ(ui.clock().ticks() - before, 100u);
  EXPECT_TRUE(IsWindowEnabled(form.hWnd()));
}

thread_local int modalTicks = 0;

void failOnceThenHide(HWND h, UINT, UINT_PTR id, DWORD) {
  if (++modalTicks == 1) raiseError(7, "Timer", "Out of memory");
  KillTimer(h, id);
  ShowWindow(h, SW_HIDE);
}

TEST_F(ModalForms, AnErrorInAHandlerInsideTheLoopIsReportedAndTheLoopGoesOn) {
  Dialog dlg(form);
  modalTicks = 0;
  ui.onNextModal([&](HWND w) { SetTimer(w, 9, 50, failOnceThenHide); });
  dlg.form.Show(1);
  EXPECT_EQ(modalTicks, 2);
  const std::vector<ComError> errors = ui.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number(), 7);
}

TEST_F(ModalForms, NestedModalFormsEachEndOnlyTheirOwnLoop) {
  Dialog outer(form);
  Dialog inner(outer.form);
  std::vector<int> depths;
  ui.onNextModal([&](HWND) {
    depths.push_back(ui::modalLoopDepth());
    ui.onNextModal([&](HWND) {
      depths.push_back(ui::modalLoopDepth());
      EXPECT_FALSE(IsWindowEnabled(outer.form.hWnd()));
      inner.form.Hide();
    });
    inner.form.Show(1);
    depths.push_back(ui::modalLoopDepth());
    EXPECT_TRUE(IsWindowEnabled(outer.form.hWnd()));
    EXPECT_FALSE(IsWindowEnabled(form.hWnd()));
    outer.form.Hide();
  });
  outer.form.Show(1);
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  EXPECT_TRUE(IsWindowEnabled(form.hWnd()));
}

TEST_F(ModalForms, AClickOnTheDisabledOwnerBeepsAndReachesNoWindow) {
  Dialog dlg(form);
  ui.onNextModal([&](HWND) {
    takeLog();
    ui.click(form.hWnd(), vbLeftButton, 300, 200);
    EXPECT_EQ(ui.beeps().size(), 1u);
    EXPECT_EQ(activeForm(), &dlg.form);
    EXPECT_TRUE(takeLog().empty());
    dlg.form.Hide();
  });
  dlg.form.Show(1);
}

// The owner takes input again the moment its modal form hides or goes, before the loop ends:
// a click the same wake-up of the loop hands on (a display that read it with the key that
// closed the form) reaches the owner, as it does once the box is off the screen.
TEST_F(ModalForms, TheOwnerTakesAClickAsSoonAsItsFormHidesOrGoesInsideTheLoop) {
  struct Ending {
    const char* name;
    testing_support::TableStep<void(Dialog&)> end;
  };
  const Ending endings[] = {
      {"Hide", [](Dialog& d) { d.form.Hide(); }},
      {"Unload", [](Dialog& d) { d.form.Unload(); }},
      {"DestroyWindow", [](Dialog& d) { DestroyWindow(d.form.hWnd()); }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    ui.clock().advance(1000);  // each row's click a single one
    Dialog dlg(form);
    std::vector<std::string> log;
    int depth = -1;
    ui.onNextModal([&](HWND) {
      takeLog();
      e.end(dlg);
      depth = ui::modalLoopDepth();
      ui.click(form.hWnd(), vbLeftButton, 300, 200);
      log = takeLog();
    });
    const std::size_t beeps = ui.beeps().size();
    dlg.form.Show(1);
    EXPECT_EQ(depth, 1) << "the click came inside the loop";
    EXPECT_EQ(ui.beeps().size(), beeps);
    EXPECT_NE(std::find(log.begin(), log.end(), "Form MouseDown 1 0 4500 3000"), log.end())
        << testing::PrintToString(log);
    EXPECT_TRUE(IsWindowEnabled(form.hWnd()));
    EXPECT_EQ(activeForm(), &form);
  }
}

// The key that answers a box goes down in the box and up once the box is gone and the focus is
// back in the owner: the release is the box's key, and no window of the owner gets it (a control
// that takes a release for a key it missed would act on it), now or, where the owner's input is
// held meanwhile (a lock of the owner's window), once the hold ends; the box takes its keys while
// the owner is held. Within one form a release still follows the focus to the control the press
// moved it to.
TEST_F(ModalForms, TheReleaseOfTheKeyThatAnsweredABoxReachesNoWindowOfItsOwner) {
  auto* field = add(kProbe, "Field", RECT{10, 10, 50, 30});
  add(kProbe, "Next", RECT{10, 50, 50, 70});
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "the owner held" : "the owner free");
    ui.click(window("Field"));
    if (held) ui::holdInput(window("Field"));
    Dialog dlg(form);
    dlg.ok->onKeyDown = [&] { dlg.form.Hide(); };
    std::vector<std::string> inBox;
    ui.onNextModal([&](HWND) {
      ui.click(dlg.host->windowOf("OK"));
      takeLog();
      ui.keyDown('A');
      inBox = takeLog();
    });
    dlg.form.Show(1);
    ASSERT_FALSE(inBox.empty());
    EXPECT_EQ(inBox.front(), "OK KeyDown 65 0") << "the box takes its key";
    ASSERT_EQ(ui.focused(), window("Field"));
    takeLog();
    ui.keyUp('A');
    if (held) ui::releaseInput(window("Field"));
    ui.pump();
    EXPECT_TRUE(takeLog().empty()) << "the owner got the box's key";
  }
  field->onKeyDown = [&] { SetFocus(window("Next")); };
  ui.key('B');
  std::vector<std::string> keys;
  for (const std::string& line : takeLog())
    if (line.find(" Key") != std::string::npos) keys.push_back(line);
  EXPECT_EQ(keys, (std::vector<std::string>{"Field KeyDown 66 0", "Field KeyPress 98",
                                            "Next KeyUp 66 0"}));
}

// A press on a window an outer loop still disables, after the inner form hid: a beep, and the
// hidden form stays hidden (bringing it to the front would show it again and keep its loop).
TEST_F(ModalForms, APressOnAStillDisabledWindowLeavesTheHiddenInnerFormHidden) {
  Dialog outer(form);
  Dialog inner(outer.form);
  bool innerShownAfter = true;
  ui.onNextModal([&](HWND) {
    ui.onNextModal([&](HWND) {
      inner.form.Hide();
      const std::size_t beeps = ui.beeps().size();
      ui.click(form.hWnd(), vbLeftButton, 300, 200);
      EXPECT_EQ(ui.beeps().size(), beeps + 1);
      innerShownAfter = inner.form.Visible();
    });
    inner.form.Show(1);
    EXPECT_EQ(activeForm(), &outer.form);
    outer.form.Hide();
  });
  outer.form.Show(1);
  EXPECT_FALSE(innerShownAfter);
  EXPECT_EQ(ui::modalLoopDepth(), 0);
}

// A form hidden and shown again by one handler goes on being modal: its owner stays disabled.
TEST_F(ModalForms, AFormShownAgainInsideItsLoopKeepsTheOwnerDisabled) {
  Dialog dlg(form);
  ui.onNextModal([&](HWND) {
    dlg.form.Hide();
    dlg.form.Show();
    EXPECT_FALSE(IsWindowEnabled(form.hWnd()));
    takeLog();
    const std::size_t beeps = ui.beeps().size();
    ui.click(form.hWnd(), vbLeftButton, 300, 200);
    EXPECT_EQ(ui.beeps().size(), beeps + 1);
    EXPECT_TRUE(takeLog().empty());
    dlg.form.Hide();
  });
  dlg.form.Show(1);
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  EXPECT_TRUE(IsWindowEnabled(form.hWnd()));
}

TEST_F(ModalForms, TheCloseBoxAsksQueryUnloadAndACancelKeepsTheForm) {
  Dialog dlg(form);
  dlg.form.cancelQuery = 1;
  ui.onNextModal([&](HWND w) {
    PostMessage(w, WM_CLOSE);
    ui.pump();
    EXPECT_TRUE(dlg.form.Visible());
    dlg.form.cancelQuery = 0;
    PostMessage(w, WM_CLOSE);
  });
  dlg.form.Show(1);
  EXPECT_FALSE(dlg.form.loaded());
  std::vector<std::string> queries;
  for (const auto& line : takeLog())
    if (line.find("QueryUnload") != std::string::npos) queries.push_back(line);
  EXPECT_EQ(queries, (std::vector<std::string>{"Form QueryUnload 0", "Form QueryUnload 0"}));
}

TEST_F(ModalForms, AQuitRequestEndsTheLoopAndIsPostedAgainForTheOuterOne) {
  Dialog dlg(form);
  ui.onNextModal([&](HWND) { PostQuitMessage(3); });
  dlg.form.Show(1);
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  MSG m;
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
  dlg.form.Hide();
}

TEST_F(ModalForms, ShowingAShownFormModallyIsRefused) {
  Dialog dlg(form);
  dlg.form.Show();
  EXPECT_EQ(testing_support::errorOf([&] { dlg.form.Show(1); }), 400);
  EXPECT_EQ(ui::modalLoopDepth(), 0);
}

}  // namespace
