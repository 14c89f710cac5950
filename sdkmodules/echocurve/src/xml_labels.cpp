#include "sdkmodules/echocurve/src/xml_labels.h"

namespace ECHO_CURVE_GUI {
namespace {

constexpr std::string_view kFallbackLanguage = "en";
constexpr plat::DispId kLabelsFirstId = 0x60030000;

bool holdsQuote(std::string_view text) { return text.find('"') != std::string_view::npos; }

using plat::DispatchArgs;
using plat::Variant;
clsXmlLabels& labelsOf(void* p) { return *static_cast<clsXmlLabels*>(p); }
constexpr std::uint16_t kLabelsGet = plat::DISPATCH_PROPERTYGET,
                        kLabelsPut = plat::DISPATCH_PROPERTYPUT,
                        kLabelsCall = plat::DISPATCH_METHOD;

}  // namespace

const plat::DispatchTable& clsXmlLabels::dispatchTable() {
  static const plat::DispatchTable table{
      {"DataPath", kLabelsFirstId, kLabelsGet | kLabelsPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         if (k == kLabelsGet) return Variant(labelsOf(p).DataPath());
         labelsOf(p).DataPath(a.putValue().toText());
         return Variant();
       }},
      {"LanguageId", kLabelsFirstId + 1, kLabelsGet | kLabelsPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         if (k == kLabelsGet) return Variant(labelsOf(p).LanguageId());
         labelsOf(p).LanguageId(a.putValue().toText());
         return Variant();
       }},
      {"ReadLabels", kLabelsFirstId + 2, kLabelsCall | kLabelsGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return Variant(labelsOf(p).ReadLabels()); }},
      {"GetLabel", kLabelsFirstId + 3, kLabelsCall | kLabelsGet, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(labelsOf(p).GetLabel(a.value(0).toText()));
       }},
      {"GetVarName", kLabelsFirstId + 4, kLabelsCall | kLabelsGet, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(labelsOf(p).GetVarName(a.value(0).toText()));
       }},
      {"GetVarValue", kLabelsFirstId + 5, kLabelsCall | kLabelsGet, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(labelsOf(p).GetVarValue(a.value(0).toText()));
       }},
  };
  return table;
}

bool clsXmlLabels::ReadLabels() {
  return messages_.load(dataPath_ + std::string(kEchoMessagesFile));
}

bool clsXmlLabels::ReadLabelsFromText(std::string_view text) { return messages_.loadText(text); }

std::string clsXmlLabels::GetLabel(std::string_view id) {
  if (holdsQuote(id) || holdsQuote(languageId_)) return {};
  for (std::string_view language : {std::string_view(languageId_), kFallbackLanguage})
    if (const std::string* text = messages_.message(language, id)) return *text;
  return {};
}

std::string clsXmlLabels::GetVarName(std::string_view id) {
  if (holdsQuote(id)) return {};
  const std::string* text = messages_.varName(id);
  return text ? *text : std::string();
}

std::string clsXmlLabels::GetVarValue(std::string_view id) {
  if (holdsQuote(id)) return {};
  const std::string* text = messages_.varValue(id);
  return text ? *text : std::string();
}

}  // namespace ECHO_CURVE_GUI
