// The toolbar control as the frame meets it: registered beside the description reader, hosted
// by its ProgID in an "AtlAxWin" window of a frame window that records the commands it gets,
// with a test library's bitmaps, toolbar and strings, on the harness's manual clock and the
// deterministic metric.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/res_info.h"
#include "interfaces/guifw/toolbar_control.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/classes.h"
#include "platform/draw/colors.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/resources.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip_window.h"
#include "platform/win/pixel_table.h"
#include "testing/gui_description_files.h"
#include "testing/registered_servers.h"
#include "testing/table_step.h"
#include "testing/ui_harness.h"

namespace toolbar_fixture {

using namespace plat;
using KWToolbarControl::IToolbarControl;
namespace gx = CRVH__000GUIXMLREADERLib;

// The test library, and an instance no library has.
inline constexpr HINSTANCE kLibrary = 0x70B1, kNoLibrary = 0x70B2;
inline constexpr COLORREF kTeal = 0x808000;
// The frame's and the navigation bar's bitmaps, and a module's toolbar with its bitmap.
inline constexpr std::uint32_t kFrameBitmap = 205, kNavigationBitmap = 203, kResetBitmap = 204,
                               kModuleToolbar = 300, kModuleBitmap = 301;

// n 16-pixel images on teal, image k a box of ink (k % 13) + 1 (no image is teal).
template <int N>
constexpr PixelArt<16 * N, 16> strip() {
  PixelArt<16 * N, 16> a;
  a.fill(kInkTeal);
  for (int k = 0; k < N; ++k) {
    const auto ink = static_cast<std::uint8_t>(k % 13 + 1 == kInkTeal ? 15 : k % 13 + 1);
    a.box(16 * k + 3, 3, 16 * k + 12, 12, ink);
  }
  return a;
}
inline constexpr auto kFrameArt = strip<15>();
inline constexpr auto kNavigationArt = strip<5>();
inline constexpr auto kModuleArt = strip<3>();
inline constexpr PictureImage kFrameImages = pixelTableImage(kFrameArt);
inline constexpr PictureImage kNavigationImages = pixelTableImage(kNavigationArt);
inline constexpr PictureImage kModuleImages = pixelTableImage(kModuleArt);

// A module's toolbar: two commands, a separator, a third command.
inline constexpr std::uint16_t kModuleCommands[] = {501, 502, 0, 503};
inline constexpr ToolbarTemplate kModuleBar{16, 16, kModuleBitmap, kModuleCommands};
inline constexpr StringEntry kModuleStrings[] = {{501, "Read the curve"}, {503, "Save the curve"}};
inline constexpr StringTable kModuleStringTable{kModuleStrings};

inline constexpr ResourceEntry kResources[] = {
    bitmapResource(kFrameBitmap, kFrameImages),
    bitmapResource(kNavigationBitmap, kNavigationImages),
    bitmapResource(kResetBitmap, kNavigationImages),
    bitmapResource(kModuleBitmap, kModuleImages),
    toolbarResource(kModuleToolbar, kModuleBar),
    stringTableResource(kModuleStringTable),
};

// What the frame window was sent: WM_COMMAND's parameters, with the text lParam points to for
// the description's commands.
struct Command {
  WPARAM wParam;
  LPARAM lParam;
  std::string text;
  bool operator==(const Command&) const = default;
};
inline std::vector<Command>& commands() {
  static thread_local std::vector<Command> c;
  return c;
}

inline LRESULT frameProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    const bool text = wParam == gx::WM_DISPLAYMODULE || wParam == gx::WM_SETLANGUAGE ||
                      wParam == KWToolbarControl::kTargetCommand;
    commands().push_back(
        Command{wParam, text ? 0 : lParam, text ? reinterpret_cast<const char*>(lParam) : ""});
    return 1;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

// The frame toolbar's buttons, as the toolbar host adds them.
struct FrameButton {
  int image, command;
  const char* label;
  std::uint8_t state, style;
};
inline constexpr FrameButton kFrameButtons[] = {
    {12, 32771, "toolBarToggleTree", 5, 2},     {13, 32783, "toolBarToggleHeader", 5, 2},
    {14, 32784, "toolBarTogglePictures", 5, 2}, {0, 0, "", 0, 1},
    {10, 57670, "toolBarDtmHelp", 4, 0},
};

class ToolbarTest : public ::testing::Test {
 protected:
  ToolbarTest() {
    registerResources(kLibrary, kResources);
    ui::registerAxHostClass();
    static const ATOM atom = RegisterClass({"ToolbarTestFrame", &frameProc});
    EXPECT_NE(atom, 0);
    commands().clear();
    frame =
        CreateWindowEx(0, "ToolbarTestFrame", "Frame", WS_POPUP | WS_VISIBLE, 10, 10, 420, 60, 0);
    host = CreateWindowEx(0, kAxHostClass, KWToolbarControl::kToolbarControlProgId,
                          WS_CHILD | WS_VISIBLE, 0, 0, 400, 31, frame);
    toolbar = query<IToolbarControl>(ui::hostedControl(host));
    EXPECT_TRUE(toolbar) << "the control is hosted by its ProgID";
    bar = FindWindowEx(GetWindow(host, GW_CHILD), 0, kToolbarClass);
    EXPECT_NE(bar, 0u);
  }
  ~ToolbarTest() override {
    toolbar = nullptr;
    DestroyWindow(frame);
    unregisterResources(kLibrary);
    commands().clear();
  }

  // The frame toolbar as the toolbar host makes it: its image list, five buttons, completion.
  void makeFrameToolbar() {
    ASSERT_EQ(
        toolbar->LoadImageList(static_cast<std::int32_t>(kLibrary), kFrameBitmap, 16, 16, 8, kTeal),
        S_OK);
    for (const FrameButton& b : kFrameButtons)
      ASSERT_EQ(toolbar->AddButton(b.image, b.command, b.label, static_cast<std::int32_t>(frame),
                                   b.state, b.style),
                S_OK)
          << b.command;
    ASSERT_EQ(toolbar->AutoSize(static_cast<std::int32_t>(kLibrary)), S_OK);
  }

  RECT rectOf(int command) {
    RECT r{};
    EXPECT_TRUE(
        SendMessage(bar, TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&r)))
        << command;
    return r;
  }
  void clickOn(int command) {
    const RECT r = rectOf(command);
    ui.click(bar, vbLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  std::uint8_t stateOf(int command) {
    std::uint8_t state = 0xFF;
    EXPECT_EQ(toolbar->GetState(command, &state), S_OK) << command;
    return state;
  }
  SIZE size() {
    std::int32_t width = -1, height = -1;
    EXPECT_EQ(toolbar->GetMaxSize(&width, &height), S_OK);
    return SIZE{width, height};
  }
  // The tooltip shown after the cursor rested on the button; empty when none shows.
  std::string tooltipOf(int command) {
    const RECT r = rectOf(command);
    ui.moveTo(frame, 415, 55);  // off the toolbar: a new rest
    ui.moveTo(bar, r.left + 4, r.top + 4);
    ui.advance(ui::kTooltipRestMs);
    const HWND tips = static_cast<HWND>(SendMessage(bar, TB_GETTOOLTIPS, 0, 0));
    return tips && IsWindowVisible(tips) ? GetWindowText(tips) : std::string();
  }

  // The image the toolbar drew on the button of the command; null for none.
  std::shared_ptr<const Pixmap> imageOn(int command) {
    const RECT r = rectOf(command);
    for (const DrawOp& op : ui.displayList(bar)->ops())
      if (op.kind == OpKind::Image && op.rect.left >= r.left && op.rect.right <= r.right)
        return op.image;
    return nullptr;
  }
  // Whether the image shows the cell of a strip (its pixels, its mask colour transparent).
  static bool showsCell(const std::shared_ptr<const Pixmap>& image, const Pixmap& strip, int cell) {
    if (!image || image->width != 16 || image->height != 16) return false;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const std::uint32_t want = strip.at(16 * cell + x, y) & 0xFFFFFFu;
        const std::uint32_t got = image->at(x, y);
        if (want == pixelOfColor(kTeal) ? (got >> 24) != 0 : got != (want | 0xFF000000u))
          return false;
      }
    return true;
  }
  static Pixmap bitmapPixels(HINSTANCE library, std::uint32_t number) {
    const HBITMAP b = LoadBitmap(library, number);
    Pixmap out = *bitmapImage(b);
    DeleteObject(b);
    return out;
  }

  // Writes the frame window with the tooltip that shows below it into the test folder for
  // temporary files, for a look.
  void savePicture(const std::string& name) {
    ui.pump();
    const Pixmap shown = framedImage(frame);
    const HWND tips = static_cast<HWND>(SendMessage(bar, TB_GETTOOLTIPS, 0, 0));
    Pixmap picture = shown;
    if (tips && IsWindowVisible(tips)) {
      RECT frameRect{}, tipRect{};
      GetWindowRect(frame, &frameRect);
      GetWindowRect(tips, &tipRect);
      RasterTarget tip(tipRect.width(), tipRect.height());
      renderWindow(tips, tip);
      const Pixmap tipImage = tip.snapshot();
      // The tip's place in the framed picture: the client area starts inside the frame.
      const int left = tipRect.left - frameRect.left + kFrameBorder;
      const int top = tipRect.top - frameRect.top + kFrameBorder + kCaptionHeight;
      picture.width = std::max(shown.width, left + tipImage.width);
      picture.height = std::max(shown.height, top + tipImage.height);
      picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0xFFFFFFFFu);
      const auto put = [&](const Pixmap& from, int x0, int y0) {
        for (int y = 0; y < from.height; ++y)
          for (int x = 0; x < from.width; ++x)
            picture.pixels[static_cast<std::size_t>(y0 + y) * picture.width + (x0 + x)] =
                from.at(x, y);
      };
      put(shown, 0, 0);
      put(tipImage, left, top);
    }
    const std::vector<std::uint8_t> png = writePng(picture);
    std::ofstream out(::testing::TempDir() + "toolbar_" + name + ".png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  // A model read from a description of the given areas and a localisation file of the given
  // language blocks, through the registered reader.
  ComPtr<gx::IGuiXmlModel> readModel(const std::string& areas, const std::string& blocks = "") {
    files.write("vadade.xml", testing_support::description(areas));
    files.write("vadadeloc.xml", testing_support::localisation(blocks));
    auto model = createObject<gx::IGuiXmlModel>(gx::kGuiXmlModelProgId);
    EXPECT_TRUE(model);
    if (model)
      EXPECT_EQ(model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0), S_OK);
    return model;
  }
  // Writes a BMP picture into the description's folder.
  void writePicture(const std::string& name, const Pixmap& image) {
    const std::vector<std::uint8_t> bytes = writeBmp(image);
    files.write(name, std::string(bytes.begin(), bytes.end()));
  }

  testing_support::RegisteredServers servers_{
      {"KWToolbarControl", "CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader"}};
  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::DescriptionFolder files;
  HWND frame = 0, host = 0, bar = 0;
  ComPtr<IToolbarControl> toolbar;
};

}  // namespace toolbar_fixture
