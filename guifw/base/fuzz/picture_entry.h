// The fuzz entry's step, shared with the replay of its corpus: any bytes as the picture file a
// transparent image loads, then drawn; false when the answer breaks the rules (a load answers
// 0; with a picture its buffers hold the padded rows of its size and what is drawn is the
// picture's pixel or the background, the padding never written; without one nothing is kept).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/transparent_image.h"
#include "platform/sys/files.h"
#include "testing/transparent_image_probe.h"

namespace guifw_base_fuzz {

inline bool answerPicture(std::string_view bytes) {
  static const std::string path =
      plat::tempFolder() + "guifw_picture_" + std::to_string(::getpid()) + ".bin";
  plat::writeFile(path, bytes);
  GuiFrameworkBase::CTransparentImage image;
  if (image.LoadFromFile(path) != 0) return false;
  std::int32_t w = -1, h = -1;
  if (image.GetImageSize(&w, &h) != 0)
    return w == -1 && h == -1 &&
           GuiFrameworkBase::TransparentImageProbe::sourceBuffer(image).rows.empty();
  image.DrawPrepared();
  const std::size_t stride = GuiFrameworkBase::paddedRowBytes(w);
  const auto& source = GuiFrameworkBase::TransparentImageProbe::sourceBuffer(image);
  const auto& output = GuiFrameworkBase::TransparentImageProbe::outputBuffer(image);
  if (source.header.width != w || source.header.height != h) return false;
  if (source.rows.size() != stride * static_cast<std::size_t>(h) ||
      output.rows.size() != source.rows.size())
    return false;
  const std::uint32_t replacement =
                          GuiFrameworkBase::TransparentImageProbe::replacementColor(image),
                      key = GuiFrameworkBase::TransparentImageProbe::keyColor(image);
  for (std::int32_t row = 0; row < h; ++row)
    for (std::size_t at = 0; at < stride; ++at) {
      const std::size_t i = static_cast<std::size_t>(row) * stride + at;
      if (at >= static_cast<std::size_t>(w) * 3) {
        if (output.rows[i] != 0) return false;  // padding
        continue;
      }
      if (at % 3 != 0) continue;
      const auto pixel = [&](const std::vector<std::uint8_t>& rows) {
        return static_cast<std::uint32_t>(rows[i] | (rows[i + 1] << 8) | (rows[i + 2] << 16));
      };
      const std::uint32_t in = pixel(source.rows), out = pixel(output.rows);
      if (out != (in == key ? replacement : in)) return false;
    }
  return true;
}

}  // namespace guifw_base_fuzz
