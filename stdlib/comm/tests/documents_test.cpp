#include <gtest/gtest.h>

#include "stdlib/comm/tests/comm_fixture.h"
#include "testing/comm_wrapper_probe.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

const std::string kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

TEST_F(CommTest, DataExchangeRequestsAreWrittenLetterForLetter) {
  CommWrapperProbe::CommunicationReference(*comm, "HART7");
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
    EXPECT_EQ(CommWrapperProbe::BuildDataExchangeRequest(*comm, record(c.command, t.get()).get()),
              c.document)
        << c.command;
  }
}

}  // namespace
}  // namespace comm_tests

namespace comm_tests {
namespace {

std::string exchangeResponse(const std::string& status, const std::string& bytes,
                             bool withData = true) {
  return kHead + "<DataExchangeResponse communicationReference=\"HART1\">" + status +
         (withData ? "<fdt:CommunicationData byteArray=\"" + bytes + "\"/>" : "") +
         "</DataExchangeResponse></FDT>";
}

std::string commandStatus(int rc, int ds) {
  return "<Status deviceStatus=\"" + std::to_string(ds) + "\"><CommandResponse value=\"" +
         std::to_string(rc) + "\"/></Status>";
}

TEST_F(CommTest, DataExchangeResponsesFillStatusDataAndReplyVariables) {
  struct Case {
    const char* name;
    std::string response;
    bool taken;
    std::vector<std::uint8_t> status;
    VXRHartComps::enumDDBuiltinResponses result;
    std::vector<std::uint8_t> lastData;  // LastData after the response
    std::int32_t item1, item2;           // values of the two status items
    std::int32_t a, b;                   // values of the data variables (when taken)
    std::int32_t errorCode;              // error code of the data variables
    std::string errorText;
  };
  const Case cases[] = {
      {"success with data",
       exchangeResponse(commandStatus(0, 64), "0102"),
       true,
       {0, 0, 64},
       VXRHartComps::BI_SUCCESS,
       {1, 2},
       0,
       64,
       1,
       2,
       0,
       ""},
      {"odd byte text",
       exchangeResponse(commandStatus(0, 0), "ABC"),
       true,
       {0, 0, 0},
       VXRHartComps::BI_SUCCESS,
       {0x0A, 0xBC},
       0,
       0,
       0x0A,
       0xBC,
       0,
       ""},
      {"response code without data",
       exchangeResponse(commandStatus(5, 16), "", false),
       false,
       {5, 0, 16},
       VXRHartComps::BI_ERROR,
       {0, 0, 0},
       5,
       16,
       -7,
       -7,
       5,
       ""},
      {"communication status without data",
       exchangeResponse("<Status deviceStatus=\"8\"><CommunicationStatus value=\"2\"/></Status>",
                        "", false),
       false,
       {0, 130, 8},
       VXRHartComps::BI_ERROR,
       {0, 0, 0},
       130,
       8,
       -7,
       -7,
       130,
       ""},
      {"success without data bytes",
       exchangeResponse(commandStatus(0, 0), "", false),
       true,
       {0, 0, 0},
       VXRHartComps::BI_ERROR,
       {0, 0, 0},
       0,
       0,
       -7,
       -7,
       VXRHCRVH__000Vav::kReplyTooShortCode,
       "Not enough bytes received!|ru|Получено недостаточно байтов!"},
      {"communication error with code and descriptor",
       kHead + "<fdt:CommunicationError communicationError=\"broken\" descriptor=\"Line "
               "lost|de|Leitung weg\" errorCode=\"1F\"/></FDT>",
       false,
       {0, 0x90, 0},
       VXRHartComps::BI_COMM_ERR,
       {0, 0, 0},
       144,
       0,
       -7,
       -7,
       31,
       "Line lost"},
      {"communication error with code 0",
       kHead + "<fdt:CommunicationError communicationError=\"broken\" errorCode=\"0\"/></FDT>",
       false,
       {0, 0x90, 0},
       VXRHartComps::BI_COMM_ERR,
       {0, 0, 0},
       144,
       0,
       -7,
       -7,
       144,
       "broken"},
      {"invalid document",
       "<FDT><unclosed></FDT>",
       false,
       {0, 0x90, 0},
       VXRHartComps::BI_COMM_ERR,
       {0, 0, 0},
       144,
       0,
       -7,
       -7,
       -1,
       "Invalid XML Document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = plat::makeObject<CDDCommWrapper>();
    model->comm(fresh);
    fresh->FDTModelProvider(business.get());
    auto a = variable("a", ddvTUnsigned, 1);
    auto b = variable("b", ddvTUnsigned, 1);
    a->Value(Variant(-7));
    b->Value(Variant(-7));
    auto rc = constant(-1), ds = constant(-1);
    auto t = transaction({}, {rc, ds, ref(a), ref(b)});
    auto r = plat::makeObject<CCommunicationObject>();
    r->InitializeSync(model.get(), "ID", 0, 3, t.get());
    r->ComParent = fresh.get();
    EXPECT_EQ(CommWrapperProbe::ParseDataExchangeResponse(*fresh, r.get(), c.response), c.taken);
    EXPECT_EQ(fresh->LastStatus(), c.status);
    EXPECT_EQ(fresh->LastResult(), c.result);
    EXPECT_EQ(fresh->LastData(), c.lastData);
    EXPECT_EQ(rc->Value().toI4(), c.item1);
    EXPECT_EQ(ds->Value().toI4(), c.item2);
    EXPECT_EQ(a->Value().toI4(), c.a);
    EXPECT_EQ(b->Value().toI4(), c.b);
    EXPECT_EQ(a->ErrorCode(), c.errorCode);
    EXPECT_EQ(b->ErrorText(), c.errorText);
    EXPECT_EQ(a->Available(), c.errorCode != VXRHCRVH__000Vav::kReplyTooShortCode);
    fresh->FDTModelProvider(nullptr);
  }
  model->comm(comm);
}

TEST_F(CommTest, StatusTextsAndBlankedBytesReadAsNumbersAndDigits) {
  struct Case {
    const char* name;
    std::string response;
    bool taken;
    std::vector<std::uint8_t> status;
    std::vector<std::uint8_t> lastData;
  };
  const auto status = [](const char* ds, const char* element, const char* value) {
    return std::string("<Status deviceStatus=\"") + ds + "\"><" + element + " value=\"" + value +
           "\"/></Status>";
  };
  const Case cases[] = {
      {"leading zeros",
       exchangeResponse(status("0064", "CommandResponse", "007"), "0102"),
       true,
       {7, 0, 64},
       {1, 2}},
      {"five digits",
       exchangeResponse(status("00016", "CommandResponse", "00000"), "09"),
       true,
       {0, 0, 16},
       {9}},
      {"blanks between the digits",
       exchangeResponse(status("0", "CommandResponse", "0"), " 01 0 2 "),
       true,
       {0, 0, 0},
       {1, 2}},
      {"odd digits with blanks",
       exchangeResponse(status("0", "CommandResponse", "0"), "A BC"),
       true,
       {0, 0, 0},
       {0x0A, 0xBC}},
      {"only blanks after a response code",
       exchangeResponse(status("16", "CommandResponse", "05"), "   "),
       false,
       {5, 0, 16},
       {0, 0, 0}},
      {"communication status with data",
       exchangeResponse(status("8", "CommunicationStatus", "02"), "01"),
       true,
       {0, 130, 8},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = transaction({}, {constant(-1), constant(-1)});
    auto r = record(3, t.get());
    EXPECT_EQ(CommWrapperProbe::ParseDataExchangeResponse(*comm, r.get(), c.response), c.taken);
    EXPECT_EQ(comm->LastStatus(), c.status);
    if (c.taken) {
      EXPECT_EQ(comm->LastData(), c.lastData);
    }
  }
}

TEST_F(CommTest, AShorterResponseReplacesTheLastDataWhole) {
  auto t = transaction({}, {constant(0), constant(0)});
  auto r = record(3, t.get());
  ASSERT_TRUE(CommWrapperProbe::ParseDataExchangeResponse(
      *comm, r.get(), exchangeResponse(commandStatus(0, 0), "010203")));
  EXPECT_EQ(comm->LastData(), (std::vector<std::uint8_t>{1, 2, 3}));
  ASSERT_TRUE(CommWrapperProbe::ParseDataExchangeResponse(
      *comm, r.get(), exchangeResponse(commandStatus(0, 0), "09")));
  EXPECT_EQ(comm->LastData(), (std::vector<std::uint8_t>{9}));
  ASSERT_TRUE(CommWrapperProbe::ParseDataExchangeResponse(
      *comm, r.get(), exchangeResponse(commandStatus(0, 0), "0908070605")));
  EXPECT_EQ(comm->LastData(), (std::vector<std::uint8_t>{9, 8, 7, 6, 5}));
}

}  // namespace
}  // namespace comm_tests
