// The frame's own toolbar on the control: its buttons laid out with their images and its size,
// clicks into the frame's commands, check, state and enable by command, hidden buttons, the
// tooltips from the model's labels in its language, and what the control refuses.
#include "standins/toolbar/tests/toolbar_fixture.h"

namespace {

using namespace toolbar_fixture;
using testing_support::TableStep;

class FrameToolbarTest : public ToolbarTest {};

TEST_F(FrameToolbarTest, TheFrameSequenceLaysOutItsButtonsWithTheirImages) {
  makeFrameToolbar();
  EXPECT_EQ(size(), (SIZE{3 * 23 + 8 + 23, 22}));
  const Pixmap frameImages = bitmapPixels(kLibrary, kFrameBitmap);
  struct Button {
    int command;
    RECT rect;
    int cell;
  };
  for (const Button& b :
       {Button{32771, {0, 0, 23, 22}, 12}, Button{32783, {23, 0, 46, 22}, 13},
        Button{32784, {46, 0, 69, 22}, 14}, Button{57670, {77, 0, 100, 22}, 10}}) {
    EXPECT_EQ(rectOf(b.command), b.rect) << b.command;
    EXPECT_TRUE(showsCell(imageOn(b.command), frameImages, b.cell)) << b.command;
  }
  EXPECT_EQ(stateOf(32771), TBSTATE_ENABLED | TBSTATE_CHECKED);
  EXPECT_EQ(stateOf(57670), TBSTATE_ENABLED);
  // Completion gives the toolbar its buttons' height in the hosting window.
  RECT r{};
  GetWindowRectInParent(bar, &r);
  EXPECT_EQ(r.height(), 22);
  // A new image list starts the toolbar anew.
  ASSERT_EQ(toolbar->LoadImageList(static_cast<std::int32_t>(kLibrary), kNavigationBitmap, 16, 16,
                                   8, kTeal),
            S_OK);
  EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 0);
  EXPECT_EQ(size(), (SIZE{0, 0}));
}

TEST_F(FrameToolbarTest, AClickSendsTheCommandWithACheckButtonsNewCheck) {
  makeFrameToolbar();
  clickOn(32771);
  EXPECT_EQ(stateOf(32771), TBSTATE_ENABLED) << "the check toggled";
  clickOn(32771);
  clickOn(57670);
  EXPECT_EQ(commands(), (std::vector<Command>{{32771, 0, ""}, {32771, 1, ""}, {57670, 0, ""}}));
  EXPECT_EQ(stateOf(32771), TBSTATE_ENABLED | TBSTATE_CHECKED);
}

TEST_F(FrameToolbarTest, CheckStateAndEnableGoByCommand) {
  makeFrameToolbar();
  EXPECT_EQ(toolbar->SetCheck(32783, 0), S_OK);
  EXPECT_EQ(stateOf(32783), TBSTATE_ENABLED);
  EXPECT_EQ(toolbar->Enable(32784, 0), S_OK);
  EXPECT_EQ(stateOf(32784), TBSTATE_CHECKED);
  clickOn(32784);
  EXPECT_TRUE(commands().empty()) << "a disabled button sends nothing";
  EXPECT_EQ(toolbar->Enable(32784, 1), S_OK);
  EXPECT_EQ(toolbar->SetState(57670, TBSTATE_ENABLED | TBSTATE_PRESSED), S_OK);
  EXPECT_EQ(stateOf(57670), TBSTATE_ENABLED | TBSTATE_PRESSED);
  clickOn(32784);
  EXPECT_EQ(commands(), (std::vector<Command>{{32784, 0, ""}}));
}

TEST_F(FrameToolbarTest, AHiddenButtonTakesNoRoom) {
  // The module toolbar as the toolbar host resets it: one hidden button.
  ASSERT_EQ(
      toolbar->LoadImageList(static_cast<std::int32_t>(kLibrary), kResetBitmap, 16, 16, 8, kTeal),
      S_OK);
  ASSERT_EQ(toolbar->AddButton(0, 0x8000, "", static_cast<std::int32_t>(frame), TBSTATE_HIDDEN, 0),
            S_OK);
  EXPECT_EQ(size(), (SIZE{0, 0}));
  EXPECT_EQ(toolbar->SetState(0x8000, TBSTATE_ENABLED), S_OK);
  EXPECT_EQ(size(), (SIZE{23, 22}));
  EXPECT_EQ(toolbar->RemoveButton(0x8000), S_OK);
  EXPECT_EQ(size(), (SIZE{0, 0}));
  EXPECT_EQ(toolbar->RemoveButton(0x8000), E_INVALIDARG);
}

TEST_F(FrameToolbarTest, TooltipsAreTheModelsLabelsInItsLanguage) {
  makeFrameToolbar();
  ASSERT_EQ(toolbar->AddButton(11, 32785, "anUnknownLabel", static_cast<std::int32_t>(frame), 4, 0),
            S_OK);
  EXPECT_EQ(tooltipOf(57670), "toolBarDtmHelp") << "no model: the label identifier";
  const auto model = readModel(
      "",
      R"(<LANG ID="de"><SCOPE ID="SDKSTDGUI"><ID NAME="toolBarDtmHelp"><LABEL>DTM-Hilfe starten</LABEL></ID></SCOPE></LANG>)");
  ASSERT_TRUE(model);
  ASSERT_EQ(toolbar->Initialize(model.get(), static_cast<std::int32_t>(frame)), S_OK);
  EXPECT_EQ(tooltipOf(57670), "start DTM help");
  savePicture("frame_tooltip");
  EXPECT_EQ(tooltipOf(32771), "toggle the tree window");
  EXPECT_EQ(tooltipOf(32785), "anUnknownLabel") << "a label the model lacks: its identifier";
  ASSERT_EQ(model->OnLanguageIDChange("de", 0), S_OK);
  EXPECT_EQ(tooltipOf(57670), "DTM-Hilfe starten");
}

TEST_F(FrameToolbarTest, WhatLiesOutsideItsRangeIsRefusedAndChangesNothing) {
  makeFrameToolbar();
  // The test library, an instance no library has, the frame window.
  struct Ids {
    std::int32_t lib, none, cmd;
  };
  const Ids ids{static_cast<std::int32_t>(kLibrary), static_cast<std::int32_t>(kNoLibrary),
                static_cast<std::int32_t>(frame)};
  struct Case {
    const char* what;
    TableStep<HRESULT(IToolbarControl&, const Ids&)> step;
    HRESULT expected;
  };
  using T = IToolbarControl&;
  const Case cases[] = {
      {"an image list of no library",
       [](T t, const Ids& i) { return t.LoadImageList(i.none, 205, 16, 16, 8, 0x808000); },
       E_INVALIDARG},
      {"a bitmap the library lacks",
       [](T t, const Ids& i) { return t.LoadImageList(i.lib, 999, 16, 16, 8, 0x808000); },
       E_INVALIDARG},
      {"images no pixel wide",
       [](T t, const Ids& i) { return t.LoadImageList(i.lib, 205, 0, 16, 8, 0x808000); },
       E_INVALIDARG},
      {"images wider than the bitmap",
       [](T t, const Ids& i) { return t.LoadImageList(i.lib, 205, 256, 16, 8, 0x808000); },
       E_INVALIDARG},
      {"a style of no button",
       [](T t, const Ids& i) { return t.AddButton(0, 1, "x", i.cmd, 4, 3); }, E_INVALIDARG},
      {"a state of no bits",
       [](T t, const Ids& i) { return t.AddButton(0, 1, "x", i.cmd, 0x10, 0); }, E_INVALIDARG},
      {"an image index below -1",
       [](T t, const Ids& i) { return t.AddButton(-2, 1, "x", i.cmd, 4, 0); }, E_INVALIDARG},
      {"a command past 16 bits",
       [](T t, const Ids& i) { return t.AddButton(0, 0x10000, "x", i.cmd, 4, 0); }, E_INVALIDARG},
      {"a command of the description's entries",
       [](T t, const Ids& i) {
         return t.AddButton(0, KWToolbarControl::kFirstEntryCommand, "x", i.cmd, 4, 0);
       },
       E_INVALIDARG},
      {"a command window that is none",
       [](T t, const Ids&) { return t.AddButton(0, 1, "x", 0x7FFFFFF, 4, 0); }, E_INVALIDARG},
      {"a state of no bits by command", [](T t, const Ids&) { return t.SetState(32771, 0x20); },
       E_INVALIDARG},
      {"a check of no button", [](T t, const Ids&) { return t.SetCheck(4711, 1); }, E_INVALIDARG},
      {"an enable of no button", [](T t, const Ids&) { return t.Enable(4711, 1); }, E_INVALIDARG},
      {"the state of no button",
       [](T t, const Ids&) {
         std::uint8_t s = 0;
         return t.GetState(4711, &s);
       },
       E_INVALIDARG},
      {"a connection state of none",
       [](T t, const Ids&) { return t.OnConnectionStatusChange("bus", 3); }, E_INVALIDARG},
      {"a command window for the description that is none",
       [](T t, const Ids&) { return t.Initialize(nullptr, 0); }, E_INVALIDARG},
      {"a toolbar the library lacks",
       [](T t, const Ids& i) { return t.LoadModuleToolbar(999, i.lib, i.cmd, nullptr, 0); },
       E_INVALIDARG},
      {"a module toolbar of no library",
       [](T t, const Ids& i) { return t.LoadModuleToolbar(300, i.none, i.cmd, nullptr, 0); },
       E_INVALIDARG},
      {"a module toolbar whose clicks go nowhere",
       [](T t, const Ids& i) { return t.LoadModuleToolbar(300, i.lib, 0, nullptr, 0); },
       E_INVALIDARG},
      {"a size into nothing",
       [](T t, const Ids&) {
         std::int32_t h = 0;
         return t.GetMaxSize(nullptr, &h);
       },
       E_POINTER},
      {"a state into nothing", [](T t, const Ids&) { return t.GetState(32771, nullptr); },
       E_POINTER},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.step(*toolbar, ids), c.expected) << c.what;
    EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 5) << c.what;
    EXPECT_EQ(size(), (SIZE{100, 22})) << c.what;
    EXPECT_EQ(stateOf(32771), TBSTATE_ENABLED | TBSTATE_CHECKED) << c.what;
  }
  EXPECT_TRUE(showsCell(imageOn(57670), bitmapPixels(kLibrary, kFrameBitmap), 10))
      << "the image list stays";
}

}  // namespace
