// The catalogue of the host variables, the DTM's own state that every worker database carries
// beside the device's variables: one plain record per variable (name, label and help as
// string-table ids or fixed texts, type, enumerators, range, default, availability, validity
// rule), in the order in which the host data model registers them, and the names of the
// host menus, the host command and the host method.
//
// applyHostVariable sets a record's attributes on a variable: the local class entry, label,
// help, type with its enumerators (MaxEnumIndex the largest value), range, default and
// availability. The validity rule of "__VXR__RefreshOnConnect" reads "__VXR__InterfaceVersion"
// through the kernel; every other variable stays valid. Errors of the kernel or the DD objects
// go to the caller; a variable may then hold part of its attributes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav::HostCatalogue {

// A user text: a string-table id, or (id 0) the fixed text.
struct HostText {
  std::int32_t id = 0;
  std::string_view text{};
};

struct HostEnumerator {
  std::int32_t value;
  HostText description;
  std::string_view help{};
};

enum class DefaultKind : std::uint8_t { None, Int16, Int32, Double, Text };
enum class ValidityRule : std::uint8_t { Always, WhileInterfaceIsFdt12 };

struct HostVariable {
  std::string_view name;
  HostText label;
  HostText help;
  VXRHartTypes::enumDDVariableType kind;  // ddvTUndefined: no type attribute is set
  std::int16_t size;                      // 0: not set
  std::span<const HostEnumerator> enumerators;
  DefaultKind defaultKind;
  double defaultNumber;
  std::string_view defaultText;
  bool available;
  std::int16_t rangeMin;  // one range when rangeMax is not 0
  std::int16_t rangeMax;
  ValidityRule validity;
};

inline constexpr std::int32_t kHostVariableCount = 33;
// The 33 host variables, in registration order.
std::span<const HostVariable> hostVariables() noexcept;
// The record of a host variable name (exact letter case); null for any other name.
const HostVariable* findHostVariable(std::string_view name) noexcept;

// The seven host menus, in registration order.
inline constexpr std::string_view kConnectionMenu = "__VXR__connection_menu";
inline constexpr std::string_view kUploadMenu = "__VXR__upload_variables";
inline constexpr std::string_view kUploadMenuExt = "__VXR__upload_variables_ext";
inline constexpr std::string_view kUploadMenuDyn = "__VXR__upload_variables_dyn";
inline constexpr std::string_view kProcessVariablesMenu = "__VXR__process_variables";
inline constexpr std::string_view kTransmitterStatusMenu = "__VXR__transmitter_status";
inline constexpr std::string_view kStatusDisplayMenu = "__VXR__status_display";
inline constexpr std::string_view kHostMenus[] = {
    kConnectionMenu,    kUploadMenu,           kUploadMenuExt,
    kUploadMenuDyn,     kProcessVariablesMenu, kTransmitterStatusMenu,
    kStatusDisplayMenu,
};
static_assert(std::size(kHostMenus) == 7);

inline constexpr std::string_view kHostCommand = "reset_configuration_change_flag";
inline constexpr std::string_view kRefreshMethod = "__VXR__METHOD_REFRESH_DATASET";

// Sets the record's attributes on Obj (see above) and returns it.
void applyHostVariable(const HostVariable& record, VXRHartComps::IDDKernel* kernel,
                       VXRHartTypes::_CVariable* Obj);

}  // namespace VXRHCRVH__000Vav::HostCatalogue
