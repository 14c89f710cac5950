// The module's trace: its routines take the names, keys and values they are handed and record
// nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace CRVTankView_E4 {

class clsLog {
 public:
  static void EnterFunction(std::string_view) {}
  static void ExitFunction(std::string_view, std::int32_t = 0) {}
  static void OutputText(std::string_view) {}
};

}  // namespace CRVTankView_E4
