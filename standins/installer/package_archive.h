// The package file: a gzip-compressed tar archive (what CPack's TGZ generator makes of an
// install tree, without a top-level folder) whose root member "Package.xml" is the database.
//
// The archive is outside input, and extraction is where it could do harm, so both passes take
// only what an install tree holds and refuse the whole package at the first member that breaks
// a rule: regular files and folders only (no link of either kind, device or FIFO); each path
// relative, without ".." parts, backslashes or NUL bytes; a member's data exactly as long as
// its header says; every header's checksum right; the gzip stream whole, its check value and
// length right, and nothing but zero bytes (a last block's padding) after it. Permission bits
// are kept without setuid, setgid and sticky, and each member keeps its time. Writes go below
// one folder only, opened part by part without following links, and never replace anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace MsiEngine {

struct PackageSummary {
  std::string database;             // the text of "Package.xml"
  std::uint64_t unpackedBytes = 0;  // the sum of the regular files' sizes
  std::uint64_t files = 0;
};

// Reads the whole package and checks every member; raises InstallError 1603 with the reason
// (no database: "the package holds no Package.xml").
PackageSummary scanPackage(const std::string& packagePath);

// Called between members and every few blocks of data; true asks to stop (the extraction then
// raises InstallError 1602).
using CancelCheck = std::function<bool()>;

// Writes every member below the folder (which must exist, and should be empty and the
// caller's own). Raises InstallError 1603 at the first member that breaks a rule or a write
// that fails (a full disk, a file-size limit), leaving what was written for the caller to
// remove.
void extractPackage(const std::string& packagePath, const std::string& folder,
                    const CancelCheck& cancelled);

}  // namespace MsiEngine
