#include "standins/chart/src/chart_language.h"

#include <cstring>

#include "platform/sys/process.h"
#include "platform/ui/resource_library.h"

namespace CURVIXLib {
namespace {

constexpr std::uint16_t kRussianResources = 1049;
constexpr std::size_t kIdentificationRoom = 64;
using IdentificationFunction = char* (*)(char*);

}  // namespace

ChartLanguageTexts languageTextsOfLibrary(const std::string& path) {
  ChartLanguageTexts texts;
  const std::unique_ptr<plat::ResourceLibrary> library = plat::ResourceLibrary::load(path);
  if (!library) return texts;
  const auto identify = reinterpret_cast<IdentificationFunction>(library->symbol("MEINSPRUCH"));
  if (!identify) return texts;
  char buffer[kIdentificationRoom] = {};
  if (identify(buffer) != buffer ||
      std::strncmp(buffer, kLanguageLibraryIdentification, sizeof buffer) != 0)
    return texts;
  const auto take = [&](std::uint32_t number, std::string& into) {
    if (const auto text = library->string(number, kRussianResources)) into = std::string(*text);
  };
  take(106, texts.settingsTitle);
  take(1030, texts.ok);
  take(1031, texts.cancel);
  take(1032, texts.apply);
  take(15002, texts.dateFormat);
  texts.fromLibrary = true;
  return texts;
}

const ChartLanguageTexts& chartLanguageTexts(std::int32_t languageId) {
  static const ChartLanguageTexts english;
  if (languageId != kRussianLanguage) return english;
  static const ChartLanguageTexts russian = languageTextsOfLibrary(
      plat::moduleFolderOf(reinterpret_cast<const void*>(&chartLanguageTexts)) + kRussianLibrary);
  return russian;
}

}  // namespace CURVIXLib
