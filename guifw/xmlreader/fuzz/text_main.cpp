// Fuzz entry: arbitrary texts through the initialisation-string lookup and the icon number
// reading of the navigation entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "guifw/xmlreader/src/gui_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find('\n');
  const std::string name = split == std::string::npos ? "a" : text.substr(0, split);
  const std::string init = split == std::string::npos ? text : text.substr(split + 1);
  (void)CRVH__000GuiXmlReader::initStringParameter(init, name);
  (void)CRVH__000GuiXmlReader::iconIndexOf(text);
  (void)CRVH__000GuiXmlReader::readLong(text);
  return 0;
}
