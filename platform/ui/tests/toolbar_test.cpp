// The toolbar class: the layout of buttons, a separator, a check button and a hidden button;
// clicks into WM_COMMAND; disabled buttons; tooltip texts asked by command; its drawing.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tests/common_control_fixture.h"

namespace {

using namespace plat;
using control_fixture::CommonControlTest;
using control_fixture::kLibrary;

constexpr int kOpen = 101, kSave = 102, kToggle = 103, kHidden = 104;

class ToolbarTest : public CommonControlTest {
 protected:
  ToolbarTest() {
    dialog_fixture::hostAnswer() = [this](HWND, UINT msg, WPARAM wParam,
                                          LPARAM lParam) -> std::optional<LONG_PTR> {
      if (msg == WM_COMMAND && static_cast<HWND>(lParam) == bar) {
        commands.push_back(LOWORD(wParam));
        EXPECT_EQ(HIWORD(wParam), BN_CLICKED);
        checkedAtCommand = SendMessage(bar, TB_ISBUTTONCHECKED, kToggle, 0);
        return 0;
      }
      if (msg == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        if (info->hdr.code != TTN_GETDISPINFO) return std::nullopt;
        tipsAsked.push_back(info->hdr.idFrom);
        tipText = "Command " + std::to_string(info->hdr.idFrom);
        info->lpszText = tipText.c_str();
        return 0;
      }
      return std::nullopt;
    };
  }
  ~ToolbarTest() override {
    dialog_fixture::hostAnswer() = nullptr;
    if (IsWindow(bar)) DestroyWindow(bar);
    if (images) ImageList_Destroy(images);
  }

  // Two buttons, a separator, a check button and a hidden button on 16-pixel images.
  void makeBar(DWORD style = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS) {
    bar = CreateWindowEx(0, kToolbarClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 300, 30, host);
    ASSERT_NE(bar, 0u);
    SendMessage(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    images = ImageList_LoadImage(kLibrary, 203, 16, 8, control_fixture::kOlive);
    EXPECT_EQ(SendMessage(bar, TB_SETIMAGELIST, 0, static_cast<LPARAM>(images)), 0);
    const TBBUTTON buttons[] = {
        {0, kOpen, TBSTATE_ENABLED, BTNS_BUTTON, 0, nullptr},
        {1, kSave, TBSTATE_ENABLED, BTNS_BUTTON, 0, nullptr},
        {0, 0, 0, BTNS_SEP, 0, nullptr},
        {2, kToggle, TBSTATE_ENABLED, BTNS_CHECK, 0, nullptr},
        {3, kHidden, TBSTATE_ENABLED | TBSTATE_HIDDEN, BTNS_BUTTON, 0, nullptr},
    };
    ASSERT_TRUE(SendMessage(bar, TB_ADDBUTTONS, 5, reinterpret_cast<LPARAM>(buttons)));
  }
  RECT rectOf(int command) {
    RECT r{};
    EXPECT_TRUE(
        SendMessage(bar, TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  void clickOn(int command) {
    const RECT r = rectOf(command);
    ui.click(bar, vbLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  HWND bar = 0;
  HIMAGELIST images = 0;
  std::vector<unsigned> commands;
  LRESULT checkedAtCommand = -2;
  std::vector<UINT_PTR> tipsAsked;
  std::string tipText;
};

TEST_F(ToolbarTest, ButtonsSeparatorsAndHiddenButtonsTakeTheirRoom) {
  makeBar();
  SIZE size{};
  ASSERT_TRUE(SendMessage(bar, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size)));
  EXPECT_EQ(size, (SIZE{23 + 23 + 8 + 23, 22}));
  struct Case {
    int command;
    RECT rect;
  };
  for (const Case& c : {Case{kOpen, {0, 0, 23, 22}}, Case{kSave, {23, 0, 46, 22}},
                        Case{kToggle, {54, 0, 77, 22}}, Case{kHidden, {77, 0, 77, 0}}})
    EXPECT_EQ(rectOf(c.command), c.rect) << c.command;
  EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 5);
  // Showing the hidden button gives it room; deleting one moves the others on.
  EXPECT_TRUE(SendMessage(bar, TB_SETSTATE, kHidden, TBSTATE_ENABLED));
  EXPECT_EQ(rectOf(kHidden), (RECT{77, 0, 100, 22}));
  EXPECT_TRUE(SendMessage(bar, TB_DELETEBUTTON, 0, 0));
  EXPECT_EQ(rectOf(kSave), (RECT{0, 0, 23, 22}));
  // An insertion moves the buttons after it on; an index from the count on appends.
  const TBBUTTON inserted{1, 105, TBSTATE_ENABLED, BTNS_BUTTON, 0, nullptr};
  EXPECT_TRUE(SendMessage(bar, TB_INSERTBUTTON, 0, reinterpret_cast<LPARAM>(&inserted)));
  EXPECT_EQ(rectOf(105), (RECT{0, 0, 23, 22}));
  EXPECT_EQ(rectOf(kSave), (RECT{23, 0, 46, 22}));
  const TBBUTTON last{1, 106, TBSTATE_ENABLED, BTNS_BUTTON, 0, nullptr};
  EXPECT_TRUE(SendMessage(bar, TB_INSERTBUTTON, 99, reinterpret_cast<LPARAM>(&last)));
  EXPECT_EQ(rectOf(106), (RECT{100, 0, 123, 22}));
  EXPECT_TRUE(SendMessage(bar, TB_DELETEBUTTON, 0, 0));
  EXPECT_TRUE(SendMessage(bar, TB_DELETEBUTTON, 4, 0));
  EXPECT_EQ(rectOf(kSave), (RECT{0, 0, 23, 22}));
  SendMessage(bar, TB_AUTOSIZE, 0, 0);
  RECT window{};
  GetWindowRectInParent(bar, &window);
  EXPECT_EQ(window, (RECT{0, 0, 300, 22}));
}

TEST_F(ToolbarTest, AListToolbarShowsTextsRightOfTheImages) {
  bar = CreateWindowEx(0, kToolbarClass, "", WS_CHILD | WS_VISIBLE | TBSTYLE_LIST | TBSTYLE_FLAT, 0,
                       0, 300, 30, host);
  images = ImageList_LoadImage(kLibrary, 203, 16, 8, control_fixture::kOlive);
  SendMessage(bar, TB_SETIMAGELIST, 0, static_cast<LPARAM>(images));
  const TBBUTTON buttons[] = {{0, kOpen, TBSTATE_ENABLED, BTNS_BUTTON, 0, "Open"},
                              {1, kSave, 0, BTNS_BUTTON, 0, "Save"}};
  SendMessage(bar, TB_ADDBUTTONS, 2, reinterpret_cast<LPARAM>(buttons));
  EXPECT_EQ(rectOf(kOpen), (RECT{0, 0, 23 + 24, 22}));  // "Open": 4 characters of 6 pixels
  const Canvas* shown = ui.displayList(bar);
  const DrawOp* open = control_fixture::textOp(shown, "Open");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->points[0].x, ui::kToolbarImageLeft + 16 + ui::kToolbarTextGap);
  EXPECT_EQ(open->color, GetSysColor(COLOR_BTNTEXT));
  const DrawOp* save = control_fixture::textOp(shown, "Save");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->color, GetSysColor(COLOR_GRAYTEXT)) << "a disabled button's text is grey";
  // The disabled button's image is greyed: its dot in the shadow colour.
  for (const DrawOp& op : shown->ops())
    if (op.kind == OpKind::Image && op.rect.left > 47)
      EXPECT_EQ(op.image->at(7, 7) & 0xFFFFFF, pixelOfColor(GetSysColor(COLOR_BTNSHADOW)));
}

TEST_F(ToolbarTest, AClickSendsTheCommandAfterACheckButtonToggled) {
  makeBar();
  clickOn(kOpen);
  EXPECT_EQ(commands, std::vector<unsigned>{kOpen});
  clickOn(kToggle);
  EXPECT_EQ(commands, (std::vector<unsigned>{kOpen, kToggle}));
  EXPECT_EQ(checkedAtCommand, 1) << "the check changes before the command";
  EXPECT_EQ(SendMessage(bar, TB_GETSTATE, kToggle, 0), TBSTATE_ENABLED | TBSTATE_CHECKED);
  clickOn(kToggle);
  EXPECT_EQ(SendMessage(bar, TB_ISBUTTONCHECKED, kToggle, 0), 0);

  // A disabled button, a separator and a press released on another button send nothing.
  commands.clear();
  EXPECT_TRUE(SendMessage(bar, TB_ENABLEBUTTON, kSave, FALSE));
  EXPECT_EQ(SendMessage(bar, TB_GETSTATE, kSave, 0), 0);
  clickOn(kSave);
  ui.click(bar, vbLeftButton, 50, 10);  // the separator
  ui.press(bar, vbLeftButton, 5, 5);
  ui.moveTo(bar, 60, 5);
  ui.release(bar, vbLeftButton, 60, 5);
  EXPECT_TRUE(commands.empty());

  // TB_SETPARENT sends the commands elsewhere.
  std::vector<WPARAM> elsewhere;
  const HWND other = CreateWindowEx(0, "DialogTestHost", "", WS_POPUP, 0, 0, 10, 10, 0);
  EXPECT_EQ(static_cast<HWND>(SendMessage(bar, TB_SETPARENT, other, 0)), host);
  auto hostOnly = std::move(dialog_fixture::hostAnswer());
  dialog_fixture::hostAnswer() = [&](HWND w, UINT msg, WPARAM wParam,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    if (w == other && msg == WM_COMMAND) elsewhere.push_back(wParam);
    return hostOnly(w, msg, wParam, lParam);
  };
  clickOn(kOpen);
  EXPECT_EQ(elsewhere, std::vector<WPARAM>{MAKEWPARAM(kOpen, BN_CLICKED)});
  DestroyWindow(other);
}

TEST_F(ToolbarTest, RestingOnAButtonAsksTheCommandWindowForItsTooltip) {
  makeBar();
  const HWND tips = static_cast<HWND>(SendMessage(bar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, 0u);
  const RECT save = rectOf(kSave);
  ui.moveTo(bar, save.left + 5, 5);
  ui.advance(ui::kTooltipRestMs);
  EXPECT_EQ(tipsAsked, std::vector<UINT_PTR>{kSave});
  EXPECT_TRUE(IsWindowVisible(tips));
  EXPECT_EQ(GetWindowText(tips), "Command 102");
  ui.moveTo(bar, 5, 5);  // another button
  EXPECT_FALSE(IsWindowVisible(tips));
  ui.advance(ui::kTooltipRestMs);
  EXPECT_EQ(tipsAsked, (std::vector<UINT_PTR>{kSave, kOpen}));
  // Without TBSTYLE_TOOLTIPS there is no tooltip window.
  DestroyWindow(bar);
  EXPECT_FALSE(IsWindow(tips));
  makeBar(TBSTYLE_FLAT);
  EXPECT_EQ(SendMessage(bar, TB_GETTOOLTIPS, 0, 0), 0);
}

TEST_F(ToolbarTest, FlatButtonsFrameWhileHotAndPressedOrChecked) {
  makeBar();
  auto lines = [&] {
    int n = 0;
    for (const DrawOp& op : ui.displayList(bar)->ops())
      if (op.kind == OpKind::Line) ++n;
    return n;
  };
  const int idle = lines();  // the separator's two lines
  EXPECT_EQ(idle, 2);
  ui.moveTo(bar, 5, 5);
  EXPECT_EQ(lines(), idle + 4) << "the hot button's frame";
  const DrawOp* top = nullptr;
  for (const DrawOp& op : windowSurface(bar)->ops())
    if (op.kind == OpKind::Line && op.points[0].y == 0 && op.points[1].y == 0) top = &op;
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->pen.color, GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised while hot";
  ui.press(bar, vbLeftButton, 5, 5);
  for (const DrawOp& op : ui.displayList(bar)->ops())
    if (op.kind == OpKind::Line && op.points[0].y == 0 && op.points[1].y == 0)
      EXPECT_EQ(op.pen.color, GetSysColor(COLOR_BTNSHADOW)) << "sunken while pressed";
  ui.release(bar, vbLeftButton, 5, 5);
  ui.moveTo(host, 450, 250);
  EXPECT_EQ(lines(), idle) << "the cursor left it";
  SendMessage(bar, TB_CHECKBUTTON, kToggle, TRUE);
  EXPECT_EQ(lines(), idle + 4) << "a checked button stays sunken";
}

TEST_F(ToolbarTest, CommandsAndIndexesItHasNotAnswerFailure) {
  makeBar();
  RECT r{};
  SIZE size{};
  const TBBUTTON one{0, 9, TBSTATE_ENABLED, BTNS_BUTTON, 0, nullptr};
  control_fixture::expectAnswers(
      bar, {
               {"state of no button", TB_GETSTATE, 999, 0, -1},
               {"set the state of no button", TB_SETSTATE, 999, TBSTATE_ENABLED, FALSE},
               {"check no button", TB_CHECKBUTTON, 999, TRUE, FALSE},
               {"enable no button", TB_ENABLEBUTTON, 999, TRUE, FALSE},
               {"is no button checked", TB_ISBUTTONCHECKED, 999, 0, -1},
               {"rectangle of no button", TB_GETRECT, 999, reinterpret_cast<LPARAM>(&r), FALSE},
               {"rectangle into nothing", TB_GETRECT, kOpen, 0, FALSE},
               {"delete past the end", TB_DELETEBUTTON, 5, 0, FALSE},
               {"size into nothing", TB_GETMAXSIZE, 0, 0, FALSE},
               {"add from nothing", TB_ADDBUTTONS, 1, 0, FALSE},
           });
  EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 5);
  // A record size other than the layer's refuses the buttons.
  SendMessage(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON) - 4, 0);
  EXPECT_FALSE(SendMessage(bar, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&one)));
  EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 5);
  EXPECT_TRUE(SendMessage(bar, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size)));
}

}  // namespace
