// The fuzz entry of the test wrapper's readers of the emulator program's answers: the reply
// processing and the identification, by bytes and by named values. The first input byte
// chooses: bit 0 set, the answer is named values (ResponseType 1), else bytes; bit 1 set, the
// answer is to command 0 (identification), else to command 3; bit 2 set, the program did not
// finish (CommandStatus 2). The rest is the reply bytes, or entries of named values: a name
// byte (an index into the names the transaction knows, or beyond them a name of no variable),
// a kind byte (0 integer, 1 float, 2 text, 3 empty), a length byte and that many bytes of value.
// Every answer ends as an error of the reply processing or a decoded reply: the entry aborts
// when a variable the answer did not carry, or one with a pending edit, changed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHartLib::fuzz {

// Registers the classes of the program the wrapper creates (once per process).
using RegisterProgram = void (*)();
void processReply(const std::uint8_t* data, std::size_t size, RegisterProgram registerProgram);

}  // namespace VXRHartLib::fuzz
