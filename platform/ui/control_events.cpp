#include "platform/ui/control_events.h"

#include "platform/base/ascii.h"

namespace plat {

const ControlEvent* findEvent(EventTable table, std::string_view name) {
  for (const ControlEvent& e : table)
    if (equalsNoCaseAscii(e.name, name)) return &e;
  return nullptr;
}

const ControlEvent* findEvent(EventTable table, DispId id) {
  for (const ControlEvent& e : table)
    if (e.dispId == id) return &e;
  return nullptr;
}

void checkHandlerSignature(const HandlerSignature& signature, const ControlEvent& event,
                           bool indexed) {
  const auto mismatch = [&] {
    raiseError(5, std::string(event.name),
               "Procedure declaration does not match description of event or procedure having "
               "the same name");
  };
  std::span<const EventArgument> taken = signature.arguments;
  if (indexed) {
    if (taken.empty() || taken[0].byRef) mismatch();
    const VarType k = taken[0].type;
    if (k != VT_I2 && k != VT_I4 && k != VT_VARIANT) mismatch();
    taken = taken.subspan(1);
  }
  if (taken.size() != event.arguments.size()) mismatch();
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const EventArgument& want = event.arguments[i];
    if (taken[i].byRef && !want.byRef) mismatch();
    if (taken[i].type != VT_VARIANT && taken[i].type != want.type) mismatch();
  }
}

}  // namespace plat
