// Method runs of the model Vireo 3x R2 that talk to the device about its loop current: the
// method-run model on the manual clock, with the loop current each command carried noted as the
// device receives it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/vireo3xr2/tests/vireo_method_run.h"
#include "testing/manual_clock.h"

namespace vireo_tests {

// A prompt as a character-array local of that Size carries it: padded with blanks to Size
// characters.
inline std::string padded(std::string_view text, std::size_t size = 60) {
  std::size_t characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  std::string s(text);
  if (characters < size) s.append(size - characters, ' ');
  return s;
}

// The prompts of the loop methods in English, as their locals carry them.
inline const std::string kWarningPrompt =
    padded("WARN-Loop should be removed from automatic control");
inline const std::string kNotePrompt = padded("NOTE-Loop may be returned to automatic control");
inline const std::string kReturningPrompt = padded("Returning fld dev to original output");

struct LoopCurrentModel : VireoMethodModel {
  LoopCurrentModel() {
    // The device's present values, so that reading them (and the actions of level_value) needs
    // no exchange: a level measurement.
    holds("MeasType", plat::Variant(0));
    for (const char* name : {"level_units", "volume_units", "device_specific_status_0",
                             "device_specific_status_1", "extended_fld_device_status"})
      holds(name, plat::Variant(0));
    for (const char* name : {"level_value", "volume_value", "loopCurrent"})
      holds(name, plat::Variant(0.0f));
    holds("pv_analog_value", plat::Variant(12.0f));
    comm->decoder([this](VXRHartTypes::_CTransaction* t, const std::vector<std::uint8_t>& data) {
      noteRequest(t);
      testing_support::decodeTestDriverReply(t, data);
    });
  }

  using VireoMethodModel::user;
  // The user's answers in turn: 'c' confirms a message, 'x' cancels one, a digit picks that
  // option of a list.
  void user(std::string_view script) {
    for (char step : script) {
      if (step == 'c') confirms();
      if (step == 'x') cancels();
      if (step >= '0' && step <= '9') picks(step - '0');
    }
  }

  // How often the library reported its internal error with this text.
  int reported(std::string_view text) const {
    const std::string report =
        "DTM Internal Error!\r\nCurrent action aborted.\r\n" + std::string(text);
    int n = 0;
    for (const std::string& e : errors()) n += e == report;
    return n;
  }

  // The commands sent with the loop current their requests carried: "40:4", "45:12.5", and the
  // command alone for one without a request ("163").
  std::vector<std::string> exchanges;

  // The messages' prompts and the exchanges, interleaved in the order they happened.
  std::vector<std::string> timeline() const {
    const std::vector<std::string> shown = prompts();
    std::vector<std::string> out;
    std::size_t p = 0;
    for (std::size_t i = 0; i < exchanges.size(); ++i) {
      for (; p < promptsBefore_[i]; ++p) out.push_back(shown[p]);
      out.push_back(exchanges[i]);
    }
    for (; p < shown.size(); ++p) out.push_back(shown[p]);
    return out;
  }

  testing_support::ScopedManualClock clock;

 private:
  void noteRequest(VXRHartTypes::_CTransaction* t) {
    promptsBefore_.push_back(gui->messages().size());
    const std::string number = sent().back();
    plat::ComPtr<VXRHartTypes::_CDataItemList> request = t->Request();
    if (request->Count() == 0) {
      exchanges.push_back(number);
      return;
    }
    plat::ComPtr<VXRHartTypes::_CVariable> v = request->Item(plat::Variant(1))->Variable();
    char text[32];
    std::snprintf(text, sizeof text, "%g", v ? v->Value().toR8() : -1.0);
    exchanges.push_back(number + ":" + text);
  }

  std::vector<std::size_t> promptsBefore_;
};

}  // namespace vireo_tests
