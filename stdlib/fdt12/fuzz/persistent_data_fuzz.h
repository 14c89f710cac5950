// The fuzz entry over the business object's persistent data: a new instance loads the bytes as
// its byte image and, when they load, saves its state again. Failures are the instance's
// answers; nothing may crash, leak or loop.
#pragma once

#include <cstddef>
#include <cstdint>

namespace persistent_data_fuzz {

void setPersistentData(const std::uint8_t* data, std::size_t size);

}  // namespace persistent_data_fuzz
