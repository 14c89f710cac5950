// The harness GUI tests drive windows with: headless, on the manual clock, through the window
// layer's one input router (never a handler directly), so what a window swallows a test sees
// swallowed.
//
// - Points are in a control's client pixels, turned into screen points; the cursor stays where
//   the last move put it; moveToScreen reaches any screen point, negative ones included.
// - Every input call pumps after it: pump() dispatches until nothing is queued and nothing
//   needs painting, without moving the clock, each message first through the loops'
//   pre-translation (the hosted controls' and the dialog manager's, as every loop of the layer
//   does); advance(ms) moves the clock, serving timers as they come due.
// - onNextModal(callback) runs the callback inside the next modal loop that starts; a modal
//   loop that starts with no callback waiting fails the test and is ended at once (its window
//   hidden) instead of hanging.
// - chooseMenuEntry(caption or shown position) and dismissMenu() answer the next pop-up menu
//   that opens the same way, by a click on the entry or by Esc.
// - An error that escapes a handler is reported where the loop dispatches it; the harness
//   fails the test at its end for each one the test did not take with errors().
// - displayList(window) and renderPng(window, path) show what a window painted;
//   hostInDesignMode(progId) creates a control in a host whose ambient UserMode is False;
//   tooltip() answers the text of the tooltip shown.
// - key(vk, shift) presses the key with the shift keys (1 Shift, 2 Ctrl, 4 Alt) held around it;
//   type(text) types each character with the key and shift state VkKeyScan gives it, or posts
//   the character itself when no key of the US table makes it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/modal.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/window_paint.h"
#include "platform/win/error_report.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"
#include "testing/manual_clock.h"
#include "testing/scripted_prompt.h"

namespace testing_support {

class UiHarness {
 public:
  using ModalCallback = std::function<void(plat::HWND window)>;

  UiHarness() {
    plat::ui::clearBeeps();
    plat::ui::setScreenMousePointer(0);
    previousHook_ = plat::ui::setModalLoopHook([this](plat::HWND w) { onModal(w); });
    previousMenuHook_ = plat::ui::setMenuLoopHook([this](plat::HWND w) { onMenu(w); });
    previousReport_ =
        plat::setThreadErrorReport([this](const plat::ComError& e) { errors_.push_back(e); });
  }
  ~UiHarness() {
    plat::ui::setModalLoopHook(std::move(previousHook_));
    plat::ui::setMenuLoopHook(std::move(previousMenuHook_));
    plat::setThreadErrorReport(std::move(previousReport_));
    for (const plat::ComError& e : errors_)
      ADD_FAILURE() << "an error escaped a handler: " << e.number() << " " << e.source() << ": "
                    << e.description();
    for (int vk : {plat::VK_SHIFT, plat::VK_CONTROL, plat::VK_MENU, plat::VK_LBUTTON,
                   plat::VK_RBUTTON, plat::VK_MBUTTON})
      plat::setKeyState(vk, false);
    plat::ReleaseCapture();
    designHost_.reset();
    designForm_.reset();
    EXPECT_TRUE(modal_.empty()) << modal_.size() << " modal callback(s) never ran";
    EXPECT_TRUE(menus_.empty()) << menus_.size() << " menu answer(s) never used";
  }
  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  testing_support::ManualClock& clock() { return *clock_; }
  testing_support::ScriptedPrompt& prompt() { return *prompt_; }

  // ---- Mouse ---------------------------------------------------------------------------------
  void moveTo(plat::HWND control, int x, int y) { moveToScreen(screenPoint(control, x, y)); }
  void moveToScreen(plat::POINT p) {
    plat::ui::Input::mouseMove(p);
    pump();
  }
  void moveToScreen(int x, int y) { moveToScreen(plat::POINT{x, y}); }
  void press(plat::HWND control, int button, int x, int y, int shift = 0) {
    holdShift(shift, true);
    plat::ui::Input::mouseButton(button, true, screenPoint(control, x, y));
    pump();
    holdShift(shift, false);
  }
  void release(plat::HWND control, int button, int x, int y, int shift = 0) {
    holdShift(shift, true);
    plat::ui::Input::mouseButton(button, false, screenPoint(control, x, y));
    pump();
    holdShift(shift, false);
  }
  void click(plat::HWND control, int button = plat::vbLeftButton, int x = 1, int y = 1,
             int shift = 0) {
    press(control, button, x, y, shift);
    release(control, button, x, y, shift);
  }
  void doubleClick(plat::HWND control, int button = plat::vbLeftButton, int x = 1, int y = 1) {
    click(control, button, x, y);
    click(control, button, x, y);
  }
  void drag(plat::HWND control, plat::POINT from, plat::POINT to) {
    moveTo(control, from.x, from.y);
    press(control, plat::vbLeftButton, from.x, from.y);
    moveTo(control, to.x, to.y);
    release(control, plat::vbLeftButton, to.x, to.y);
  }
  void wheel(int delta, plat::HWND control) {
    plat::POINT p{};
    plat::GetCursorPos(&p);
    if (control) p = screenPoint(control, 1, 1);
    plat::ui::Input::wheel(delta, p);
    pump();
  }

  // ---- Keys ----------------------------------------------------------------------------------
  void keyDown(int vk) {
    plat::ui::Input::key(vk, true);
    pump();
  }
  void keyUp(int vk) {
    plat::ui::Input::key(vk, false);
    pump();
  }
  void key(int vk, int shift = 0) {
    holdShift(shift, true);
    keyDown(vk);
    keyUp(vk);
    holdShift(shift, false);
  }
  void type(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      const char32_t cp = nextCodePoint(utf8, i);
      const std::int16_t scan = cp < 0x80 ? plat::VkKeyScan(static_cast<char>(cp)) : -1;
      if (scan == -1) {
        plat::ui::Input::character(cp);
        pump();
      } else {
        key(scan & 0xFF, (scan >> 8) & 7);
      }
    }
  }

  // ---- Time and the queue --------------------------------------------------------------------
  void pump() {
    plat::MSG m;
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
      if (m.message == plat::WM_QUIT) {
        plat::PostQuitMessage(static_cast<int>(m.wParam));
        return;
      }
      if (plat::preTranslateMessage(m)) continue;  // the controls' and the dialog manager's
      plat::TranslateMessage(m);
      plat::DispatchMessage(m);
    }
  }
  void advance(std::uint32_t ms) {
    pump();
    for (std::uint32_t i = 0; i < ms; ++i) {  // a millisecond at a time: timers fire when due
      clock_->advance(1);
      pump();
    }
  }

  // ---- Modal loops ---------------------------------------------------------------------------
  void onNextModal(ModalCallback callback) { modal_.push_back(std::move(callback)); }

  // ---- Pop-up menus: each answers the next menu that opens ----------------------------------
  // Clicks the shown entry with the caption (without its "&"), or at the shown position.
  void chooseMenuEntry(std::string caption) {
    menus_.push_back([this, caption](plat::HWND w) {
      clickMenuRow(w, plat::ui::popupMenuEntryRect(w, caption), caption);
    });
  }
  void chooseMenuEntry(int shownPosition) {
    menus_.push_back([this, shownPosition](plat::HWND w) {
      clickMenuRow(w, plat::ui::popupMenuEntryRect(w, shownPosition),
                   std::to_string(shownPosition));
    });
  }
  void dismissMenu() {
    menus_.push_back([this](plat::HWND) { key(plat::VK_ESCAPE); });
  }
  // Any other answer (keys typed into the menu, for instance).
  void onNextMenu(ModalCallback callback) { menus_.push_back(std::move(callback)); }

  // ---- Pictures and design mode -------------------------------------------------------------
  // The window's display list of its last paint (after pumping; a window never painted is
  // painted first).
  const plat::Canvas* displayList(plat::HWND window) {
    if (!plat::windowSurface(window)) plat::InvalidateRect(window, nullptr);
    pump();
    return plat::windowSurface(window);
  }
  // Renders the window with its children into a PNG file of its size inside its border (its
  // client area and its own scroll bars).
  void renderPng(plat::HWND window, const std::string& path) {
    pump();
    plat::RECT outer;
    ASSERT_TRUE(plat::GetWindowRect(window, &outer));
    const int border = plat::windowBorderWidth(window);
    plat::RasterTarget image(outer.width() - 2 * border, outer.height() - 2 * border);
    plat::renderWindow(window, image);
    const std::vector<std::uint8_t> png = plat::writePng(image.snapshot());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ASSERT_TRUE(out.good()) << path;
  }
  // A control created by ProgID in a host whose ambient UserMode is False (a designer's).
  plat::IHostedControl* hostInDesignMode(std::string_view progId) {
    if (!designForm_) {
      designForm_ = std::make_unique<plat::Form>();
      designForm_->Load();
      designHost_ = std::make_unique<plat::ControlHost>(designForm_->hWnd(), &designForm_->scale());
      designHost_->setUserMode(false);
    }
    return designHost_->Add(progId, "Designed" + std::to_string(designHost_->Count() + 1));
  }

  // ---- State ---------------------------------------------------------------------------------
  plat::HWND focused() const { return plat::GetFocus(); }
  // The errors that escaped handlers so far, taken: the test ends without failing for them.
  std::vector<plat::ComError> errors() { return std::exchange(errors_, {}); }
  plat::HWND capture() const { return plat::GetCapture(); }
  std::vector<plat::UINT> beeps() const { return plat::ui::beeps(); }
  // The text of the tooltip shown now; empty while none shows.
  std::string tooltip() const { return plat::ui::shownToolTip(); }

  static plat::POINT screenPoint(plat::HWND control, int x, int y) {
    plat::POINT p{x, y};
    plat::ClientToScreen(control, &p);
    return p;
  }

 private:
  void holdShift(int shift, bool down) {
    constexpr std::pair<int, int> kShiftKeys[] = {
        {1, plat::VK_SHIFT}, {2, plat::VK_CONTROL}, {4, plat::VK_MENU}};
    for (const auto& [bit, vk] : kShiftKeys)
      if (shift & bit) {
        plat::ui::Input::key(vk, down);
        pump();
      }
  }
  void onModal(plat::HWND window) {
    if (modal_.empty()) {
      ADD_FAILURE() << "a modal loop started with no onNextModal callback waiting";
      if (plat::Form* f = plat::Form::fromWindow(window))
        f->Hide();
      else
        plat::ShowWindow(window, plat::SW_HIDE);
      return;
    }
    ModalCallback callback = std::move(modal_.front());
    modal_.pop_front();
    callback(window);
  }
  void clickMenuRow(plat::HWND w, plat::RECT row, const std::string& what) {
    if (row.bottom <= row.top) {
      ADD_FAILURE() << "the menu shows no entry " << what;
      key(plat::VK_ESCAPE);
      return;
    }
    const int x = (row.left + row.right) / 2, y = (row.top + row.bottom) / 2;
    moveTo(w, x, y);
    press(w, plat::vbLeftButton, x, y);
    release(w, plat::vbLeftButton, x, y);
  }
  void onMenu(plat::HWND window) {
    if (menus_.empty()) {
      ADD_FAILURE() << "a pop-up menu opened with no answer waiting";
      key(plat::VK_ESCAPE);
      return;
    }
    ModalCallback callback = std::move(menus_.front());
    menus_.pop_front();
    callback(window);
  }
  static char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
    for (; extra > 0 && i < s.size(); --extra)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
  }

  testing_support::ScopedManualClock clock_{1000};
  testing_support::ScopedScriptedPrompt prompt_;
  std::deque<ModalCallback> modal_;
  std::deque<ModalCallback> menus_;
  std::vector<plat::ComError> errors_;
  plat::ErrorReport previousReport_;
  plat::ui::ModalLoopHook previousHook_;
  std::unique_ptr<plat::Form> designForm_;
  std::unique_ptr<plat::ControlHost> designHost_;
  plat::ui::MenuLoopHook previousMenuHook_;
};

}  // namespace testing_support
