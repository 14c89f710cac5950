#include "sdkmodules/tankview/src/tank_labels.h"

namespace CRVTankView_E4 {
namespace {

constexpr std::string_view kEnglish = "en";

bool quoteIn(std::string_view text) { return text.find('"') != std::string_view::npos; }

}  // namespace

bool clsXmlParameters::ReadLabels() {
  return messages_.load(dataPath_ + std::string(kTankMessagesFile));
}

std::string clsXmlParameters::GetLabel(std::string_view key) const {
  if (quoteIn(key) || quoteIn(languageId_)) return std::string(key);
  for (std::string_view language : {std::string_view(languageId_), kEnglish})
    if (const std::string* text = messages_.message(language, key)) return *text;
  return std::string(kLabelNotFound);
}

}  // namespace CRVTankView_E4
