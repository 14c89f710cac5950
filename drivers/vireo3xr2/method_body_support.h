// What the method bodies of the model Vireo 3x R2 share beside the framework's run helper and
// its method locals (method_locals.h): the variable names of DD array elements with the report
// sites of the DD include files.
//
// Contract:
// - elementName(run, reference, index) is the variable name of array[index]: "!Nothing!" when the
//   array is missing (no report) or the element is missing or no variable, both reported at the
//   reference's site as the running driver's evaluation error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace Vireo3xR2 {

// The DD include files the bodies' array references sit in (their sites are reported as they
// stand, not moved by the driver's line shift).
inline constexpr std::string_view kEchoCurveInclude =
    "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2_echo.ddl";
inline constexpr std::string_view kHistoryInclude =
    "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2_history.ddl";

// The locals, prompts, status bytes and loop texts every model's bodies share.
using DriverFramework::charArray;
using DriverFramework::ignoreAllStatus;
using DriverFramework::kLoopWarning;
using DriverFramework::kNoIds;
using DriverFramework::local;
using DriverFramework::longArray;
using DriverFramework::putPrompt;
using DriverFramework::statusByte;

// A DD array element's reference at its site in one of the include files.
constexpr DriverFramework::BodyReference elementAt(std::string_view array, std::string_view include,
                                                   std::int32_t line, std::int32_t column) {
  return DriverFramework::BodyReference{.array = array, .element = {line, column, include}};
}
// The variable name of Reference's array at Index.
std::string elementName(const DriverFramework::MethodRun& run,
                        const DriverFramework::BodyReference& reference, std::int32_t index);

}  // namespace Vireo3xR2
