#include "sdkmodules/gwrecho/src/gwr_xml_labels.h"

namespace TKCRVE5HEchoCurveGUI {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

bool holdsQuote(std::string_view text) { return text.find('"') != std::string_view::npos; }

}  // namespace

bool clsXmlLabels::ReadLabels() {
  return messages_.load(dataPath_ + std::string(kEchoMessagesFile));
}

bool clsXmlLabels::ReadLabelsFromText(std::string_view text) { return messages_.loadText(text); }

std::string clsXmlLabels::GetLabel(std::string_view key) const {
  if (holdsQuote(key) || holdsQuote(languageId_)) return std::string(key);
  for (std::string_view language : {std::string_view(languageId_), kFallbackLanguage})
    if (const std::string* text = messages_.message(language, key)) return *text;
  return {};
}

std::string clsXmlLabels::GetVarName(std::string_view key) const {
  if (holdsQuote(key)) return std::string(key);
  const std::string* text = messages_.varName(key);
  return text ? *text : std::string();
}

}  // namespace TKCRVE5HEchoCurveGUI
