// Shared font objects with change notification.
#include "platform/draw/font_object.h"

#include <algorithm>

namespace plat {

namespace {

[[noreturn]] void invalidValue() { raiseError(380, "Font", "Invalid property value"); }

class FontObject final : public Implements<IFontObject> {
 public:
  explicit FontObject(const FontSpec& spec) : spec_(spec) {}

  std::string Name() override { return spec_.name; }
  void Name(const std::string& name) override {
    if (name.empty()) invalidValue();
    change(spec_.name, name, "Name");
  }
  double Size() override { return spec_.sizePoints; }
  void Size(double points) override {
    if (!(points > 0 && points <= 2160)) invalidValue();
    change(spec_.sizePoints, points, "Size");
  }
  bool Bold() override { return spec_.bold(); }
  void Bold(bool on) override {
    if (on != spec_.bold()) change(spec_.weight, on ? 700 : 400, "Bold");
  }
  bool Italic() override { return spec_.italic; }
  void Italic(bool on) override { change(spec_.italic, on, "Italic"); }
  bool Underline() override { return spec_.underline; }
  void Underline(bool on) override { change(spec_.underline, on, "Underline"); }
  bool Strikethrough() override { return spec_.strikeOut; }
  void Strikethrough(bool on) override { change(spec_.strikeOut, on, "Strikethrough"); }
  std::int32_t Weight() override { return spec_.weight; }
  void Weight(std::int32_t weight) override {
    if (weight < 0 || weight > 1000) invalidValue();
    change(spec_.weight, weight, "Weight");
  }
  std::int32_t Charset() override { return spec_.charset; }
  void Charset(std::int32_t charset) override {
    if (charset < 0 || charset > 255) invalidValue();
    change(spec_.charset, static_cast<std::uint8_t>(charset), "Charset");
  }
  FontSpec spec() override { return spec_; }
  ComPtr<IFontObject> clone() override { return makeFont(spec_); }
  void advise(FontListener* listener) override {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
      listeners_.push_back(listener);
  }
  void unadvise(FontListener* listener) override {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  }

 private:
  template <class T, class V>
  void change(T& field, V value, std::string_view property) {
    if (field == static_cast<T>(value)) return;
    field = static_cast<T>(value);
    // A listener may unadvise while it is told: walk a copy.
    const std::vector<FontListener*> listeners = listeners_;
    for (FontListener* l : listeners)
      if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
        l->FontChanged(property);
  }

  FontSpec spec_;
  std::vector<FontListener*> listeners_;
};

}  // namespace

ComPtr<IFontObject> makeFont(const FontSpec& spec) { return makeObject<FontObject>(spec); }

DialogUnits dialogBaseUnits(TextMetric& metric, const FontSpec& font) {
  const std::int32_t letters =
      metric.lineWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {(letters / 26 + 1) / 2, metric.lineHeight(font)};
}

}  // namespace plat
