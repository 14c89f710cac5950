// The designed child controls of a form or user control: a constexpr table a deliverable
// writes as its designer laid the controls out, and the one loader that makes them when the
// form or control initialises.
//
// Contract:
// - Rows are made in table order (the later on top of the earlier, last in the tab order):
//   each by its kind (the ProgID of its class), named, in its container (a control of an
//   earlier row that answers IControlContainer, or the host itself), from its design
//   properties as from a saved bag (ReadProperties), as made with the design: an element of a
//   control array (index given) cannot be unloaded.
// - Left, Top, Width and Height are design twips, converted with the container's scale: the
//   extender reads them in the container's units (a pixel container reads a twips width / 15).
// - The extender's own design properties are not handed to the control: Visible (true when
//   not given: designed controls show with their container), Tag, ToolTipText, TabStop.
// - A row that fails (an unknown kind, a used name, a container that is none) raises its
//   error with the controls of the earlier rows removed again, latest first: the host is as
//   before.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/ui/control_host.h"

namespace plat {

// A design value: a Long, a Double, a String or a Boolean.
struct DesignValue {
  enum class Kind : std::uint8_t { Long, Double, Text, Boolean };
  Kind kind;
  std::int32_t number = 0;
  double real = 0;
  std::string_view text;
  constexpr DesignValue(std::int32_t v) : kind(Kind::Long), number(v) {}
  constexpr DesignValue(double v) : kind(Kind::Double), real(v) {}
  constexpr DesignValue(std::string_view v) : kind(Kind::Text), text(v) {}
  constexpr DesignValue(const char* v) : kind(Kind::Text), text(v) {}
  constexpr DesignValue(bool v) : kind(Kind::Boolean), number(v ? 1 : 0) {}
  PLAT_API Variant toVariant() const;
};

struct DesignProperty {
  std::string_view name;
  DesignValue value;
};

struct DesignedControl {
  std::string_view name;
  std::string_view kind;       // the ProgID of the control's class
  std::string_view container;  // a control of an earlier row; empty: the host
  std::int32_t left = 0, top = 0, width = 0, height = 0;  // design twips
  std::span<const DesignProperty> properties = {};
  int index = kNoIndex;  // an element of a control array
  int containerIndex = kNoIndex;
};

PLAT_API void loadDesignedControls(ControlHost& host, std::span<const DesignedControl> table);

}  // namespace plat
