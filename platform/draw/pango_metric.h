// The metric programs measure and draw text with: pango on cairo, with a private font
// configuration that knows only the DejaVu families, so that text looks and measures the same
// on every machine whatever fonts a desktop has. Face names map to DejaVu Sans Mono (fixed
// pitch names) or DejaVu Sans (every other name), as dejaVuFamilyFor says.
//
// Contract:
// - Sizes are points at 96 pixels an inch. lineHeight is the height of the laid-out text "|",
//   ascent its baseline, lineWidth the logical width of the laid-out line, in whole pixels.
// - Measurements are cached per font and text: a text measured again does not reach pango
//   (layoutsMade counts what did). The metric may be used from several threads.
// - draw paints one line of text (already in its display form) with its top left at (x, y)
//   onto a cairo context, in the context's current source.
// - available() is false when the DejaVu files are missing; the metric then measures and draws
//   with whatever fonts pango finds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/text_metric.h"

typedef struct _cairo cairo_t;

namespace plat {

class PLAT_API PangoTextMetric final : public TextMetric {
 public:
  PangoTextMetric();
  ~PangoTextMetric() override;
  PangoTextMetric(const PangoTextMetric&) = delete;
  PangoTextMetric& operator=(const PangoTextMetric&) = delete;

  std::int32_t lineHeight(const FontSpec& font) override;
  std::int32_t ascent(const FontSpec& font) override;
  std::int32_t lineWidth(const FontSpec& font, std::string_view line) override;

  void draw(cairo_t* cr, const FontSpec& font, std::string_view line, double x, double y);
  // The family pango resolves a font to.
  std::string resolvedFamily(const FontSpec& font);
  std::size_t layoutsMade() const;
  bool available() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The program's pango metric, made on first use.
PLAT_API PangoTextMetric& pangoTextMetric();

}  // namespace plat
