// Method runs of a model on the library's real kernel and builtin library: the device answers
// through the scripted communication wrapper, the user through the scripted GUI manager, time
// comes from the manual clock. What a run leaves shows as the data set's values, the commands
// sent and the messages shown, interleaved in the order they happened.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/manual_clock.h"
#include "testing/test_driver/test_driver.h"

namespace driver_tests {

// A prompt as a character-array local of that Size carries it: padded with blanks.
inline std::string padded(std::string_view text, std::size_t size = 60) {
  std::size_t characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  std::string s(text);
  if (characters < size) s.append(size - characters, ' ');
  return s;
}

inline const std::string kWarningPrompt =
    padded("WARN-Loop should be removed from automatic control");
inline const std::string kNotePrompt = padded("NOTE-Loop may be returned to automatic control");

// The model of the driver whose data model has that ProgID ("VXRHCRV56E40101.DDDataModel"); an
// exchange of one of LoopCommands shows the loop current its request carried.
struct MethodModel {
  explicit MethodModel(std::string_view dataModel,
                       std::vector<std::int16_t> loopCommands = {40, 45, 46})
      : loopCommands_(std::move(loopCommands)) {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder([this](VXRHartTypes::_CTransaction* t, const std::vector<std::uint8_t>& data) {
      noteExchange(t);
      testing_support::decodeTestDriverReply(t, data);
    });
    comm->completeSynchronously(true);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB(dataModel);
    gui->LanguageID("en");
    for (const char* code : {"primary_variable_code", "secondary_variable_code",
                             "tertiary_variable_code", "fourth_variable_code"})
      holds(code, plat::Variant(std::int16_t{0}));
  }
  ~MethodModel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  MethodModel(const MethodModel&) = delete;
  MethodModel& operator=(const MethodModel&) = delete;

  static plat::ComPtr<VXRHartTypes::_CDefinition> def(
      std::string_view name, VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, kind);
    return d;
  }
  void holds(std::string_view name, const plat::Variant& value) {
    db->WriteValue(def(name).get(), value);
    db->SetVariableAvailable(def(name).get(), true);
  }
  plat::Variant value(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable()->Value();
  }
  void run(std::string_view method) {
    kernel->ExecuteMethod(def(method, VXRHartTypes::ddoKMethodDef).get(), nullptr, false);
  }

  // The device answers Command (transaction) once more with a response code, a device status
  // and data bytes.
  void answers(std::int16_t command, std::int16_t transaction, std::uint8_t code,
               std::vector<std::uint8_t> payload = {}, std::uint8_t deviceStatus = 0) {
    testing_support::CommReply r;
    r.status = {code, 0, deviceStatus};
    r.data = testing_support::replyBytes(code, deviceStatus, std::move(payload));
    comm->reply(command, transaction, r);
  }
  // The user's answers in turn: 'c' confirms a message, 'x' cancels one, a digit picks that
  // option of a list.
  void user(std::string_view script) {
    for (char step : script) {
      if (step == 'c') gui->answer(VXRHartComps::BI_SUCCESS);
      if (step == 'x') gui->answer(VXRHartComps::BI_ABORT);
      if (step >= '0' && step <= '9') gui->answerInput(plat::Variant(std::int32_t{step - '0'}));
    }
  }

  // The commands sent, "253" for transaction 0, "200/1" for another.
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls()) {
      if (c.member != "ExecuteCommand") continue;
      out.push_back(std::to_string(c.command) +
                    (c.transaction ? "/" + std::to_string(c.transaction) : ""));
    }
    return out;
  }
  // The messages' prompts and the exchanges, interleaved in the order they happened; an
  // exchange is its command ("253", "200/1"), with the loop current its request carried for the
  // loop current's commands ("40:4").
  std::vector<std::string> timeline() const {
    std::vector<std::string> out;
    std::size_t p = 0;
    const auto& shown = gui->messages();
    for (std::size_t i = 0; i < exchanges_.size(); ++i) {
      for (; p < promptsBefore_[i]; ++p) out.push_back(shown[p].prompt);
      out.push_back(exchanges_[i]);
    }
    for (; p < shown.size(); ++p) out.push_back(shown[p].prompt);
    return out;
  }
  std::string lastTitle() const {
    return gui->messages().empty() ? std::string() : gui->messages().back().title;
  }
  // How often the library reported its internal error with this text.
  int reported(std::string_view text) const {
    const std::string report =
        "DTM Internal Error!\r\nCurrent action aborted.\r\n" + std::string(text);
    int n = 0;
    for (const auto& c : gui->callsOf("EvaluationError")) n += c.text == report;
    return n;
  }

  testing_support::ScopedHostDataModel host;
  testing_support::ScopedManualClock clock;
  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB"));
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<VXRHartComps::IDDKernel> kernel =
      plat::query<VXRHartComps::IDDKernel>(plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel"));

 private:
  void noteExchange(VXRHartTypes::_CTransaction* t) {
    promptsBefore_.push_back(gui->messages().size());
    std::string exchange = sent().back();
    const std::int16_t command = comm->calls().back().command;
    if (std::find(loopCommands_.begin(), loopCommands_.end(), command) != loopCommands_.end()) {
      plat::ComPtr<VXRHartTypes::_CDataItemList> request = t->Request();
      plat::ComPtr<VXRHartTypes::_CVariable> v =
          request->Count() > 0 ? request->Item(plat::Variant(1))->Variable() : nullptr;
      char text[32];
      std::snprintf(text, sizeof text, "%g", v ? v->Value().toR8() : -1.0);
      exchange += std::string(":") + text;
    }
    exchanges_.push_back(exchange);
  }

  std::vector<std::int16_t> loopCommands_;
  std::vector<std::size_t> promptsBefore_;
  std::vector<std::string> exchanges_;
};

}  // namespace driver_tests
