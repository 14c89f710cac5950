// The fuzz entry's step, shared with the replay of its corpus: a state value of any type and
// shape from any bytes, parsed as a display row parses what SetState delivers; false when the
// answer breaks the rules (a number is its own state, anything but a list of three or more
// VARIANTs is state 1 with the tooltip kept, a list without an error code empties it).
//
// The bytes: the shape (a number, a text, a list of VARIANTs with its lower bound and count, a
// list of two dimensions, a list of numbers, Empty, Null, a real), the language of the
// parameter information (none, "en", "de", "ru"), then the elements: each a kind and its bytes
// (a number of four bytes, a real of eight, a text up to 0x01, Empty, Null, a truth value, a
// nested list).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/parameter_info.h"
#include "platform/ui/composite_control.h"

namespace guifw_base_fuzz {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  template <class T>
  T scalar() {
    char raw[sizeof(T)] = {};
    for (char& c : raw) c = static_cast<char>(byte());
    T v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }
  std::string_view text() {
    const std::size_t end = std::min(bytes_.find('\x01', at_), bytes_.size());
    const std::string_view t =
        bytes_.substr(std::min(at_, bytes_.size()), end - std::min(at_, end));
    at_ = end + 1;
    return t;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline plat::Variant elementOf(Reader& r, int depth) {
  switch (r.byte() % 7) {
    case 0: return plat::Variant(r.scalar<std::int32_t>());
    case 1: return plat::Variant(r.scalar<double>());
    case 2: return plat::Variant(r.text());
    case 3: return plat::Variant::null();
    case 4: return plat::Variant(r.byte() % 2 == 0);
    case 5: {
      if (depth > 2) return {};
      const std::uint32_t n = r.byte() % 4;
      plat::Variant list = plat::Variant::array(plat::VT_VARIANT, 0, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(static_cast<std::int32_t>(i), elementOf(r, depth + 1));
      return list;
    }
    default: return {};
  }
}

inline plat::Variant stateOf(Reader& r) {
  const std::uint8_t shape = r.byte();
  switch (shape % 8) {
    case 0: return plat::Variant(r.scalar<std::int32_t>());
    case 1: return plat::Variant(r.text());
    case 2: {
      const std::int32_t lower = static_cast<std::int8_t>(r.byte()) % 3;
      const std::uint32_t n = r.byte() % 7;
      plat::Variant list = plat::Variant::array(plat::VT_VARIANT, lower, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(lower + static_cast<std::int32_t>(i), elementOf(r, 1));
      return list;
    }
    case 3: {
      const std::uint32_t rows = r.byte() % 4, columns = r.byte() % 4;
      plat::Variant table = plat::Variant::array2(plat::VT_VARIANT, 0, rows, 0, columns);
      for (std::uint32_t i = 0; i < rows; ++i)
        for (std::uint32_t j = 0; j < columns; ++j)
          table.arrayForWrite().put(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j),
                                    elementOf(r, 1));
      return table;
    }
    case 4: {
      const std::uint32_t n = r.byte() % 5;
      plat::Variant list = plat::Variant::array(plat::VT_I4, 0, n);
      for (std::uint32_t i = 0; i < n; ++i)
        list.arrayForWrite().put(static_cast<std::int32_t>(i),
                                 plat::Variant(r.scalar<std::int32_t>()));
      return list;
    }
    case 5: return plat::Variant::null();
    case 6: return plat::Variant(r.scalar<double>());
    default: return {};
  }
}

// A composite control without a window: what the base display control is made with.
class WindowlessComposite final : public plat::ui::CompositeControl {
 public:
  WindowlessComposite() : CompositeControl(0, 0) {}
};

inline bool answerState(std::string_view bytes) {
  Reader r(bytes);
  const plat::Variant state = stateOf(r);
  const std::uint8_t language = r.byte() % 4;
  static GuiFrameworkBase::LibraryShare share;
  auto composite = plat::makeObject<WindowlessComposite>();
  GuiFrameworkBase::CBaseDisplayCtrl base(share, *composite);
  GuiFrameworkBase::CParameterInfo info(share);
  constexpr const char* kLanguages[] = {"", "en", "de", "ru"};
  info.m_strLanguage = kLanguages[language];
  base.m_stateTooltip.SetTooltipText("before");
  const std::int32_t shown = base.ParseState(language == 0 ? nullptr : &info, state);
  const std::string& tooltip = base.m_stateTooltip.text();
  if (state.vt() == plat::VT_I4) return shown == state.toI4() && tooltip == "before";
  const bool list = state.vt() == (plat::VT_ARRAY | plat::VT_VARIANT) &&
                    state.array().dims() == 1 && state.array().count(1) >= 3 &&
                    state.array().lower(1) <= 0 && state.array().upper(1) >= 2;
  if (!list) return shown == 1 && tooltip == "before";
  std::int32_t code = 0;
  plat::ignoreErrors([&] { code = state.array().get(1).toI4(); });
  return code == 0 ? tooltip.empty() : tooltip.find("\r\n") != std::string::npos;
}

}  // namespace guifw_base_fuzz
