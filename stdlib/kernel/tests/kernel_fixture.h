// The kernel's test fixture: the kernel model of kernel_model.h, initialised from the tests'
// hand-made driver (registered for the test program), with helpers to script replies and to
// read what the doubles received.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/kernel/tests/kernel_model.h"
#include "stdlib/kernel/tests/kernel_probe.h"
#include "testing/error_of.h"
#include "testing/registered_servers.h"

namespace kernel_tests {

using VXRHCRVH__000Vav::CHARTKernel;
using VXRHCRVH__000Vav::KernelProbe;

class KernelTest : public ::testing::Test, public KernelModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRHCRVTestDriver"});
  }

  void initialize() {
    initializeDB();
    tracer()->clear();
    guiMark_ = gui->calls().size();
  }
  // The GUI calls since initialisation (of one member when given).
  std::vector<testing_support::GuiCall> guiCalls(std::string_view member = {}) const {
    std::vector<testing_support::GuiCall> out;
    for (std::size_t i = guiMark_; i < gui->calls().size(); ++i)
      if (member.empty() || gui->calls()[i].member == member) out.push_back(gui->calls()[i]);
    return out;
  }

  // The descriptor and date that command 18 sends with the tag, as read from the device: a tag
  // write then needs no read first.
  void holdTagCompanions() {
    db->WriteValue(def("descriptor").get(), plat::Variant("TANK 4"));
    db->WriteValue(def("date").get(), plat::Variant(std::int32_t{0x0E037C}));
    for (const char* name : {"descriptor", "date"}) db->SetVariableAvailable(def(name).get(), true);
  }

  ComPtr<_CVariable> stored(std::string_view name) const {
    ComPtr<_CObject> o = db->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
  // Scripts a successful reply of transaction 0: response code 0, device status 0, payload.
  void reply(std::int16_t command, std::vector<std::uint8_t> payload, std::uint8_t response = 0,
             std::uint8_t commStatus = 0) {
    testing_support::CommReply r;
    r.status = {response, commStatus, 0};
    r.data = testing_support::replyBytes(commStatus ? commStatus : response, 0, std::move(payload));
    comm->reply(command, 0, r);
  }
  std::vector<std::string> exchanges() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls())
      if (c.member == "ExecuteCommand" || c.member == "AsyncExecuteCommand")
        out.push_back(c.member + " " + std::to_string(c.command));
    return out;
  }
  // The object errors reported, as "name index".
  std::vector<std::string> objectErrors() const {
    std::vector<std::string> out;
    for (const auto& c : guiCalls("ObjectError"))
      out.push_back(c.text + " " + std::to_string(c.number));
    return out;
  }
  std::vector<std::string> traceLines() const { return tracer()->lines(); }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  std::size_t guiMark_ = 0;
};

}  // namespace kernel_tests
