// libFuzzer's entry for the answers the test wrapper reads (built by `make fuzz` only).
#include "testcomm/fuzz/fuzz_entries.h"
#include "testing/test_comm_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHartLib::fuzz::processReply(data, size, &testing_support::registerTestCommProgram);
  return 0;
}
