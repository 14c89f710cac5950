// The fuzz entry of the communication wrapper's readers of outside input: the frame's
// data-exchange responses and the reply bytes of a device. The first input byte chooses the
// reader (even: the rest is a response document; odd: the rest is reply bytes, decoded for a
// 16-bit command when bit 1 is set), read into one fixed transaction of every item kind. Its
// corpus is replayed by the tests; the fuzz target hands responses to a connected instance of
// each installed driver (testing/reach/reach.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ddtypes/ddtypes.h"

namespace VXRHCRVH__000Vav::fuzz {

void readResponse(const std::uint8_t* data, std::size_t size);

// A reply or request item of a variable of its own, of the type's kind and size.
plat::ComPtr<VXRHartTypes::_CDataItem> variableItem(std::string_view name,
                                                    VXRHartTypes::enumDDVariableType kind,
                                                    std::int16_t size, std::int32_t mask = 0,
                                                    bool info = false);

}  // namespace VXRHCRVH__000Vav::fuzz
