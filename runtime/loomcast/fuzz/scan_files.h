// The fuzz entry of the DD import scanner and the DD source tokenizer: the input is a
// definition file and a DD source file (split at the first NUL byte; without one, a fixed
// definition file and the whole input as source), scanned and rewritten in temporary files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LoomcastLib::fuzz {

void scanDefinitionsAndSource(const std::uint8_t* data, std::size_t size);

}  // namespace LoomcastLib::fuzz
