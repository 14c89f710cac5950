#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "ddtypes/src/internal.h"

#include "ddtypes/src/runtime_objects.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"

namespace VXRHartTypes {

TextBlock* newTextBlock(std::string_view s) { return new TextBlock(s); }

TextBlock* sharedText(std::string_view s) {
  // Made once and never released: the blocks it holds are held by objects until the process
  // ends. At most so many texts and bytes, so that texts made at run time cannot grow it
  // without end. A driver sets its texts from the same tables every time: the last text seen
  // at each place of memory is found again by its place (checked by its bytes) without hashing
  // the text, and without the lock: a place names a block of the pool, which holds each of its
  // blocks once, for good, and never changes one, so a block a place names is read as it was
  // made. A place that names other bytes finds nothing and the text is looked up under the lock.
  constexpr std::size_t kMaxTexts = 32768, kMaxBytes = std::size_t{8} << 20, kPlaces = 4096;
  struct Pool {
    std::mutex lock;
    std::unordered_map<std::string_view, TextBlock*> texts;  // keys view the blocks held
    std::size_t bytes = 0;
    std::atomic<TextBlock*> places[kPlaces] = {};
  };
  static Pool* const pool = new Pool;
  const auto answer = [](TextBlock* b) {
    b->holders.fetch_add(1, std::memory_order_relaxed);
    return b;
  };
  const auto at = reinterpret_cast<std::uintptr_t>(s.data());
  std::atomic<TextBlock*>& place = pool->places[((at >> 3) ^ (at >> 15) ^ s.size()) % kPlaces];
  if (TextBlock* seen = place.load(std::memory_order_acquire);
      seen && seen->text.size() == s.size() &&
      std::memcmp(seen->text.data(), s.data(), s.size()) == 0)
    return answer(seen);
  std::lock_guard<std::mutex> hold(pool->lock);
  TextBlock* text = nullptr;
  if (auto it = pool->texts.find(s); it != pool->texts.end()) {
    text = it->second;
  } else {
    if (pool->texts.size() >= kMaxTexts || pool->bytes + s.size() > kMaxBytes)
      return newTextBlock(s);
    std::unique_ptr<TextBlock> made(newTextBlock(s));
    pool->texts.emplace(std::string_view(made->text), made.get());
    text = made.release();  // the pool's hold
    pool->bytes += s.size();
  }
  place.store(text, std::memory_order_release);
  return answer(text);
}

void raiseArg(std::string_view source, std::string_view description) {
  plat::raiseError(plat::E_INVALIDARG, std::string(source), std::string(description));
}

void raiseNoObject(std::string_view source) {
  plat::raiseError(plat::rt::ObjectNotSet, std::string(source));
}

// ---- bits ------------------------------------------------------------------------------------

namespace {
// The bit array's own error for a bit number outside the array.
[[noreturn]] void raiseBitIndex() {
  plat::raiseError(65210, "LoomcastLib.BitArray", "Index out of range!");
}
}  // namespace

bool Bits::get(std::int32_t index) const {
  if (live_) return runtime_objects::bitAt(live_.get(), index);
  if (index < 0 || index >= size_) raiseBitIndex();
  return (bits_ >> index) & 1u;
}

void Bits::set(std::int32_t index, bool on) {
  if (live_) return runtime_objects::setBitAt(live_.get(), index, on);
  if (index < 0 || index >= size_) raiseBitIndex();
  if (on)
    bits_ = static_cast<std::uint16_t>(bits_ | (1u << index));
  else
    bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << index));
}

std::string Bits::text() const {
  if (live_) return runtime_objects::stringMask(live_.get());
  std::string t;
  t.reserve(size_ + 1);
  for (int i = 0; i < size_; ++i) {
    if (i > 0 && i % 16 == 0) t += ' ';
    t += ((bits_ >> i) & 1u) ? '1' : '0';
  }
  return t;
}

void Bits::setText(std::string_view t) {
  if (live_) return runtime_objects::setStringMask(live_.get(), t);
  bits_ = 0;
  int n = 0;
  for (char c : t) {
    if (c == '0') {
      ++n;
    } else if (c == '1') {
      if (n >= size_) raiseBitIndex();
      bits_ = static_cast<std::uint16_t>(bits_ | (1u << n));
      ++n;
    }
  }
}

void Bits::copyFrom(const Bits& o) {
  if (!live_ && !o.live_ && size_ == o.size_) {
    bits_ = o.bits_;
    return;
  }
  setText(o.text());
}

bool Bits::equals(const Bits& o) const {
  if (!live_ && !o.live_) return size_ == o.size_ && bits_ == o.bits_;
  return text() == o.text();
}

ComPtr<plat::Unknown> Bits::live() {
  if (!live_) {
    ComPtr<plat::Unknown> b = runtime_objects::newBitArray(size_);
    std::string t = text();
    runtime_objects::setStringMask(b.get(), t);
    live_ = std::move(b);
  }
  return live_;
}

// ---- text form -------------------------------------------------------------------------------

std::string valueText(const Variant& v) {
  std::string out;
  plat::ignoreErrors([&] {
    if (v.vt() == plat::VT_DATE)
      out = plat::dateText(v.dateValue(), plat::Locale::current());
    else
      out = v.toText();
  });
  return out;
}

bool variantEqual(const Variant& a, const Variant& b) {
  return plat::compare(a, b) == plat::VarCmp::Eq;
}

bool variantEqualNullEqual(const Variant& a, const Variant& b) {
  plat::VarCmp c = plat::compare(a, b);
  return c == plat::VarCmp::Eq || c == plat::VarCmp::Null;
}

bool sameValue(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  return variantEqual(a, b);
}

}  // namespace VXRHartTypes
