// Keyboard and cursor state of the thread, and key-to-character translation (US keyboard).
#include <atomic>

#include "platform/base/ascii.h"
#include "platform/win/apartment.h"

namespace plat {

using detail::apartment;

namespace {

constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

// Characters of the punctuation keys: unshifted, shifted.
struct PunctKey {
  int vk;
  char plain;
  char shifted;
};
constexpr PunctKey kPunct[] = {
    {0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
    {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

// The character a key makes under a shift state, 0 for none.
char charOfKey(int vk, int shiftState, bool capsLock) {
  const bool shift = shiftState & kShift;
  if (shiftState & kAlt) return 0;
  if (shiftState & kCtrl) return (vk >= 'A' && vk <= 'Z') ? static_cast<char>(vk - 'A' + 1) : 0;
  if (vk >= 'A' && vk <= 'Z')
    return (shift != capsLock) ? static_cast<char>(vk) : lowerAscii(static_cast<char>(vk));
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk);
  if (vk >= 0x60 && vk <= 0x69) return shift ? 0 : static_cast<char>('0' + vk - 0x60);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return shift ? 0 : '\t';
    case VK_ESCAPE: return 0x1B;
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: break;
  }
  for (const auto& p : kPunct)
    if (p.vk == vk) return shift ? p.shifted : p.plain;
  return 0;
}

bool down(int vk) { return (apartment().keys[vk & 0xFF] & 0x80) != 0; }

}  // namespace

std::int16_t GetKeyState(int vk) {
  const std::uint8_t k = apartment().keys[vk & 0xFF];
  return static_cast<std::int16_t>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

std::int16_t GetAsyncKeyState(int vk) {
  return static_cast<std::int16_t>((apartment().keys[vk & 0xFF] & 0x80) ? 0x8000 : 0);
}

void setKeyState(int vk, bool isDown, bool toggled) {
  apartment().keys[vk & 0xFF] = static_cast<std::uint8_t>((isDown ? 0x80 : 0) | (toggled ? 1 : 0));
}

std::int16_t VkKeyScan(char c) {
  for (int state : {0, kShift, kCtrl})
    for (int vk = 1; vk < 0xFF; ++vk)
      if (vk < 0x60 || vk > 0x6F)  // the keypad keys come second to the main keys
        if (charOfKey(vk, state, false) == c && c != 0)
          return static_cast<std::int16_t>((state << 8) | vk);
  return -1;
}

bool TranslateMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_KEYUP &&
      msg.message != WM_SYSKEYUP)
    return false;
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    const int state = (down(VK_SHIFT) ? kShift : 0) | (down(VK_CONTROL) ? kCtrl : 0) |
                      (msg.message == WM_SYSKEYDOWN ? 0 : (down(VK_MENU) ? kAlt : 0));
    const bool caps = (apartment().keys[VK_CAPITAL] & 1) != 0;
    if (char c = charOfKey(static_cast<int>(msg.wParam & 0xFF), state, caps))
      PostMessage(msg.hwnd, msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                  static_cast<unsigned char>(c), msg.lParam);
  }
  return true;
}

bool GetCursorPos(POINT* p) {
  if (!p) return false;
  *p = apartment().cursorPos;
  return true;
}

bool SetCursorPos(int x, int y) {
  apartment().cursorPos = POINT{x, y};
  return true;
}

namespace {
std::atomic<CursorLoader> gCursorLoader{nullptr};
}  // namespace

HCURSOR LoadCursor(HINSTANCE module, HCURSOR id) {
  if (module == 0) return id;
  const CursorLoader loader = gCursorLoader.load(std::memory_order_acquire);
  return loader ? loader(module, id) : 0;
}

CursorLoader setCursorLoader(CursorLoader loader) { return gCursorLoader.exchange(loader); }

HCURSOR SetCursor(HCURSOR c) {
  HCURSOR old = apartment().cursor;
  apartment().cursor = c;
  return old;
}

HCURSOR GetCursor() { return apartment().cursor; }

}  // namespace plat
