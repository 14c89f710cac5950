// The package file: a gzip-compressed tar archive (what CPack's TGZ generator makes of an
// install tree, without a top-level folder) whose root member "Package.xml" is the database.
//
// The archive is outside input, and extraction is where it could do harm, so both passes take
// only what an install tree holds and refuse the whole package at the first member that breaks
// a rule: regular files and folders only (no link of either kind, device or FIFO); each path
// relative, without ".." parts, backslashes or NUL bytes; a member's data exactly as long as
// its header says; every header's checksum right; the gzip stream whole, its check value and
// length right, and nothing but zero bytes (a last block's padding) after it. Permission bits
// are kept without setuid, setgid and sticky, and each member keeps its time; a folder the
// archive does not list (made for a member below it) gets 0755. Writes go below one folder
// only, opened part by part without following links, and never replace anything. A member
// that breaks a rule is looked at with the rest of the stream: when that does not check, the
// package is refused as damaged (a flipped byte makes members of what follows it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MsiEngine {

struct PackageSummary {
  std::string database;             // the text of "Package.xml"
  std::uint64_t unpackedBytes = 0;  // the sum of the regular files' sizes
  std::uint64_t files = 0;
  std::vector<std::string> filePaths;  // the regular files, normal form, in the archive's order
  std::vector<std::string> folders;    // the folders it lists (not its own root)
  unsigned rootMode = 0755;            // the mode of the archive's own root, when it lists one
};

// Reads the whole package and checks every member; raises InstallError 1603 with the reason
// (no database: "the package holds no Package.xml").
PackageSummary scanPackage(const std::string& packagePath);
// The same for a package's bytes in memory.
PackageSummary scanPackageBytes(std::string_view bytes);

// Called between members and every few blocks of data; true asks to stop (the extraction then
// raises InstallError 1602).
using CancelCheck = std::function<bool()>;

// Writes every member below the folder (which must exist, and should be empty and the
// caller's own). Raises InstallError 1603 at the first member that breaks a rule or a write
// that fails (a full disk, a file-size limit), leaving what was written for the caller to
// remove.
// written, when given, hears the bytes of files written so far every few blocks.
void extractPackage(const std::string& packagePath, const std::string& folder,
                    const CancelCheck& cancelled,
                    const std::function<void(std::uint64_t)>& written = {});

}  // namespace MsiEngine
