#include "platform/registry/fuzz/reg_text.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/registry/registry.h"

namespace plat::regfuzz {

void loadAndRoundTrip(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RegistryStore store;
  try {
    store.loadText(text, "fuzz.reg");
  } catch (const RegistryFormatError& e) {
    if (e.line() < 1) {
      std::fprintf(stderr, "format error without a line: %s\n", e.what());
      std::abort();
    }
    return;
  }
  const std::string written = store.toText();
  RegistryStore again;
  try {
    again.loadText(written, "written.reg");
  } catch (const RegistryFormatError& e) {
    std::fprintf(stderr, "the store's own text does not load: %s\n", e.what());
    std::abort();
  }
  if (again.toText() != written) {
    std::fprintf(stderr, "the store's own text does not round-trip\n");
    std::abort();
  }
}

}  // namespace plat::regfuzz
