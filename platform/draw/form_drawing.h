// The drawing methods of forms, user controls and picture boxes over a canvas: Cls, Line (with
// its box and filled-box forms), PSet, Circle, Print at CurrentX/CurrentY, TextWidth and
// TextHeight, PaintPicture, and the properties that steer them, in twips or pixels.
//
// Contract:
// - ScaleMode 1 (twips, 15 a pixel) or 3 (pixels); coordinates convert to whole pixels by
//   rounding. Colours are automation colours (system colours resolved when drawn).
// - Line draws from (x1, y1) to (x2, y2), its end point left out, with DrawWidth, DrawStyle
//   (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent) and DrawMode (the
//   pen raster operation, 13 copy pen); the box form is the rectangle whose corners are both
//   points (inclusive), filled by FillColor unless FillStyle is 1 (transparent); the filled box
//   fills with the line's colour. CurrentX/CurrentY move to (x2, y2).
// - Circle draws the circle of the radius around (x, y), filled as the box is; PSet one pixel.
// - Print draws the text at CurrentX/CurrentY in Font (with ForeColor, transparent unless
//   FontTransparent is off), then moves CurrentX to 0 and CurrentY down by the text's height.
//   TextHeight("|") is the line height of the font.
// - PaintPicture draws a picture (or part of it) stretched to the size given (default: the
//   picture's), mask honoured.
// - Cls fills the canvas with BackColor and moves CurrentX/CurrentY to 0.
// - AutoRedraw on keeps a persistent image the drawing goes into (made in BackColor); Image
//   hands it out as a bitmap picture. With AutoRedraw off, Image answers what the canvas's
//   raster target shows.
#pragma once

#include <memory>
#include <optional>

#include "platform/draw/canvas.h"
#include "platform/draw/font_object.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/scale_modes.h"

namespace plat {

enum class LineForm : std::uint8_t { Plain, Box, FilledBox };

class PLAT_API FormDrawing {
 public:
  explicit FormDrawing(Canvas& canvas);
  ~FormDrawing();
  FormDrawing(const FormDrawing&) = delete;
  FormDrawing& operator=(const FormDrawing&) = delete;

  int ScaleMode = vbTwips;
  std::uint32_t ForeColor = 0x80000012;
  std::uint32_t BackColor = 0x8000000F;
  std::uint32_t FillColor = 0;
  int FillStyle = 1;
  std::int32_t DrawWidth = 1;
  int DrawStyle = 0;
  int DrawMode = R2_COPYPEN;
  double CurrentX = 0;
  double CurrentY = 0;
  bool FontTransparent = true;
  ComPtr<IFontObject> Font;

  void Cls();
  void Line(double x1, double y1, double x2, double y2,
            std::optional<std::uint32_t> color = std::nullopt, LineForm form = LineForm::Plain);
  void PSet(double x, double y, std::optional<std::uint32_t> color = std::nullopt);
  void Circle(double x, double y, double radius, std::optional<std::uint32_t> color = std::nullopt);
  void Print(std::string_view text);
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;
  void PaintPicture(IPicture* picture, double x, double y,
                    std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt, double srcX = 0, double srcY = 0,
                    std::optional<double> srcWidth = std::nullopt,
                    std::optional<double> srcHeight = std::nullopt, std::uint32_t rop = SRCCOPY);

  bool AutoRedraw() const { return image_ != nullptr; }
  void AutoRedraw(bool on);
  ComPtr<IImagePicture> Image() const;

  std::int32_t toPixels(double v) const;
  double fromPixels(std::int32_t pixels) const;

 private:
  void prepare(std::uint32_t color);
  Canvas& canvas_;
  std::unique_ptr<RasterTarget> image_;
};

}  // namespace plat
