// A HART line for tests of the library's communication: one emulated device on the stand-in
// frame's parent channel, with a connection opened directly on the channel (as the connection
// exchange would), and the emulator program answering for the same device. The device is of
// the given profile without a driver: the values a profile's process commands read are the
// device's own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win/win.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"

namespace testing_support {

class EmulatedLine {
 public:
  explicit EmulatedLine(HartEmulator::DeviceProfile profile = {})
      : EmulatedLine(std::move(profile), std::unique_ptr<HartEmulator::DriverCommands>()) {}
  // A device that answers the commands of a driver as well (its data model's ProgID).
  EmulatedLine(HartEmulator::DeviceProfile profile, std::string_view driverDataModel)
      : EmulatedLine(std::move(profile),
                     std::make_unique<HartEmulator::DriverCommands>(std::string(driverDataModel))) {
  }
  EmulatedLine(HartEmulator::DeviceProfile profile,
               std::unique_ptr<HartEmulator::DriverCommands> driver)
      : device(std::move(profile), std::move(driver)),
        channel(plat::makeObject<FdtFrame::HartChannel>()) {
    channel->attach(&device);
    HartEmulator::registerEmulatorProgram();
    HartEmulator::attachDevice(&device);
  }
  ~EmulatedLine() {
    HartEmulator::detachDevice(&device);
    channel->detach(&device);
  }
  EmulatedLine(const EmulatedLine&) = delete;
  EmulatedLine& operator=(const EmulatedLine&) = delete;

  // Another master writes the device's tag (command 18, a descriptor and date of its own) and
  // resets the configuration-changed flag its write set (command 38); false when the device
  // refuses either.
  bool writeTagAsAnotherMaster(std::string_view tag) {
    std::uint8_t data[21];
    HartEmulator::ByteWriter out(data, sizeof data);
    out.packedAscii(tag, 8);
    out.packedAscii("OTHER MASTER", 16);
    out.date(1, 2, 2024);
    HartEmulator::Request write;
    write.address.isLong = true;
    write.address.longAddr = device.longAddress();
    write.command = 18;
    write.data = out.bytes();
    HartEmulator::Request reset = write;
    reset.command = 38;
    reset.data = {};
    return device.exchange(write).payload[0] == 0 && device.exchange(reset).payload[0] == 0;
  }

  // Opens a connection to the device at polling address 0 whose later answers go to receiver,
  // and answers its communication reference ("" when the channel refused or the device did
  // not answer).
  std::string connect(FDT::IFdtCommunicationEvents* receiver) {
    events = plat::makeObject<ConnectEvents>();
    events->receiver = receiver;
    FDT::FdtBool ok = 0;
    const std::string doc =
        "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
        "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><ConnectRequest fdt:tag=\"TT-101\">"
        "<ShortAddress shortAddress=\"0\"/></ConnectRequest></FDT>";
    if (plat::failed(
            channel->ConnectRequest(events.get(), "connect", FdtFrame::kHartProtocolId, doc, &ok)))
      return {};
    for (int i = 0; i < 100 && events->document.empty(); ++i) plat::pumpMessagesFor(10);
    const std::string key = "communicationReference=\"";
    const auto at = events->document.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return events->document.substr(from, events->document.find('"', from) - from);
  }
  // The device's answer to a request at its polling address as the channel writes it (status,
  // then the data bytes after the status as byteArray), without the channel's timer.
  std::string respond(std::uint16_t command, std::span<const std::uint8_t> data) {
    HartEmulator::Request r;
    r.address.polling = 0;
    r.command = command;
    r.data = data;
    const HartEmulator::Reply reply = device.exchange(r);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string bytes;
    for (std::size_t i = 2; i < reply.size; ++i) {
      bytes += kDigits[reply.payload[i] >> 4];
      bytes += kDigits[reply.payload[i] & 15];
    }
    std::string doc =
        "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
        "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeResponse "
        "communicationReference=\"HART1\"><Status deviceStatus=\"" +
        std::to_string(reply.deviceStatus()) + "\"><CommandResponse value=\"" +
        std::to_string(reply.responseCode()) + "\"/></Status>";
    if (!bytes.empty()) doc += "<fdt:CommunicationData byteArray=\"" + bytes + "\"/>";
    return doc + "</DataExchangeResponse></FDT>";
  }
  static std::string schemaFolder() { return FdtFrame::FrameContainer::defaultSchemaFolder(); }

  // Takes the connect response and passes every later answer on.
  class ConnectEvents final : public plat::Implements<FDT::IFdtCommunicationEvents> {
   public:
    std::string document;
    FDT::IFdtCommunicationEvents* receiver = nullptr;  // outlives the connection
    plat::HRESULT OnAbort(std::string_view reference) override {
      return receiver ? receiver->OnAbort(reference) : plat::S_OK;
    }
    plat::HRESULT OnConnectResponse(std::string_view, std::string_view doc) override {
      document = doc;
      return plat::S_OK;
    }
    plat::HRESULT OnDisconnectResponse(std::string_view id, std::string_view doc) override {
      return receiver ? receiver->OnDisconnectResponse(id, doc) : plat::S_OK;
    }
    plat::HRESULT OnTransactionResponse(std::string_view id, std::string_view doc) override {
      return receiver ? receiver->OnTransactionResponse(id, doc) : plat::S_OK;
    }
  };

  HartEmulator::HartDevice device;
  plat::ComPtr<FdtFrame::HartChannel> channel;
  plat::ComPtr<ConnectEvents> events;
};

}  // namespace testing_support
