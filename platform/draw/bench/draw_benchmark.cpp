// Costs of the drawing layer: rasterising a long operation list, measuring texts with pango
// (laid out, then from the cache), writing and reading a full-screen BMP and PNG, writing a
// metafile of a long list. The figures to reach are in each benchmark's comment.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/draw/emf_writer.h"
#include "platform/draw/pango_metric.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"

using namespace plat;

namespace {

// 10,000 operations of every kind a window draws, spread over 1024 x 768.
const Canvas& mixedList() {
  static const Canvas canvas = [] {
    FixedTextMetric metric;
    ScopedTextMetric scope(metric);
    Canvas c(1024, 768);
    auto image =
        std::make_shared<Pixmap>(Pixmap{16, 16, std::vector<std::uint32_t>(256, 0xFF336699u)});
    for (int i = 0; i < 10000; ++i) {
      const std::int32_t x = (i * 37) % 1000, y = (i * 53) % 740;
      c.setPen({static_cast<COLORREF>(i * 0x010101), 1 + (i % 7 == 0 ? 2 : 0), PS_SOLID});
      c.setRop2(i % 11 == 0 ? R2_XORPEN : R2_COPYPEN);
      switch (i % 6) {
        case 0: c.line({x, y}, {x + 20, y + 15}); break;
        case 1: c.fillRect({x, y, x + 24, y + 16}, static_cast<COLORREF>(i)); break;
        case 2: c.rectangle({x, y, x + 20, y + 20}); break;
        case 3: c.textOut({x, y}, "Level 12.5"); break;
        case 4: c.drawImage({x, y, x + 16, y + 16}, image, {0, 0, 16, 16}); break;
        default: c.focusRect({x, y, x + 30, y + 14}); break;
      }
    }
    return c;
  }();
  return canvas;
}

// Figure to reach: under 10 ms.
void RasteriseTenThousandOperations(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scope(metric);
  const Canvas& list = mixedList();
  for (auto _ : state) {
    RasterTarget raster(1024, 768);
    list.replay(raster);
    benchmark::DoNotOptimize(raster.pixels().data());
  }
}
BENCHMARK(RasteriseTenThousandOperations)->Unit(benchmark::kMillisecond);

std::vector<std::string> distinctTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < 10000; ++i)
    texts.push_back("Parameter " + std::to_string(100000000 + i) + " x");
  return texts;
}

// Figure to reach: under 250 ms the first time (a fresh metric each round).
void MeasureTextsWithPango(benchmark::State& state) {
  const auto texts = distinctTexts();
  FontSpec font;
  for (auto _ : state) {
    PangoTextMetric metric;
    for (const std::string& t : texts) benchmark::DoNotOptimize(metric.lineWidth(font, t));
  }
}
BENCHMARK(MeasureTextsWithPango)->Unit(benchmark::kMillisecond);

// Figure to reach: under 2 ms from the cache.
void MeasureTextsFromTheCache(benchmark::State& state) {
  const auto texts = distinctTexts();
  FontSpec font;
  PangoTextMetric metric;
  for (const std::string& t : texts) metric.lineWidth(font, t);
  for (auto _ : state)
    for (const std::string& t : texts) benchmark::DoNotOptimize(metric.lineWidth(font, t));
}
BENCHMARK(MeasureTextsFromTheCache)->Unit(benchmark::kMillisecond);

const Pixmap& screen() {
  static const Pixmap m = [] {
    Pixmap p{1024, 768, {}};
    p.pixels.reserve(1024 * 768);
    for (std::uint32_t i = 0; i < 1024u * 768u; ++i)
      p.pixels.push_back(0xFF000000u | (i * 2654435761u >> 8));
    return p;
  }();
  return m;
}

// Figures to reach: under 10 ms each.
void WriteAndReadBmp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readBmp(writeBmp(screen())).image.pixels.data());
}
BENCHMARK(WriteAndReadBmp)->Unit(benchmark::kMillisecond);

// Noise: the worst case, nothing to compress.
void WriteAndReadPng(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readPng(writePng(screen())).image.pixels.data());
}
BENCHMARK(WriteAndReadPng)->Unit(benchmark::kMillisecond);

// What the layer writes as pictures: a window of the classic scheme, a title bar shaded
// across, face-coloured panels with white fields framed in grey and rows of dark glyph cells.
const Pixmap& windowPicture() {
  static const Pixmap m = [] {
    Pixmap p{1024, 768, {}};
    p.pixels.assign(1024u * 768u, 0xFFD4D0C8u);
    for (std::uint32_t y = 0; y < 768; ++y)
      for (std::uint32_t x = 0; x < 1024; ++x) {
        std::uint32_t& px = p.pixels[y * 1024 + x];
        if (y < 20) {
          px = 0xFF000000u | ((x * 166 / 1024 + 10) << 16) | ((x * 200 / 1024 + 36) << 8) | 106u;
        } else if (x % 256 > 16 && x % 256 < 240 && y % 48 > 28 && y % 48 < 46) {
          const bool frame = x % 256 == 17 || x % 256 == 239 || y % 48 == 29 || y % 48 == 45;
          const bool glyph = x % 256 < 200 && y % 48 > 32 && y % 48 < 42 && (x * 7 + y) % 9 < 3;
          px = frame ? 0xFF808080u : glyph ? 0xFF000000u : 0xFFFFFFFFu;
        } else if (y % 48 > 22 && y % 48 < 27 && x % 256 > 16 && x % 256 < 120 && (x + y) % 5 < 2) {
          px = 0xFF000000u;
        }
      }
    return p;
  }();
  return m;
}

void WriteAndReadPngOfAWindow(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(readPng(writePng(windowPicture())).image.pixels.data());
}
BENCHMARK(WriteAndReadPngOfAWindow)->Unit(benchmark::kMillisecond);

// Figure to reach: under 5 ms.
void WriteEmfOfTenThousandOperations(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scope(metric);
  const Canvas& list = mixedList();
  for (auto _ : state) benchmark::DoNotOptimize(writeEmf(list, emfFrameOf(1024, 768)).data());
}
BENCHMARK(WriteEmfOfTenThousandOperations)->Unit(benchmark::kMillisecond);

}  // namespace
