#include "sdkmodules/echocurve/src/echo_list_modes.h"

#include <charconv>
#include <string>

namespace ECHO_CURVE_GUI {
namespace {

std::optional<std::int16_t> wholeNumber(const std::string& text) {
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, failed] = std::from_chars(text.data(), end, value);
  if (failed != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

EchoListModes echoListModesOf(_clsXmlLabels& labels) {
  const std::optional<std::int16_t> distance =
      wholeNumber(labels.GetVarValue("VarValue.EchoListMode.Distance"));
  const std::optional<std::int16_t> level =
      wholeNumber(labels.GetVarValue("VarValue.EchoListMode.Level"));
  if (!distance || !level || *distance == *level) return {};
  return {*distance, *level};
}

}  // namespace ECHO_CURVE_GUI
