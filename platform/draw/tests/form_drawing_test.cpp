// The form drawing methods: what they record and paint, in twips and pixels.
#include "platform/draw/form_drawing.h"

#include <gtest/gtest.h>

namespace {

using plat::RGB;

class FormDrawingMethods : public ::testing::Test {
 protected:
  FormDrawingMethods() { canvas_.attach(&raster_); }
  plat::COLORREF at(std::int32_t x, std::int32_t y) const { return raster_.pixel({x, y}); }

  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
  plat::Canvas canvas_{60, 40};
  plat::RasterTarget raster_{60, 40};
  plat::FormDrawing form_{canvas_};
};

TEST_F(FormDrawingMethods, TwipsAreFifteenAPixel) {
  form_.Line(0, 15, 150, 15, RGB(255, 0, 0));
  EXPECT_EQ(canvas_.ops().back().points, (std::vector<plat::POINT>{{0, 1}, {10, 1}}));
  EXPECT_EQ(form_.CurrentX, 150);
  form_.ScaleMode = plat::vbPixels;
  form_.Line(2, 3, 4, 5);
  EXPECT_EQ(canvas_.ops().back().points, (std::vector<plat::POINT>{{2, 3}, {4, 5}}));
  EXPECT_EQ(canvas_.ops().back().color, RGB(0, 0, 0));  // button text
}

TEST_F(FormDrawingMethods, BoxesIncludeBothCornersAndFillAsAsked) {
  form_.ScaleMode = plat::vbPixels;
  form_.Line(2, 2, 5, 4, RGB(0, 0, 255), plat::LineForm::Box);
  EXPECT_EQ(canvas_.ops().back().rect, (plat::RECT{2, 2, 6, 5}));
  EXPECT_EQ(at(5, 4), RGB(0, 0, 255));
  EXPECT_EQ(at(3, 3), RGB(255, 255, 255));  // transparent fill
  form_.FillStyle = 0;
  form_.FillColor = RGB(0, 255, 0);
  form_.Line(10, 2, 14, 6, RGB(0, 0, 255), plat::LineForm::Box);
  EXPECT_EQ(at(12, 4), RGB(0, 255, 0));
  form_.Line(20, 2, 24, 6, RGB(9, 9, 9), plat::LineForm::FilledBox);
  EXPECT_EQ(at(22, 4), RGB(9, 9, 9));
  EXPECT_EQ(at(24, 6), RGB(9, 9, 9));
}

TEST_F(FormDrawingMethods, DrawModesCombineWithWhatIsThere) {
  form_.ScaleMode = plat::vbPixels;
  form_.DrawMode = plat::R2_XORPEN;
  form_.Line(0, 0, 10, 0, RGB(255, 255, 255));
  EXPECT_EQ(at(3, 0), RGB(0, 0, 0));
  form_.Line(0, 0, 10, 0, RGB(255, 255, 255));
  EXPECT_EQ(at(3, 0), RGB(255, 255, 255));
}

TEST_F(FormDrawingMethods, PrintAdvancesByTheLineHeightAndTextHeightOfABarIsIt) {
  form_.ScaleMode = plat::vbPixels;
  EXPECT_EQ(form_.TextHeight("|"), 13);
  EXPECT_EQ(form_.TextWidth("abc"), 18);
  EXPECT_EQ(form_.TextHeight("a\r\nb"), 26);
  form_.CurrentX = 4;
  form_.Print("ab\r\ncd");
  EXPECT_EQ(form_.CurrentX, 0);
  EXPECT_EQ(form_.CurrentY, 26);
  ASSERT_EQ(canvas_.ops().size(), 2u);
  EXPECT_EQ(canvas_.ops()[1].points[0], (plat::POINT{4, 13}));
  form_.ScaleMode = plat::vbTwips;
  EXPECT_EQ(form_.TextHeight("|"), 195);
}

TEST_F(FormDrawingMethods, ASharedFontChangesWhatIsMeasured) {
  auto font = plat::makeFont();
  form_.Font = font;
  font->Size(12);
  form_.ScaleMode = plat::vbPixels;
  EXPECT_EQ(form_.TextHeight("|"), 19);
}

TEST_F(FormDrawingMethods, PaintPictureStretchesAPartOfAPicture) {
  form_.ScaleMode = plat::vbPixels;
  plat::Pixmap image{4, 1, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u}};
  auto picture = plat::makeImagePicture(plat::PictureType::Bitmap, image);
  form_.PaintPicture(picture.get(), 10, 10, 4.0, 2.0, 1, 0, 2.0, 1.0);
  EXPECT_EQ(at(10, 10), RGB(0, 255, 0));
  EXPECT_EQ(at(13, 11), RGB(0, 0, 255));
  EXPECT_EQ(at(14, 10), RGB(255, 255, 255));
}

TEST_F(FormDrawingMethods, AutoRedrawKeepsAnImageThatImageHandsOut) {
  plat::Canvas canvas(8, 8);
  plat::FormDrawing form(canvas);
  form.ScaleMode = plat::vbPixels;
  form.AutoRedraw(true);
  form.Cls();
  form.PSet(1, 1, RGB(1, 2, 3));
  form.Circle(4, 4, 2, RGB(0, 0, 0));
  auto image = form.Image();
  EXPECT_EQ(image->Width(), 8);
  EXPECT_EQ(image->Pixels()->at(1, 1), 0xFF010203u);
  EXPECT_EQ(image->Pixels()->at(0, 0), 0xFFC0C0C0u);  // the button face it was made in
  EXPECT_EQ(image->Pixels()->at(2, 4), 0xFF000000u);
  EXPECT_EQ(plat::himetricFromPixels(image->Width()), 212);
}

TEST_F(FormDrawingMethods, ClsFillsWithTheBackColourAndResetsThePosition) {
  form_.CurrentX = 100;
  form_.Cls();
  EXPECT_EQ(form_.CurrentX, 0);
  EXPECT_EQ(at(59, 39), RGB(192, 192, 192));
}

}  // namespace
