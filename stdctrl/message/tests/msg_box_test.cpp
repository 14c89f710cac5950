// The in-place message box on a shown form: its page, its icon, its help, the choice of a
// button with and without an entry, its layouts and the page another box left behind.
#include <optional>

#include "platform/ui/intrinsic_controls.h"

#include "stdctrl/message/src/msg_box.h"
#include "stdctrl/message/tests/message_fixture.h"
#include "stdctrl/tools/tests/tools_fixture.h"

namespace message_tests {
namespace {

using VXRHCRVH__000Ctrl::clsMsgBox;
using VXRHCRVH__000Ctrl::kMsgBoxControlName;
using namespace VXRHartTypes;

// An integer variable of 0 to 100 holding 5.
ComPtr<_CVariable> percentVariable() {
  ComPtr<_CVariable> v = tools_tests::variableOf("percent", ddvTInt, 4);
  ComPtr<_CType> t = v->TypeInfo();
  t->MaxRangeNo(0);
  t->MinValues(0, Variant(0.0));
  t->MaxValues(0, Variant(100.0));
  v->Value(Variant(5));
  return v;
}

class MsgBoxTest : public tools_tests::HostedEditTest {
 protected:
  MsgBoxTest() { box->Advise(clicks.get()); }
  ~MsgBoxTest() override {
    if (box->IsActive()) box->RemoveMsgBox(&form.Controls());
    ui.pump();
  }
  void show(std::int32_t icon, std::string_view help = {}, std::int32_t delay = -1,
            _CVariable* input = nullptr, bool inplace = true) {
    box->CreateMsgBox(&form.Controls(), icon, "Title", "Prompt|de|Frage", help, delay, input,
                      inplace);
    ui.pump();
  }
  ShownBox shown() { return ShownBox(box->Page()); }

  ComPtr<clsMsgBox> box = plat::makeObject<clsMsgBox>();
  ComPtr<ClickRecorder> clicks = plat::makeObject<ClickRecorder>();
};

TEST_F(MsgBoxTest, ShowsThePromptAsGivenWithTheIconOfTheTableAndTheTwoButtons) {
  struct Case {
    std::int32_t icon;
    VXRControls::vxrImageId image;
  };
  const Case cases[] = {
      {16, VXRControls::vxrImageCritical},    {48, VXRControls::vxrImageExclamation},
      {80, VXRControls::vxrImageQuestion},    {32, VXRControls::vxrImageQuestion},
      {96, VXRControls::vxrImageQuestion},    {64, VXRControls::vxrImageInformation},
      {65, VXRControls::vxrImageInformation}, {0, VXRControls::vxrImageInformation},
      {8, VXRControls::vxrImageInformation},  {112, VXRControls::vxrImageQuestion},
  };
  for (const Case& c : cases) {
    show(c.icon);
    ShownBox b = shown();
    EXPECT_EQ(b.message()->Icon().get(), b.page->ImageList()->Image(c.image).get()) << c.icon;
    EXPECT_EQ(b.message()->Caption(), "Prompt|de|Frage");
    EXPECT_EQ(b.page->Title(), "Title");
    ASSERT_EQ(b.page->Buttons()->Count(), 2);
    EXPECT_EQ(b.buttonCaption(1), "OK");
    EXPECT_EQ(b.buttonCaption(2), "Cancel Method");
    EXPECT_EQ(b.page->Buttons()->Item(Variant(1))->Tag().toI4(), 1);
    EXPECT_EQ(b.page->Buttons()->Item(Variant(2))->Tag().toI4(), 2);
  }
  // One page in the collection, whatever was shown before.
  std::int32_t pages = 0;
  for (const std::string& name : form.Controls().names()) pages += name == kMsgBoxControlName;
  EXPECT_EQ(pages, 1);
}

TEST_F(MsgBoxTest, HelpShowsOnlyWhereThereIsHelpAndF1AlwaysOpensThePane) {
  show(64);
  std::string text = "unset";
  EXPECT_EQ(plat::getProperty(shown().messageExtender().get(), "ToolTipText").toText(), "");
  ui.click(shown().message()->hWnd());
  EXPECT_FALSE(shown().help(text));
  ui.key(plat::VK_F1);
  ASSERT_TRUE(shown().help(text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(clicks->codes.empty());

  show(64, "Turn the knob");
  EXPECT_EQ(plat::getProperty(shown().messageExtender().get(), "ToolTipText").toText(),
            "click the icon or press <F1>");
  ui.click(shown().message()->hWnd());
  ASSERT_TRUE(shown().help(text));
  EXPECT_EQ(text, "Turn the knob");

  // Without help of its own the message takes the input variable's.
  ComPtr<_CVariable> v = percentVariable();
  v->Help("Level in percent");
  show(80, {}, -1, v.get());
  EXPECT_EQ(shown().page->Items()->Item(Variant(1)).get() != nullptr, true);
  EXPECT_EQ(VXRHCRVH__000Ctrl::ToolsModule::PageItem(shown().page->Items()->Item(Variant(1)).get())
                .Tag()
                .toText(),
            "Level in percent");
}

TEST_F(MsgBoxTest, TheEntryIsWrittenOnlyWithOkAndAnInvalidOneKeepsOkFromActing) {
  enum Press { kEnter, kEscape, kOk, kCancel };
  struct Case {
    const char* name;
    const char* typed;
    Press press;
    std::vector<std::int32_t> codes;
    std::int32_t value;
    bool okEnabled;
  };
  const Case cases[] = {
      {"out of range, Enter", "500", kEnter, {}, 5, false},
      {"out of range, OK", "500", kOk, {}, 5, false},
      {"out of range, Esc", "500", kEscape, {2}, 5, false},
      {"out of range, Cancel", "500", kCancel, {2}, 5, false},
      {"valid, Enter", "42", kEnter, {1}, 42, true},
      {"valid, OK", "42", kOk, {1}, 42, true},
      {"valid, Esc", "42", kEscape, {2}, 5, true},
      {"valid, Cancel", "42", kCancel, {2}, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CVariable> v = percentVariable();
    clicks->codes.clear();
    show(80, {}, -1, v.get());
    ASSERT_EQ(shown().page->Items()->Count(), 2);
    EXPECT_EQ(shown().input()->ParamState() & VXRControls::vxrStateReadOnly, 0);
    ui.type(c.typed);
    EXPECT_EQ(shown().buttonEnabled(1), c.okEnabled);
    switch (c.press) {
      case kEnter: ui.key(plat::VK_RETURN); break;
      case kEscape: ui.key(plat::VK_ESCAPE); break;
      case kOk: ui.click(shown().buttonWindow(1)); break;
      case kCancel: ui.click(shown().buttonWindow(2)); break;
    }
    EXPECT_EQ(clicks->codes, c.codes);
    EXPECT_EQ(v->Value().toI4(), c.value);
  }
}

// Enter chooses the button that has the keyboard focus, and OK where none has it (the entry's
// field has it, or nothing in the box).
TEST_F(MsgBoxTest, EnterChoosesTheFocusedButtonElseOk) {
  const struct {
    const char* name;
    std::int32_t focused;  // the button given the focus, 0: the entry keeps it
    std::vector<std::int32_t> codes;
    std::int32_t value;
  } cases[] = {
      {"the entry focused", 0, {1}, 42},
      {"OK focused", 1, {1}, 42},
      {"Cancel focused", 2, {2}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CVariable> v = percentVariable();
    clicks->codes.clear();
    show(80, {}, -1, v.get());
    ui.type("42");
    if (c.focused != 0) {
      plat::SetFocus(shown().buttonWindow(c.focused));
      ui.pump();
    }
    ui.key(plat::VK_RETURN);
    EXPECT_EQ(clicks->codes, c.codes);
    EXPECT_EQ(v->Value().toI4(), c.value);
  }
}

TEST_F(MsgBoxTest, TheCloseIconChoosesCancelAndWritesNothing) {
  ComPtr<_CVariable> v = percentVariable();
  show(80, {}, -1, v.get(), false);
  ui.type("42");
  ui.click(shown().page->ControlsCollection().windowOf("imgClose"));
  EXPECT_EQ(clicks->codes, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(v->Value().toI4(), 5);
}

TEST_F(MsgBoxTest, OkStartsDisabledOnlyWhileADelayRuns) {
  const std::pair<std::int32_t, bool> cases[] = {{5, false}, {1, false}, {0, true}, {-1, true}};
  for (const auto& [delay, enabled] : cases) {
    show(64, {}, delay);
    EXPECT_EQ(shown().buttonEnabled(1), enabled) << delay;
  }
}

TEST_F(MsgBoxTest, LaysItselfOutFromTheHostsClientAreaAndTextHeight) {
  struct Case {
    const char* name;
    float width, height, textHeight;
    bool input, inplace;
    double left, top, boxWidth, boxHeight;
  };
  const Case cases[] = {
      {"one item, 14 lines", 6000, 4000, 200, false, false, 750, 600, 4500, 2800},
      {"two items, 22 lines", 6000, 5000, 200, true, false, 750, 300, 4500, 4400},
      {"two items, limited to the host", 6000, 3000, 200, true, false, 750, 0, 4500, 3000},
      {"narrow host: 16 lines wide, limited", 2000, 4000, 200, false, false, 0, 600, 2000, 2800},
      {"in place covers the host", 6000, 4000, 200, true, true, 0, 0, 6000, 4000},
      {"in place, content taller than the host", 6000, 3000, 200, true, true, 0, 0, 6000, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = plat::makeObject<ClientAreaHost>(c.width, c.height, c.textHeight);
    form.Controls().setParentObject(host.get());
    ComPtr<_CVariable> v = c.input ? percentVariable() : nullptr;
    show(64, {}, -1, v.get(), c.inplace);
    plat::ControlHost& h = form.Controls();
    EXPECT_NEAR(h.Left(kMsgBoxControlName), c.left, 15);
    EXPECT_NEAR(h.Top(kMsgBoxControlName), c.top, 15);
    EXPECT_NEAR(h.Width(kMsgBoxControlName), c.boxWidth, 15);
    EXPECT_NEAR(h.Height(kMsgBoxControlName), c.boxHeight, 15);
    box->RemoveMsgBox(&form.Controls());
    form.Controls().setParentObject(nullptr);
  }
}

TEST_F(MsgBoxTest, HandleIsThePagesWindowWhileShown) {
  EXPECT_EQ(box->Handle(), 0);
  EXPECT_FALSE(box->IsActive());
  show(64);
  EXPECT_TRUE(box->IsActive());
  EXPECT_EQ(box->Handle(), static_cast<std::int32_t>(form.Controls().windowOf(kMsgBoxControlName)));
  box->RemoveMsgBox(&form.Controls());
  EXPECT_EQ(box->Handle(), 0);
  EXPECT_FALSE(box->OkButton());
  EXPECT_THROW(form.Controls().Item(kMsgBoxControlName), plat::ComError);
}

TEST_F(MsgBoxTest, APageLeftByAnotherBoxIsReplacedAndItsEventsGoToTheNewBox) {
  show(64);
  auto other = plat::makeObject<clsMsgBox>();
  auto otherClicks = plat::makeObject<ClickRecorder>();
  other->Advise(otherClicks.get());
  other->CreateMsgBox(&form.Controls(), 48, "Other", "Other prompt", {}, -1, nullptr, false);
  ui.pump();
  std::int32_t pages = 0;
  for (const std::string& name : form.Controls().names()) pages += name == kMsgBoxControlName;
  EXPECT_EQ(pages, 1);
  ShownBox b(other->Page());
  EXPECT_EQ(b.message()->Caption(), "Other prompt");
  ui.click(b.buttonWindow(1));
  EXPECT_EQ(otherClicks->codes, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(clicks->codes.empty());
  other->RemoveMsgBox(&form.Controls());
}

TEST_F(MsgBoxTest, DisabledControlsComeBackWithTheBoxsRemoval) {
  plat::ControlHost& h = form.Controls();
  h.Add(plat::ui::kCommandButtonProgId, "cmdOn");
  h.Add(plat::ui::kCommandButtonProgId, "cmdOff");
  h.Add(plat::ui::kCommandButtonProgId, "cmdHidden");
  h.Visible("cmdOn", true);
  h.Visible("cmdOff", true);
  plat::putProperty(h.Extender("cmdOff").get(), "Enabled", Variant(false));
  const auto enabled = [&](std::string_view name) {
    return plat::getProperty(h.Extender(name).get(), "Enabled").toBool();
  };
  box->DisableControls(&h);
  show(64);
  EXPECT_FALSE(enabled("cmdOn"));
  EXPECT_FALSE(enabled("cmdOff"));
  EXPECT_TRUE(enabled("cmdHidden"));
  EXPECT_TRUE(plat::getProperty(h.Extender(kMsgBoxControlName).get(), "Enabled").toBool());
  box->RemoveMsgBox(&h);
  EXPECT_TRUE(enabled("cmdOn"));
  EXPECT_FALSE(enabled("cmdOff"));
}

}  // namespace
}  // namespace message_tests
