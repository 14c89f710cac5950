// Paths and files. The components write paths with "\" (and sometimes "/"); every file access
// here goes through resolvePath, which accepts both and, where a part of the path does not
// exist as written, takes the entry of its folder that matches without regard to case.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

// Joins two parts of a path text with exactly one "\" at the joint, whatever separators the
// sides carry there; an empty side gives the other unchanged.
PLAT_API std::string joinPath(std::string_view folder, std::string_view name);
// The last part of a path text (after the last "\" or "/").
PLAT_API std::string_view fileNameOf(std::string_view path);
// Everything up to and including the last "\" or "/" (empty without one).
PLAT_API std::string_view folderOf(std::string_view path);

// The file-system form of a path text: separators become "/", repeated ones collapse, and each
// part missing as written is replaced by the first entry of its folder (in byte order) that
// matches it without regard to ASCII case. Parts that match nothing stay as written.
PLAT_API std::string resolvePath(std::string_view path);

// True when a file or folder matches. "*" and "?" may stand in the last part of the path and
// match without regard to case; "*.*" matches every name. A path ending in a separator asks for
// that folder.
PLAT_API bool fileExists(std::string_view pattern);
struct FoundFile {
  std::string name;  // without folder
  bool isFolder = false;
  bool operator==(const FoundFile&) const = default;
};
// The entries that match, by name ("." and ".." never).
PLAT_API std::vector<FoundFile> findFiles(std::string_view pattern);

// The source of the file errors raised here, and the description of one: what was done
// ("Cannot read"), the path and the reason for the result err (an errno or a fileio result).
inline constexpr std::string_view kFilesSource = "plat.files";
PLAT_API std::string fileErrorText(std::string_view what, std::string_view path, int err);

// The whole file; raises error 53 when it does not exist and 75 when it cannot be read or is
// no regular file (a FIFO or device is refused at once, never waited on).
PLAT_API std::string readFile(std::string_view path);
// The same, but nothing, without raising, when the file does not exist.
PLAT_API std::optional<std::string> readFileIfPresent(std::string_view path);
// Replaces the whole file in one step, so a reader sees the old content or the new, never a
// part: a read-only file is refused, the permissions are kept and a symbolic link is written
// through to its target (platform/fileio/fileio.h). Raises error 76 when the folder does not
// exist and 75 when the file cannot be written.
PLAT_API void writeFile(std::string_view path, std::string_view bytes);
// The same two without raising, for a caller that tells its user: "" once the file is read
// (into out) or written, else the system's reason why not ("Permission denied", "No such file
// or directory", "not a regular file"), nothing read or changed.
PLAT_API std::string readFileOrReason(std::string_view path, std::string& out);
PLAT_API std::string writeFileOrReason(std::string_view path, std::string_view bytes);
PLAT_API std::optional<std::chrono::system_clock::time_point> fileModified(std::string_view path);

// The temporary folder ($TMPDIR when it names a folder, else /tmp), ending with "/".
PLAT_API std::string tempFolder();
// A temporary file name in the folder: up to three characters of the prefix, a hexadecimal
// number and ".tmp". With unique 0 a number is chosen that no file has and the empty file is
// created; otherwise the name is made of unique and nothing is created. No value when the
// folder does not exist, the prefix holds a separator, or no number is free.
PLAT_API std::optional<std::string> tempFileName(std::string_view folder, std::string_view prefix,
                                                 unsigned unique = 0);

}  // namespace plat
