// Helpers of the frame's tests: an emulated HART 7 device on a channel, a callback that
// records every answer with the clock's ticks, and the library's request documents.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_device.h"
#include "standins/emulator/tests/device_fixture.h"
#include "standins/frame/fuzz/fuzz_entries.h"
#include "standins/frame/hart_channel.h"
#include "testing/manual_clock.h"

namespace FdtFrameTest {

// A HART 7 device of the emulator tests' identity: manufacturer 0x37, device type 0x37E2,
// device ID 0A0B0C, so the long address 37 E2 0A 0B 0C.
inline const std::string kProfile = std::string("universal 7\n") + HartEmulatorTest::kIdentity;

struct Answer {
  std::string member;  // OnConnectResponse, OnTransactionResponse, OnDisconnectResponse, OnAbort
  std::string invokeId;
  std::string document;
  std::uint64_t ticks = 0;
};

class RecordingEvents final : public plat::Implements<FDT::IFdtCommunicationEvents> {
 public:
  std::vector<Answer> answers;

  plat::HRESULT OnAbort(std::string_view reference) override {
    return add("OnAbort", "", reference);
  }
  plat::HRESULT OnConnectResponse(std::string_view id, std::string_view doc) override {
    return add("OnConnectResponse", id, doc);
  }
  plat::HRESULT OnDisconnectResponse(std::string_view id, std::string_view doc) override {
    return add("OnDisconnectResponse", id, doc);
  }
  plat::HRESULT OnTransactionResponse(std::string_view id, std::string_view doc) override {
    return add("OnTransactionResponse", id, doc);
  }

 private:
  plat::HRESULT add(std::string_view member, std::string_view id, std::string_view doc) {
    answers.push_back(
        {std::string(member), std::string(id), std::string(doc), plat::currentClock().ticks()});
    return plat::S_OK;
  }
};

inline const std::string kHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

class ChannelTest : public ::testing::Test {
 protected:
  ChannelTest()
      : device_(HartEmulator::readProfile(kProfile), nullptr),
        channel_(plat::makeObject<FdtFrame::HartChannel>()),
        events_(plat::makeObject<RecordingEvents>()) {
    channel_->attach(&device_);
  }
  ~ChannelTest() override { channel_->detach(&device_); }

  std::int16_t connect(std::string_view tag = "TT-101", unsigned polling = 0,
                       std::string_view invokeId = "c1") {
    std::int16_t ok = 0;
    EXPECT_EQ(channel_->ConnectRequest(events_.get(), invokeId, FdtFrame::kHartProtocolId,
                                       FdtFrame::fuzz::connectRequestDocument(tag, polling), &ok),
              plat::S_OK);
    return ok;
  }
  // Connects, waits for the answer and forgets it.
  void connected() {
    ASSERT_EQ(connect(), -1);
    plat::pumpMessagesFor(1000);
    ASSERT_EQ(events_->answers.size(), 1u);
    events_->answers.clear();
  }
  std::int16_t transact(unsigned command, const std::vector<std::uint8_t>& bytes,
                        std::string_view reference = "HART1", std::string_view invokeId = "t1") {
    std::int16_t ok = 0;
    EXPECT_EQ(
        channel_->TransactionRequest(
            invokeId, FdtFrame::fuzz::dataExchangeRequestDocument(command, reference, bytes), &ok),
        plat::S_OK);
    return ok;
  }
  // The one answer that came, after letting a second pass.
  Answer only() {
    plat::pumpMessagesFor(1000);
    EXPECT_EQ(events_->answers.size(), 1u);
    return events_->answers.empty() ? Answer{} : events_->answers.front();
  }

  testing_support::ScopedManualClock clock_;
  HartEmulator::HartDevice device_;
  plat::ComPtr<FdtFrame::HartChannel> channel_;
  plat::ComPtr<RecordingEvents> events_;
};

}  // namespace FdtFrameTest
