// The X event translation without a server: event records as the server sends them become the
// router calls and window work the back end makes of them.
#include "platform/display/event_translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/display/fuzz/x_events.h"
#include "platform/ui/input_router.h"
#include "testing/corpus_replay.h"

namespace {

using plat::POINT;
using plat::RECT;
using plat::display::EventTranslator;

constexpr std::uint32_t kWindow = 0x00600001, kOther = 0x00600002, kUnknown = 0x00777777;
constexpr std::uint32_t kProtocols = 301, kDelete = 302;
constexpr std::uint16_t kShift = 1, kLock = 2, kControl = 4, kAlt = 8;

// A German layout for a few keys: key code to (symbol, text) without and with Shift.
struct LayoutKey {
  std::uint32_t plain, shifted;
  const char* plainText;
  const char* shiftedText;
};
const std::map<std::uint8_t, LayoutKey> kGermanKeys = {
    {38, {'a', 'A', "a", "A"}},
    {52, {'y', 'Y', "y", "Y"}},  // the German key where the US layout has Z
    {10, {'1', '!', "1", "!"}},
    {34, {0xfc, 0xdc, "\xC3\xBC", "\xC3\x9C"}},  // u umlaut
    {24, {'q', 'Q', "q", "Q"}},
    {36, {0xff0d, 0xff0d, "\r", "\r"}},
    {9, {0xff1b, 0xff1b, "\x1B", "\x1B"}},
    {23, {0xff09, 0xfe20, "\t", ""}},
    {119, {0xffff, 0xffff, "\x7F", "\x7F"}},
    {50, {0xffe1, 0xffe1, "", ""}},
    {37, {0xffe3, 0xffe3, "", ""}},
    {64, {0xffe9, 0xffe9, "", ""}},
    {67, {0xffbe, 0xffbe, "", ""}},      // F1
    {96, {0xffc9, 0xffc9, "", ""}},      // F12
    {87, {0xffb1, 0xff9c, "1", ""}},     // keypad 1 / End
    {20, {0xdf, '?', "\xC3\x9F", "?"}},  // sharp s, question mark
    {61, {'-', '_', "-", "_"}},
    {111, {0xff52, 0xff52, "", ""}},
    {200, {0x1008ff13, 0x1008ff13, "", ""}},  // a media key the table lacks
};

class GermanKeys final : public plat::display::KeyLookup {
 public:
  std::uint32_t symbol(std::uint8_t keycode, std::uint16_t state) const override {
    const auto it = kGermanKeys.find(keycode);
    if (it == kGermanKeys.end()) return 0;
    return (state & kShift) ? it->second.shifted : it->second.plain;
  }
  std::string text(std::uint8_t keycode, std::uint16_t state) const override {
    const auto it = kGermanKeys.find(keycode);
    if (it == kGermanKeys.end()) return {};
    if (state & kControl) return keycode == 38 ? "\x01" : "";
    return (state & kShift) ? it->second.shiftedText : it->second.plainText;
  }
};

// Writes each call as one line.
class Recorder final : public plat::display::InputSink {
 public:
  std::vector<std::string> calls;
  void mouseMove(POINT p) override { add("move " + at(p)); }
  void mouseButton(int button, bool down, POINT p) override {
    add(std::string(down ? "down " : "up ") + std::to_string(button) + " " + at(p));
  }
  void wheel(int delta, POINT p) override { add("wheel " + std::to_string(delta) + " " + at(p)); }
  void key(int vk, bool down) override {
    char b[32];
    std::snprintf(b, sizeof b, "key %s 0x%02X", down ? "down" : "up", vk);
    add(b);
  }
  void character(char32_t cp) override {
    char b[32];
    std::snprintf(b, sizeof b, "char U+%04X", static_cast<unsigned>(cp));
    add(b);
  }
  void focusWanted(std::uint32_t w) override { add("focus wanted " + id(w)); }
  void activate(std::uint32_t w, bool active) override {
    add(std::string(active ? "activate " : "deactivate ") + id(w));
  }
  void close(std::uint32_t w) override { add("close " + id(w)); }
  void expose(std::uint32_t w, const RECT& r) override {
    add("expose " + id(w) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
        std::to_string(r.right) + "," + std::to_string(r.bottom));
  }
  void resized(std::uint32_t w, std::int32_t width, std::int32_t height) override {
    add("resized " + id(w) + " " + std::to_string(width) + "x" + std::to_string(height));
  }
  void moved(std::uint32_t w, POINT origin) override { add("moved " + id(w) + " " + at(origin)); }
  void keymapChanged() override { add("keymap"); }

 private:
  void add(std::string s) { calls.push_back(std::move(s)); }
  static std::string at(POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  static std::string id(std::uint32_t w) { return w == kWindow ? "window" : "other"; }
};

// Event records as the server lays them out.
using Record = std::vector<std::uint8_t>;
template <class T>
void put(Record& r, std::size_t at, T v) {
  std::memcpy(r.data() + at, &v, sizeof v);
}
Record input(std::uint8_t type, std::uint8_t detail, std::uint32_t window, std::int16_t x,
             std::int16_t y, std::uint16_t state = 0, std::uint32_t time = 1000) {
  Record r(32, 0);
  r[0] = type;
  r[1] = detail;
  put(r, 4, time);
  put(r, 12, window);
  put(r, 24, x);
  put(r, 26, y);
  put(r, 28, state);
  return r;
}
Record keyPress(std::uint8_t code, std::uint16_t state = 0, std::uint32_t time = 1000) {
  return input(2, code, kWindow, 0, 0, state, time);
}
Record keyRelease(std::uint8_t code, std::uint16_t state = 0, std::uint32_t time = 1000) {
  return input(3, code, kWindow, 0, 0, state, time);
}
Record focus(bool in, std::uint32_t window, std::uint8_t detail = 3, std::uint8_t mode = 0) {
  Record r(32, 0);
  r[0] = in ? 9 : 10;
  r[1] = detail;
  put(r, 4, window);
  r[8] = mode;
  return r;
}
Record clientMessage(std::uint32_t window, std::uint32_t type, std::uint32_t data0,
                     std::uint8_t format = 32) {
  Record r(32, 0);
  r[0] = 33;
  r[1] = format;
  put(r, 4, window);
  put(r, 8, type);
  put(r, 12, data0);
  return r;
}
Record expose(std::uint32_t window, std::uint16_t x, std::uint16_t y, std::uint16_t w,
              std::uint16_t h) {
  Record r(32, 0);
  r[0] = 12;
  put(r, 4, window);
  put(r, 8, x);
  put(r, 10, y);
  put(r, 12, w);
  put(r, 14, h);
  return r;
}
// A configure notification of the window's place (in its parent) and size; synthetic: sent by
// a window manager, with the place on the screen.
Record configure(std::uint32_t window, std::uint16_t w, std::uint16_t h, std::int16_t x,
                 std::int16_t y, bool synthetic = false) {
  Record r(32, 0);
  r[0] = synthetic ? 22 | 0x80 : 22;
  put(r, 4, window);
  put(r, 8, window);
  put(r, 16, x);
  put(r, 18, y);
  put(r, 20, w);
  put(r, 22, h);
  return r;
}
constexpr std::uint32_t kRoot = 0x000001E5, kFrame = 0x00A00001;
Record reparent(std::uint32_t window, std::uint32_t parent) {
  Record r(32, 0);
  r[0] = 21;
  put(r, 4, window);
  put(r, 8, window);
  put(r, 12, parent);
  return r;
}
Record mapping(std::uint8_t request) {
  Record r(32, 0);
  r[0] = 34;
  r[4] = request;
  return r;
}

std::vector<std::string> translate(const std::vector<Record>& records) {
  GermanKeys keys;
  Recorder sink;
  EventTranslator t({kProtocols, kDelete, 0, kRoot}, keys, sink);
  t.addWindow(kWindow, POINT{100, 50});
  t.addWindow(kOther, POINT{400, 300});
  for (const Record& r : records) t.translate(r);
  t.flush();
  return sink.calls;
}

using Calls = std::vector<std::string>;

TEST(XEventTranslation, KeysBecomeVirtualKeysOrTheLayoutsCharacters) {
  const struct {
    const char* what;
    std::vector<Record> events;
    Calls calls;
  } cases[] = {
      {"a letter the US table makes alike",
       {keyPress(38), keyRelease(38)},
       {"key down 0x41", "key up 0x41"}},
      {"a capital with Shift",
       {keyPress(50), keyPress(38, kShift), keyRelease(38, kShift), keyRelease(50)},
       {"key down 0x10", "key down 0x41", "key up 0x41", "key up 0x10"}},
      {"a capital sent with Shift in its state but no Shift key is the character",
       {keyPress(38, kShift), keyRelease(38, kShift)},
       {"char U+0041"}},
      {"the German y key is the Y key",
       {keyPress(52), keyRelease(52)},
       {"key down 0x59", "key up 0x59"}},
      {"a shifted digit",
       {keyPress(50), keyPress(10, kShift), keyRelease(10, kShift)},
       {"key down 0x10", "key down 0x31", "key up 0x31"}},
      {"u umlaut comes as its character, its release as nothing",
       {keyPress(34), keyRelease(34)},
       {"char U+00FC"}},
      {"capital u umlaut",
       {keyPress(50), keyPress(34, kShift), keyRelease(34, kShift)},
       {"key down 0x10", "char U+00DC"}},
      {"a question mark on another key is the US question-mark key",
       {keyPress(50), keyPress(20, kShift), keyRelease(20, kShift)},
       {"key down 0x10", "key down 0xBF", "key up 0xBF"}},
      {"sharp s comes as its character", {keyPress(20)}, {"char U+00DF"}},
      {"a letter under caps lock stays the key", {keyPress(38, kLock)}, {"key down 0x41"}},
      {"Return, Escape and Tab",
       {keyPress(36), keyPress(9), keyPress(23)},
       {"key down 0x0D", "key down 0x1B", "key down 0x09"}},
      {"left tab is Tab with Shift", {keyPress(23, kShift)}, {"key down 0x09"}},
      {"Delete makes no character",
       {keyPress(119), keyRelease(119)},
       {"key down 0x2E", "key up 0x2E"}},
      {"Ctrl with a letter stays the key",
       {keyPress(37), keyPress(38, kControl)},
       {"key down 0x11", "key down 0x41"}},
      {"Alt with a letter stays the key",
       {keyPress(64), keyPress(24, kAlt)},
       {"key down 0x12", "key down 0x51"}},
      {"Shift, F1, F12 and the up arrow",
       {keyPress(50), keyPress(67), keyPress(96), keyPress(111)},
       {"key down 0x10", "key down 0x70", "key down 0x7B", "key down 0x26"}},
      {"the keypad's End with Shift", {keyPress(87, kShift)}, {"key down 0x23"}},
      {"a minus key is the US minus key", {keyPress(61)}, {"key down 0xBD"}},
      {"a key symbol the table lacks is ignored", {keyPress(200), keyRelease(200)}, {}},
      {"a key code the layout lacks is ignored", {keyPress(250), keyRelease(250)}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.events), c.calls) << c.what;
}

TEST(XEventTranslation, AutoRepeatPairsAreRepeatedKeyDowns) {
  const struct {
    const char* what;
    std::vector<Record> events;
    Calls calls;
  } cases[] = {
      {"a release and a press at one time are a repeat",
       {keyPress(38, 0, 10), keyRelease(38, 0, 20), keyPress(38, 0, 20), keyRelease(38, 0, 30)},
       {"key down 0x41", "key down 0x41", "key up 0x41"}},
      {"a press later than the release is a new press",
       {keyPress(38, 0, 10), keyRelease(38, 0, 20), keyPress(38, 0, 21)},
       {"key down 0x41", "key up 0x41", "key down 0x41"}},
      {"a press of another key at that time ends the release",
       {keyPress(38, 0, 10), keyRelease(38, 0, 20), keyPress(52, 0, 20)},
       {"key down 0x41", "key up 0x41", "key down 0x59"}},
      {"another event ends a waiting release",
       {keyPress(38, 0, 10), keyRelease(38, 0, 20), input(6, 0, kWindow, 1, 1)},
       {"key down 0x41", "key up 0x41", "move 101,51"}},
      {"a repeated character key types again",
       {keyPress(34, 0, 10), keyRelease(34, 0, 20), keyPress(34, 0, 20)},
       {"char U+00FC", "char U+00FC"}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.events), c.calls) << c.what;
}

TEST(XEventTranslation, ButtonsWheelAndMotionReachTheRouterAtScreenPoints) {
  const struct {
    const char* what;
    std::vector<Record> events;
    Calls calls;
  } cases[] = {
      {"button 1 presses and releases the left button; the press asks for the focus",
       {input(4, 1, kWindow, 5, 6), input(5, 1, kWindow, 5, 6)},
       {"focus wanted window", "down 1 105,56", "up 1 105,56"}},
      {"a press in the focused window asks for nothing",
       {focus(true, kWindow), input(4, 3, kWindow, 0, 0)},
       {"activate window", "down 2 100,50"}},
      {"button 2 is the middle button",
       {focus(true, kOther), input(4, 2, kOther, -3, 4)},
       {"activate other", "down 4 397,304"}},
      {"buttons 4 and 5 are the wheel, their releases nothing",
       {input(4, 4, kWindow, 1, 1), input(5, 4, kWindow, 1, 1), input(4, 5, kWindow, 1, 1)},
       {"wheel 120 101,51", "wheel -120 101,51"}},
      {"buttons beyond 5 are dropped",
       {input(4, 6, kWindow, 1, 1), input(4, 9, kWindow, 1, 1)},
       {}},
      {"motion, entering and leaving are moves",
       {input(6, 0, kWindow, 7, 8), input(7, 0, kOther, 0, 0), input(8, 0, kOther, 2, 2)},
       {"move 107,58", "move 400,300", "move 402,302"}},
      {"an unknown window's events are dropped",
       {input(4, 1, kUnknown, 1, 1), input(6, 0, kUnknown, 1, 1), keyPress(38) /* known */},
       {"key down 0x41"}},
      {"a sent event counts as the event",
       {[] {
         Record r = input(6, 0, kWindow, 1, 2);
         r[0] |= 0x80;
         return r;
       }()},
       {"move 101,52"}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.events), c.calls) << c.what;
}

TEST(XEventTranslation, WindowEventsCloseActivateExposeAndResize) {
  const struct {
    const char* what;
    std::vector<Record> events;
    Calls calls;
  } cases[] = {
      {"WM_DELETE_WINDOW closes", {clientMessage(kWindow, kProtocols, kDelete)}, {"close window"}},
      {"another protocol is dropped", {clientMessage(kWindow, kProtocols, 999)}, {}},
      {"another message type is dropped", {clientMessage(kWindow, 123, kDelete)}, {}},
      {"a format other than 32 is dropped", {clientMessage(kWindow, kProtocols, kDelete, 8)}, {}},
      {"a close for an unknown window is dropped",
       {clientMessage(kUnknown, kProtocols, kDelete)},
       {}},
      {"a truncated client message is dropped",
       {[] {
         Record r = clientMessage(kWindow, kProtocols, kDelete);
         r.resize(16);
         return r;
       }()},
       {}},
      {"focus in and out",
       {focus(true, kWindow), focus(false, kWindow)},
       {"activate window", "deactivate window"}},
      {"focus changes of grabs and of the pointer are dropped",
       {focus(true, kWindow, 3, 1), focus(false, kWindow, 3, 2), focus(true, kWindow, 5)},
       {}},
      {"expose hands its rectangle over",
       {expose(kWindow, 3, 4, 10, 20)},
       {"expose window 3,4-13,24"}},
      {"a configure tells the size",
       {configure(kOther, 640, 480, 400, 300)},
       {"resized other 640x480"}},
      {"a configure of a window moved on the screen tells its place",
       {configure(kOther, 640, 480, 420, 310), configure(kOther, 640, 480, 420, 310),
        input(6, 0, kOther, 1, 2)},
       {"resized other 640x480", "moved other 420,310", "resized other 640x480", "move 421,312"}},
      {"a frame's window: only the manager's own notification tells the place",
       {reparent(kWindow, kFrame), configure(kWindow, 300, 200, 0, 22),
        configure(kWindow, 300, 200, 30, 40, true), reparent(kWindow, kRoot),
        configure(kWindow, 300, 200, 50, 60)},
       {"resized window 300x200", "resized window 300x200", "moved window 30,40",
        "resized window 300x200", "moved window 50,60"}},
      {"a reparent of an unknown window is dropped", {reparent(kUnknown, kFrame)}, {}},
      {"a keyboard mapping change", {mapping(1), mapping(0), mapping(2)}, {"keymap"}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.events), c.calls) << c.what;
}

TEST(XEventTranslation, RandomRecordsAreDroppedWithoutACrash) {
  std::mt19937 random(56);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(random() % 600));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    plat::display::translateEventBytes(bytes.data(), bytes.size());
  }
  const std::uint8_t empty = 0;
  plat::display::translateEventBytes(&empty, 0);
  EXPECT_GE(testing_support::replayCorpus("platform/display/tests/x_event_corpus",
                                          plat::display::translateEventBytes),
            6u);
}

}  // namespace
