// The fuzz entry of the item codec's reply decoder, the reader both communication wrappers hand
// a device's reply bytes to. The first input byte chooses: bit 0 set, the test wrapper's
// options, else the FDT wrapper's; bit 1 set, a 16-bit command (its echo before the third
// item); bit 2 set, the owner answers every fault as failed (a user who cancels). The rest is
// the reply bytes, decoded into one fixed list of every item kind, with an Info item and a
// variable with an unsent change among them. Every input ends as a decoded reply, a reported
// fault or a reply too short: the entry aborts when the Info item's or the pending variable's
// value changed, or a variable the decoding did not reach changed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace HartItemCodec::fuzz {

void decodeReply(const std::uint8_t* data, std::size_t size);

}  // namespace HartItemCodec::fuzz
