// The frame's window of a DTM function, headless: a test control named by the business-object
// double, hosted, bound with Init, drawn into a PNG and released as the DTM answers.
#include "standins/frame/function_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "interfaces/fdt/activex_control.h"
#include "platform/com/classes.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/fileio/fileio.h"
#include "platform/ui/form.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/user_control.h"
#include "standins/frame/tests/function_control.h"
#include "testing/doubles/dtm_business_object_double.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace FdtFrame {
namespace {

using FDT::FdtBool;
using plat::HRESULT;
using namespace test_control;

constexpr std::string_view kControlProgId = "FrameWindowTests.FunctionControl";
constexpr std::string_view kCall = "<FDT><FDTFunctionCall functionId=\"7\"/></FDT>";
class FunctionWindowTest : public ::testing::Test {
 protected:
  FunctionWindowTest() {
    state_->script.activeXProgId = std::string(kControlProgId);
    dtm_ = plat::makeObject<testing_support::DtmBusinessObjectDouble>(state_);
    frame_ = plat::makeObject<FrameContainer>();
  }

  FunctionWindowRequest request(std::string step = "window") const {
    return {std::move(step), 7, std::string(kCall), "DTM1: Parameters"};
  }
  std::unique_ptr<FunctionWindow> open(std::string step = "window") {
    return std::make_unique<FunctionWindow>(instance(), frame_.get(), request(std::move(step)));
  }
  // The message an opening fails with; "" when it opened.
  std::string openingFailure(std::string step) {
    try {
      open(std::move(step));
      return "";
    } catch (const WindowStepFailed& e) {
      return e.what();
    }
  }
  // The instance as the frame holds it.
  FDT::IDtm* instance() const { return static_cast<FDT::IDtm*>(dtm_.get()); }
  static std::size_t visibleWindows() {
    std::size_t n = 0;
    for (plat::HWND h : plat::GetThreadWindows())
      if (plat::IsWindowVisible(h) &&
          !(plat::GetWindowLongPtr(h, plat::GWL_STYLE) & plat::WS_CHILD))
        ++n;
    return n;
  }

  ScopedFunctionControl control_{kControlProgId};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui_;
  std::shared_ptr<testing_support::DtmClassState> state_ =
      std::make_shared<testing_support::DtmClassState>();
  plat::ComPtr<testing_support::DtmBusinessObjectDouble> dtm_;
  plat::ComPtr<FrameContainer> frame_;
  testing_support::TempFolder folder_;
};

TEST_F(FunctionWindowTest, InitGetsAGuidTheFunctionCallAndTheInstance) {
  auto window = open();
  ASSERT_EQ(script().calls.size(), 1u);
  EXPECT_TRUE(std::regex_match(window->invokeId(),
                               std::regex("\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}")))
      << window->invokeId();
  EXPECT_EQ(script().calls[0], "Init " + window->invokeId() + " " + std::string(kCall));
  EXPECT_EQ(script().initDtm, instance());
  EXPECT_NE(std::find(state_->calls.begin(), state_->calls.end(),
                      "GetActiveXProgId " + std::string(kCall)),
            state_->calls.end());
  // The frame form is captioned for the function and takes the control's size.
  plat::Form& form = window->form();
  EXPECT_EQ(form.Caption(), "DTM1: Parameters");
  EXPECT_TRUE(form.Visible());
  plat::RECT client{};
  plat::GetClientRect(form.hWnd(), &client);
  EXPECT_EQ(client.width(), 200);
  EXPECT_EQ(client.height(), 100);
  // A second window gets an identifier of its own.
  auto second = open();
  EXPECT_NE(second->invokeId(), window->invokeId());
}

// The function list's resizable flag: a sizable form whose control takes each size the user
// gives the window; a fixed one otherwise, whose control keeps its own size.
TEST_F(FunctionWindowTest, AResizableFunctionsWindowTakesTheUsersSizeAndItsControlFollows) {
  for (bool resizable : {true, false}) {
    SCOPED_TRACE(resizable);
    FunctionWindowRequest r = request();
    r.resizable = resizable;
    FunctionWindow window(instance(), frame_.get(), r);
    plat::Form& form = window.form();
    EXPECT_EQ(form.BorderStyle(), resizable ? plat::vbSizable : plat::vbFixedSingle);
    form.Move(form.Left(), form.Top(), 640 * 15, 420 * 15);
    ui_.pump();
    plat::ControlHost& host = form.Controls();
    EXPECT_EQ(host.Width("FunctionControl"), (resizable ? 640 : 200) * 15);
    EXPECT_EQ(host.Height("FunctionControl"), (resizable ? 420 : 100) * 15);
  }
}

TEST_F(FunctionWindowTest, RenderWritesThePictureOfTheFramedWindow) {
  auto window = open("render");
  const std::string file = folder_ / "window.png";
  writeWindowPicture(*window, file);
  const plat::PictureRead png = readPicture(file);
  ASSERT_TRUE(png.ok());
  ASSERT_EQ(png.image.width, 200 + plat::kFramedExtraWidth);
  ASSERT_EQ(png.image.height, 100 + plat::kFramedExtraHeight);
  const std::int32_t left = plat::kFrameBorder, top = plat::kFrameBorder + plat::kCaptionHeight;
  const struct {
    const char* what;
    std::int32_t x, y;
    plat::COLORREF color;
  } points[] = {
      {"the frame's border", 0, 0, plat::GetSysColor(plat::COLOR_WINDOWFRAME)},
      {"the caption bar at its right end", 200, 3, plat::GetSysColor(plat::COLOR_ACTIVECAPTION)},
      {"the control's back", left + 150, top + 80, kBack},
      {"the control's mark", left + 30, top + 20, kMark},
      {"the control's top left corner", left, top, kBack},
  };
  for (const auto& p : points)
    EXPECT_EQ(png.image.at(p.x, p.y) & 0xFFFFFF, plat::pixelOf(p.color)) << p.what;
  // The caption's text is drawn in the caption-text colour within the bar.
  int textPixels = 0;
  for (std::int32_t y = plat::kFrameBorder; y < top; ++y)
    for (std::int32_t x = 0; x < 120; ++x)
      if ((png.image.at(x, y) & 0xFFFFFF) ==
          plat::pixelOf(plat::GetSysColor(plat::COLOR_CAPTIONTEXT)))
        ++textPixels;
  EXPECT_GT(textPixels, 20);
  // Nothing else is left in the folder (the file was written under another name first).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A window whose every message posts the next one keeps the loop busy; the picture is still
// drawn once the limit has passed.
TEST_F(FunctionWindowTest, AWindowThatNeverFallsQuietIsDrawnAtTheLimit) {
  auto window = open("render");
  constexpr plat::UINT kAgain = plat::WM_USER + 77;
  const auto busy = [](plat::HWND h, plat::UINT msg, plat::WPARAM wp, plat::LPARAM lp,
                       plat::UINT_PTR, plat::DWORD_PTR) -> plat::LRESULT {
    if (msg != kAgain) return plat::DefSubclassProc(h, msg, wp, lp);
    plat::currentClock().advance(1);
    plat::PostMessage(h, kAgain);
    return 0;
  };
  const plat::HWND form = window->form().hWnd();
  ASSERT_TRUE(plat::SetWindowSubclass(form, busy, 1, 0));
  plat::PostMessage(form, kAgain);
  const std::uint64_t start = ui_.clock().ticks();
  const std::string file = folder_ / "busy.png";
  writeWindowPicture(*window, file);
  EXPECT_GE(ui_.clock().ticks() - start, kRenderLimitMs);
  EXPECT_LT(ui_.clock().ticks() - start, kRenderLimitMs + 100);
  EXPECT_TRUE(readPicture(file).ok());
  plat::RemoveWindowSubclass(form, busy, 1);
}

TEST_F(FunctionWindowTest, AFailureSaysWhyAndLeavesNoWindowAndNoFile) {
  const struct {
    const char* what;
    std::string progId;
    FdtBool initAnswer;
    std::string step;
    std::string message;
  } cases[] = {
      {"a control that is not installed", "FrameWindowTests.NoSuchControl", -1, "render",
       "render: no control \"FrameWindowTests.NoSuchControl\" is installed for function 7"},
      {"a control that is not installed, for a window", "FrameWindowTests.NoSuchControl", -1,
       "window",
       "window: no control \"FrameWindowTests.NoSuchControl\" is installed for function 7"},
      {"a function the DTM has no window for", "", -1, "render",
       "render: the DTM has no window for function 7"},
      {"Init answering False", std::string(kControlProgId), 0, "render",
       "render: the DTM refused the window of function 7"},
      {"Init answering False for a window", std::string(kControlProgId), 0, "window",
       "window: the DTM refused the window of function 7"},
  };
  for (const auto& c : cases) {
    state_->script.activeXProgId = c.progId;
    script().initAnswer = c.initAnswer;
    EXPECT_EQ(openingFailure(c.step), c.message) << c.what;
    ui_.pump();
    EXPECT_EQ(visibleWindows(), 0u) << c.what;
  }
  // A file that cannot be written.
  state_->script.activeXProgId = std::string(kControlProgId);
  script().initAnswer = -1;
  auto window = open("render");
  const std::string file = folder_ / "no-such-folder/window.png";
  try {
    writeWindowPicture(*window, file);
    ADD_FAILURE() << "written";
  } catch (const WindowStepFailed& e) {
    EXPECT_EQ(std::string(e.what()),
              "render: cannot write " + file + ": " + plat::fileResultText(ENOENT));
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FunctionWindowTest, TheDtmOrTheUserClosesAndPrepareToReleaseDecides) {
  auto window = open();
  EXPECT_FALSE(window->closeWanted());
  // The DTM asks the frame to close another window: not this one.
  FdtBool ok = 0;
  frame_->CloseFunctionWindow("{00000000-0000-0000-0000-000000000000}", &ok);
  EXPECT_FALSE(window->closeWanted());
  frame_->CloseFunctionWindow(window->invokeId(), &ok);
  EXPECT_TRUE(window->closeWanted());
  // The DTM keeps the window: it stays open and the request is done with.
  script().releaseAnswers = {0};
  EXPECT_FALSE(window->release());
  EXPECT_TRUE(window->open());
  EXPECT_TRUE(window->form().Visible());
  window->closeRefused();
  EXPECT_FALSE(window->closeWanted());
  // The close box asks the frame first: the form stays loaded until the DTM lets it go.
  plat::PostMessage(window->form().hWnd(), plat::WM_CLOSE);
  ui_.pump();
  EXPECT_TRUE(window->closeWanted());
  EXPECT_TRUE(window->open());
  EXPECT_TRUE(window->release());
  EXPECT_FALSE(window->open());
  EXPECT_EQ(visibleWindows(), 0u);
  EXPECT_EQ(std::count(script().calls.begin(), script().calls.end(), "PrepareToRelease"), 2);
}

TEST_F(FunctionWindowTest, TheWindowTreeNamesEachControlWithItsPlace) {
  auto window = open();
  ui_.pump();
  const std::string tree = windowTree();
  plat::RECT r{};
  plat::GetWindowRect(window->form().hWnd(), &r);
  const std::string place = std::to_string(r.left) + "," + std::to_string(r.top) + " 200x100";
  EXPECT_NE(tree.find("Form "), std::string::npos) << tree;
  EXPECT_NE(tree.find("\"DTM1: Parameters\" " + place + "\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("\n  FunctionControl "), std::string::npos) << tree;
  EXPECT_NE(tree.find(" " + place + "\n", tree.find("\n  FunctionControl ")), std::string::npos)
      << tree;
}

}  // namespace
}  // namespace FdtFrame
