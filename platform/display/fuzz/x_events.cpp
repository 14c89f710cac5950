#include "platform/display/fuzz/x_events.h"

#include <algorithm>
#include <span>
#include <string>

#include "platform/display/event_translation.h"

namespace plat::display {

namespace {

class AnyKeys final : public KeyLookup {
 public:
  std::uint32_t symbol(std::uint8_t keycode, std::uint16_t state) const override {
    return keycode * 257u + state;
  }
  std::string text(std::uint8_t keycode, std::uint16_t state) const override {
    static const char* const kTexts[] = {
        "", "a", "\xC3\xBC", "\x7F", "\xF0\x9F\x98\x80", "\xC3", "\xED\xA0\x80"};
    return kTexts[(keycode + state) % std::size(kTexts)];
  }
};

class NullSink final : public InputSink {
 public:
  void mouseMove(POINT) override {}
  void mouseButton(int, bool, POINT) override {}
  void wheel(int, POINT) override {}
  void key(int, bool) override {}
  void character(char32_t) override {}
  void focusWanted(std::uint32_t) override {}
  void activate(std::uint32_t, bool) override {}
  void close(std::uint32_t) override {}
  void expose(std::uint32_t, const RECT&) override {}
  void resized(std::uint32_t, std::int32_t, std::int32_t) override {}
  void moved(std::uint32_t, POINT) override {}
  void keymapChanged() override {}
};

}  // namespace

void translateEventBytes(const std::uint8_t* data, std::size_t size) {
  AnyKeys keys;
  NullSink sink;
  EventTranslator translator({1, 2, 85}, keys, sink);
  translator.addWindow(0x00400001, POINT{10, 20});
  translator.addWindow(0x00400002, POINT{-5, 0});
  std::size_t at = 0;
  while (at < size) {
    const std::size_t length = std::min<std::size_t>(data[at] % 40, size - at - 1);
    ++at;
    translator.translate(std::span(data + at, length));
    at += length;
  }
  translator.flush();
}

}  // namespace plat::display
