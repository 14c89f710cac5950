// The fuzz entries of what the curve business object takes from outside, shared by the
// libFuzzer mains and the corpus replay of the tests. Each aborts where an answer breaks what
// the object promises (a byte read outside its reply, more points than a curve has, a read
// that ends twice or never).
#pragma once

#include <cstddef>
#include <cstdint>

namespace TKCRVCOMMONBOHART::fuzz {

// Any bytes as the text of a modules configuration: loaded, read as a record, its names found.
void readConfiguration(const std::uint8_t* data, std::size_t size);

// A configuration and a device's reply: byte 0 is the reply's status, byte 1 the flags (1 target
// rejection, 2 the radar build's rules, 4 a partial read from 100 for 50, 8 cyclic), bytes 2 and 3
// the length of the configuration text that follows (a text that reads no record stands for a
// summary of a word of points and a byte of rejection points); the rest is the reply. The summary
// is taken under both rules, then a read runs against a server that answers every request inside
// the call with that reply, up to 300 requests, and is aborted if it has not ended by then.
void takeReplies(const std::uint8_t* data, std::size_t size);

}  // namespace TKCRVCOMMONBOHART::fuzz
