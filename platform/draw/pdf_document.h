// Writing canvases as the pages of a PDF document (a cairo PDF surface).
//
// Contract:
// - A page is as large as its canvas at 96 pixels an inch (a canvas of 794 x 1123 pixels is an
//   A4 page); the page's operations are drawn as vector graphics in the order of the list,
//   each inside its clip.
// - PDF has no raster operations: every pen and image operation is drawn as a copy, and a focus
//   rectangle as a dotted black frame.
// - Text is laid out by the pango metric on the DejaVu face that stands for the font's name
//   (fixed-pitch names to DejaVu Sans Mono, others to DejaVu Sans), at the font's size, weight
//   and slant, at the place the thread's metric gives it.
// - The file is complete when finish() returns true; on a failure it answers false and the
//   caller removes what was written.
#pragma once

#include <memory>
#include <string>

#include "platform/draw/canvas.h"

namespace plat {

class PLAT_API PdfDocument {
 public:
  explicit PdfDocument(const std::string& path);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  void addPage(const Canvas& page);
  bool finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The DejaVu family that stands for a face name.
PLAT_API const char* dejaVuFamilyFor(std::string_view faceName);

}  // namespace plat
