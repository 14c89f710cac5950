// A module's toolbar from its library's toolbar resource: the buttons with the bitmap's images,
// their states asked of the module before each paint, clicks carried out by the module, or
// sent to its window without a command interface, tooltips from the library's strings.
#include <map>
#include <utility>

#include "standins/toolbar/tests/toolbar_fixture.h"

namespace {

using namespace toolbar_fixture;
using CRVH__000DTMMENUCTRLLib::IResInfo;

// A module's command interface: the states it answers (a command it does not know fails) and
// what it was asked and told.
class TestResInfo final : public Implements<IResInfo> {
 public:
  HRESULT OnCommand(std::int16_t command) override {
    carried.push_back(command);
    return S_OK;
  }
  HRESULT GetCommandState(std::int32_t command, std::int16_t* checked,
                          std::int16_t* enabled) override {
    asked.push_back(command);
    const auto it = states.find(command);
    if (it == states.end()) return E_FAIL;
    *checked = it->second.first ? -1 : 0;
    *enabled = it->second.second ? -1 : 0;
    return S_OK;
  }
  std::map<std::int32_t, std::pair<bool, bool>> states;  // checked, enabled
  std::vector<std::int32_t> asked;
  std::vector<std::int16_t> carried;
};

class ModuleToolbarTest : public ToolbarTest {
 protected:
  ComPtr<TestResInfo> info = makeObject<TestResInfo>();
};

TEST_F(ModuleToolbarTest, ItsStatesAreAskedBeforeEachPaintAndItsClicksCarriedOut) {
  info->states = {{501, {true, true}}, {502, {false, false}}};  // 503 unknown: its call fails
  ASSERT_EQ(toolbar->LoadModuleToolbar(kModuleToolbar, static_cast<std::int32_t>(kLibrary), 0,
                                       static_cast<IResInfo*>(info.get()), 0),
            S_OK);
  // After the frame toolbar: a separator first. The n-th button shows the n-th image.
  EXPECT_EQ(size(), (SIZE{8 + 23 + 23 + 8 + 23, 22}));
  const Pixmap images = bitmapPixels(kLibrary, kModuleBitmap);
  struct Button {
    int command;
    RECT rect;
    int cell;
    std::uint8_t state;
  };
  ui.displayList(bar);
  const Button buttons[] = {{501, {8, 0, 31, 22}, 0, TBSTATE_ENABLED | TBSTATE_CHECKED},
                            {502, {31, 0, 54, 22}, 1, 0},
                            {503, {62, 0, 85, 22}, 2, TBSTATE_ENABLED}};  // a failed answer
  for (const Button& b : buttons) {
    EXPECT_EQ(rectOf(b.command), b.rect) << b.command;
    EXPECT_EQ(stateOf(b.command), b.state) << b.command;
  }
  EXPECT_EQ(info->asked, (std::vector<std::int32_t>{501, 502, 503}));

  clickOn(501);
  clickOn(502);  // disabled
  EXPECT_EQ(info->carried, std::vector<std::int16_t>{501});
  EXPECT_TRUE(commands().empty()) << "the module carries its commands out itself";

  // The next paint asks again and shows the new answers.
  info->states[502] = {false, true};
  info->asked.clear();
  InvalidateRect(bar, nullptr);
  ui.pump();
  EXPECT_EQ(info->asked, (std::vector<std::int32_t>{501, 502, 503}));
  EXPECT_EQ(stateOf(502), TBSTATE_ENABLED);
  for (const Button& b : buttons)
    EXPECT_TRUE(showsCell(imageOn(b.command), images, b.cell)) << b.command;
  EXPECT_EQ(tooltipOf(501), "Read the curve");
  EXPECT_EQ(tooltipOf(502), "") << "a command without a string has no tooltip";
  savePicture("module_toolbar");

  // The toolbar host's reset: the module's buttons and its interface go.
  ASSERT_EQ(
      toolbar->LoadImageList(static_cast<std::int32_t>(kLibrary), kResetBitmap, 16, 16, 8, kTeal),
      S_OK);
  info->asked.clear();
  InvalidateRect(bar, nullptr);
  ui.pump();
  EXPECT_TRUE(info->asked.empty());
}

TEST_F(ModuleToolbarTest, WithoutACommandInterfaceAClickGoesToTheModulesWindow) {
  ASSERT_EQ(toolbar->LoadModuleToolbar(kModuleToolbar, static_cast<std::int32_t>(kLibrary),
                                       static_cast<std::int32_t>(frame), nullptr, 1),
            S_OK);
  // The frame toolbar hidden: no separator before the module's buttons.
  EXPECT_EQ(rectOf(501), (RECT{0, 0, 23, 22}));
  clickOn(503);
  EXPECT_EQ(commands(), (std::vector<Command>{{503, 0, ""}}));
  // A library without that toolbar leaves the toolbar as it was.
  EXPECT_EQ(toolbar->LoadModuleToolbar(kModuleToolbar, static_cast<std::int32_t>(kNoLibrary),
                                       static_cast<std::int32_t>(frame), nullptr, 1),
            E_INVALIDARG);
  EXPECT_EQ(rectOf(501), (RECT{0, 0, 23, 22}));
  clickOn(501);
  EXPECT_EQ(commands(), (std::vector<Command>{{503, 0, ""}, {501, 0, ""}}));
}

}  // namespace
