#include "standins/emulator/universal_commands.h"

#include <algorithm>

#include "standins/emulator/hart_codec.h"

namespace HartEmulator {

namespace {

constexpr std::size_t kTagChars = 8, kDescriptorChars = 16, kMessageChars = 32, kLongTag = 32;

std::uint8_t identity(DeviceState& s, CommandContext& c, ByteWriter& out) {
  writeIdentity(s.profile, c.wrongIdentity, out);
  return kSuccess;
}

// Commands 11 and 21 answer only when the tag matches; a short request gets no answer either.
std::uint8_t identityByTag(DeviceState& s, CommandContext& c, ByteWriter& out) {
  std::uint8_t packed[6];
  ByteWriter tag(packed, sizeof packed);
  tag.packedAscii(s.profile.tag, kTagChars);
  c.silent = c.data.size() < sizeof packed || !std::equal(packed, packed + 6, c.data.begin());
  return identity(s, c, out);
}

std::uint8_t identityByLongTag(DeviceState& s, CommandContext& c, ByteWriter& out) {
  std::uint8_t field[kLongTag];
  ByteWriter tag(field, sizeof field);
  tag.latin1(s.profile.longTag, kLongTag);
  c.silent = c.data.size() < kLongTag || !std::equal(field, field + kLongTag, c.data.begin());
  return identity(s, c, out);
}

std::uint8_t writePollingAddress(DeviceState& s, CommandContext& c, ByteWriter& out) {
  const std::uint8_t address = c.data[0];
  const bool withMode = c.data.size() >= 2 && s.profile.universalRevision >= 6;
  const std::uint8_t mode = withMode ? c.data[1] : s.profile.loopCurrentMode;
  if (address > 63 || mode > 1) return kInvalidSelection;
  s.profile.pollingAddress = address;
  s.profile.loopCurrentMode = mode;
  c.writes = true;
  out.u8(address);
  if (s.profile.universalRevision >= 6) out.u8(mode);
  return kSuccess;
}

std::uint8_t readLoopConfiguration(DeviceState& s, CommandContext&, ByteWriter& out) {
  out.u8(s.profile.pollingAddress);
  out.u8(s.profile.loopCurrentMode);
  return kSuccess;
}

std::uint8_t readMessage(DeviceState& s, CommandContext&, ByteWriter& out) {
  out.packedAscii(s.profile.message, kMessageChars);
  return kSuccess;
}

std::uint8_t readTagDescriptorDate(DeviceState& s, CommandContext&, ByteWriter& out) {
  out.packedAscii(s.profile.tag, kTagChars);
  out.packedAscii(s.profile.descriptor, kDescriptorChars);
  out.date(s.profile.day, s.profile.month, s.profile.year);
  return kSuccess;
}

std::uint8_t readFinalAssembly(DeviceState& s, CommandContext&, ByteWriter& out) {
  out.u24(s.profile.finalAssembly);
  return kSuccess;
}

std::uint8_t writeMessage(DeviceState& s, CommandContext& c, ByteWriter& out) {
  ByteReader in(c.data);
  in.packedAscii(s.profile.message, kMessageChars);
  c.writes = true;
  return readMessage(s, c, out);
}

std::uint8_t writeTagDescriptorDate(DeviceState& s, CommandContext& c, ByteWriter& out) {
  ByteReader in(c.data);
  in.packedAscii(s.profile.tag, kTagChars);
  in.packedAscii(s.profile.descriptor, kDescriptorChars);
  s.profile.day = static_cast<int>(in.u8());
  s.profile.month = static_cast<int>(in.u8());
  s.profile.year = static_cast<int>(in.u8()) + 1900;
  c.writes = true;
  return readTagDescriptorDate(s, c, out);
}

std::uint8_t writeFinalAssembly(DeviceState& s, CommandContext& c, ByteWriter& out) {
  s.profile.finalAssembly = ByteReader(c.data).u24();
  c.writes = true;
  return readFinalAssembly(s, c, out);
}

std::uint8_t readLongTag(DeviceState& s, CommandContext&, ByteWriter& out) {
  out.latin1(s.profile.longTag, kLongTag);
  return kSuccess;
}

std::uint8_t writeLongTag(DeviceState& s, CommandContext& c, ByteWriter& out) {
  ByteReader(c.data).latin1(s.profile.longTag, kLongTag);
  c.writes = true;
  return readLongTag(s, c, out);
}

// Reached only when command 31 came without its 16-bit number.
std::uint8_t expandedWithoutNumber(DeviceState&, CommandContext&, ByteWriter&) {
  return kTooFewBytes;
}

// Without data the flag clears for both masters; from HART 7 on, two bytes name the
// configuration change counter and clear it for the requesting master only when it matches.
std::uint8_t resetConfigurationChanged(DeviceState& s, CommandContext& c, ByteWriter& out) {
  const bool conditional = s.profile.universalRevision >= 7 && !c.data.empty();
  if (conditional) {
    if (c.data.size() < 2) return kTooFewBytes;
    if (ByteReader(c.data).u16() != s.profile.configCounter) return kCounterMismatch;
    s.configChanged[c.primaryMaster ? 1 : 0] = false;
  } else {
    s.configChanged = {false, false};
  }
  if (s.profile.universalRevision >= 6) out.u16(s.profile.configCounter);
  return kSuccess;
}

// From HART 7 on, a master echoes the status bytes it last received; a request without them
// counts as having seen what it is sent now.
std::uint8_t readAdditionalStatus(DeviceState& s, CommandContext& c, ByteWriter& out) {
  const std::vector<std::uint8_t>& status = s.profile.additionalStatus;
  std::vector<std::uint8_t>& seen = s.statusSeen[c.primaryMaster ? 1 : 0];
  const bool echoed = s.profile.universalRevision >= 7 && !c.data.empty();
  if (echoed && c.data.size() < status.size()) return kTooFewBytes;
  // Both are sized together (sizeAdditionalStatus); the record is never written past its end.
  const std::size_t n = std::min(status.size(), seen.size());
  if (echoed)
    std::copy_n(c.data.begin(), n, seen.begin());
  else
    std::copy_n(status.begin(), n, seen.begin());
  out.bytes(status);
  return kSuccess;
}

// The identity block's bytes by universal revision (5, 6, 7).
constexpr std::size_t kIdentityBytes[] = {12, 17, 22};

constexpr UniversalCommand kUniversalCommands[] = {
    {0, 5, 0, identity, 22},
    {6, 5, 1, writePollingAddress, 2},
    {7, 6, 0, readLoopConfiguration, 2},
    {11, 5, 0, identityByTag, 22},
    {12, 5, 0, readMessage, 24},
    {13, 5, 0, readTagDescriptorDate, 21},
    {16, 5, 0, readFinalAssembly, 3},
    {17, 5, 24, writeMessage, 24},
    {18, 5, 21, writeTagDescriptorDate, 21},
    {19, 5, 3, writeFinalAssembly, 3},
    {20, 6, 0, readLongTag, 32},
    {21, 6, 0, identityByLongTag, 22},
    {22, 6, 32, writeLongTag, 32},
    {31, 5, 0, expandedWithoutNumber, 0},
    {38, 5, 0, resetConfigurationChanged, 2},
    {48, 5, 0, readAdditionalStatus, 25},
};
static_assert(
    [] {
      for (std::size_t i = 1; i < std::size(kUniversalCommands); ++i)
        if (kUniversalCommands[i - 1].number >= kUniversalCommands[i].number) return false;
      return true;
    }(),
    "the table is ordered by command number");

// Response-code classes: which codes are warnings (their data is sent).
constexpr bool kWarning[128] = {
    // 0-15: 8 and 14
    false, false, false, false, false, false, false, false, true, false, false, false, false, false,
    true, false,
    // 16-31: 24-27, 30, 31
    false, false, false, false, false, false, false, false, true, true, true, true, false, false,
    true, true,
    // 32-95: errors
    false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false,
    // 96-127: warnings
    true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true,
    true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};
static_assert(kWarning[8] && kWarning[14] && kWarning[30] && !kWarning[32] && !kWarning[64] &&
              kWarning[96] && kWarning[127] && !kWarning[95]);

}  // namespace

const UniversalCommand* findUniversalCommand(std::uint16_t number, int universalRevision) {
  const auto* end = std::end(kUniversalCommands);
  const auto* it =
      std::lower_bound(std::begin(kUniversalCommands), end, number,
                       [](const UniversalCommand& c, std::uint16_t n) { return c.number < n; });
  if (it == end || it->number != number || it->minRevision > universalRevision) return nullptr;
  return it;
}

std::size_t universalReplyBytes(const UniversalCommand& c, const DeviceProfile& p) {
  const bool hart5 = p.universalRevision < 6;
  switch (c.number) {
    case 0:
    case 11:
    case 21: return kIdentityBytes[std::clamp(p.universalRevision, 5, 7) - 5];
    case 6: return hart5 ? 1 : 2;
    case 38: return hart5 ? 0 : 2;
    case 48: return p.additionalStatus.size();
    default: return c.replyBytes;
  }
}

void writeIdentity(const DeviceProfile& p, bool wrongIdentity, ByteWriter& out) {
  out.u8(254);
  if (p.universalRevision == 5) {
    out.u8(p.manufacturer & 0xFF);
    out.u8(p.deviceType & 0xFF);
  } else {
    out.u16(p.deviceType);
  }
  out.u8(p.preambles);
  out.u8(static_cast<std::uint32_t>(p.universalRevision));
  out.u8(p.deviceRevision);
  out.u8(p.softwareRevision);
  out.u8(static_cast<std::uint32_t>(p.hardwareRevision << 3 | (p.signalling & 7)));
  out.u8(p.flags);
  out.u24(wrongIdentity ? p.deviceId ^ 0xFFFFFF : p.deviceId);
  if (p.universalRevision < 6) return;
  out.u8(p.responsePreambles);
  out.u8(p.deviceVariables);
  out.u16(p.configCounter);
  out.u8(p.extendedStatus);
  if (p.universalRevision < 7) return;
  out.u16(p.manufacturer);
  out.u16(p.distributor);
  out.u8(p.deviceProfile);
}

std::array<std::uint8_t, 5> deviceLongAddress(const DeviceProfile& p) {
  const bool h5 = p.universalRevision == 5;
  const auto id1 = static_cast<std::uint8_t>(h5 ? p.manufacturer : p.deviceType >> 8);
  const auto id2 = static_cast<std::uint8_t>(p.deviceType);
  return {static_cast<std::uint8_t>(id1 & 0x3F), id2, static_cast<std::uint8_t>(p.deviceId >> 16),
          static_cast<std::uint8_t>(p.deviceId >> 8), static_cast<std::uint8_t>(p.deviceId)};
}

bool carriesData(std::uint8_t responseCode) {
  return responseCode == 0 || (responseCode < 128 && kWarning[responseCode]);
}

bool moreStatusAvailable(const DeviceState& s, bool primaryMaster) {
  const std::vector<std::uint8_t>& status = s.profile.additionalStatus;
  const std::vector<std::uint8_t>& seen = s.statusSeen[primaryMaster ? 1 : 0];
  for (std::size_t i = 0; i < status.size() && i < seen.size(); ++i)
    if (i != 7 && status[i] != seen[i]) return true;
  return false;
}

void sizeAdditionalStatus(DeviceState& s, std::size_t bytes) {
  s.profile.additionalStatus.resize(bytes, 0);
  for (std::vector<std::uint8_t>& seen : s.statusSeen) seen.resize(bytes, 0);
}

}  // namespace HartEmulator
