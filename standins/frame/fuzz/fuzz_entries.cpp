#include "standins/frame/fuzz/fuzz_entries.h"

#include <algorithm>
#include <cstdlib>

#include "standins/frame/channel_request.h"

namespace FdtFrame::fuzz {
namespace {

constexpr std::string_view kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

// The documents are built by appending to one text: GCC 12 takes a `std::string(view) + "..."`
// chain here for a copy past the string's own buffer (-Warray-bounds, a false report).
std::string connectRequestDocument(std::string_view tag, unsigned pollingAddress) {
  std::string doc(kHead);
  doc += "<ConnectRequest fdt:tag=\"";
  appendEscaped(doc, tag);
  doc += "\"><ShortAddress shortAddress=\"";
  doc += std::to_string(pollingAddress);
  doc += "\"/></ConnectRequest></FDT>";
  return doc;
}

std::string dataExchangeRequestDocument(unsigned command, std::string_view reference,
                                        std::span<const std::uint8_t> bytes) {
  std::string doc(kHead);
  doc += "<DataExchangeRequest commandNumber=\"";
  doc += std::to_string(command);
  doc += "\" communicationReference=\"";
  appendEscaped(doc, reference);
  doc += "\" ";
  if (bytes.empty()) return doc + "/></FDT>";
  doc += "><fdt:CommunicationData byteArray=\"";
  appendHexBytes(doc, bytes);
  return doc + "\"/></DataExchangeRequest></FDT>";
}

std::string disconnectRequestDocument(std::string_view reference) {
  std::string doc(kHead);
  doc += "<DisconnectRequest communicationReference=\"";
  appendEscaped(doc, reference);
  doc += "\"/></FDT>";
  return doc;
}

void readRequestDocument(const std::uint8_t* data, std::size_t size) {
  ChannelRequest first;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (readChannelRequest(text, first) != RequestFault::None) return;
  check(first.shortAddress <= 63);
  std::string again;
  switch (first.kind) {
    case RequestKind::Connect: again = connectRequestDocument(first.tag, first.shortAddress); break;
    case RequestKind::DataExchange:
      again = dataExchangeRequestDocument(first.commandNumber, first.communicationReference,
                                          first.bytes());
      break;
    case RequestKind::Disconnect:
      again = disconnectRequestDocument(first.communicationReference);
      break;
  }
  ChannelRequest second;
  check(readChannelRequest(again, second) == RequestFault::None);
  check(second.kind == first.kind && second.tag == first.tag &&
        second.shortAddress == first.shortAddress &&
        second.communicationReference == first.communicationReference &&
        second.commandNumber == first.commandNumber &&
        std::ranges::equal(second.bytes(), first.bytes()));
}

}  // namespace FdtFrame::fuzz
