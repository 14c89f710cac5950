#include "standins/emulator/hart_frame.h"

#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

struct ErrorText {
  RequestError error;
  std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {RequestError::None, "no error"},
    {RequestError::NoPreamble, "fewer than two preambles"},
    {RequestError::BadDelimiter, "not a request delimiter"},
    {RequestError::Truncated, "frame ends before its byte count"},
    {RequestError::BadCheckByte, "check byte does not match"},
    {RequestError::TrailingBytes, "bytes after the check byte"},
};
static_assert(std::size(kErrorTexts) == static_cast<std::size_t>(RequestError::TrailingBytes) + 1);

DecodedRequest fail(RequestError e, std::size_t at) {
  DecodedRequest d;
  d.error = e;
  d.offset = at;
  return d;
}

}  // namespace

std::string_view requestErrorText(RequestError e) {
  return kErrorTexts[static_cast<std::size_t>(e)].text;
}

DecodedRequest decodeRequest(std::span<const std::uint8_t> frame) {
  std::size_t i = 0;
  while (i < frame.size() && frame[i] == 0xFF) ++i;
  if (i < 2) return fail(RequestError::NoPreamble, i);
  if (i >= frame.size()) return fail(RequestError::Truncated, i);
  const std::size_t start = i;
  const std::uint8_t delimiter = frame[i++];
  if (delimiter != kDelimiterShortStx && delimiter != kDelimiterLongStx)
    return fail(RequestError::BadDelimiter, start);
  DecodedRequest d;
  Address& a = d.request.address;
  a.isLong = delimiter == kDelimiterLongStx;
  const std::size_t addrLen = a.isLong ? 5 : 1;
  if (frame.size() - i < addrLen + 2) return fail(RequestError::Truncated, frame.size());
  a.primaryMaster = (frame[i] & 0x80) != 0;
  if (a.isLong) {
    for (std::size_t k = 0; k < 5; ++k) a.longAddr[k] = frame[i + k];
    a.longAddr[0] &= 0x3F;
  } else {
    a.polling = frame[i] & 0x3F;
  }
  i += addrLen;
  const std::uint8_t command = frame[i++];
  const std::size_t count = frame[i++];
  if (frame.size() - i < count + 1) return fail(RequestError::Truncated, frame.size());
  std::uint8_t check = 0;
  for (std::size_t k = start; k < i + count; ++k) check ^= frame[k];
  if (check != frame[i + count]) return fail(RequestError::BadCheckByte, i + count);
  if (i + count + 1 != frame.size()) return fail(RequestError::TrailingBytes, i + count + 1);
  d.request.command = command;
  d.request.data = frame.subspan(i, count);
  if (command == kExpandedCommand && count >= 2) {
    d.request.expanded = true;
    d.request.command = static_cast<std::uint16_t>(frame[i] << 8 | frame[i + 1]);
    d.request.data = frame.subspan(i + 2, count - 2);
  }
  return d;
}

std::size_t encodeReply(const Request& request, const std::array<std::uint8_t, 5>& longAddr,
                        std::uint8_t polling, std::span<const std::uint8_t> payload,
                        std::span<std::uint8_t> out) {
  if (payload.size() > 255) return 0;
  ByteWriter w(out.data(), out.size());
  for (int k = 0; k < 5; ++k) w.u8(0xFF);
  const std::size_t start = w.size();
  const std::uint8_t master = request.address.primaryMaster ? 0x80 : 0x00;
  if (request.address.isLong) {
    w.u8(kDelimiterLongAck);
    w.u8(longAddr[0] | master);
    for (std::size_t k = 1; k < 5; ++k) w.u8(longAddr[k]);
  } else {
    w.u8(kDelimiterShortAck);
    w.u8(polling | master);
  }
  w.u8(request.expanded ? kExpandedCommand : request.command);
  w.u8(static_cast<std::uint32_t>(payload.size()));
  w.bytes(payload);
  std::uint8_t check = 0;
  for (std::uint8_t b : w.bytes().subspan(start)) check ^= b;
  w.u8(check);
  return w.ok() ? w.size() : 0;
}

}  // namespace HartEmulator
