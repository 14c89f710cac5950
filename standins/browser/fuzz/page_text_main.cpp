// libFuzzer's entry for the browser stand-in's page reader (`make fuzz` only).
#include <cstdint>
#include <string_view>

#include "standins/browser/src/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WebPageView::readPageText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
