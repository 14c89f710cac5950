// The runtime library's objects behind the DD data types: bit arrays, the byte stream of a
// character array and the unit table. They are created through the in-process class table
// (the factory is looked up once per process), never through a registry look-up per object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHartTypes::runtime_objects {

// Bit arrays.
plat::ComPtr<plat::Unknown> newBitArray(std::int32_t size);
bool bitAt(plat::Unknown* bits, std::int32_t index);
void setBitAt(plat::Unknown* bits, std::int32_t index, bool on);
std::string stringMask(plat::Unknown* bits);
void setStringMask(plat::Unknown* bits, std::string_view mask);

// Byte streams.
plat::ComPtr<plat::Unknown> newByteStream();
std::int32_t streamLength(plat::Unknown* s);
std::string streamAscii(plat::Unknown* s, std::int32_t position, std::int32_t length);
void setStreamAscii(plat::Unknown* s, std::int32_t position, std::int32_t length,
                    std::string_view text);
std::int32_t streamUnsigned(plat::Unknown* s, std::int32_t position, std::int32_t length);
void setStreamUnsigned(plat::Unknown* s, std::int32_t position, std::int32_t length,
                       std::int32_t value);
std::string streamHex(plat::Unknown* s, std::int32_t position, std::int32_t length);

// The unit table.
double reScaleValue(double value, std::string_view oldUnit, std::string_view newUnit);

}  // namespace VXRHartTypes::runtime_objects
