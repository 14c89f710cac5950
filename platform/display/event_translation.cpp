#include "platform/display/event_translation.h"

#include <cstring>

#include "platform/ui/input_router.h"
#include "platform/win/win.h"

namespace plat::display {

namespace {

constexpr std::size_t kRecordSize = 32;

// Event numbers of the core protocol.
constexpr std::uint8_t kKeyPress = 2, kKeyRelease = 3, kButtonPress = 4, kButtonRelease = 5,
                       kMotionNotify = 6, kEnterNotify = 7, kLeaveNotify = 8, kFocusIn = 9,
                       kFocusOut = 10, kExpose = 12, kReparentNotify = 21, kConfigureNotify = 22,
                       kClientMessage = 33, kMappingNotify = 34;
constexpr std::uint8_t kMappingKeyboard = 1;
constexpr std::uint8_t kXkbNewKeyboardNotify = 0, kXkbMapNotify = 1;
constexpr std::uint8_t kNotifyGrab = 1, kNotifyUngrab = 2, kNotifyPointer = 5;
constexpr std::uint16_t kControlMask = 4, kMod1Mask = 8;

constexpr KeySymbol kKeySymbols[] = {
    // Editing and moving.
    {0xff08, 0x08},
    {0xff09, 0x09},
    {0xfe20, 0x09},
    {0xff0d, 0x0D},
    {0xff1b, 0x1B},
    {0x0020, 0x20},
    {0xff55, 0x21},
    {0xff56, 0x22},
    {0xff57, 0x23},
    {0xff50, 0x24},
    {0xff51, 0x25},
    {0xff52, 0x26},
    {0xff53, 0x27},
    {0xff54, 0x28},
    {0xff63, 0x2D},
    {0xffff, 0x2E},
    // Shift, control, alt and caps lock.
    {0xffe1, 0x10},
    {0xffe2, 0x10},
    {0xffe3, 0x11},
    {0xffe4, 0x11},
    {0xffe9, 0x12},
    {0xffea, 0x12},
    {0xffe5, 0x14},
    // The keypad.
    {0xffb0, 0x60},
    {0xffb1, 0x61},
    {0xffb2, 0x62},
    {0xffb3, 0x63},
    {0xffb4, 0x64},
    {0xffb5, 0x65},
    {0xffb6, 0x66},
    {0xffb7, 0x67},
    {0xffb8, 0x68},
    {0xffb9, 0x69},
    {0xffaa, 0x6A},
    {0xffab, 0x6B},
    {0xffac, 0x6C},
    {0xffad, 0x6D},
    {0xffae, 0x6E},
    {0xffaf, 0x6F},
    {0xff8d, 0x0D},
    {0xff95, 0x24},
    {0xff96, 0x25},
    {0xff97, 0x26},
    {0xff98, 0x27},
    {0xff99, 0x28},
    {0xff9a, 0x21},
    {0xff9b, 0x22},
    {0xff9c, 0x23},
    {0xff9d, 0x0C},
    {0xff9e, 0x2D},
    {0xff9f, 0x2E},
    // Punctuation: both symbols of each US key.
    {0x3b, 0xBA},
    {0x3a, 0xBA},
    {0x3d, 0xBB},
    {0x2b, 0xBB},
    {0x2c, 0xBC},
    {0x3c, 0xBC},
    {0x2d, 0xBD},
    {0x5f, 0xBD},
    {0x2e, 0xBE},
    {0x3e, 0xBE},
    {0x2f, 0xBF},
    {0x3f, 0xBF},
    {0x60, 0xC0},
    {0x7e, 0xC0},
    {0x5b, 0xDB},
    {0x7b, 0xDB},
    {0x5c, 0xDC},
    {0x7c, 0xDC},
    {0x5d, 0xDD},
    {0x7d, 0xDD},
    {0x27, 0xDE},
    {0x22, 0xDE},
    // The shifted digits.
    {0x21, '1'},
    {0x40, '2'},
    {0x23, '3'},
    {0x24, '4'},
    {0x25, '5'},
    {0x5e, '6'},
    {0x26, '7'},
    {0x2a, '8'},
    {0x28, '9'},
    {0x29, '0'},
};

template <class T>
T read(std::span<const std::uint8_t> e, std::size_t at) {
  T v;
  std::memcpy(&v, e.data() + at, sizeof v);
  return v;
}

// The first code point of UTF-8 text; 0 for none or a malformed one.
char32_t firstCodePoint(const std::string& text) {
  if (text.empty()) return 0;
  const auto b = static_cast<unsigned char>(text[0]);
  const int extra = b < 0x80 ? 0 : b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
  if (extra < 0 || text.size() < static_cast<std::size_t>(extra) + 1) return 0;
  char32_t cp = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return cp;
}

}  // namespace

KeyLookup::~KeyLookup() = default;
InputSink::~InputSink() = default;

int virtualKeyOf(std::uint32_t symbol) {
  if (symbol >= 'a' && symbol <= 'z') return static_cast<int>(symbol - 'a' + 'A');
  if ((symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9'))
    return static_cast<int>(symbol);
  if (symbol >= 0xffbe && symbol <= 0xffd5) return static_cast<int>(VK_F1 + (symbol - 0xffbe));
  for (const KeySymbol& k : kKeySymbols)
    if (k.symbol == symbol) return k.vk;
  return 0;
}

EventTranslator::EventTranslator(const TranslationAtoms& atoms, const KeyLookup& keys,
                                 InputSink& sink)
    : atoms_(atoms), keys_(keys), sink_(sink) {}

void EventTranslator::addWindow(std::uint32_t window, POINT origin) { windows_[window] = origin; }

void EventTranslator::moveWindow(std::uint32_t window, POINT origin) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second = origin;
}

void EventTranslator::removeWindow(std::uint32_t window) {
  windows_.erase(window);
  framed_.erase(window);
  if (focus_ == window) focus_ = 0;
}

bool EventTranslator::point(std::uint32_t window, std::int16_t x, std::int16_t y,
                            POINT* out) const {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return false;
  *out = POINT{it->second.x + x, it->second.y + y};
  return true;
}

void EventTranslator::flush() {
  if (!hasPending_) return;
  hasPending_ = false;
  if (pending_.vk == VK_SHIFT && shiftKeys_ > 0) --shiftKeys_;
  sink_.key(pending_.vk, false);
}

void EventTranslator::key(std::uint8_t keycode, std::uint16_t state, bool down,
                          std::uint32_t time) {
  if (!down) {
    const auto it = pressed_.find(keycode);
    if (it == pressed_.end()) return;  // pressed as a character, or never seen
    pending_ = PendingRelease{keycode, time, it->second};
    hasPending_ = true;
    pressed_.erase(it);
    return;
  }
  const bool repeat = hasPending_ && pending_.keycode == keycode && pending_.time == time;
  if (repeat) {
    hasPending_ = false;
  } else {
    flush();
  }
  const int vk = virtualKeyOf(keys_.symbol(keycode, state));
  const char32_t cp = firstCodePoint(keys_.text(keycode, state));
  const bool printable = cp >= 0x20 && cp != 0x7F;
  const bool commandKeys = (state & (kControlMask | kMod1Mask)) != 0;
  bool asCharacter = printable && !commandKeys;
  if (asCharacter && vk != 0 && cp < 0x80) {
    // The US table makes the same of the key: the key goes as itself.
    const std::int16_t scan = VkKeyScan(static_cast<char>(cp));
    const int shift = shiftKeys_ > 0 ? 1 : 0;
    asCharacter = scan == -1 || (scan & 0xFF) != vk || ((scan >> 8) & 7) != shift;
  }
  if (asCharacter) {
    sink_.character(cp);
    return;
  }
  if (vk == 0) return;
  if (vk == VK_SHIFT && !pressed_.contains(keycode)) ++shiftKeys_;
  pressed_[keycode] = vk;
  sink_.key(vk, true);
}

void EventTranslator::translate(std::span<const std::uint8_t> e) {
  if (e.size() < kRecordSize) return;
  const std::uint8_t type = e[0] & 0x7F;
  const bool keyEvent = type == kKeyPress || type == kKeyRelease;
  // Anything but a key press ends a waiting release.
  if (type != kKeyPress) flush();
  if (atoms_.xkbEventBase != 0 && type == atoms_.xkbEventBase) {
    if (e[1] == kXkbNewKeyboardNotify || e[1] == kXkbMapNotify) sink_.keymapChanged();
    return;
  }
  switch (type) {
    case kKeyPress:
    case kKeyRelease:
    case kButtonPress:
    case kButtonRelease:
    case kMotionNotify:
    case kEnterNotify:
    case kLeaveNotify: {
      const auto window = read<std::uint32_t>(e, 12);
      POINT p;
      if (!point(window, read<std::int16_t>(e, 24), read<std::int16_t>(e, 26), &p)) return;
      const auto state = read<std::uint16_t>(e, 28);
      const std::uint8_t detail = e[1];
      if (keyEvent) {
        key(detail, state, type == kKeyPress, read<std::uint32_t>(e, 4));
      } else if (type == kButtonPress || type == kButtonRelease) {
        const bool down = type == kButtonPress;
        constexpr int kButtons[] = {0, vbLeftButton, vbMiddleButton, vbRightButton};
        if (detail >= 1 && detail <= 3) {
          if (down && focus_ != window) sink_.focusWanted(window);
          sink_.mouseButton(kButtons[detail], down, p);
        } else if ((detail == 4 || detail == 5) && down) {
          sink_.wheel(detail == 4 ? WHEEL_DELTA : -WHEEL_DELTA, p);
        }
      } else {
        sink_.mouseMove(p);
      }
      return;
    }
    case kFocusIn:
    case kFocusOut: {
      const auto window = read<std::uint32_t>(e, 4);
      if (!windows_.contains(window)) return;
      const std::uint8_t mode = e[8];
      if (mode == kNotifyGrab || mode == kNotifyUngrab || e[1] >= kNotifyPointer) return;
      const bool in = type == kFocusIn;
      if (in)
        focus_ = window;
      else if (focus_ == window)
        focus_ = 0;
      sink_.activate(window, in);
      return;
    }
    case kExpose: {
      const auto window = read<std::uint32_t>(e, 4);
      if (!windows_.contains(window)) return;
      const std::int32_t x = read<std::uint16_t>(e, 8), y = read<std::uint16_t>(e, 10);
      sink_.expose(window,
                   RECT{x, y, x + read<std::uint16_t>(e, 12), y + read<std::uint16_t>(e, 14)});
      return;
    }
    case kReparentNotify: {
      const auto window = read<std::uint32_t>(e, 8);
      if (!windows_.contains(window)) return;
      if (read<std::uint32_t>(e, 12) == atoms_.root)
        framed_.erase(window);
      else
        framed_.insert(window);
      return;
    }
    case kConfigureNotify: {
      const auto window = read<std::uint32_t>(e, 8);
      const auto it = windows_.find(window);
      if (it == windows_.end()) return;
      sink_.resized(window, read<std::uint16_t>(e, 20), read<std::uint16_t>(e, 22));
      // The place is the window's in its parent: on the screen unless a window manager framed
      // it, which then tells the place on the screen with a notification of its own.
      const bool synthetic = (e[0] & 0x80) != 0;
      if (!synthetic && framed_.contains(window)) return;
      const POINT at{read<std::int16_t>(e, 16), read<std::int16_t>(e, 18)};
      if (at == it->second) return;
      it->second = at;
      sink_.moved(window, at);
      return;
    }
    case kClientMessage: {
      const auto window = read<std::uint32_t>(e, 4);
      if (!windows_.contains(window) || e[1] != 32) return;
      if (atoms_.wmProtocols != 0 && read<std::uint32_t>(e, 8) == atoms_.wmProtocols &&
          read<std::uint32_t>(e, 12) == atoms_.wmDeleteWindow)
        sink_.close(window);
      return;
    }
    case kMappingNotify:
      if (e[4] == kMappingKeyboard) sink_.keymapChanged();
      return;
    default: return;
  }
}

}  // namespace plat::display
