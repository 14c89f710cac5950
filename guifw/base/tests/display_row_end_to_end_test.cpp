// A test row bound to a variable of the Vireo 3x R2's shipped description through the real
// description reader and the real SDK manager of an instance on the stand-in frame: offline its
// label, value, unit and the valid-offline icon, rendered and compared with what the row's
// windows painted; the label tooltip with the variable's name when the setting asks for it;
// connected to a device that falls silent, the error the manager's extended status delivers in
// the state tooltip.
#include <gtest/gtest.h>

#include <fstream>

#include "guifw/base/tests/row_fixture.h"
#include "interfaces/hartcomps/driver.h"
#include "platform/draw/picture_files.h"
#include "platform/registry/registry.h"
#include "platform/ui/common_controls.h"
#include "testing/hover_tooltip_probe.h"
#include "testing/label_link_probe.h"
#include "testing/registry_values.h"
#include "testing/sdk_manager_instance.h"
#include "testing/temp_folder.h"

namespace {

using namespace guifw_row_testing;
using namespace testing_support::sdk_instance;

constexpr std::string_view kVariable = "level_value";

class RowOnTheManager : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl"});
    SdkManagerTest::SetUpTestSuite();
    TestRowControl::registerClass();
    plat::ui::registerRichTextWindowClass();  // as the generic frame does
  }
  void TearDown() override {
    if (row_) {
      row_->Disconnect();
      form_->Controls().Remove("Row");
      row_ = nullptr;
    }
    form_.reset();
    model_ = nullptr;
    plat::registry().deleteKey(GuiFrameworkBase::kEddKeyPath);
    endInstance();
  }
  // The offline or connected instance and its shipped description.
  void start(bool connected) {
    if (connected)
      connectedInstance();
    else
      instance();
    ASSERT_FALSE(HasFatalFailure());
    model_ = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
    ASSERT_TRUE(model_);
    const std::string folder =
        VXRHartComps::DriverDataFolder(*model(sdkAToffline)->KernelInformation()) + "\\";
    ASSERT_EQ(model_->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en",
                                 connected ? 20011 : 20010, 0),
              S_OK);
    form_ = std::make_unique<plat::Form>();
    form_->Show();
  }
  // The row bound to the variable in the slot, its observers enabled.
  TestRowControl& bind(std::int32_t slot) {
    const plat::RECT place{10, 10, 250, 33};
    plat::AddOptions options;
    options.place = &place;
    form_->Controls().Add(kRowProgId, "Row", options);
    form_->Controls().Visible("Row", true);
    row_ = dynamic_cast<TestRowControl*>(form_->Controls().Item("Row"));
    EXPECT_TRUE(row_);
    auto* face = static_cast<contract::IBaseDisplayCtrl*>(row_);
    EXPECT_EQ(face->SetVariableInfo(kVariable, "", "", guixml::kDISPLAYALWAYS, "", "", model_.get(),
                                    manager(), processing().get(), slot),
              S_OK);
    EXPECT_EQ(face->EnableObservers(slot), S_OK);
    ui.pump();
    return *row_;
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  std::unique_ptr<plat::Form> form_;
  TestRowControl* row_ = nullptr;
  ComPtr<guixml::IGuiXmlModel> model_;
};

TEST_F(RowOnTheManager, OfflineTheRowShowsItsDescriptionsLabelTheValueAndTheValidOfflineIcon) {
  start(false);
  store(sdkAToffline, kVariable, Variant(2.375f));
  TestRowControl& row = bind(0);
  EXPECT_EQ(GuiFrameworkBase::LabelLinkProbe::text(row.labelLink), "Level: ")
      << "the description's label";
  EXPECT_EQ(row.valueText(), "2.4") << "formatted by the description's format";
  EXPECT_EQ(row.m_stateIcon.GetState(), 4) << "valid offline";
  EXPECT_EQ(row.m_stateTooltip.text(), "") << "no error";
  EXPECT_EQ(row.m_info.m_eVarType, guixml::TYPE_DD_FLOAT);
  EXPECT_FALSE(GuiFrameworkBase::LabelLinkProbe::text(row.unitLink).empty())
      << "the manager's unit";

  // The rendered row, compared with what its windows painted.
  testing_support::TempFolder folder;
  const std::string png = folder / "row.png";
  ui.renderPng(row.hWnd(), png);
  std::ifstream in(png, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const plat::PictureRead picture = plat::readPng(bytes);
  ASSERT_TRUE(picture.ok());
  ASSERT_EQ((plat::SIZE{picture.image.width, picture.image.height}), (plat::SIZE{240, 23}));

  const plat::Canvas* label = ui.displayList(row.item(kLabelItem));
  ASSERT_FALSE(label->ops().empty());
  EXPECT_EQ(label->ops().back().text, "Level: ");
  EXPECT_EQ(label->ops().back().color, plat::RGB(0, 0, 255)) << "a help link: the device's help";
  EXPECT_TRUE(plat::IsWindowEnabled(row.item(kLabelItem)));
  const plat::Canvas* icon = ui.displayList(row.item(kIconItem));
  const plat::DrawOp& image = icon->ops().back();
  EXPECT_EQ(image.kind, plat::OpKind::Image);
  EXPECT_EQ(image.rect, (plat::RECT{0, 0, 16, 16}));
  EXPECT_EQ(*image.image, *plat::ui::imageListImage(TestRowControl::library().stateImages, 4))
      << "the letter i";
  plat::RECT at;
  plat::GetWindowRectInParent(row.item(kIconItem), &at);
  int yellow = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint32_t pixel = picture.image.at(at.left + x, at.top + y) & 0xFFFFFF;
      const std::uint32_t drawn = image.image->at(x, y);
      if ((drawn >> 24) != 0) EXPECT_EQ(pixel, drawn & 0xFFFFFF) << x << "," << y;
      yellow += pixel == 0xFFFF00;
    }
  EXPECT_GT(yellow, 10);
  plat::RECT labelAt;
  plat::GetWindowRectInParent(row.item(kLabelItem), &labelAt);
  int blue = 0;
  for (int y = labelAt.top; y < labelAt.bottom; ++y)
    for (int x = labelAt.left; x < labelAt.right; ++x)
      blue += (picture.image.at(x, y) & 0xFFFFFF) == 0x0000FF;
  EXPECT_GT(blue, 20) << "the label's letters";
}

TEST_F(RowOnTheManager, TheLabelTooltipOpensAfterARestWithTheVariableNameWhenTheSettingAsks) {
  start(false);
  for (bool show : {true, false}) {
    SCOPED_TRACE(show);
    testing_support::setDword(plat::registry().createKey(GuiFrameworkBase::kEddKeyPath),
                              GuiFrameworkBase::kShowVariableNameValue, show ? 1 : 0);
    TestRowControl& row = bind(0);
    const plat::HWND label = row.item(kLabelItem);
    ui.moveTo(label, 4, 4);
    ui.advance(500);
    EXPECT_FALSE(GuiFrameworkBase::HoverToolTipProbe::shown(row.m_labelTooltip))
        << "one tick of rest so far";
    ui.advance(250);
    ASSERT_TRUE(GuiFrameworkBase::HoverToolTipProbe::shown(row.m_labelTooltip));
    const std::string text = plat::GetWindowText(row.m_labelTooltip.window());
    EXPECT_EQ(text.rfind("Level of material in vessel.", 0), 0u) << text;
    EXPECT_EQ(text.ends_with("\r\n\r\nVariable: level_value"), show) << text;
    ui.moveTo(form_->hWnd(), 300, 200);
    ui.advance(250);
    EXPECT_FALSE(GuiFrameworkBase::HoverToolTipProbe::shown(row.m_labelTooltip));
    row.Disconnect();
    form_->Controls().Remove("Row");
    row_ = nullptr;
  }
}

TEST_F(RowOnTheManager, ConnectedTheManagersErrorStateOpensTheTwoLineStateTooltip) {
  start(true);
  TestRowControl& row = bind(1);
  const plat::HWND icon = row.item(kIconItem);
  HartEmulator::Fault silence;
  silence.kind = HartEmulator::FaultKind::Silence;
  line->device.addFault(silence);
  for (int i = 0; i < 60 && row.m_stateIcon.GetState() != 1; ++i) {
    plat::pumpMessagesFor(1000);
    ui.pump();
  }
  ASSERT_EQ(row.m_stateIcon.GetState(), 1) << "the error state";
  const std::string tooltip = row.m_stateTooltip.text();
  const std::size_t lineBreak = tooltip.find("\r\n");
  ASSERT_NE(lineBreak, std::string::npos) << tooltip;
  EXPECT_EQ(tooltip.rfind("Error: ", 0), 0u) << tooltip;
  EXPECT_GT(lineBreak, 7u) << "the error's text";
  EXPECT_EQ(tooltip.substr(lineBreak + 2, 12), "Error code: ");
  EXPECT_NE(std::stoi(tooltip.substr(lineBreak + 14)), 0);
  ui.moveTo(icon, 8, 8);
  ui.advance(750);
  ASSERT_TRUE(GuiFrameworkBase::HoverToolTipProbe::shown(row.m_stateTooltip));
  EXPECT_EQ(plat::GetWindowText(row.m_stateTooltip.window()), tooltip);
}

}  // namespace
