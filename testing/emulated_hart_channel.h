// The stand-in frame's parent HART channel with one emulated HART 7 device at polling address
// 0 (manufacturer 0x37, device type 0x37E2, device ID 0A0B0C: long address 37 E2 0A 0B 0C),
// for tests of the parts that talk to the parent channel, and the request documents those
// parts send. The channel answers on timers of the calling thread: let time pass
// (plat::pumpMessagesFor) on a manual clock to receive the answers.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/unknown.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/hart_channel.h"

namespace testing_support {

class EmulatedHartChannel {
 public:
  static constexpr std::string_view kProfile =
      "universal 7\n"
      "manufacturer 0x37\n"
      "device_type 0x37E2\n"
      "device_id 0x0A0B0C\n"
      "device_revision 2\n"
      "software_revision 3\n"
      "hardware_revision 1\n"
      "preambles 5\n"
      "device_variables 4\n"
      "config_counter 1\n"
      "tag TT101\n";
  static constexpr std::string_view kHead =
      "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
      "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

  EmulatedHartChannel()
      : device_(HartEmulator::readProfile(kProfile), nullptr),
        channel_(plat::makeObject<FdtFrame::HartChannel>()) {
    channel_->attach(&device_);
  }
  ~EmulatedHartChannel() { channel_->detach(&device_); }
  EmulatedHartChannel(const EmulatedHartChannel&) = delete;
  EmulatedHartChannel& operator=(const EmulatedHartChannel&) = delete;

  FdtFrame::HartChannel* channel() const { return channel_.get(); }
  HartEmulator::HartDevice& device() { return device_; }

  static std::string connectRequest(std::string_view tag, unsigned pollingAddress = 0) {
    return std::string(kHead) + "<ConnectRequest fdt:tag=\"" + std::string(tag) +
           "\"><ShortAddress shortAddress=\"" + std::to_string(pollingAddress) +
           "\"/></ConnectRequest></FDT>";
  }
  // A data-exchange request without request bytes.
  static std::string exchangeRequest(unsigned command, std::string_view reference) {
    return std::string(kHead) + "<DataExchangeRequest commandNumber=\"" + std::to_string(command) +
           "\" communicationReference=\"" + std::string(reference) + "\"/></FDT>";
  }

 private:
  HartEmulator::HartDevice device_;
  plat::ComPtr<FdtFrame::HartChannel> channel_;
};

}  // namespace testing_support
