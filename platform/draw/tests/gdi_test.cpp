// The drawing calls through device-context and object handles.
#include "platform/draw/gdi.h"

#include <gtest/gtest.h>

#include "platform/draw/raster_target.h"

namespace {

using plat::RECT;
using plat::RGB;

class GdiCalls : public ::testing::Test {
 protected:
  GdiCalls() {
    canvas_.attach(&raster_);
    dc_ = plat::createDC(canvas_, plat::DcKind::Window);
  }
  ~GdiCalls() override { plat::DeleteDC(dc_); }

  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
  plat::Canvas canvas_{40, 30};
  plat::RasterTarget raster_{40, 30};
  plat::HDC dc_ = 0;
};

TEST_F(GdiCalls, SelectObjectAnswersWhatItReplacedAndTheStateReachesTheList) {
  const plat::HPEN pen = plat::CreatePen(plat::PS_DOT, 1, RGB(1, 2, 3));
  const plat::HGDIOBJ old = plat::SelectObject(dc_, pen);
  EXPECT_EQ(old, plat::GetStockObject(plat::BLACK_PEN));
  plat::SetROP2(dc_, plat::R2_XORPEN);
  plat::MoveToEx(dc_, 1, 1, nullptr);
  plat::LineTo(dc_, 5, 1);
  ASSERT_EQ(canvas_.ops().size(), 1u);
  EXPECT_EQ(canvas_.ops()[0].pen, (plat::Pen{RGB(1, 2, 3), 1, plat::PS_DOT}));
  EXPECT_EQ(canvas_.ops()[0].rop2, plat::R2_XORPEN);
  // A selected object is not deleted; once replaced it is.
  EXPECT_FALSE(plat::DeleteObject(pen));
  EXPECT_EQ(plat::SelectObject(dc_, old), pen);
  EXPECT_TRUE(plat::DeleteObject(pen));
  EXPECT_FALSE(plat::DeleteObject(plat::GetStockObject(plat::WHITE_BRUSH)));
}

TEST_F(GdiCalls, FillRectTakesABrushOrASystemColourIndexPlusOne) {
  const plat::HBRUSH brush = plat::CreateSolidBrush(0x80000018);  // tooltip background
  EXPECT_TRUE(plat::FillRect(dc_, {0, 0, 2, 2}, brush));
  EXPECT_TRUE(plat::FillRect(dc_, {2, 0, 4, 2}, plat::COLOR_BTNSHADOW + 1));
  EXPECT_FALSE(plat::FillRect(dc_, {0, 0, 2, 2}, plat::GetStockObject(plat::NULL_BRUSH)));
  EXPECT_EQ(plat::GetPixel(dc_, 1, 1), RGB(255, 255, 225));
  EXPECT_EQ(plat::GetPixel(dc_, 3, 1), RGB(128, 128, 128));
  plat::DeleteObject(brush);
}

TEST_F(GdiCalls, AFontFromANegativeHeightMeasuresAtItsPointSize) {
  plat::LOGFONT lf;
  lf.height = -plat::MulDiv(8, 96, 72);
  lf.weight = plat::FW_BOLD;
  lf.charset = 204;
  lf.faceName = "Tahoma";
  const plat::HFONT font = plat::CreateFontIndirect(lf);
  plat::SelectObject(dc_, font);
  plat::SIZE size;
  ASSERT_TRUE(plat::GetTextExtentPoint32(dc_, "abc", &size));
  EXPECT_EQ(size, (plat::SIZE{21, 13}));
  plat::TextOut(dc_, 0, 0, "\xC3\x86");
  EXPECT_EQ(canvas_.ops().back().font.name, "Tahoma");
  EXPECT_EQ(canvas_.ops().back().text, "\xD0\x96");
  plat::SelectObject(dc_, plat::GetStockObject(plat::SYSTEM_FONT));
  plat::DeleteObject(font);
}

TEST_F(GdiCalls, AMemoryBitmapIsDrawnIntoAndCopiedWithTheMaskOperations) {
  const plat::HDC mem = plat::CreateCompatibleDC(dc_);
  const plat::HBITMAP bitmap = plat::CreateCompatibleBitmap(dc_, 4, 4);
  const plat::HGDIOBJ old = plat::SelectObject(mem, bitmap);
  ASSERT_NE(old, 0u);
  EXPECT_TRUE(plat::FillRect(mem, {0, 0, 2, 4}, plat::GetStockObject(plat::WHITE_BRUSH)));
  // White left half, black right half: AND onto red keeps red on the left only.
  plat::FillRect(dc_, {0, 0, 8, 4}, plat::CreateSolidBrush(RGB(255, 0, 0)));
  EXPECT_TRUE(plat::BitBlt(dc_, 0, 0, 4, 4, mem, 0, 0, plat::SRCAND));
  EXPECT_EQ(plat::GetPixel(dc_, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(plat::GetPixel(dc_, 3, 1), RGB(0, 0, 0));
  EXPECT_TRUE(plat::StretchBlt(dc_, 10, 10, 8, 8, mem, 0, 0, 4, 4, plat::SRCCOPY));
  EXPECT_EQ(plat::GetPixel(dc_, 13, 17), RGB(255, 255, 255));
  EXPECT_EQ(plat::GetPixel(dc_, 14, 10), RGB(0, 0, 0));
  // The list keeps the copied pixels.
  EXPECT_EQ(canvas_.ops().back().kind, plat::OpKind::Image);
  EXPECT_EQ(canvas_.ops().back().image->width, 4);
  EXPECT_FALSE(plat::DeleteObject(bitmap));
  plat::SelectObject(mem, old);
  EXPECT_TRUE(plat::DeleteObject(bitmap));
  EXPECT_TRUE(plat::DeleteDC(mem));
}

TEST_F(GdiCalls, ADibSectionHandsOutItsBits) {
  std::uint32_t* bits = nullptr;
  const plat::HBITMAP dib = plat::CreateDIBSection(3, 2, &bits);
  ASSERT_NE(bits, nullptr);
  bits[4] = 0x00123456;  // (1, 1)
  const auto image = plat::bitmapImage(dib);
  EXPECT_EQ(image->at(1, 1), 0xFF123456u);
  EXPECT_EQ(plat::bitmapSize(dib), (plat::SIZE{3, 2}));
  plat::DeleteObject(dib);
}

TEST_F(GdiCalls, HandlesThatNameNothingDoNothing) {
  EXPECT_FALSE(plat::LineTo(0, 1, 1));
  EXPECT_FALSE(plat::Rectangle(12345, 0, 0, 1, 1));
  EXPECT_EQ(plat::SelectObject(dc_, 999), 0u);
  EXPECT_EQ(plat::SelectObject(dc_, plat::CreateCompatibleBitmap(dc_, 2, 2)), 0u);
  EXPECT_EQ(plat::GetPixel(0, 0, 0), plat::CLR_INVALID);
  EXPECT_EQ(plat::CreateCompatibleBitmap(dc_, 0, 5), 0u);
  EXPECT_TRUE(canvas_.ops().empty());
}

TEST_F(GdiCalls, DeviceCapabilitiesAreNinetySixPixelsAnInch) {
  plat::Canvas page(640, 480);
  const plat::HDC meta = plat::createDC(page, plat::DcKind::Metafile);
  EXPECT_EQ(plat::GetDeviceCaps(meta, plat::LOGPIXELSX), 96);
  EXPECT_EQ(plat::GetDeviceCaps(meta, plat::HORZRES), 640);
  EXPECT_EQ(plat::GetDeviceCaps(meta, plat::HORZSIZE), 169);
  EXPECT_EQ(plat::GetDeviceCaps(meta, plat::VERTSIZE), 127);
  EXPECT_EQ(plat::kindOf(meta), plat::DcKind::Metafile);
  plat::DeleteDC(meta);
}

TEST_F(GdiCalls, TheFocusRectangleAndEdgesGoToTheCanvas) {
  plat::DrawFocusRect(dc_, {1, 1, 6, 6});
  RECT r{0, 0, 10, 10};
  plat::DrawEdge(dc_, r, plat::EDGE_SUNKEN, plat::BF_RECT);
  ASSERT_EQ(canvas_.ops().size(), 9u);
  EXPECT_EQ(canvas_.ops()[0].kind, plat::OpKind::FocusRect);
  EXPECT_EQ(canvas_.ops()[1].color, plat::GetSysColor(plat::COLOR_BTNSHADOW));
}

}  // namespace
