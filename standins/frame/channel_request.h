// The parent channel's reader of the DTM's request documents: a connect, data-exchange or
// disconnect request of the FDT HART communication schema, as one text.
//
// The document's root is `FDT` with the default namespace
// "x-schema:FDTHARTCommunicationSchema.xml"; the prefix the document binds to
// "x-schema:FDTDataTypesSchema.xml" (any prefix) names `tag` and `CommunicationData`. The first
// element inside `FDT` is the request:
// - `ConnectRequest` with the data-type attribute `tag` (optional, "" when absent) and a child
//   `ShortAddress` whose `shortAddress` is a polling address 0-63 (decimal);
// - `DataExchangeRequest` with `commandNumber` (decimal 0-255) and `communicationReference`,
//   and an optional data-type child `CommunicationData` whose `byteArray` holds two
//   hexadecimal digits a byte (blanks between the pairs allowed; at most 255 bytes);
// - `DisconnectRequest` with `communicationReference`.
// Attribute values may be quoted either way and carry the five named and numeric character
// references. A document type declaration, an unknown request, text other than white space
// inside the request, elements nested deeper than 8 or a byte text that does not read give a
// RequestFault naming the rule; the request is then left in an unspecified but valid state.
// Never throws; reading allocates nothing once the request's two texts have grown to size.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace FdtFrame {

enum class RequestKind : std::uint8_t { Connect, DataExchange, Disconnect };

struct ChannelRequest {
  RequestKind kind = RequestKind::Connect;
  std::string tag;                     // connect
  std::uint8_t shortAddress = 0;       // connect
  std::string communicationReference;  // data exchange, disconnect
  std::uint8_t commandNumber = 0;      // data exchange, as written (31 for a 16-bit command)
  std::uint8_t dataSize = 0;           // data exchange: bytes of CommunicationData
  std::array<std::uint8_t, 255> data{};

  std::span<const std::uint8_t> bytes() const { return {data.data(), dataSize}; }
};

enum class RequestFault : std::uint8_t {
  None,
  NotWellFormed,     // broken markup, unbalanced or misnamed end tags, a bad reference
  NotFdtDocument,    // root is not FDT in the HART communication namespace
  UnknownRequest,    // no request element, or one of another name
  MissingAttribute,  // a required attribute or the ShortAddress element is missing
  BadNumber,         // a command number or polling address out of range or not decimal
  BadBytes,          // byteArray is no hexadecimal byte text or longer than 255 bytes
  TooDeep,           // elements nested deeper than the reader follows
};

RequestFault readChannelRequest(std::string_view document, ChannelRequest& out);
std::string_view requestFaultText(RequestFault f);

// The text forms of these documents, for their writers: an attribute value with "&", "<", ">"
// and the double quote escaped, and bytes as two upper-case hexadecimal digits each, with
// no separator.
void appendEscaped(std::string& out, std::string_view text);
void appendHexBytes(std::string& out, std::span<const std::uint8_t> bytes);

}  // namespace FdtFrame
