// The fuzz entry of the X event translation: the input is cut into event records (the first
// byte of each chunk its length, so short records come too) and translated for two known
// windows, with a layout that answers every key code.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::display {
void translateEventBytes(const std::uint8_t* data, std::size_t size);
}
