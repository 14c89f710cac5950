#include "platform/com/fuzz/bag_image.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/com/persistence.h"

namespace plat::bagfuzz {

namespace {
[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}
}  // namespace

void loadAndRoundTrip(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  ComPtr<PropertyBag> bag = makePropertyBag();
  bag->Write("kept", Variant(std::int32_t{7}));
  const std::vector<std::uint8_t> before = bag->image();
  bool accepted = true;
  try {
    bag->loadImage(bytes);
  } catch (const ComError& e) {
    if (e.description().empty()) fail("a refused image gives no reason");
    if (bag->image() != before) fail("a refused image changed the bag");
    accepted = false;
  }
  if (accepted && bag->image() != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
    fail("an accepted image does not write back to its own bytes");

  ComPtr<PropertyBag> fromStream = makePropertyBag();
  ComPtr<MemoryStream> stream = makeMemoryStream(bytes);
  bool streamAccepted = true;
  try {
    fromStream->loadImage(stream.get());
  } catch (const ComError&) {
    streamAccepted = false;
  }
  // The stream reader takes one image and leaves what follows; it refuses no whole image.
  if (accepted && !streamAccepted)
    fail("the stream reader refuses an image the memory reader took");
}

}  // namespace plat::bagfuzz
