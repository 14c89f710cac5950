// The fuzz entries of the engine's readers of outside input, shared by the fuzzers and the
// test that replays their corpora.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MsiEngine {

// The bytes as a package database and as a transform (applied to a database of its own).
void fuzzPackageDatabase(const std::uint8_t* data, std::size_t size);
// The bytes as msiexec.exe's command-line text.
void fuzzCommandLine(const std::uint8_t* data, std::size_t size);
// The bytes as a package: read and checked member by member (the gzip stream, the tar
// headers, the path rules); a package that passes is also extracted into a folder of the
// process's own, which is emptied again.
void fuzzPackageArchive(const std::uint8_t* data, std::size_t size);

}  // namespace MsiEngine
