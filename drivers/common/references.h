// Run-time references: an item named as an element of a DD array (chosen by a constant index or
// by a variable's current value), optionally followed by members of collections, resolved
// through the kernel each time a procedure runs. Every check of a reference has a site in the DD
// source, and a failed check is reported there as an evaluation error (reportEvaluationError).
//
// Contract:
// - resolve (relations, collections, array elements, command items) gives the definition the
//   reference reaches, or null. In this order: GetArray (a definition of the array's name, kind
//   8) and the array's MakeObject (no array raises the error of an unset object); a variable
//   index is ReadVariable's Value, unchanged; ReadArrayElement; then ReadCollectionMember once per
//   member, each only while there is an object (MakeCollection of an object of another kind
//   raises). After every step its own check reports "reference evaluates to Nothing" at that
//   step's site when there is no object, also after a step that did not run: a chain that fails
//   early reports once per check. A dynamic-variable slot's code (the index variables
//   "primary_variable_code" to "fourth_variable_code" or "quaternary_variable_code") of 250, "not
//   used", that selects no element gives null without a report: the slot reaches nothing; so does
//   a reference whose element (of a listed array) or member (of a member collection) the driver
//   fills through such a slot, at the step that finds it empty. A
//   variable target reports a definition of another kind with the reference's wrongKind text at its
//   variable site and gives null, and so does a menu-item target a definition of a kind other than
//   0, 2, 3 and 4; any target takes the definition whatever its kind. Kernel and data-type errors
//   pass to the caller.
// - referencedName (method bodies) gives the variable name a body hands to its builtin, and
//   kNothingName ("!Nothing!", which names no DD object) when the reference fails: no array,
//   or no element before a member, fails without a report; an element before a member that is
//   not a collection reports "reference must evaluate to collections" at the element's site;
//   the last step's object missing reports "reference evaluates to Nothing", of another kind
//   than a variable the reference's wrongKind text, both at the last step's site.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/driver_frame.h"

namespace DriverFramework {

// The HART foundation's sources that every model's DD includes, named by evaluation errors of
// their sites.
inline constexpr std::string_view kUniversalSource = "C:\\Corvane\\DD\\HCF\\universal.ddl";
inline constexpr std::string_view kCommonPracticeSource =
    "C:\\Corvane\\DD\\HCF\\common_practice.ddl";

// The texts of failed references, as the DD sources' sites give them.
inline constexpr std::string_view kMustBeVariable = "reference must evaluate to variable";
inline constexpr std::string_view kMustBeVariableCapital = "reference must evaluate to Variable";
inline constexpr std::string_view kMustBeVariables = "reference must evaluate to variables";
inline constexpr std::string_view kMustBeCollections = "reference must evaluate to collections";
// The text ends in a blank, as the sites give it.
inline constexpr std::string_view kMustBeMenuItems =
    "reference must evaluate to variables, menus, edit displays, or methods ";
// The device-variable code of a dynamic-variable slot the device does not use.
inline constexpr std::int32_t kUnusedSlotCode = 250;
// The name a failed reference gives a method body's builtin.
inline constexpr std::string_view kNothingName = "!Nothing!";

struct MemberStep {
  std::string_view ident;
  Site site;  // of the check after this step
};

// What a reference must reach: anything, a variable, or what a menu item may show (a variable,
// menu, edit display or method).
enum class Target : std::uint8_t { Any, Variable, MenuItem };

// array[index].member..., with the site of each check.
struct Reference {
  std::string_view array;
  std::string_view indexVariable = {};  // empty: the constant index
  std::int16_t index = 0;
  Site element = {};  // of the check after the element step
  std::span<const MemberStep> members = {};
  Target target = Target::Any;
  Site variableSite = {};  // of the kind check of a variable or menu-item target
  std::string_view wrongKind = kMustBeVariables;
};

// A method body's reference: array[index] or array[index].member; the index is the body's.
struct BodyReference {
  std::string_view array;
  Site element = {};
  std::string_view member = {};  // empty: the element is the variable
  Site memberSite = {};
  std::string_view wrongKind = kMustBeVariableCapital;
};

// unusedWidth, when given, is set to the bytes on the wire of what a reference through a
// dynamic-variable slot the device does not use would reach (the same path through another
// element of the array, the first that reaches a variable), else to 0.
plat::ComPtr<VXRHartTypes::_CDefinition> resolve(const Context& context, const Reference& reference,
                                                 std::int32_t* unusedWidth = nullptr);
// Puts a command's item in front of its list. A reply item through an unused slot (unusedWidth
// above 0) with an item after it that reached a DD object stands in as that many constant bytes:
// the device's bytes for the slot are passed over and the items after it read where they are.
// At the end of the reply, or in a request, the item goes in as it is.
void addItemInFront(VXRHartTypes::_CDataItemList* list, VXRHartTypes::_CDataItem* item,
                    std::int32_t unusedWidth, bool reply);
std::string referencedName(const Context& context, const BodyReference& reference,
                           const plat::Variant& index);

}  // namespace DriverFramework
