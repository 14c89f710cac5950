// What the builtin library's tests read of its status masks, retry count, last command and
// variable id table, which the library itself never hands out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stdlib/builtins/library/builtin_lib.h"

namespace VXRHCRVH__000Vav {

struct BuiltinLibProbe {
  static const CDDBuiltinLib::StatusMasks& statusMasks(const CDDBuiltinLib& l) {
    return l.statusMasks_;
  }
  static const CDDBuiltinLib::StatusMasks& xmtrStatusMasks(const CDDBuiltinLib& l) {
    return l.xmtrStatusMasks_;
  }
  static std::int16_t numberOfRetries(const CDDBuiltinLib& l) { return l.numberOfRetries_; }
  static std::int16_t lastCommandNumber(const CDDBuiltinLib& l) { return l.lastCommandNumber_; }
  // The names in the variable id table, in id order.
  static std::vector<std::string> variableIds(const CDDBuiltinLib& l) {
    return l.variableIds_.names();
  }
};

}  // namespace VXRHCRVH__000Vav
