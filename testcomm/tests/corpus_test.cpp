// The committed corpus of the reply fuzz target, replayed on every test run.
#include "testcomm/fuzz/fuzz_entries.h"
#include "testing/corpus_replay.h"
#include "testing/test_comm_program.h"

namespace VXRHartLibTest {
namespace {

TEST(TestWrapperReplyCorpus, EveryAnswerEndsAsAnErrorOrADecodedReply) {
  EXPECT_GT(testing_support::replayCorpus("testcomm/tests/reply_corpus",
                                          [](const std::uint8_t* d, std::size_t n) {
                                            VXRHartLib::fuzz::processReply(
                                                d, n, &testing_support::registerTestCommProgram);
                                          }),
            8u);
}

}  // namespace
}  // namespace VXRHartLibTest
