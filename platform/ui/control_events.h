// The events of a control class: a table per class naming each event, its identifier and its
// arguments (name, kind, whether the handler may write it back), and the typed handlers a
// container connects to a control's event by the control's name and the event's name.
//
// Contract:
// - A control class lists its events in a constexpr table of ControlEvent (made with
//   describeEvent, which takes the by-reference mask from the arguments) and answers it through
//   IControlEvents. A control reached only late bound raises an event by its identifier
//   through its site's event sink (the site answers IDispatch): the table gives the event's
//   name, and the event reaches the handlers as one raised by name. An identifier the table
//   does not list reaches nobody (DISP_E_MEMBERNOTFOUND to the raiser).
// - typedHandler<Args...>(fn) makes a container handler taking the event's arguments as C++
//   values: each is converted from its Variant by the automation rules (a value that does not
//   convert raises the runtime's error, 13 or 6, before the handler runs), and after the call
//   every argument taken by non-const reference is handed back (what the raiser sees depends on
//   the event's by-reference arguments, as for every handler).
// - A typed handler states its signature; an event with a description is checked against it
//   before the call: another number of arguments, a reference where the event passes by value,
//   or another kind raises 5 ("Procedure declaration does not match description of event or
//   procedure having the same name") and nothing runs.
// - A handler of an element of a control array receives the element's Index first, before the
//   event's own arguments (by value, an Integer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"

namespace plat {

// One argument of an event. VT_VARIANT takes any value.
struct EventArgument {
  std::string_view name;
  VarType type = VT_VARIANT;
  bool byRef = false;
};

// An event of a control: its name, which arguments are by reference (bit i: argument i), the
// identifier a late-bound control raises it by and, when it is described, its arguments.
struct ControlEvent {
  std::string_view name;
  std::uint32_t byRefMask = 0;
  DispId dispId = 0;
  std::span<const EventArgument> arguments{};
};

constexpr ControlEvent describeEvent(std::string_view name, DispId dispId,
                                     std::span<const EventArgument> arguments = {}) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < arguments.size() && i < 32; ++i)
    if (arguments[i].byRef) mask |= 1u << i;
  return ControlEvent{name, mask, dispId, arguments};
}

using EventTable = std::span<const ControlEvent>;

// Answered by a control that lists its events.
struct IControlEvents : Unknown {
  PLAT_INTERFACE(Unknown, "{3B1E6A0F-52C4-4D8B-9A73-0E6F1C2D8B41}");
  virtual EventTable Events() = 0;
};

// The event of a table by name (without regard to case) or identifier; null when missing.
PLAT_API const ControlEvent* findEvent(EventTable table, std::string_view name);
PLAT_API const ControlEvent* findEvent(EventTable table, DispId id);

// What a typed handler takes: per argument its kind and whether it writes it back.
struct HandlerSignature {
  std::vector<EventArgument> arguments;
};

// A container's handler of one control's event. A handler with a signature is typed.
struct ControlEventHandler {
  std::function<void(std::span<Variant> args)> fn;
  std::optional<HandlerSignature> signature;

  ControlEventHandler() = default;
  template <class F>
  requires(!std::is_same_v<F, ControlEventHandler> && std::is_invocable_v<F&, std::span<Variant>>)
      ControlEventHandler(F f)
      : fn(std::move(f)) {}
  explicit operator bool() const { return static_cast<bool>(fn); }
  void operator()(std::span<Variant> args) const { fn(args); }
};

// Raises 5 when the signature does not fit the event's arguments (the index of a control
// array first when indexed).
PLAT_API void checkHandlerSignature(const HandlerSignature& signature, const ControlEvent& event,
                                    bool indexed);

namespace ui_detail {

template <class T>
struct HandlerArg {
  using Value = std::remove_cvref_t<T>;
  static constexpr bool writesBack =
      std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
};

template <class V>
constexpr VarType kindOf() {
  if constexpr (std::is_same_v<V, bool>)
    return VT_BOOL;
  else if constexpr (std::is_same_v<V, std::int16_t>)
    return VT_I2;
  else if constexpr (std::is_same_v<V, std::int32_t>)
    return VT_I4;
  else if constexpr (std::is_same_v<V, float>)
    return VT_R4;
  else if constexpr (std::is_same_v<V, double>)
    return VT_R8;
  else if constexpr (std::is_same_v<V, std::string>)
    return VT_BSTR;
  else {
    static_assert(std::is_same_v<V, Variant>,
                  "an event argument is a bool, Integer, Long, "
                  "Single, Double, String or Variant");
    return VT_VARIANT;
  }
}

template <class V>
V fromVariant(const Variant& v) {
  if constexpr (std::is_same_v<V, bool>)
    return v.toBool();
  else if constexpr (std::is_same_v<V, std::int16_t>)
    return v.toI2();
  else if constexpr (std::is_same_v<V, std::int32_t>)
    return v.toI4();
  else if constexpr (std::is_same_v<V, float>)
    return v.toR4();
  else if constexpr (std::is_same_v<V, double>)
    return v.toR8();
  else if constexpr (std::is_same_v<V, std::string>)
    return v.toText();
  else
    return v;
}

template <class... Args, class F, std::size_t... I>
void callTyped(F& fn, std::span<Variant> args, std::index_sequence<I...>) {
  if (args.size() != sizeof...(Args))
    raiseError(450, "Event", "Wrong number of arguments or invalid property assignment");
  std::tuple<typename HandlerArg<Args>::Value...> values{
      fromVariant<typename HandlerArg<Args>::Value>(args[I])...};
  fn(std::get<I>(values)...);
  ((HandlerArg<Args>::writesBack ? void(args[I] = Variant(std::get<I>(values))) : void()), ...);
}

}  // namespace ui_detail

template <class... Args, class F>
ControlEventHandler typedHandler(F fn) {
  ControlEventHandler h([fn = std::move(fn)](std::span<Variant> args) mutable {
    ui_detail::callTyped<Args...>(fn, args, std::index_sequence_for<Args...>{});
  });
  h.signature = HandlerSignature{
      {EventArgument{{},
                     ui_detail::kindOf<typename ui_detail::HandlerArg<Args>::Value>(),
                     ui_detail::HandlerArg<Args>::writesBack}...}};
  return h;
}

}  // namespace plat
