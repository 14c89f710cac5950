// Form drawing methods over the canvas.
#include "platform/draw/form_drawing.h"

#include <cmath>

namespace plat {

FormDrawing::FormDrawing(Canvas& canvas) : Font(makeFont()), canvas_(canvas) {}

FormDrawing::~FormDrawing() {
  if (image_) canvas_.detach(image_.get());
}

std::int32_t FormDrawing::toPixels(double v) const {
  return static_cast<std::int32_t>(std::lround(ScaleMode == vbPixels ? v : v / 15.0));
}

double FormDrawing::fromPixels(std::int32_t pixels) const {
  return ScaleMode == vbPixels ? pixels : pixels * 15.0;
}

void FormDrawing::prepare(std::uint32_t color) {
  canvas_.setPen(
      {resolveColor(color), std::max(DrawWidth, 1), DrawStyle == 5 ? PS_NULL : DrawStyle});
  canvas_.setBrush(FillStyle == 1 ? Brush{0, BS_NULL, 0}
                                  : Brush{resolveColor(FillColor), BS_SOLID, 0});
  canvas_.setRop2(DrawMode);
}

void FormDrawing::Cls() {
  if (image_)
    image_->clear(resolveColor(BackColor));
  else
    canvas_.fillRect({0, 0, canvas_.width(), canvas_.height()}, resolveColor(BackColor));
  CurrentX = CurrentY = 0;
}

void FormDrawing::Line(double x1, double y1, double x2, double y2,
                       std::optional<std::uint32_t> color, LineForm form) {
  const std::uint32_t c = color.value_or(ForeColor);
  prepare(c);
  const POINT a{toPixels(x1), toPixels(y1)}, b{toPixels(x2), toPixels(y2)};
  const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                 std::max(a.y, b.y) + 1};
  switch (form) {
    case LineForm::Plain: canvas_.line(a, b); break;
    case LineForm::Box: canvas_.rectangle(box); break;
    case LineForm::FilledBox:
      canvas_.setBrush({resolveColor(c), BS_SOLID, 0});
      canvas_.rectangle(box);
      break;
  }
  CurrentX = x2;
  CurrentY = y2;
}

void FormDrawing::PSet(double x, double y, std::optional<std::uint32_t> color) {
  canvas_.setPixel({toPixels(x), toPixels(y)}, resolveColor(color.value_or(ForeColor)));
  CurrentX = x;
  CurrentY = y;
}

void FormDrawing::Circle(double x, double y, double radius, std::optional<std::uint32_t> color) {
  prepare(color.value_or(ForeColor));
  const std::int32_t cx = toPixels(x), cy = toPixels(y), r = toPixels(radius);
  canvas_.ellipse({cx - r, cy - r, cx + r + 1, cy + r + 1});
  CurrentX = x;
  CurrentY = y;
}

void FormDrawing::Print(std::string_view text) {
  canvas_.setFont(Font->spec());
  canvas_.setTextColor(resolveColor(ForeColor));
  canvas_.setBkColor(resolveColor(BackColor));
  canvas_.setBkMode(FontTransparent ? TRANSPARENT : OPAQUE);
  // Each line of the text starts at CurrentX.
  std::int32_t y = toPixels(CurrentY);
  const std::int32_t lineHeight = currentTextMetric().lineHeight(Font->spec());
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty()) canvas_.textOut({toPixels(CurrentX), y}, line);
    y += lineHeight;
    if (end == std::string_view::npos) break;
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  CurrentX = 0;
  CurrentY = fromPixels(y);
}

double FormDrawing::TextWidth(std::string_view text) const {
  return fromPixels(currentTextMetric().extent(Font->spec(), text).cx);
}

double FormDrawing::TextHeight(std::string_view text) const {
  return fromPixels(currentTextMetric().extent(Font->spec(), text).cy);
}

void FormDrawing::PaintPicture(IPicture* picture, double x, double y, std::optional<double> width,
                               std::optional<double> height, double srcX, double srcY,
                               std::optional<double> srcWidth, std::optional<double> srcHeight,
                               std::uint32_t rop) {
  auto pixels = picturePixels(picture);
  if (!pixels) raiseError(kErrInvalidPicture, "Picture", "Invalid picture");
  const std::int32_t w = width ? toPixels(*width) : pixels->width;
  const std::int32_t h = height ? toPixels(*height) : pixels->height;
  const std::int32_t sx = toPixels(srcX), sy = toPixels(srcY);
  const std::int32_t sw = srcWidth ? toPixels(*srcWidth) : pixels->width - sx;
  const std::int32_t sh = srcHeight ? toPixels(*srcHeight) : pixels->height - sy;
  const std::int32_t dx = toPixels(x), dy = toPixels(y);
  canvas_.drawImage({dx, dy, dx + w, dy + h}, std::move(pixels), {sx, sy, sx + sw, sy + sh}, rop);
}

void FormDrawing::AutoRedraw(bool on) {
  if (on == AutoRedraw()) return;
  if (on) {
    image_ =
        std::make_unique<RasterTarget>(canvas_.width(), canvas_.height(), resolveColor(BackColor));
    canvas_.attach(image_.get());
  } else {
    canvas_.detach(image_.get());
    image_.reset();
  }
}

ComPtr<IImagePicture> FormDrawing::Image() const {
  if (image_) return makeImagePicture(PictureType::Bitmap, image_->snapshot());
  Pixmap m{canvas_.width(), canvas_.height(), {}};
  const std::uint32_t back = pixelOf(resolveColor(BackColor));
  for (std::int32_t y = 0; y < m.height; ++y)
    for (std::int32_t x = 0; x < m.width; ++x) {
      const COLORREF c = canvas_.getPixel({x, y});
      m.pixels.push_back(0xFF000000u | (c == CLR_INVALID ? back : pixelOf(c)));
    }
  return makeImagePicture(PictureType::Bitmap, std::move(m));
}

}  // namespace plat
