// File and folder names in the paths the library is given.
#pragma once

#include <string>
#include <string_view>

namespace VXRHCRVH__000Vav {

namespace FileUtil {
// True when a file or folder matches the path (wildcards allowed); false for an empty path or
// one that cannot be searched. Both "\" and "/" separate folders.
bool FileExists(std::string_view path) noexcept;
// The text after the last "\"; without one, after the last "/"; else the whole path.
std::string FileNamePart(std::string_view path);
// The text up to and including the last "\" (without one, the last "/"); else empty.
std::string FolderPart(std::string_view path);
}  // namespace FileUtil

}  // namespace VXRHCRVH__000Vav
