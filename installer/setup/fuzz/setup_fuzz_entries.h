// The fuzz entries of Setup's readers of outside input, shared by the fuzzers and the test that
// replays their corpora.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Setup {

// The bytes as a file list ("Files.id"): read, checked, summed; a list that is not refused
// names only paths inside the extraction folder.
void fuzzFileList(const std::uint8_t* data, std::size_t size);
// The bytes as a disk set: the file list and the volumes Disk.1, Disk.2 ... one after the other,
// each part ended by kDiskSetPartEnd (the last one by the end of the input), written into a
// folder of the process's own and extracted by DiskSetExtractor (a volume that is asked for is
// answered Cancel). Nothing is written outside the extraction folder; a successful extraction
// wrote every byte of the volumes it used, and the clean-up of the list (its files, then their
// folders) leaves the extraction folder empty.
inline constexpr char kDiskSetPartEnd[] = "\n--Disk--\n";
void fuzzDiskSet(const std::uint8_t* data, std::size_t size);
// The bytes as Setup's parameters, separated by zero bytes: a command line that is not refused
// gives an install path and properties without quotes or control characters of their own.
void fuzzCommandLine(const std::uint8_t* data, std::size_t size);

}  // namespace Setup
