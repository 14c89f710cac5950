#include <gtest/gtest.h>

#include "stdlib/comm/tests/comm_fixture.h"

namespace comm_tests {
namespace {

const std::string kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

TEST_F(CommTest, DataExchangeRequestsAreWrittenLetterForLetter) {
  comm->CommunicationReference("HART7");
  struct Case {
    std::int16_t command;
    std::vector<std::int32_t> bytes;
    std::string document;
  };
  const Case cases[] = {
      {48,
       {0x01, 0x0A},
       kHead + "<DataExchangeRequest commandNumber=\"48\" communicationReference=\"HART7\" "
               "><fdt:CommunicationData byteArray=\"010A\"/></DataExchangeRequest></FDT>"},
      {3,
       {},
       kHead +
           "<DataExchangeRequest commandNumber=\"3\" communicationReference=\"HART7\" /></FDT>"},
      {768,
       {},
       kHead + "<DataExchangeRequest commandNumber=\"31\" communicationReference=\"HART7\" "
               "><fdt:CommunicationData byteArray=\"0300\"/></DataExchangeRequest></FDT>"},
  };
  for (const Case& c : cases) {
    std::vector<ComPtr<_CDataItem>> request;
    for (std::int32_t b : c.bytes) request.push_back(constant(b));
    auto t = transaction(request, {});
    EXPECT_EQ(comm->BuildDataExchangeRequest(record(c.command, t.get()).get()), c.document)
        << c.command;
  }
}

}  // namespace
}  // namespace comm_tests
