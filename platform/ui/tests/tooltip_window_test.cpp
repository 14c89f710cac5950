// The tooltip window class: a tracking tip where and while the caller says, wrapped at its
// maximum width; a callback tool asked for its text after the rest, hidden on leave, press,
// wheel and key.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tests/common_control_fixture.h"

namespace {

using namespace plat;
using control_fixture::CommonControlTest;

class TooltipWindowTest : public CommonControlTest {
 protected:
  TooltipWindowTest() {
    tip = CreateWindowEx(0, kTooltipClass, "", 0, 0, 0, 0, 0, host);
    EXPECT_NE(tip, 0u);
    target = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 50, 50, 100, 40, host);
  }
  ~TooltipWindowTest() override {
    dialog_fixture::hostAnswer() = nullptr;
    if (IsWindow(tip)) DestroyWindow(tip);
  }
  LRESULT send(UINT msg, WPARAM wParam, const TOOLINFO& info) {
    return SendMessage(tip, msg, wParam, reinterpret_cast<LPARAM>(&info));
  }
  RECT tipRect() {
    RECT r{};
    GetWindowRect(tip, &r);
    return r;
  }

  HWND tip = 0;
  HWND target = 0;
};

TEST_F(TooltipWindowTest, ATrackingTipShowsWhereAndWhileItIsTracked) {
  const std::string text =
      "A long explanation of the value that does not fit one line\nand a second line";
  TOOLINFO tool;
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = host;
  tool.uId = host;
  tool.lpszText = text.c_str();
  ASSERT_TRUE(send(TTM_ADDTOOL, 0, tool));
  EXPECT_EQ(SendMessage(tip, TTM_SETMAXTIPWIDTH, 0, 270), -1);
  EXPECT_EQ(SendMessage(tip, TTM_SETMAXTIPWIDTH, 0, 270), 270);
  SendMessage(tip, TTM_TRACKPOSITION, 0, (205 << 16) | 300);
  EXPECT_FALSE(IsWindowVisible(tip));
  send(TTM_TRACKACTIVATE, TRUE, tool);
  ui.pump();
  ASSERT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(GetWindowText(tip), text);
  // The top-left corner where it was asked; the lines wrapped within 270 pixels (45 characters
  // of 6 pixels), the "\n" starting a line of its own.
  const RECT r = tipRect();
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 205);
  EXPECT_LE(r.width(), 270 + 2 * (ui::kTooltipMargin + 1));
  std::vector<std::string> lines;
  for (const DrawOp* op : control_fixture::textOps(ui.displayList(tip))) lines.push_back(op->text);
  EXPECT_EQ(lines, (std::vector<std::string>{"A long explanation of the value that does not",
                                             "fit one line", "and a second line"}));
  EXPECT_EQ(r.height(), 3 * 13 + 2 * (ui::kTooltipMargin + 1));
  // A new position moves the tip that shows; the class moves it nowhere else.
  SendMessage(tip, TTM_TRACKPOSITION, 0, (20 << 16) | 1000);
  EXPECT_EQ(tipRect().left, 1000);
  EXPECT_EQ(tipRect().top, 20);
  ui.moveTo(host, 5, 5);
  ui.click(host);
  EXPECT_TRUE(IsWindowVisible(tip)) << "a press leaves a tracking tip";
  send(TTM_TRACKACTIVATE, FALSE, tool);
  EXPECT_FALSE(IsWindowVisible(tip));
  // Without a maximum width only "\n" breaks the text.
  SendMessage(tip, TTM_SETMAXTIPWIDTH, 0, -1);
  send(TTM_TRACKACTIVATE, TRUE, tool);
  EXPECT_EQ(tipRect().height(), 2 * 13 + 2 * (ui::kTooltipMargin + 1));
  // TTM_ACTIVATE FALSE hides it until TRUE.
  SendMessage(tip, TTM_ACTIVATE, FALSE, 0);
  EXPECT_FALSE(IsWindowVisible(tip));
  SendMessage(tip, TTM_ACTIVATE, TRUE, 0);
  EXPECT_TRUE(IsWindowVisible(tip));
}

TEST_F(TooltipWindowTest, ACallbackToolAsksItsWindowAfterTheRestAndHidesOnLeaveAndPress) {
  std::vector<UINT_PTR> asked;
  dialog_fixture::hostAnswer() = [&](HWND w, UINT msg, WPARAM,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
    if (msg != WM_NOTIFY || info->hdr.code != TTN_GETDISPINFO) return std::nullopt;
    EXPECT_EQ(info->hdr.hwndFrom, tip);
    EXPECT_EQ(info->lpszText, info->szText);
    asked.push_back(info->hdr.idFrom);
    std::snprintf(info->szText, sizeof info->szText, "Text of %s", w == target ? "target" : "?");
    return 0;
  };
  TOOLINFO tool;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = target;
  tool.uId = target;
  tool.lpszText = LPSTR_TEXTCALLBACK;
  ASSERT_TRUE(send(TTM_ADDTOOL, 0, tool));
  ui.moveTo(target, 10, 10);
  ui.advance(499);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(IsWindowVisible(tip));
  ui.advance(1);
  ASSERT_EQ(asked, std::vector<UINT_PTR>{target});
  ASSERT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(GetWindowText(tip), "Text of target");
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(tipRect().top, cursor.y + ui::kTooltipBelowCursor);
  ui.moveTo(target, 20, 12);
  EXPECT_TRUE(IsWindowVisible(tip)) << "a move within the tool keeps it";
  ui.moveTo(host, 5, 5);
  EXPECT_FALSE(IsWindowVisible(tip)) << "the cursor left the tool";
  ui.moveTo(target, 10, 10);
  ui.advance(300);
  ui.moveTo(target, 11, 10);  // a move restarts the rest
  ui.advance(300);
  EXPECT_FALSE(IsWindowVisible(tip));
  ui.advance(200);
  EXPECT_TRUE(IsWindowVisible(tip));
  ui.press(target, vbLeftButton, 11, 10);
  EXPECT_FALSE(IsWindowVisible(tip)) << "a press hides it";
  ui.release(target, vbLeftButton, 11, 10);
  EXPECT_EQ(asked.size(), 2u);
  // What lies under the tip may scroll: the wheel and a key hide it as a press does.
  for (const char* what : {"the wheel", "a key"}) {
    ui.moveTo(target, 12, 10);
    ui.advance(500);
    ASSERT_TRUE(IsWindowVisible(tip)) << what;
    if (std::string_view(what) == "the wheel")
      ui.wheel(-WHEEL_DELTA, target);
    else
      ui.key(VK_DOWN);
    EXPECT_FALSE(IsWindowVisible(tip)) << what << " hides it";
    ui.moveTo(target, 13, 10);
  }
}

TEST_F(TooltipWindowTest, ToolsByRectangleTextAndTheirFailures) {
  TOOLINFO area;
  area.hwnd = target;
  area.uId = 7;
  area.rect = RECT{0, 0, 50, 40};
  area.lpszText = "left half";
  ASSERT_TRUE(send(TTM_ADDTOOL, 0, area));
  ui.moveTo(target, 70, 10);  // outside the rectangle
  ui.advance(600);
  EXPECT_FALSE(IsWindowVisible(tip));
  ui.moveTo(target, 10, 10);
  ui.advance(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(GetWindowText(tip), "left half");
  TOOLINFO update = area;
  update.lpszText = "updated";
  send(TTM_UPDATETIPTEXT, 0, update);
  EXPECT_EQ(GetWindowText(tip), "updated");
  send(TTM_DELTOOL, 0, area);
  EXPECT_FALSE(IsWindowVisible(tip));

  TOOLINFO noWindow;
  noWindow.hwnd = 0x7FFFFFF;
  noWindow.lpszText = "x";
  EXPECT_FALSE(SendMessage(tip, TTM_ADDTOOL, 0, 0)) << "a null record";
  EXPECT_FALSE(send(TTM_ADDTOOL, 0, noWindow)) << "no window";
  // Messages naming a tool that is not there change nothing.
  send(TTM_TRACKACTIVATE, TRUE, noWindow);
  send(TTM_UPDATETIPTEXT, 0, noWindow);
  EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(TooltipWindowTest, ATipSeesTheCursorWhileItHasAToolToRestOnWhateverCameAndWent) {
  // A tip with only a tracking tool ignores the cursor; one given a tool to rest on sees it
  // from then on, and no longer once that tool went; a second tip made later sees it too.
  TOOLINFO tracking;
  tracking.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tracking.hwnd = host;
  tracking.uId = host;
  tracking.lpszText = "tracked";
  ASSERT_TRUE(send(TTM_ADDTOOL, 0, tracking));
  TOOLINFO resting;
  resting.uFlags = TTF_IDISHWND;
  resting.hwnd = target;
  resting.uId = target;
  resting.lpszText = "rested on";
  const auto restOnTarget = [&](int x) {
    ui.moveTo(host, 5, 5);
    ui.moveTo(target, x, 10);
    ui.advance(500);
  };
  const struct {
    const char* what;
    std::function<void()> change;
    bool shown;
  } steps[] = {
      {"only a tracking tool", [] {}, false},
      {"a tool to rest on added", [&] { ASSERT_TRUE(send(TTM_ADDTOOL, 0, resting)); }, true},
      {"that tool taken out", [&] { send(TTM_DELTOOL, 0, resting); }, false},
      {"it added again", [&] { ASSERT_TRUE(send(TTM_ADDTOOL, 0, resting)); }, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    restOnTarget(10);
    EXPECT_EQ(IsWindowVisible(tip), s.shown);
    if (s.shown) EXPECT_EQ(GetWindowText(tip), "rested on");
  }
  DestroyWindow(tip);  // it goes while it sees the cursor
  const HWND second = CreateWindowEx(0, kTooltipClass, "", 0, 0, 0, 0, 0, host);
  TOOLINFO onHost;
  onHost.uFlags = TTF_IDISHWND;
  onHost.hwnd = host;
  onHost.uId = host;
  onHost.lpszText = "the host";
  ASSERT_TRUE(SendMessage(second, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&onHost)));
  ui.moveTo(host, 5, 5);
  ui.advance(500);
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_EQ(GetWindowText(second), "the host");
  ui.moveTo(host, 6, 5);
  DestroyWindow(second);
}
}  // namespace
