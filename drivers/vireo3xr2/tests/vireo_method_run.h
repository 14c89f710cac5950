// Method runs of the model Vireo 3x R2 on the library's real kernel and builtin library: the
// device answers through the scripted communication wrapper, the user through the scripted GUI
// manager. What a run leaves shows as the data set's values, the commands sent and the messages
// shown.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace vireo_tests {

// One data set with its kernel; a table test makes one per case. For tests and benchmarks.
struct VireoMethodModel : VireoKernelModel {
  VireoMethodModel() {
    gui->LanguageID("en");
    // The index variables of the commands' references, so that no command reads them first.
    for (std::string_view code :
         {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
          "quaternary_variable_code", "device_variable_code", "device_variable_code_1",
          "device_variable_code_2", "device_variable_code_3", "device_variable_code_4"})
      holds(code, plat::Variant(0));
  }

  // Runs the DD method as the kernel does, for Obj.
  void run(std::string_view method, VXRHartTypes::_CObject* obj = nullptr) {
    kernel->ExecuteMethod(def(method, VXRHartTypes::ddoKMethodDef).get(), obj, false);
  }
  // The stored object of a variable.
  plat::ComPtr<VXRHartTypes::_CObject> object(std::string_view name) {
    return db->ReadObject(def(name).get());
  }
  // A variable with its attributes, its action lists among them, as the kernel hands it to an
  // action it runs.
  plat::ComPtr<VXRHartTypes::_CObject> actionObject(std::string_view name) {
    return kernel->GetVariable(def(name).get())->MakeObject();
  }
  plat::Variant value(std::string_view name) { return object(name)->MakeVariable()->Value(); }
  double number(std::string_view name) { return value(name).toR8(); }

  // The value of element Index of a DD array, as the kernel resolves it.
  plat::Variant element(std::string_view array, std::int32_t index) {
    auto a = kernel->GetArray(def(array, VXRHartTypes::ddoKArrayDef).get());
    return kernel->ReadArrayElement(a.get(), plat::Variant(index))->MakeVariable()->Value();
  }

  // Records the value Variable holds each time Command goes out (the value its request took).
  void watch(std::int16_t command, std::string variable) {
    comm->decoder([this, command, variable](VXRHartTypes::_CTransaction* t,
                                            const std::vector<std::uint8_t>& data) {
      if (comm->calls().back().command == command) watched.push_back(value(variable).toI4());
      testing_support::decodeTestDriverReply(t, data);
    });
  }
  std::vector<std::int32_t> watched;

  // The device answers Command (transaction) once more with a response code (with bit 7: a
  // communication error), a device status and data bytes.
  void answers(std::int16_t command, std::int16_t transaction, std::uint8_t code,
               std::vector<std::uint8_t> payload = {}, std::uint8_t deviceStatus = 0) {
    testing_support::CommReply r;
    const bool commError = code & 0x80;
    r.status = {static_cast<std::uint8_t>(commError ? 0 : code),
                static_cast<std::uint8_t>(commError ? code : 0), deviceStatus};
    r.data = testing_support::replyBytes(code, deviceStatus, std::move(payload));
    comm->reply(command, transaction, r);
  }
  // The user closes the next messages: Times with Result.
  void user(VXRHartComps::enumDDBuiltinResponses result, int times = 1) {
    for (int i = 0; i < times; ++i) gui->answer(result);
  }
  void confirms(int times = 1) { user(VXRHartComps::BI_SUCCESS, times); }
  void cancels() { user(VXRHartComps::BI_ABORT); }
  // The user picks option Index of a list.
  void picks(std::int32_t index) { gui->answerInput(plat::Variant(index)); }

  // The commands sent, "171" for transaction 0, "159/2" for another.
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls()) {
      if (c.member != "ExecuteCommand") continue;
      out.push_back(std::to_string(c.command) +
                    (c.transaction ? "/" + std::to_string(c.transaction) : ""));
    }
    return out;
  }
  std::size_t sentCount(std::string_view command) const {
    std::size_t n = 0;
    for (const std::string& s : sent()) n += s == command;
    return n;
  }
  // The prompts of the messages shown, in order.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : gui->messages()) out.push_back(m.prompt);
    return out;
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& c : gui->callsOf("EvaluationError")) out.push_back(c.text);
    return out;
  }
  // The reasons of the builtin library's internal errors, in order.
  std::vector<std::string> internalErrors() const {
    static constexpr std::string_view kInternal =
        "DTM Internal Error!\r\nCurrent action aborted.\r\n";
    std::vector<std::string> out;
    for (const std::string& e : errors())
      if (e.starts_with(kInternal)) out.push_back(e.substr(kInternal.size()));
    return out;
  }
};

// Big-endian bytes of a 16-bit value.
inline std::vector<std::uint8_t> be16(std::initializer_list<std::int32_t> values) {
  std::vector<std::uint8_t> out;
  for (std::int32_t v : values) {
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  }
  return out;
}

}  // namespace vireo_tests
