// The fuzz entry of the INI profile reader: the input is the text of a profile file, read
// through every reading member, then changed and read back. The fuzzer and the corpus replay
// test call the same entry.
//
// The input up to its first NUL byte is the file; after it come three lines: a section, a key
// and a value. What WritePrivateProfileString accepts, GetPrivateProfileString must read back
// (blanks around the value and one pair of enclosing quotes dropped, as reading does), and a
// written entry can be removed again. A broken promise aborts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::inifuzz {

void readAndWriteBack(const std::uint8_t* data, std::size_t size);

}  // namespace plat::inifuzz
