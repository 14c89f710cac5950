// The DD sources of the model Vireo 3x R2 and the form its command items' run-time references
// take (its own, drivers/vireo3xr2/item_chains.h, and those of its items kept in the shared
// content): an element of a DD array (by a constant or an index variable's value) and up to two
// collection members, all on one line of a source, the element checked at one column and the
// members at another. They resolve through the framework's resolver (drivers/common).
//
// Contract:
// - resolveItem resolves a command item's reference as a variable target: the definition it
//   reaches now, or null after the reports of its failed checks ("reference must evaluate to
//   variable" for an item of another kind).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "drivers/common/references.h"

namespace SharedContent::Vireo3xR2Commands {

// The sources evaluation errors name besides the driver's own (the running driver's, named by
// an empty source).
using DriverFramework::kCommonPracticeSource;
using DriverFramework::kUniversalSource;
inline constexpr std::string_view kDtmAdditionsSource =
    "C:\\Corvane\\DD\\Vireo3xR2\\dtm_additions.ddl";
inline constexpr std::string_view kEchoSource = "C:\\Corvane\\DD\\Include\\echo_curve.ddl";
inline constexpr std::string_view kHistorySource = "C:\\Corvane\\DD\\Include\\history.ddl";

struct Chain {
  std::string_view array;
  std::int16_t index = 0;                        // the constant index, unless indexVariable
  std::string_view indexVariable = {};           // the variable whose value is the index
  std::array<std::string_view, 2> members = {};  // empty entries end the chain
  std::string_view source = {};                  // empty: the driver's own
  std::int16_t line = 0;
  std::int16_t elementColumn = 0;
  std::int16_t memberColumn = 0;
};

// unusedWidth: see DriverFramework::resolve.
plat::ComPtr<VXRHartTypes::_CDefinition> resolveItem(const DriverFramework::Context& context,
                                                     const Chain& chain,
                                                     std::int32_t* unusedWidth = nullptr);

}  // namespace SharedContent::Vireo3xR2Commands
