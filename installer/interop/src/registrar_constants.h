// The names the interop registration custom action reads and shows.
#pragma once

#include <string_view>

namespace InteropRegistrar {
namespace Constants {

// The property every entry point reads: the description and the libraries' paths.
inline constexpr std::string_view c_strCustomAction = "CustomActionData";
// Separates the paths.
inline constexpr std::string_view c_strParameterSeparator = "?";
// Ends the optional description in front of the paths.
inline constexpr std::string_view c_strActionDescriptionSeparator = "*";

namespace Actions {
// The action names shown while registering and while unregistering.
inline constexpr std::string_view c_strSelfRegModules = "SelfRegModules";
inline constexpr std::string_view c_strSelfUnregModules = "SelfUnregModules";
}  // namespace Actions

}  // namespace Constants
}  // namespace InteropRegistrar
