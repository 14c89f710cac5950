// The X event translation of the display back end: X events, as the server sends them (records
// of 32 bytes), become calls of the window layer's one input router and the back end's own
// window work, in order. It reads outside bytes: a record that is short, names a window the
// back end did not make, or carries a key, button or message it does not know is dropped.
//
// Contract:
// - Mouse: the point is the window's client origin (in the layer's screen pixels) plus the
//   event's position. Buttons 1, 2 and 3 press and release as left, middle and right; buttons 4
//   and 5 pressed are the wheel, +120 and -120 (their release and other buttons are dropped).
//   A press in a window that does not have the input focus asks for it (focusWanted) first.
//   Motion and crossing (enter, leave) events are moves.
// - Keys: the key symbol of the layout for the key code and state gives the virtual key
//   through kKeySymbols; the layout's text for the key is given as a character instead of the
//   key when it is printable and the US table would not make the same of the virtual key under
//   the Shift keys the router was told of (Ctrl and Alt in the event's state always give the
//   key; an event sent with Shift in its state but no Shift key pressed gives the character): so "u
//   umlaut" typed on a German layout arrives as that character. A key whose symbol the table lacks
//   and that makes no printable text is dropped; its release too. A release followed at once by a
//   press of the same key at the same time is auto-repeat: the release is dropped and the press is
//   a repeated key-down. A release waits for the next record or flush() to know.
// - Focus in and out activate and deactivate the window (NotifyGrab, NotifyUngrab and pointer
//   details dropped); Expose hands its rectangle over; ConfigureNotify the new size and, when
//   the place changed, the new client origin (moved): the place in the event is the one in the
//   window's parent, so it counts for a window on the root and, for a window a window manager
//   framed (ReparentNotify to another parent than the root), only in the manager's own
//   (synthetic) notification, which tells the place on the screen;
//   ClientMessage WM_PROTOCOLS with WM_DELETE_WINDOW (format 32) is a close; MappingNotify of
//   the keyboard and the XKB events of a new keyboard or map tell of a keymap change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat::display {

// The keyboard layout as the translation asks it.
class PLAT_API KeyLookup {
 public:
  virtual ~KeyLookup();
  // The key symbol of the key under the state (0 for none) and its text (UTF-8, may be empty).
  virtual std::uint32_t symbol(std::uint8_t keycode, std::uint16_t state) const = 0;
  virtual std::string text(std::uint8_t keycode, std::uint16_t state) const = 0;
};

// Where translated events go, in the order the events came.
class PLAT_API InputSink {
 public:
  virtual ~InputSink();
  virtual void mouseMove(POINT screen) = 0;
  virtual void mouseButton(int button, bool down, POINT screen) = 0;
  virtual void wheel(int delta, POINT screen) = 0;
  virtual void key(int vk, bool down) = 0;
  virtual void character(char32_t codePoint) = 0;
  virtual void focusWanted(std::uint32_t window) = 0;
  virtual void activate(std::uint32_t window, bool active) = 0;
  virtual void close(std::uint32_t window) = 0;
  virtual void expose(std::uint32_t window, const RECT& area) = 0;
  virtual void resized(std::uint32_t window, std::int32_t width, std::int32_t height) = 0;
  // The window was moved: its client origin on the screen.
  virtual void moved(std::uint32_t window, POINT origin) = 0;
  virtual void keymapChanged() = 0;
};

struct KeySymbol {
  std::uint32_t symbol;
  std::uint8_t vk;
};
// The virtual key of a key symbol; 0 for one the table lacks.
PLAT_API int virtualKeyOf(std::uint32_t symbol);

struct TranslationAtoms {
  std::uint32_t wmProtocols = 0;
  std::uint32_t wmDeleteWindow = 0;
  std::uint8_t xkbEventBase = 0;  // the first event number of XKB; 0 without it
  std::uint32_t root = 0;         // the screen's root window
};

class PLAT_API EventTranslator {
 public:
  EventTranslator(const TranslationAtoms& atoms, const KeyLookup& keys, InputSink& sink);

  // A window of the back end: its client origin in the layer's screen pixels.
  void addWindow(std::uint32_t window, POINT origin);
  void moveWindow(std::uint32_t window, POINT origin);
  void removeWindow(std::uint32_t window);
  void setAtoms(const TranslationAtoms& atoms) { atoms_ = atoms; }

  void translate(std::span<const std::uint8_t> event);
  // No record follows now: a waiting release is a release.
  void flush();

 private:
  struct PendingRelease {
    std::uint8_t keycode = 0;
    std::uint32_t time = 0;
    int vk = 0;
  };
  void key(std::uint8_t keycode, std::uint16_t state, bool down, std::uint32_t time);
  bool point(std::uint32_t window, std::int16_t x, std::int16_t y, POINT* out) const;

  TranslationAtoms atoms_;
  const KeyLookup& keys_;
  InputSink& sink_;
  std::unordered_map<std::uint32_t, POINT> windows_;
  std::unordered_set<std::uint32_t> framed_;  // reparented by a window manager
  // The keys pressed as virtual keys (key code to virtual key): their release is a key-up.
  std::unordered_map<std::uint8_t, int> pressed_;
  bool hasPending_ = false;
  PendingRelease pending_;
  std::uint32_t focus_ = 0;
  int shiftKeys_ = 0;  // the Shift keys held, as the router was told
};

}  // namespace plat::display
