// HART frames as the emulated device sees them: a request (STX) decoded from its bytes and a
// reply (ACK) encoded for it.
//
// A request frame is: any number of preambles 0xFF (at least two), the delimiter (0x02 with a
// one-byte polling address, 0x82 with a five-byte long address), the address, the command
// byte, the byte count, the data and a check byte, the XOR of every byte from the delimiter
// on. Command 31 carries a 16-bit command number in its first two data bytes; the decoded
// request names that number and its data starts after it. decodeRequest never throws: a frame
// that breaks a rule gives a RequestError naming the rule and the byte offset. The decoded
// data points into the caller's bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace HartEmulator {

inline constexpr std::uint8_t kDelimiterShortStx = 0x02;
inline constexpr std::uint8_t kDelimiterLongStx = 0x82;
inline constexpr std::uint8_t kDelimiterShortAck = 0x06;
inline constexpr std::uint8_t kDelimiterLongAck = 0x86;
inline constexpr std::uint8_t kExpandedCommand = 31;

struct Address {
  bool isLong = false;
  bool primaryMaster = true;
  std::uint8_t polling = 0;                // short frames: 0-63
  std::array<std::uint8_t, 5> longAddr{};  // long frames, master and burst bits cleared
};

struct Request {
  Address address;
  std::uint16_t command = 0;           // the 16-bit number for command 31
  bool expanded = false;               // came through command 31
  std::span<const std::uint8_t> data;  // after the 16-bit number for command 31
};

enum class RequestError {
  None,
  NoPreamble,
  BadDelimiter,
  Truncated,
  BadCheckByte,
  TrailingBytes,
};

struct DecodedRequest {
  Request request;
  RequestError error = RequestError::None;
  std::size_t offset = 0;  // where the error was found
};

DecodedRequest decodeRequest(std::span<const std::uint8_t> frame);
std::string_view requestErrorText(RequestError e);

// Encodes an ACK frame for the request into out (5 preambles, delimiter, address with the
// request's master bit, the frame's command byte, count, payload, check byte). payload is the
// response code, the device status, for a 16-bit command its two number bytes, and the data.
// Answers the frame's size, 0 when out is too small (or the payload passes 255 bytes).
std::size_t encodeReply(const Request& request, const std::array<std::uint8_t, 5>& longAddr,
                        std::uint8_t polling, std::span<const std::uint8_t> payload,
                        std::span<std::uint8_t> out);

}  // namespace HartEmulator
