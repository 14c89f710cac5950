// Run-time references of the model Vireo 3x R2: a command item, relation entry or collection
// member that names an element of a DD array (by a constant or by the current value of an index
// variable) and, through it, members of collections; resolved through the kernel each time its
// procedure runs.
//
// Contract:
// - resolveReference asks the kernel, in this order, for the array (GetArray), the index
//   variable (ReadVariable, only for a variable index), the element (ReadArrayElement) and then
//   each member (ReadCollectionMember), a member only while the result so far is an object.
// - Every step is followed by its check: a step that yields nothing (or did not run) reports
//   "reference evaluates to Nothing" at that step's site. The element step reports at the
//   element column, the member steps at the member column.
// - A variable target whose result is not a variable reports its own message once, at the
//   member column, and yields nothing; an Any target takes whatever definition it finds.
// - Reports go to the component model's GUI manager and name the DD source the reference was
//   written in; nothing else stops the procedure. Errors the kernel raises pass to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "drivers/common/driver_frame.h"

namespace Vireo3xR2 {

// The DD sources this driver's evaluation errors name; Own is the running driver's.
enum class Source : std::uint8_t { Universal, CommonPractice, Own, DtmAdditions, Echo, History };
std::string_view sourcePath(const DriverFramework::Driver& driver, Source source);

struct Reference {
  std::string_view array;
  std::int16_t index = 0;                        // the constant index, when indexVariable is empty
  std::string_view indexVariable = {};           // the variable whose value is the index
  std::array<std::string_view, 2> members = {};  // empty entries end the chain
  Source source = Source::Own;
  std::int16_t line = 0;
  std::int16_t elementColumn = 0;
  std::int16_t memberColumn = 0;
};

// What the result must be: a variable (with the message a wrong kind reports) or any item.
struct Target {
  bool variable;
  std::string_view wrongKind = {};
};
inline constexpr Target kVariableItem{true, "reference must evaluate to variable"};
inline constexpr Target kVariableEntry{true, "reference must evaluate to variables"};
inline constexpr Target kAnyItem{false};

// The definition the reference names now, or null after its reports.
plat::ComPtr<VXRHartTypes::_CDefinition> resolveReference(const DriverFramework::Context& context,
                                                          const Reference& reference,
                                                          const Target& target);

}  // namespace Vireo3xR2
