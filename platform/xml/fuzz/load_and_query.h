// The fuzz entry of the document layer: loads the input and runs queries, typed reads and
// serialisation over what loaded. The fuzzer and the corpus replay test call the same entry.
//
// The first byte chooses the form of the rest of the input:
//   0: a document, queried with a fixed set of queries;
//   1: a query on the first line, then a document;
//   2: an XDR schema, a line "--", then a document that may name it as "x-schema:s.xml".
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/errors/errors.h"

namespace plat::xmlfuzz {

PLAT_API void loadAndQuery(const std::uint8_t* data, std::size_t size);

}  // namespace plat::xmlfuzz
