// The forms of the Heron's variable records that its own variables and those of its kept in the
// shared content (heron_shared_items.cpp) both build: a history slot's number and the unit of its
// times, and the help of an event's duration.
#pragma once

#include <string>
#include <string_view>

#include "drivers/common/history_texts.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/var_record.h"

namespace SharedContent::HeronForms {

// The digits that end an item's name: a history slot's number.
inline std::string_view slotOf(const DriverFramework::Context& c) {
  return c.name.substr(c.name.find_first_of("0123456789"));
}

// A slot's time in hours for the code 52, else in seconds.
template <DriverFramework::Literal UnitFamily>
plat::ComPtr<VXRHartTypes::_CVariable> slotUnit(const DriverFramework::Context& c,
                                                VXRHartTypes::_CVariable* v) {
  v->ConstantUnit("");
  const std::string unit = std::string(UnitFamily.view()) + std::string(slotOf(c));
  v->ConstantUnit(DriverFramework::equalsCode(DriverFramework::readValue(c, unit), 52) ? "h" : "s");
  return v;
}

using DriverFramework::HistoryTexts::kDurationHelp;

}  // namespace SharedContent::HeronForms
