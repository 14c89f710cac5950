// The frame's texts from outside: one value of its init string, and the help document made from
// a help template of the init string. Both only read and build texts; nothing is run or opened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CRVH__000GenericDtmFrame {

// The value of the key in an init string of entries "key=value" separated by "|": empty when
// the string or the key is empty or the key is absent. The key is searched as "|key=" in the
// string with "|" around it (case-sensitive); the value runs to the next "|" that is not doubled,
// and each "||" in it stands for one "|".
std::string GetInitValue(std::string_view initString, std::string_view key);

// A name's environment value, none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;
// The process environment.
std::optional<std::string> processEnvironment(std::string_view name);

// The help document a template makes, in one pass from left to right: "[ENV:name]" becomes the
// name's environment value (nothing when unset; a "[ENV:" without a closing "]" stays as it is,
// and so does every later one), "[LANGID]" the language, "[HELPFILEPATHNAME]" the help path.
// Inserted values are never scanned again.
std::string ExpandHelpTemplate(std::string_view pattern, std::string_view language,
                               std::string_view helpPath, const EnvironmentLookup& environment);

}  // namespace CRVH__000GenericDtmFrame
