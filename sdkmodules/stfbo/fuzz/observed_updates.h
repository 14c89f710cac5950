// The fuzz entry of what the SDK manager delivers to the SDK business objects' observers, shared
// by the libFuzzer main and the corpus replay of the tests. The three objects (the curve business
// object of both builds and the save-to-file business object) are created by ProgID, so the entry
// runs on linked objects and on registered libraries alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TKCRVSTFBO::fuzz {

// Byte 0: bit 0 the probe-length configuration (else the level range), bit 1 offline requests.
// Each object is initialised and connected, gets an echo curve client, a save-module client
// with a running request and two tank views (the save-to-file object a client and a request);
// then each record of the rest goes to one object: a byte whose low two bits pick the object (3:
// a client goes or comes again, by the next byte), a handle byte (as a signed one), a type byte
// and a length byte for the value's bytes that follow (every VARIANT type, arrays, texts with
// NULs, an object, a reference). Aborts when a client that went is called, when an observer is
// attached with a handle outside the table, or when a callback's values break what the objects
// promise.
void driveUpdates(const std::uint8_t* data, std::size_t size);

}  // namespace TKCRVSTFBO::fuzz
