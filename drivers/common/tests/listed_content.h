// The component model a driver's relation, array and collection tests fill in: the driver
// prepared, the listed kernel (listed_kernel.h) on the frame's model, the four dynamic
// variable codes set, and the evaluation errors the GUI manager received since the last look.
//
// Contract:
// - codes sets the four codes and drops what the kernel had filled, so the next fill reads
//   them afresh.
// - fill dispatches a name through one of the driver's tables onto an object (a new one unless
//   given) and answers what the procedure hands back.
// - reports answers the evaluation errors reported since the last call (or since construction).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"

namespace driver_framework_tests {

struct ListedContent : FrameModel {
  // The driver's record and its primary, secondary, tertiary and fourth variable codes.
  ListedContent(const DriverFramework::Driver& record, std::array<std::int32_t, 4> initialCodes)
      : driver(DriverFramework::prepared(record)), kernel(plat::makeObject<ListedKernel>(driver)) {
    kernel->ComponentModel(model.get());
    codes(initialCodes[0], initialCodes[1], initialCodes[2], initialCodes[3]);
    marked = gui->callsOf("EvaluationError").size();
  }
  void codes(std::int32_t primary, std::int32_t secondary, std::int32_t tertiary,
             std::int32_t fourth) {
    kernel->value("primary_variable_code", primary);
    kernel->value("secondary_variable_code", secondary);
    kernel->value("tertiary_variable_code", tertiary);
    kernel->value("fourth_variable_code", fourth);
    kernel->invalidate();
  }
  DriverFramework::Context context(std::string_view name) const {
    return DriverFramework::Context{kernel.get(), model.get(), name, driver};
  }
  template <class Obj>
  ComPtr<Obj> fill(std::span<const DriverFramework::Binding<Obj>> table, std::string_view name,
                   ComPtr<Obj> obj = create<Obj>()) {
    return DriverFramework::dispatch(table, context(name), obj.get());
  }
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = marked; i < calls.size(); ++i) out.push_back(calls[i].text);
    marked = calls.size();
    return out;
  }
  // A set that holds an entry of another relation, as an object may arrive.
  static ComPtr<_CVariableDefinitionSet> foreignSet() {
    auto set = create<_CVariableDefinitionSet>();
    set->Add(DriverFramework::definition("foreign_variable", ddoKVariableDef).get());
    return set;
  }

  const DriverFramework::Driver& driver;
  ComPtr<ListedKernel> kernel;
  std::size_t marked = 0;
};

}  // namespace driver_framework_tests
