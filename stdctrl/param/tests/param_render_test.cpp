// The frame's render step on the parameter windows of a Vireo 3x R2: the offline window the DTM
// names for function 1, hosted by the frame, drawn into a PNG of the framed window's size, its
// first page's actions painted inside the page area; the online window drawn with the values
// the device holds.
#include <gmock/gmock.h>

#include "platform/draw/picture_files.h"
#include "platform/ui/screen_image.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "testing/frame_window.h"
#include "testing/temp_folder.h"

namespace param_tests {
namespace {

constexpr std::string_view kOfflineCall =
    R"(<FDT xmlns="x-schema:DTMFunctionCallSchema.xml" xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall func:functionId="1"/></FDT>)";

constexpr std::string_view kOnlineCall =
    R"(<FDT xmlns="x-schema:DTMFunctionCallSchema.xml" xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall func:functionId="64"/></FDT>)";

class RenderTest : public ParamPageTest {
 protected:
  static plat::PictureRead readPng(const std::string& file) {
    const std::string bytes = testing_support::TempFolder::read(file);
    return plat::readPng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  testing_support::TempFolder folder_;
};

TEST_F(RenderTest, TheOfflineWindowRendersWithItsFirstPagesActionsInThePageArea) {
  instance();
  FdtFrame::FunctionWindow window(dtm.get(), frame.get(),
                                  {"render", 1, std::string(kOfflineCall), "DTM1: Offline"});
  const std::string file = folder_ / "offline.png";
  FdtFrame::writeWindowPicture(window, file);
  const plat::PictureRead png = readPng(file);
  ASSERT_TRUE(png.ok());
  plat::RECT client{};
  plat::GetClientRect(window.form().hWnd(), &client);
  EXPECT_EQ(png.image.width, client.width() + plat::kFramedExtraWidth);
  EXPECT_EQ(png.image.height, client.height() + plat::kFramedExtraHeight);
  EXPECT_EQ(client.width(), 1015) << "the window's size";
  EXPECT_EQ(client.height(), 635);

  // The window's container and its offline page, as the frame hosts them.
  container = nullptr;
  for (const std::string& name : window.form().Controls().names())
    if (auto* c = dynamic_cast<ctrlGUIContainer*>(window.form().Controls().Item(name)))
      container = c;
  ASSERT_TRUE(container);
  page = showPageOf(kOfflineMenu);
  ASSERT_TRUE(page);
  ComPtr<VXRControls::_VXRDisplay> first = display(page, 1);
  plat::RECT area{};
  plat::GetWindowRect(static_cast<plat::UserControl*>(page)->hWnd(), &area);
  for (const std::string& key : itemKeys(first.get())) {
    const plat::HWND item = windowOf(first.get(), key);
    plat::RECT r{};
    plat::GetWindowRect(item, &r);
    EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top &&
                r.bottom <= area.bottom)
        << key;
    const std::string caption =
        plat::query<VXRControls::_VXRMenuItem>(
            VXRHCRVH__000Ctrl::ToolsModule::controlOf(
                VXRHCRVH__000Ctrl::ToolsModule::PageItem(first->Items()->Item(Variant(key)).get())
                    .Control()
                    .get())
                .get())
            ->Caption();
    const plat::Canvas* painted = ui.displayList(item);
    ASSERT_TRUE(painted) << key;
    bool shown = false;
    for (const plat::DrawOp& op : painted->ops())
      shown = shown || (op.kind == plat::OpKind::Text && op.text == caption);
    EXPECT_TRUE(shown) << key << " paints " << caption;
  }
  container = nullptr;
  EXPECT_TRUE(window.release());
}

// The picture of an online window is drawn once the values its page shows were fetched from the
// device on the DTM's own refresh: the emulated tank holds 2.437 m at 10.39 mA, 39.95 % of the
// range (shown with one place).
TEST_F(RenderTest, TheOnlineWindowRendersWithTheValuesTheDeviceHolds) {
  connectedInstance();
  if (HasFatalFailure()) return;
  FdtFrame::FunctionWindow window(dtm.get(), frame.get(),
                                  {"render", 64, std::string(kOnlineCall), "DTM1: Online"});
  FdtFrame::writeWindowPicture(window, folder_ / "online.png");
  for (const std::string& name : window.form().Controls().names())
    if (auto* c = dynamic_cast<ctrlGUIContainer*>(window.form().Controls().Item(name)))
      container = c;
  ASSERT_TRUE(container);
  page = pageOf("root_menu");
  ASSERT_TRUE(page);
  const struct {
    const char* key;
    const char* shown;
  } rows[] = {
      {"pv_digital_value^I0001", "2.437"},
      {"pv_analog_value^I0002", "10.39"},
      {"pv_percent_range^I0003", "40.0"},
  };
  for (const auto& row : rows) {
    ComPtr<VXRControls::_VXREdit> edit = editOf(top(page).get(), row.key);
    ASSERT_TRUE(edit) << row.key;
    EXPECT_EQ(edit->ValueText(), row.shown) << row.key;
  }
  container = nullptr;
  EXPECT_TRUE(window.release());
}

}  // namespace
}  // namespace param_tests
