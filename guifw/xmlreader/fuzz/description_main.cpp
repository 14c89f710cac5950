// Fuzz entry: arbitrary bytes parsed as a description with the shipped schema beside it, every
// area walked. Any input answers a result code; nothing crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "guifw/xmlreader/src/gui_model.h"
#include "platform/win/prompt.h"

namespace {

std::string folder() {
  static const std::string dir = [] {
    const std::string d = std::filesystem::temp_directory_path().string() + "/guixml_fuzz_" +
                          std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(d);
    std::filesystem::copy_file(
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data/vadade.xsd",
        d + "vadade.xsd", std::filesystem::copy_options::overwrite_existing);
    plat::setProcessUserPrompt(
        std::make_shared<plat::NonInteractivePrompt>([](std::string_view) {}));
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dir = folder();
  std::ofstream(dir + "vadade.xml", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  CRVH__000GuiXmlReader::GuiModel model;
  model.initialize(dir, "vadade.xml", "vadadeloc.xml", "en", 1, 0);
  return 0;
}
