// libFuzzer's entry for the byte stream and bit array members (built by `make fuzz` only).
#include "runtime/loomcast/fuzz/members_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoomcastLib::fuzz::runMembersProgram(data, size);
  return 0;
}
