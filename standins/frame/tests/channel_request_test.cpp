#include "standins/frame/channel_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "standins/frame/fuzz/fuzz_entries.h"

using FdtFrame::ChannelRequest;
using FdtFrame::readChannelRequest;
using FdtFrame::RequestFault;
using FdtFrame::RequestKind;
using namespace FdtFrame::fuzz;

namespace {

const std::string kOpen =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

std::vector<std::uint8_t> bytesOf(const ChannelRequest& r) {
  return {r.bytes().begin(), r.bytes().end()};
}

}  // namespace

TEST(ChannelRequest, ReadsTheLibraryDocumentsLetterForLetter) {
  ChannelRequest r;
  ASSERT_EQ(readChannelRequest(connectRequestDocument("TT&101/x", 15), r), RequestFault::None);
  EXPECT_EQ(r.kind, RequestKind::Connect);
  EXPECT_EQ(r.tag, "TT&101/x");
  EXPECT_EQ(r.shortAddress, 15);

  // Command 48 with 01 0A: one blank before the data part.
  const std::string withBytes =
      dataExchangeRequestDocument(48, "REF-1", std::vector<std::uint8_t>{0x01, 0x0A});
  EXPECT_EQ(withBytes,
            kOpen +
                "<DataExchangeRequest commandNumber=\"48\" communicationReference=\"REF-1\" "
                "><fdt:CommunicationData byteArray=\"010A\"/></DataExchangeRequest></FDT>");
  ASSERT_EQ(readChannelRequest(withBytes, r), RequestFault::None);
  EXPECT_EQ(r.kind, RequestKind::DataExchange);
  EXPECT_EQ(r.commandNumber, 48);
  EXPECT_EQ(r.communicationReference, "REF-1");
  EXPECT_EQ(bytesOf(r), (std::vector<std::uint8_t>{0x01, 0x0A}));

  // A request without bytes is closed by a blank and "/>"; a former request's bytes are gone.
  ASSERT_EQ(readChannelRequest(dataExchangeRequestDocument(3, "REF-1", {}), r), RequestFault::None);
  EXPECT_EQ(r.commandNumber, 3);
  EXPECT_EQ(r.dataSize, 0);

  ASSERT_EQ(readChannelRequest(disconnectRequestDocument("REF-1"), r), RequestFault::None);
  EXPECT_EQ(r.kind, RequestKind::Disconnect);
  EXPECT_EQ(r.communicationReference, "REF-1");
}

TEST(ChannelRequest, ReadsTheSameRequestWrittenOtherwise) {
  // Lines broken with CR LF, another prefix, single quotes, references, comments, blanks in
  // the byte text and a lower-case digit.
  const std::string text =
      "<?xml version=\"1.0\"?>\r\n"
      "<!-- written by hand -->\r\n"
      "<FDT xmlns:t='x-schema:FDTDataTypesSchema.xml' "
      "xmlns='x-schema:FDTHARTCommunicationSchema.xml'>\r\n"
      "<DataExchangeRequest commandNumber = '31' communicationReference=\"A&amp;B&#x41;&#66;\">\r\n"
      "<t:CommunicationData byteArray=\"07 D0 0a\"/>\r\n"
      "</DataExchangeRequest>\r\n"
      "</FDT>\r\n";
  ChannelRequest r;
  ASSERT_EQ(readChannelRequest(text, r), RequestFault::None);
  EXPECT_EQ(r.commandNumber, 31);
  EXPECT_EQ(r.communicationReference, "A&BAB");
  EXPECT_EQ(bytesOf(r), (std::vector<std::uint8_t>{0x07, 0xD0, 0x0A}));
}

TEST(ChannelRequest, BrokenDocumentsNameTheRuleTheyBreak) {
  struct Case {
    const char* name;
    std::string text;
    RequestFault fault;
  };
  const std::string connectHead = kOpen + "<ConnectRequest fdt:tag=\"T\">";
  const Case cases[] = {
      {"empty", "", RequestFault::NotWellFormed},
      {"unclosed root", kOpen + "<DisconnectRequest communicationReference=\"R\"/>",
       RequestFault::NotWellFormed},
      {"misnamed end tag", kOpen + "<DisconnectRequest communicationReference=\"R\"></Other></FDT>",
       RequestFault::NotWellFormed},
      {"text inside", kOpen + "x<DisconnectRequest communicationReference=\"R\"/></FDT>",
       RequestFault::NotWellFormed},
      {"a document type",
       "<!DOCTYPE FDT [<!ENTITY e \"x\">]>" + kOpen +
           "<DisconnectRequest communicationReference=\"&e;\"/></FDT>",
       RequestFault::NotWellFormed},
      {"an unknown reference", kOpen + "<DisconnectRequest communicationReference=\"&e;\"/></FDT>",
       RequestFault::NotWellFormed},
      {"a character reference to nothing",
       kOpen + "<DisconnectRequest communicationReference=\"&#0;\"/></FDT>",
       RequestFault::NotWellFormed},
      {"two roots", kOpen + "</FDT>" + kOpen + "</FDT>", RequestFault::NotWellFormed},
      {"another namespace",
       "<FDT xmlns=\"x-schema:DTMParameterSchema.xml\"><DisconnectRequest "
       "communicationReference=\"R\"/></FDT>",
       RequestFault::NotFdtDocument},
      {"another root", "<Root xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\"/>",
       RequestFault::NotFdtDocument},
      {"no request", kOpen + "</FDT>", RequestFault::UnknownRequest},
      {"another request", kOpen + "<AbortRequest/></FDT>", RequestFault::UnknownRequest},
      {"no reference", kOpen + "<DisconnectRequest/></FDT>", RequestFault::MissingAttribute},
      {"no command", kOpen + "<DataExchangeRequest communicationReference=\"R\"/></FDT>",
       RequestFault::MissingAttribute},
      {"no short address", connectHead + "</ConnectRequest></FDT>", RequestFault::MissingAttribute},
      {"command 256",
       kOpen + "<DataExchangeRequest commandNumber=\"256\" communicationReference=\"R\"/></FDT>",
       RequestFault::BadNumber},
      {"command in hex",
       kOpen + "<DataExchangeRequest commandNumber=\"0x1\" communicationReference=\"R\"/></FDT>",
       RequestFault::BadNumber},
      {"polling address 64",
       connectHead + "<ShortAddress shortAddress=\"64\"/></ConnectRequest></FDT>",
       RequestFault::BadNumber},
      {"odd byte text",
       kOpen +
           "<DataExchangeRequest commandNumber=\"1\" communicationReference=\"R\"><fdt:CommunicationData "
           "byteArray=\"ABC\"/></DataExchangeRequest></FDT>",
       RequestFault::BadBytes},
      {"256 bytes",
       kOpen +
           "<DataExchangeRequest commandNumber=\"1\" communicationReference=\"R\"><fdt:CommunicationData "
           "byteArray=\"" +
           std::string(512, 'A') + "\"/></DataExchangeRequest></FDT>",
       RequestFault::BadBytes},
      {"nine levels deep",
       kOpen + "<DisconnectRequest communicationReference=\"R\"><a><b><c><d><e><f><g>" +
           "</g></f></e></d></c></b></a></DisconnectRequest></FDT>",
       RequestFault::TooDeep},
  };
  for (const Case& c : cases) {
    ChannelRequest r;
    EXPECT_EQ(readChannelRequest(c.text, r), c.fault) << c.name;
    EXPECT_FALSE(FdtFrame::requestFaultText(c.fault).empty());
  }
}
