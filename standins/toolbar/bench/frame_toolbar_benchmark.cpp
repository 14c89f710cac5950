// The frame toolbar as the toolbar host makes it, with a description of 50 toolbar entries and
// their picture: hosted, its buttons added, the description's entries appended, drawn into a
// picture and taken down again, an iteration each.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/toolbar_control.h"
#include "platform/com/classes.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_paint.h"
#include "platform/win/pixel_table.h"
#include "testing/gui_description_files.h"

namespace {

namespace gx = CRVH__000GUIXMLREADERLib;
using KWToolbarControl::IToolbarControl;

constexpr plat::HINSTANCE kLibrary = 0x70B3;
constexpr auto kFrameArt = [] {
  plat::PixelArt<16 * 15, 16> a;
  a.fill(plat::kInkTeal);
  for (int k = 0; k < 15; ++k) a.box(16 * k + 3, 3, 16 * k + 12, 12, plat::kInkNavy);
  return a;
}();
constexpr plat::PictureImage kFrameImages = plat::pixelTableImage(kFrameArt);
constexpr plat::ResourceEntry kResources[] = {plat::bitmapResource(205, kFrameImages)};

struct FrameToolbarSetUp {
  FrameToolbarSetUp() {
    plat::registerResources(kLibrary, kResources);
    plat::ui::registerAxHostClass();
    plat::RegisterClass({"ToolbarBenchFrame", &plat::DefWindowProc});
    // 50 entries of every kind and action, 16 images in the picture.
    std::string items;
    const char* kinds[] = {"TOOLBAR_BUTTON", "TOOLBAR_CHECK", "TOOLBAR_BUTTON",
                           "TOOLBAR_SEPARATOR"};
    const char* actions[] = {"MODULE", "FUNCTION", "FUNCTIONONLINE", "DIALOGBOX"};
    for (int i = 0; i < 50; ++i)
      items += std::string("<TOOLBARITEM_DEC TOOLBAR_ITEMTYPE=\"") + kinds[i % 4] +
               "\" TOOLBAR_ACTIONTYPE=\"" + actions[i % 4] + "\" TOOLBAR_ACTION=\"" +
               std::to_string(i) + "\" TOOLBAR_ID=\"entry" + std::to_string(i) +
               "\" TOOLBAR_BITMAPINDEX=\"" + std::to_string(i % 16) + "\"/>";
    files.write("vadade.xml",
                testing_support::description("<TOOLBAR TOOLBAR_IMAGELIST=\"tools.bmp\">" + items +
                                             "</TOOLBAR>"));
    plat::Pixmap picture{16 * 16, 16, std::vector<std::uint32_t>(16 * 16 * 16, 0xFF008080u)};
    for (int y = 4; y < 12; ++y)
      for (int x = 0; x < 16 * 16; ++x)
        if (x % 16 >= 4 && x % 16 < 12)
          picture.pixels[static_cast<std::size_t>(y) * 256 + x] =
              0xFF000000u | static_cast<std::uint32_t>(x * 997);
    const std::vector<std::uint8_t> bmp = plat::writeBmp(picture);
    files.write("tools.bmp", std::string(bmp.begin(), bmp.end()));
    model = plat::createObject<gx::IGuiXmlModel>(gx::kGuiXmlModelProgId);
    if (!model ||
        model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0) != plat::S_OK)
      std::abort();
  }
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  testing_support::DescriptionFolder files;
  plat::ComPtr<gx::IGuiXmlModel> model;
};

void BM_FrameToolbarWithFiftyEntriesMadeAndDrawn(benchmark::State& state) {
  static FrameToolbarSetUp* setUp = new FrameToolbarSetUp;
  const auto lib = static_cast<std::int32_t>(kLibrary);
  struct Button {
    int image, command;
    const char* label;
    std::uint8_t state, style;
  };
  constexpr Button kButtons[] = {{12, 32771, "toolBarToggleTree", 5, 2},
                                 {13, 32783, "toolBarToggleHeader", 5, 2},
                                 {14, 32784, "toolBarTogglePictures", 5, 2},
                                 {0, 0, "", 0, 1},
                                 {10, 57670, "toolBarDtmHelp", 4, 0}};
  std::int32_t width = 0, height = 0;
  for (auto _ : state) {
    const plat::HWND frame =
        plat::CreateWindowEx(0, "ToolbarBenchFrame", "", plat::WS_POPUP, 0, 0, 1400, 31, 0);
    const plat::HWND host =
        plat::CreateWindowEx(0, plat::kAxHostClass, KWToolbarControl::kToolbarControlProgId,
                             plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 1400, 31, frame);
    {
      const auto toolbar = plat::query<IToolbarControl>(plat::ui::hostedControl(host));
      if (!toolbar) std::abort();
      toolbar->LoadImageList(lib, 205, 16, 16, 8, 0x808000);
      for (const Button& b : kButtons)
        toolbar->AddButton(b.image, b.command, b.label, static_cast<std::int32_t>(frame), b.state,
                           b.style);
      toolbar->AutoSize(lib);
      toolbar->Initialize(setUp->model.get(), static_cast<std::int32_t>(frame));
      toolbar->GetMaxSize(&width, &height);
    }
    plat::RasterTarget picture(1400, 31);
    plat::renderWindow(frame, picture);
    benchmark::DoNotOptimize(picture.pixel(plat::POINT{120, 10}));
    plat::DestroyWindow(frame);
  }
  if (width != 100 + 8 + 38 * 23 + 12 * 8)
    state.SkipWithError("the toolbar is not as wide as made");
}
BENCHMARK(BM_FrameToolbarWithFiftyEntriesMadeAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
