// Checks the quoted includes and the file names of a source tree against layering rules.
//
// The tree is read from its top-level folders that the rules place (other folders, such as
// build folders, are not read; a top-level folder with a CMakeLists.txt that the rules do not
// place is itself a finding). Every finding is one line, "file:line: \"included\": rule", or
// "file: rule" for findings about a file as a whole, in the order of the files' paths.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/layering/layering_rules.h"

namespace layering {

std::vector<std::string> checkTree(const std::filesystem::path& root, const Rules& rules = kRules);

}  // namespace layering
