// Reads an input as RTF and checks the round trip through the writer.
#include "platform/richtext/fuzz/rtf_read.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/richtext/rich_text.h"

namespace plat::richfuzz {

void readRtfInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RichText model;
  model.SelText("before");
  const RichText before = model;
  try {
    model.TextRTF(text);
  } catch (const ComError&) {
    if (!(model == before)) std::abort();
    return;
  }
  // What the writer writes reads back to a model the writer writes the same way.
  const std::string once = model.TextRTF();
  RichText again;
  again.TextRTF(once);
  if (again.TextRTF() != once) std::abort();
}

}  // namespace plat::richfuzz
