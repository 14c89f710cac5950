#include "testing/ui_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/draw/picture_files.h"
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

TEST_F(UiHarnessTest, AModalLoopWithNoCallbackWaitingFailsTheTestInsteadOfHanging) {
  ProbeForm dialog;
  EXPECT_NONFATAL_FAILURE(dialog.Show(1), "no onNextModal callback waiting");
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(ui::modalLoopDepth(), 0);
  dialog.Unload();
}

}  // namespace
