// The fuzz entries of Setup's readers of outside input, shared by the fuzzers and the test that
// replays their corpora.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Setup {

// The bytes as a file list ("Files.id"): read, checked, summed; a list that is not refused
// names only paths inside the extraction folder.
void fuzzFileList(const std::uint8_t* data, std::size_t size);
// The bytes as Setup's parameters, separated by zero bytes: a command line that is not refused
// gives an install path and properties without quotes or control characters of their own.
void fuzzCommandLine(const std::uint8_t* data, std::size_t size);

}  // namespace Setup
