#include "standins/emulator/hart_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/win/clock.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/echo_curves.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/unit_conversion.h"

namespace HartEmulator {

namespace {

constexpr std::uint8_t kConfigChanged = 0x40;
constexpr std::uint8_t kMoreStatus = 0x10;
constexpr std::uint8_t kLoopCurrentFixed = 0x08;

// What the faults of one request add up to.
struct Injected {
  bool silent = false;
  bool responseCode = false;
  std::uint8_t code = 0;
  std::uint8_t status = 0;
  std::uint32_t delayMs = 0;
  bool wrongIdentity = false;
  std::uint32_t cut = 0;
  bool corrupt = false;
  std::uint32_t corruptAt = 0;
  std::uint8_t corruptXor = 0;
};

Injected takeFaults(std::vector<Fault>& faults, std::uint16_t command) {
  Injected in;
  for (Fault& f : faults) {
    if ((f.command != kEveryCommand && f.command != command) || f.times == 0) continue;
    if (f.times > 0) --f.times;
    switch (f.kind) {
      case FaultKind::ResponseCode:
        in.responseCode = true;
        in.code = static_cast<std::uint8_t>(f.arg);
        break;
      case FaultKind::StatusBits: in.status |= static_cast<std::uint8_t>(f.arg); break;
      case FaultKind::Silence: in.silent = true; break;
      case FaultKind::Delay: in.delayMs += f.arg; break;
      case FaultKind::WrongIdentity: in.wrongIdentity = true; break;
      case FaultKind::ShortReply: in.cut += f.arg; break;
      case FaultKind::Corrupt:
        in.corrupt = true;
        in.corruptAt = f.arg;
        in.corruptXor = static_cast<std::uint8_t>(f.arg2);
        break;
    }
  }
  std::erase_if(faults, [](const Fault& f) { return f.times == 0; });
  return in;
}

}  // namespace

// The values a process map names: the driver's where it carries the variable (the driver's
// codec takes its value), else the device's own.
class DeviceValues final : public ProcessValues {
 public:
  DeviceValues(const std::unique_ptr<DriverCommands>& driver, const ProcessMap& map)
      : driver_(driver), map_(map) {}

  double get(std::string_view name) override {
    double v = 0;
    if (inDriver(name) && number(driver_->value(name), v)) return v;
    auto it = local_.find(name);
    return it == local_.end() ? 0 : it->second;
  }
  void set(std::string_view name, double value) override {
    char text[32];
    if (value == std::floor(value) && std::abs(value) < 1e15)
      std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
      std::snprintf(text, sizeof text, "%.9g", value);
    if (!inDriver(name) || !driverTakes(name, text))
      local_.insert_or_assign(std::string(name), value);
  }
  // A profile's value: the driver takes its text where it can; the device keeps a number of
  // a variable its map names (of any variable when it has no driver to know the names by).
  // Without a driver, a text that is no number of a variable the map does not name is left out:
  // only the process commands answer then, and none of them reads it. Throws ProfileError (of
  // the line) for anything else.
  void setText(const std::string& name, const std::string& text, int line) {
    if (inDriver(name) && driverTakes(name, text)) return;
    if (driver_ && !inDriver(name) && !mapsVariable(map_, name))
      throw ProfileError(line, "neither the driver nor the device has a variable " + name);
    double v = 0;
    if (!number(text, v) && !driver_ && !mapsVariable(map_, name)) return;
    if (!number(text, v)) throw ProfileError(line, "'" + text + "' is no value of " + name);
    local_.insert_or_assign(name, v);
  }

 private:
  bool inDriver(std::string_view name) const { return driver_ && driver_->slotOf(name) >= 0; }
  bool driverTakes(std::string_view name, std::string_view text) {
    try {
      driver_->setValue(name, text);
      return true;
    } catch (const std::runtime_error&) {
      return false;  // a variable whose type the driver does not carry
    }
  }
  static bool number(const std::string& text, double& v) {
    std::size_t used = 0;
    try {
      v = std::stod(text, &used);
    } catch (const std::exception&) {
      return false;
    }
    return used == text.size();
  }

  const std::unique_ptr<DriverCommands>& driver_;
  const ProcessMap& map_;
  std::map<std::string, double, std::less<>> local_;
};

HartDevice::HartDevice(DeviceProfile profile) {
  state_.profile = std::move(profile);
  const DeviceProfile& p = state_.profile;
  if (!p.driver.empty()) {
    try {
      driver_ = loadDriverCommands(p.driver);
    } catch (const plat::ComError& e) {
      throw ProfileError(p.driverLine, "driver " + p.driver + ": " + e.description());
    } catch (const std::exception& e) {
      throw ProfileError(p.driverLine, "driver " + p.driver + ": " + e.what());
    }
  }
  setUp();
}

HartDevice::HartDevice(DeviceProfile profile, std::unique_ptr<DriverCommands> driver)
    : driver_(std::move(driver)) {
  state_.profile = std::move(profile);
  setUp();
}

void HartDevice::setUp() {
  process_ = processMapFor(state_.profile.driver);
  if (process_) values_ = std::make_unique<DeviceValues>(driver_, *process_);
  const std::size_t statusBytes = state_.profile.additionalStatus.size();
  sizeAdditionalStatus(state_, process_ ? std::max(statusBytes, kStatusWordBytes) : statusBytes);
  checkFaults();
  putValues();
  if (driver_) {
    units_ = std::make_unique<UnitConversion>(*driver_, values_.get());
    if (!units_->any()) units_.reset();
  }
}

std::size_t HartDevice::longestReply(int command) const {
  const DeviceProfile& p = state_.profile;
  auto dataBytes = [&](std::uint16_t number) -> std::size_t {
    if (const UniversalCommand* u =
            number <= 255 ? findUniversalCommand(number, p.universalRevision) : nullptr)
      return universalReplyBytes(*u, p);
    if (process_ && findProcessCommand(number, p.universalRevision))
      return processReplyBytes(number, p.universalRevision);
    if (process_ && answersEchoCurve(*process_, number))
      return echoCurveReplyBytes(*process_, number);
    return driver_ ? driver_->replyBytes(number) : 0;
  };
  // Response code and device status; a 16-bit command carries its number after them.
  if (command != kEveryCommand)
    return 2 + (command > 255 ? 2 : 0) + dataBytes(static_cast<std::uint16_t>(command));
  std::size_t longest = 2 + (driver_ ? 2 + driver_->longestReplyBytes() : 0);
  for (int n = 0; n <= 255; ++n)
    longest = std::max(longest, 2 + dataBytes(static_cast<std::uint16_t>(n)));
  return longest;
}

void HartDevice::checkFaults() const {
  for (const Fault& f : state_.profile.faults) {
    if (f.kind != FaultKind::Corrupt) continue;
    const std::size_t longest = longestReply(f.command);
    if (f.arg < longest) continue;
    const std::string which = f.command == kEveryCommand
                                  ? "any reply"
                                  : "the reply to command " + std::to_string(f.command);
    throw ProfileError(f.line, "corrupt offset " + std::to_string(f.arg) + " lies past " + which +
                                   " (" + std::to_string(longest) + " bytes at most)");
  }
}

void HartDevice::putValues() {
  const DeviceProfile& p = state_.profile;
  for (std::size_t i = 0; i < p.values.size(); ++i) {
    const auto& [name, text] = p.values[i];
    const int line = i < p.valueLines.size() ? p.valueLines[i] : 0;
    try {
      if (values_) {
        values_->setText(name, text, line);
      } else if (driver_) {
        driver_->setValue(name, text);
      } else {
        throw ProfileError(line, "'value' needs a driver whose variables it sets");
      }
      const bool unlisted =
          std::find(p.unlisted.begin(), p.unlisted.end(), name) != p.unlisted.end();
      if (driver_ && !unlisted && !driver_->listsValue(name))
        throw ProfileError(line, "'" + text + "' is not among the values the enumeration of " +
                                     name + " lists (end the line with 'unlisted' to keep it)");
    } catch (const ProfileError&) {
      throw;
    } catch (const plat::ComError& e) {
      throw ProfileError(line, name + ": " + e.description());
    } catch (const std::exception& e) {
      throw ProfileError(line, e.what());
    }
  }
}

HartDevice::~HartDevice() = default;

bool HartDevice::addressed(const Request& r) const {
  if (!r.address.isLong) return r.address.polling == state_.profile.pollingAddress;
  const std::array<std::uint8_t, 5> own = longAddress();
  if (r.address.longAddr == own) return true;
  const bool broadcast = std::all_of(r.address.longAddr.begin(), r.address.longAddr.end(),
                                     [](std::uint8_t b) { return b == 0; });
  return broadcast && !r.expanded && (r.command == 11 || r.command == 21);
}

Reply HartDevice::exchange(const Request& request) {
  asMade_ = false;
  Reply reply;
  DeviceProfile& p = state_.profile;
  reply.longAddress = longAddress();
  Injected in;
  if (!addressed(request)) {
    reply.silent = true;
  } else {
    in = takeFaults(p.faults, request.command);
    reply.silent = in.silent;
    reply.delayMs = in.delayMs;
  }
  if (!reply.silent) {
    ByteWriter out(reply.payload.data(), reply.payload.size());
    out.u8(0);
    out.u8(0);
    if (request.expanded) out.u16(request.command);
    const std::size_t dataStart = out.size();
    CommandContext c;
    c.data = request.data;
    c.primaryMaster = request.address.primaryMaster;
    c.wrongIdentity = in.wrongIdentity;
    std::uint8_t rc = in.code;
    if (!in.responseCode || carriesData(in.code)) {
      std::uint8_t ran = kNotImplemented;
      const UniversalCommand* u = request.expanded && request.command > 255
                                      ? nullptr
                                      : findUniversalCommand(request.command, p.universalRevision);
      const ProcessHandler process = process_ && !request.expanded
                                         ? findProcessCommand(request.command, p.universalRevision)
                                         : nullptr;
      if (process_ && request.command == 48) putStatusWords(*process_, *values_, state_);
      // A write of the host may change a unit: the universal unit writes and the driver's writes.
      const bool unitWrite = units_ && !u &&
                             (process ? request.command == 44 || request.command == 53
                                      : driver_->writes(request.command));
      if (unitWrite) units_->note();
      if (u) {
        ran = request.data.size() < u->minRequest ? kTooFewBytes : u->handler(state_, c, out);
      } else if (process) {
        ProcessContext pc{*process_, *values_, state_, c};
        ran = process(pc, out);
      } else if (process_ && !request.expanded && answersEchoCurve(*process_, request.command)) {
        ran = answerEchoCurve(*process_, *values_, request.command, request.data, out);
      } else if (driver_ && driver_->has(request.command)) {
        ran = process_
                  ? prepareDeviceCommand(*process_, *values_, state_, request.command, request.data)
                  : kSuccess;
        if (ran == kSuccess) ran = driver_->exchange(request.command, request.data, out, c.writes);
      }
      if (!in.responseCode) rc = ran;
      if (!carriesData(ran)) c.writes = false;
      if (unitWrite && c.writes)
        units_->follow(process ? std::vector<std::string>{} : driver_->decodedNames());
    }
    if (!carriesData(rc) || !out.ok()) out.truncate(dataStart);
    if (c.writes) {
      state_.configChanged = {true, true};
      if (p.universalRevision >= 6)
        p.configCounter = static_cast<std::uint16_t>(p.configCounter + 1);
    }
    const bool primary = request.address.primaryMaster;
    std::uint8_t ds = p.status | in.status;
    if (state_.configChanged[primary ? 1 : 0]) ds |= kConfigChanged;
    if (moreStatusAvailable(state_, primary)) ds |= kMoreStatus;
    if (state_.fixedCurrent) ds |= kLoopCurrentFixed;
    reply.payload[0] = rc;
    reply.payload[1] = ds;
    reply.silent = c.silent;
    std::size_t size = out.size();
    size -= std::min<std::size_t>(size, in.cut);
    reply.size = static_cast<std::uint8_t>(size);
    if (in.corrupt && in.corruptAt < size) reply.payload[in.corruptAt] ^= in.corruptXor;
    if (in.wrongIdentity) {
      reply.longAddress[2] ^= 0xFF;
      reply.longAddress[3] ^= 0xFF;
      reply.longAddress[4] ^= 0xFF;
    }
  }
  if (reply.silent) reply.size = 0;

  Exchange& e = transcript_.emplace_back();
  e.ticks = plat::currentClock().ticks();
  e.address = request.address;
  e.command = request.command;
  e.expanded = request.expanded;
  e.requestSize = static_cast<std::uint8_t>(std::min<std::size_t>(request.data.size(), 255));
  std::copy_n(request.data.begin(), e.requestSize, e.request.begin());
  e.reply = reply;
  return reply;
}

std::size_t HartDevice::exchangeFrame(std::span<const std::uint8_t> frame,
                                      std::span<std::uint8_t> out, std::uint32_t& delayMs) {
  delayMs = 0;
  const DecodedRequest d = decodeRequest(frame);
  if (d.error != RequestError::None) return 0;
  const Reply r = exchange(d.request);
  delayMs = r.delayMs;
  if (r.silent) return 0;
  return encodeReply(d.request, r.longAddress, state_.profile.pollingAddress, r.bytes(), out);
}

std::string HartDevice::transcriptText() const {
  std::string s;
  for (const Exchange& e : transcript_) {
    s += std::to_string(e.ticks) + " ";
    if (e.address.isLong) {
      s += "long ";
      appendHex(s, e.address.longAddr);
    } else {
      s += "polling " + std::to_string(e.address.polling);
    }
    s += e.address.primaryMaster ? " primary" : " secondary";
    s += " command " + std::to_string(e.command) + " [";
    appendHex(s, e.requestBytes());
    s += "] -> ";
    if (e.reply.silent) {
      s += "silence";
    } else {
      s += "[";
      appendHex(s, e.reply.bytes());
      s += "]";
    }
    if (e.reply.delayMs) s += " after " + std::to_string(e.reply.delayMs) + " ms";
    s += '\n';
  }
  return s;
}

namespace {
thread_local KeptDevices* tKeptDevices = nullptr;
}  // namespace

KeptDevices::KeptDevices() : previous_(tKeptDevices) { tKeptDevices = this; }

KeptDevices::~KeptDevices() { tKeptDevices = previous_; }

std::unique_ptr<HartDevice> takeDevice(const DeviceProfile& profile) {
  KeptDevices* keeper = tKeptDevices;
  if (!keeper) return std::make_unique<HartDevice>(profile);
  auto& kept = keeper->kept_;
  auto it = std::find_if(kept.begin(), kept.end(),
                         [&](const KeptDevices::Kept& k) { return k.profile == profile; });
  std::unique_ptr<HartDevice> device;
  if (it != kept.end() && it->spare) device = std::move(it->spare);
  if (!device) device = std::make_unique<HartDevice>(profile);
  // A device made at the place of one that never came back is no longer that one.
  for (KeptDevices::Kept& k : kept)
    if (k.out == device.get()) k.out = nullptr;
  if (it == kept.end()) {
    it = kept.insert(kept.end(), KeptDevices::Kept{profile, nullptr, nullptr});
  } else {
    std::rotate(it, it + 1, kept.end());
    it = kept.end() - 1;
  }
  it->out = device.get();
  // The profiles used longest ago go first; one whose device is out stays until it is back.
  for (auto old = kept.begin(); kept.size() > KeptDevices::kMostProfiles && old != kept.end();)
    old = old->out ? old + 1 : kept.erase(old);
  return device;
}

void giveBack(std::unique_ptr<HartDevice> device) {
  KeptDevices* keeper = tKeptDevices;
  if (!keeper || !device) return;
  auto& kept = keeper->kept_;
  auto it = std::find_if(kept.begin(), kept.end(),
                         [&](const KeptDevices::Kept& k) { return k.out == device.get(); });
  if (it == kept.end()) return;
  it->out = nullptr;
  if (it->spare) return;
  if (device->asMade()) {
    it->spare = std::move(device);
    return;
  }
  device.reset();
  try {
    it->spare = std::make_unique<HartDevice>(it->profile);
  } catch (const std::exception&) {
    // The next take makes it and meets the error there.
  }
}

}  // namespace HartEmulator
