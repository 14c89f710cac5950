// The runtime library's objects, reached through the class table.
#include "ddtypes/src/loomcast.h"

#include "platform/errors/errors.h"

namespace VXRHartTypes::loomcast {
namespace {
[[noreturn]] void unavailable() {
  plat::raiseError(plat::rt::CannotCreateObject, "VXRHartTypes", "The runtime library is not available");
}
}  // namespace

plat::ComPtr<plat::Unknown> newBitArray(std::int32_t) { unavailable(); }
bool bitAt(plat::Unknown*, std::int32_t) { unavailable(); }
void setBitAt(plat::Unknown*, std::int32_t, bool) { unavailable(); }
std::string stringMask(plat::Unknown*) { unavailable(); }
void setStringMask(plat::Unknown*, std::string_view) { unavailable(); }
plat::ComPtr<plat::Unknown> newByteStream() { unavailable(); }
std::int32_t streamLength(plat::Unknown*) { unavailable(); }
std::string streamAscii(plat::Unknown*, std::int32_t, std::int32_t) { unavailable(); }
void setStreamAscii(plat::Unknown*, std::int32_t, std::int32_t, std::string_view) { unavailable(); }
std::int32_t streamUnsigned(plat::Unknown*, std::int32_t, std::int32_t) { unavailable(); }
void setStreamUnsigned(plat::Unknown*, std::int32_t, std::int32_t, std::int32_t) { unavailable(); }
std::string streamHex(plat::Unknown*, std::int32_t, std::int32_t) { unavailable(); }
double reScaleValue(double, std::string_view, std::string_view) { unavailable(); }

}  // namespace VXRHartTypes::loomcast
