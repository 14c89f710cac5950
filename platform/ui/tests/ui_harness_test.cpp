#include "testing/ui_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/ui/focus.h"
#include "platform/ui/tests/input_probe.h"
#include "testing/temp_folder.h"

using namespace plat;
using namespace input_probe;

namespace {

using UiHarnessTest = InputTest;

TEST_F(UiHarnessTest, RendersAWindowToItsDisplayListAndToAPngOfItsSize) {
  add(kProbe, "A", RECT{10, 10, 50, 30});
  ASSERT_NE(ui.displayList(form.hWnd()), nullptr);
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/form.png";
  ui.renderPng(form.hWnd(), path);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const PictureRead png = readPng(bytes);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.image.width, 320);
  EXPECT_EQ(png.image.height, 240);
}

TEST_F(UiHarnessTest, HostsAControlInDesignMode) {
  auto* c = dynamic_cast<Probe*>(ui.hostInDesignMode(kProbe));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->Ambient().UserMode);
}

TEST_F(UiHarnessTest, AnErrorThatEscapesAHandlerIsReportedAndTheNextMessageStillComes) {
  add(kProbe, "Edit", RECT{10, 10, 50, 30});
  auto* ok = add(kProbe, "OK", RECT{60, 10, 100, 30});
  ok->DefaultCancel(true);
  ui::setDefaultButton(form.hWnd(), window("OK"));
  ok->onAccessKey = [](int) { raiseError(5, "OK", "Invalid procedure call or argument"); };
  ui.click(window("Edit"));
  ui.key(VK_RETURN);
  takeLog();
  ui.key('A');
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"Edit KeyDown 65 0", "Edit KeyPress 97", "Edit KeyUp 65 0"}));
  const std::vector<ComError> errors = ui.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number(), 5);
  EXPECT_EQ(errors[0].source(), "OK");
}

thread_local std::vector<std::uint64_t> harnessTicks;

void noteTickThenFail(HWND, UINT, UINT_PTR, DWORD) {
  harnessTicks.push_back(currentClock().ticks());
  if (harnessTicks.size() == 2) raiseError(6, "Timer", "Overflow");
}

TEST_F(UiHarnessTest, AdvanceServesTimersWhenDueAndReportsTheirErrors) {
  harnessTicks.clear();
  const std::uint64_t start = ui.clock().ticks();
  SetTimer(form.hWnd(), 3, 300, noteTickThenFail);
  ui.advance(1000);
  KillTimer(form.hWnd(), 3);
  EXPECT_EQ(harnessTicks, (std::vector<std::uint64_t>{start + 300, start + 600, start + 900}));
  EXPECT_EQ(ui.clock().ticks(), start + 1000);
  const std::vector<ComError> errors = ui.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number(), 6);
}

TEST_F(UiHarnessTest, AModalLoopWithNoCallbackWaitingFailsTheTestInsteadOfHanging) {
  ProbeForm dialog;
  EXPECT_NONFATAL_FAILURE(dialog.Show(1), "no onNextModal callback waiting");
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  dialog.Unload();
}

}  // namespace
