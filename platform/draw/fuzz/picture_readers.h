// The fuzz entries of the picture readers, shared by the fuzzers and the tests that replay
// their corpora: each reads the input, and what it reads is written and read back the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::drawfuzz {

void readBmpInput(const std::uint8_t* data, std::size_t size);
void readIcoInput(const std::uint8_t* data, std::size_t size);
void readPngInput(const std::uint8_t* data, std::size_t size);

}  // namespace plat::drawfuzz
