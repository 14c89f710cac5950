// The header of the Vireo 3x R2's shipped description on the real description reader and the
// SDK manager of an instance connected to its emulated device: the device name, tag,
// descriptor, the primary value with its unit and the device-status LED show the device's
// values beside its picture and the vendor logo; the header is rendered for review
// (GUIFW_PNG_DIR keeps the picture) and its display list compared.
#include <gtest/gtest.h>

#include <filesystem>

#include "guifw/headerctrl/src/header_control.h"
#include "guifw/headerctrl/tests/header_control_probe.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/data_extensions.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/sdk_manager_instance.h"
#include "testing/temp_folder.h"
#include "testing/transparent_image_probe.h"
#include "testing/ui_harness.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using Header = CRVH__000DtmHeaderCtrl::CHeaderControl;

class HeaderOnTheManager : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers(
        {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmStaticDisplayCtrl"});
    SdkManagerTest::SetUpTestSuite();
  }
  HeaderOnTheManager() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
  }
  ~HeaderOnTheManager() override {
    if (header) header->Disconnect(0);
    if (window) plat::DestroyWindow(window);
    form.reset();
  }
  void showHeader(std::int32_t status) {
    description = plat::createObject<guixml::IGuiXmlModel>(guixml::kGuiXmlModelProgId);
    ASSERT_TRUE(description);
    // The driver's data folder, as the frame finds it.
    const std::string folder =
        VXRHartComps::DriverDataFolder(*model(sdkATonline)->KernelInformation()) + "\\";
    ASSERT_EQ(description->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20011, 0),
              plat::S_OK);
    form = std::make_unique<plat::Form>();
    form->Show();
    plat::MoveWindow(form->hWnd(), 0, 0, 1020, 110);
    window =
        plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                             plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 1000, 80, form->hWnd());
    header = dynamic_cast<Header*>(plat::ui::hostedControl(window).get());
    ASSERT_TRUE(header);
    plat::MoveWindow(header->hWnd(), 0, 0, 1000, 80);
    plat::ShowWindow(header->hWnd(), plat::SW_SHOW);
    ASSERT_EQ(header->Initialize(description.get(), manager(), processing().get(), status, 0, 0, 1,
                                 0xF0F0F0, "", 20011),
              plat::S_OK);
    pump();
  }
  // The label and value texts of a place ("" for an empty one).
  std::pair<std::string, std::string> shown(int row, int column) const {
    const Header::Place& p =
        CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, row, column);
    if (!p.created) return {};
    const plat::HWND dialog = plat::GetWindow(p.window, plat::GW_CHILD);
    return {plat::GetWindowText(plat::GetDlgItem(dialog, 201)),
            plat::GetWindowText(plat::GetDlgItem(dialog, 206))};
  }
  std::string unitOf(int row, int column) const {
    const plat::HWND dialog = plat::GetWindow(
        CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, row, column).window,
        plat::GW_CHILD);
    return plat::GetWindowText(plat::GetDlgItem(dialog, 204));
  }
  // Lets the clock run until the place shows a value (at most a minute).
  void waitForValue(int row, int column) {
    for (int i = 0; i < 60 && shown(row, column).second.empty(); ++i) plat::pumpMessagesFor(1000);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::ComPtr<guixml::IGuiXmlModel> description;
  std::unique_ptr<plat::Form> form;
  plat::HWND window = 0;
  Header* header = nullptr;
};

TEST_F(HeaderOnTheManager, OnlineTheHeaderShowsTheDevicesValuesBesideItsPictureAndTheLogo) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  showHeader(1);
  ASSERT_FALSE(HasFatalFailure());
  for (auto [row, column] : {std::pair{0, 1}, std::pair{0, 2}}) waitForValue(row, column);

  const auto& profile = line->device.state().profile;
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).created)
      << "the device name";
  EXPECT_EQ(shown(0, 1).second, " " + profile.tag) << "the value as the flat window shows it";
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 1, 1).created)
      << "the descriptor";
  EXPECT_FALSE(shown(0, 2).second.empty()) << "the primary value";
  EXPECT_FALSE(unitOf(0, 2).empty()) << "its unit";
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 2, 0).created)
      << "the device-status LED";
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 2, 0).alone);
  std::int32_t w = 0, h = 0;
  EXPECT_EQ(CRVH__000DtmHeaderCtrl::HeaderControlProbe::rightLogo(*header).GetImageSize(&w, &h), 0);
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::hasLeftLogo(*header))
      << "the device picture";
  std::int32_t needed = 0;
  header->GetNeededHeight(&needed);
  EXPECT_EQ(needed, 3 * CRVH__000DtmHeaderCtrl::HeaderControlProbe::lastLayout(*header).rowHeight);
  for (int i = 0; i < 9; ++i)
    if (CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, i / 3, i % 3).created)
      EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::lastLayout(*header).places[i].shown)
          << i << " fits the header";

  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/header_online.png";
  ui.pump();
  ui.renderPng(form->hWnd(), path);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::size_t texts = 0, pictures = 0;
  const plat::HWND tagValue = plat::GetDlgItem(
      plat::GetWindow(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 1).window,
                      plat::GW_CHILD),
      206);
  if (const plat::Canvas* list = ui.displayList(tagValue))
    for (const plat::DrawOp& op : list->ops()) texts += op.kind == plat::OpKind::Text;
  for (int item : {CRVH__000DtmHeaderCtrl::kRightLogoItem, CRVH__000DtmHeaderCtrl::kLeftLogoItem})
    if (const plat::Canvas* list = ui.displayList(header->item(item)))
      for (const plat::DrawOp& op : list->ops()) pictures += op.kind != plat::OpKind::Line;
  EXPECT_GT(texts, 0u) << "the tag's place drew its texts";
  EXPECT_GT(pictures, 0u) << "the logos drew pictures, not the diagonals";

  // What the header shows where each logo lies: every pixel the picture's own, but those of
  // its transparent colour, which show the background; and the picture keeps most of itself.
  plat::RECT client;
  plat::GetClientRect(header->hWnd(), &client);
  plat::RasterTarget target(client.width(), client.height());
  plat::renderWindow(header->hWnd(), target);
  const std::vector<std::uint32_t> shownPixels = target.pixels();
  struct Logo {
    const char* what;
    int item;
    const GuiFrameworkBase::CTransparentImage& image;
  };
  for (const Logo& logo : {Logo{"the vendor logo", CRVH__000DtmHeaderCtrl::kRightLogoItem,
                                CRVH__000DtmHeaderCtrl::HeaderControlProbe::rightLogo(*header)},
                           Logo{"the device picture", CRVH__000DtmHeaderCtrl::kLeftLogoItem,
                                CRVH__000DtmHeaderCtrl::HeaderControlProbe::leftLogo(*header)}}) {
    plat::RECT at;
    plat::GetWindowRectInParent(header->item(logo.item), &at);
    const GuiFrameworkBase::PixelBuffer& source =
        GuiFrameworkBase::TransparentImageProbe::sourceBuffer(logo.image);
    ASSERT_EQ((plat::SIZE{at.width(), at.height()}),
              (plat::SIZE{source.header.width, source.header.height}))
        << logo.what;
    const std::size_t stride = GuiFrameworkBase::paddedRowBytes(source.header.width);
    int own = 0, wrong = 0;
    for (std::int32_t y = 0; y < at.height(); ++y)
      for (std::int32_t x = 0; x < at.width(); ++x) {
        const std::uint8_t* p =
            source.rows.data() + (at.height() - 1 - y) * stride + 3 * static_cast<std::size_t>(x);
        const std::uint32_t pixel = p[0] | (p[1] << 8) | (p[2] << 16);
        const std::uint32_t expected =
            pixel == GuiFrameworkBase::TransparentImageProbe::keyColor(logo.image) ? 0xF0F0F0u
                                                                                   : pixel;
        const std::uint32_t seen =
            shownPixels[static_cast<std::size_t>(at.top + y) * client.width() + at.left + x] &
            0xFFFFFFu;
        wrong += seen != expected;
        own += seen != 0xF0F0F0u;
      }
    EXPECT_EQ(wrong, 0) << logo.what << ": pixels that show neither the picture nor the background";
    EXPECT_GT(own, at.width() * at.height() / 2) << logo.what << " shows, not the background";
  }
}

}  // namespace
