// The fuzz entry of the typed XML values: the first byte chooses a data type from a fixed
// schema (r4, r8, boolean, bin.hex, bin.base64, date, dateTime, time, uuid, enumeration, the
// integers ...), the rest is the text of an element and of an attribute of that type. A value
// that reads must write back, read again from what was written, and write the same text
// again; a broken promise aborts. The fuzzer and the corpus replay test call the same entry.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::xmlfuzz {

void typedValuesRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace plat::xmlfuzz
