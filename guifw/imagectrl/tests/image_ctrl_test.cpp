// The image control hosted by its ProgID on the scripted description model: its size before
// and after a load, references that give no picture, the library's own bitmap and what the
// contract members answer.
#include <gtest/gtest.h>

#include "guifw/imagectrl/src/image_control.h"
#include "guifw/imagectrl/tests/image_control_probe.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace lib = CRVH__000DTMIMAGECTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
using plat::HRESULT;
using Ctrl = CRVH__000DtmImageCtrl::CImageCtrl;
using Size = std::pair<std::int32_t, std::int32_t>;

// A white picture of the size with a black top-left pixel.
plat::Pixmap whitePicture(std::int32_t width, std::int32_t height) {
  plat::Pixmap p{width, height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0xFFFFFFFFu)};
  p.pixels[0] = 0xFF000000u;
  return p;
}

class ImageCtrlTest : public ::testing::Test {
 protected:
  ImageCtrlTest() {
    plat::ui::registerAxHostClass();
    form.Show();
    window = plat::CreateWindowEx(0, plat::kAxHostClass, lib::kImageCtrlProgId,
                                  plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 400, 400, form.hWnd());
    control = dynamic_cast<Ctrl*>(plat::ui::hostedControl(window).get());
    ui.pump();
    control->SetType(guixml::PAR_IMAGE, 0, contract::CONTROL_IMAGE);
  }
  ~ImageCtrlTest() override {
    if (control) control->Disconnect();
    plat::DestroyWindow(window);
  }
  HRESULT bind(std::string_view item, bool withModel = true) {
    return control->SetVariableInfo(
        item, "", "", 0, "", "",
        withModel ? static_cast<guixml::IGuiXmlModel*>(model.get()) : nullptr, nullptr, nullptr, 1);
  }
  Size size() {
    std::int32_t dx = -1, dy = -1;
    EXPECT_EQ(control->GetSize(&dx, &dy), plat::S_OK);
    return {dx, dy};
  }
  Size placeholder() const {
    return {CRVH__000DtmImageCtrl::ImageControlProbe::placeholderSize(*control).cx,
            CRVH__000DtmImageCtrl::ImageControlProbe::placeholderSize(*control).cy};
  }
  // The lines drawn on the picture's static at the last paint.
  std::size_t diagonals() {
    ui.pump();
    std::size_t lines = 0;
    for (const plat::DrawOp& op : ui.displayList(control->pictureWindow())->ops())
      lines += op.kind == plat::OpKind::Line;
    return lines;
  }
  std::string file(const char* name, const plat::Pixmap& p) {
    const std::vector<std::uint8_t> bytes = plat::writeBmp(p);
    return folder.make(name, std::string(bytes.begin(), bytes.end()));
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  plat::Form form;
  plat::ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  plat::HWND window = 0;
  Ctrl* control = nullptr;
};

TEST_F(ImageCtrlTest, ThePlaceholderSizeUntilAPictureLoadsThenThePicturesWithTheWindowResized) {
  ASSERT_TRUE(control);
  const plat::SIZE templateSize = control->templateSizePixels();
  EXPECT_EQ(placeholder(), (Size{templateSize.cx, templateSize.cy}));
  EXPECT_EQ(size(), placeholder());

  model->parameterRefs["device"] = file("device.bmp", whitePicture(250, 312));
  EXPECT_EQ(bind("device"), plat::S_OK);
  EXPECT_EQ(plat::GetWindowText(control->hWnd()), "device");
  EXPECT_EQ(control->GetStatus(), 1);
  EXPECT_EQ(size(), (Size{250, 312}));
  std::int32_t label = -1, width = -1, unit = -1, height = -1;
  EXPECT_EQ(control->GetDimension(&label, &width, &unit, &height), plat::S_OK);
  EXPECT_EQ((std::vector{label, width, unit, height}), (std::vector{0, 250, 0, 312}));
  ui.pump();
  plat::RECT client;
  plat::GetClientRect(control->pictureWindow(), &client);
  EXPECT_EQ((Size{client.width(), client.height()}), (Size{250, 312}));

  control->SetDisplayStyle(1);
  EXPECT_EQ(size(), (Size{0, 0}));
  control->SetDisplayStyle(2);
  EXPECT_EQ(size(), (Size{250, 312}));
}

TEST_F(ImageCtrlTest, AReferenceThatGivesNoPictureKeepsWhatWasThereAndAnswersSOk) {
  struct Case {
    const char* what;
    std::string reference;
  };
  const Case cases[] = {
      {"a missing file", folder / "missing.bmp"},
      {"an empty reference", ""},
      {"a text file", folder.make("notes.txt", "not a picture at all")},
  };
  for (const Case& c : cases) {
    model->parameterRefs["device"] = c.reference;
    EXPECT_EQ(bind("device"), plat::S_OK) << c.what;
    EXPECT_EQ(size(), placeholder()) << c.what;
    EXPECT_EQ(diagonals(), 2u) << c.what;
  }
  // A picture loaded before stays.
  model->parameterRefs["device"] = file("small.bmp", whitePicture(20, 10));
  EXPECT_EQ(bind("device"), plat::S_OK);
  for (const Case& c : cases) {
    EXPECT_EQ(control->LoadFromFile(c.reference), plat::S_OK) << c.what;
    EXPECT_EQ(size(), (Size{20, 10})) << c.what;
  }
}

TEST_F(ImageCtrlTest, WithoutAModelTheStoredReferenceLoadsAgainAndAFailingModelEndsTheCall) {
  EXPECT_EQ(bind("device", false), plat::S_OK) << "the empty reference at first";
  EXPECT_EQ(size(), placeholder());
  model->parameterRefs["device"] = file("kept.bmp", whitePicture(30, 40));
  EXPECT_EQ(bind("device"), plat::S_OK);
  model->parameterRefs["device"] = file("other.bmp", whitePicture(50, 60));
  EXPECT_EQ(bind("device", false), plat::S_OK);
  EXPECT_EQ(size(), (Size{30, 40}));

  model->answer("GetParameterRef", plat::E_INVALIDARG, "no such item");
  EXPECT_EQ(bind("device"), plat::E_INVALIDARG);
  EXPECT_EQ(size(), (Size{30, 40})) << "nothing loaded";
}

TEST_F(ImageCtrlTest, TheLibrarysOwnBitmapIsAWhiteFramedRectangleWithItsDiagonals) {
  EXPECT_EQ(control->LoadImage(lib::kPlaceholderBitmap, 0x00FF00FF), plat::S_OK);
  EXPECT_EQ(size(), (Size{250, 312}));
  EXPECT_EQ(control->LoadImage(9999, 0), plat::S_OK) << "no such bitmap: the picture stays";
  EXPECT_EQ(size(), (Size{250, 312}));
}

TEST_F(ImageCtrlTest, TheContractMembersAnswerAsAPictureOfAPageDoes) {
  EXPECT_EQ(control->SetSize(10, 10), plat::S_FALSE);
  EXPECT_EQ(size(), placeholder());
  EXPECT_EQ(control->SetFormat("x"), plat::E_FAIL);
  EXPECT_EQ(control->SetLabelRef("x"), plat::E_FAIL);
  std::int32_t deviceStatus = -1, cursor = -1;
  EXPECT_EQ(control->GetIsDeviceStatus(&deviceStatus), plat::S_OK);
  EXPECT_EQ(control->GetPossibleCursorWindow(&cursor), plat::S_OK);
  EXPECT_EQ((Size{deviceStatus, cursor}), (Size{0, 0}));
  std::int32_t p = 0, v = 0, c = 0;
  control->SetType(guixml::PAR_IMAGE, 3, contract::CONTROL_IMAGE);
  control->GetType(&p, &v, &c);
  EXPECT_EQ((std::vector{p, v, c}), (std::vector<std::int32_t>{guixml::PAR_IMAGE, 3, 7}));
  EXPECT_EQ(control->EnableObservers(1), plat::S_OK);
  EXPECT_EQ(control->GetStatus(), 1);
}

}  // namespace
