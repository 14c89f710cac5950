// The echo control's pictures: the chart with a title band, a legend band and a header column
// of device texts, composed from the chart's snapshots (a bitmap file, the print) or drawn by
// the chart into a metafile; the comment that goes into the header column. A picture shows the
// scales, the Y numbers and the markers the screen shows, no others: zoomed in, the chart's own
// millimetres of the window take the level scale's place, and no marker is drawn.
//
// The saved file replaces an older one in one step (written beside it under a temporary name
// and put in its place), so a failed write keeps the old file.
#include <chrono>
#include <ctime>

#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/printer.h"
#include "platform/draw/raster_target.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/common_dialog.h"
#include "sdkmodules/gwrecho/src/gwr_arith.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/src/gwr_echo_design.h"
#include "sdkmodules/support/metafile_context.h"

namespace TKCRVE5HEchoCurveGUI {

using plat::Variant;
namespace tr = chart::trend;
namespace sc = chart::scale;

namespace {

constexpr std::int32_t kHeaderColumn = 160, kTitleBand = 40, kLegendBand = 80;
constexpr std::int32_t kLeastPicture = 700;
constexpr std::int32_t kChartShiftX = -19, kChartShiftY = 40 - 1;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::size_t kLongestComment = 300;

std::int32_t chartPlotLeft(plat::Unknown* t) {
  std::int32_t l = 0, top = 0, w = 0, h = 0;
  chart::call(t, tr::GetPlotArea,
              {Variant::byRef(&l), Variant::byRef(&top), Variant::byRef(&w), Variant::byRef(&h)});
  return l;
}

plat::ComPtr<plat::IPicture> pictureOfValue(const Variant& v) {
  return plat::query<plat::IPicture>(v.deref().objectPtr());
}

// A font of the face and point size at the device's resolution.
plat::HFONT makeFont(plat::HDC dc, double points, const plat::LOGFONT& like) {
  plat::LOGFONT f = like;
  f.faceName = "MS Sans Serif";
  f.height =
      -arith::toLong(std::nearbyint(points) * plat::GetDeviceCaps(dc, plat::LOGPIXELSY) / 72.0);
  return plat::CreateFontIndirect(f);
}

void fill(plat::HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
          plat::COLORREF colour) {
  const plat::HBRUSH brush = plat::CreateSolidBrush(colour);
  plat::FillRect(dc, plat::RECT{l, t, r, b}, brush);
  plat::DeleteObject(brush);
}

// The text of now as the header boxes show it.
std::string dateText(const std::tm& t) {
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%x", &t);
  return buffer;
}
std::string timeText(const std::tm& t) {
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%H:%M:%S", &t);
  return buffer;
}

}  // namespace

std::int32_t TKCVEchoCtrl::pictureExtra() const {
  const std::int32_t h = arith::toLong(height("trEchoCurveDisplay")) + kTitleBand + kLegendBand;
  return h < kLeastPicture ? kLeastPicture - h : 0;
}
std::int32_t TKCVEchoCtrl::pictureWidth() const {
  return arith::toLong(width("trEchoCurveDisplay")) + kHeaderColumn;
}
std::int32_t TKCVEchoCtrl::pictureHeight() const {
  return arith::toLong(height("trEchoCurveDisplay")) + kTitleBand + kLegendBand + pictureExtra();
}

void TKCVEchoCtrl::ComposeScreenPicture() {
  const std::int32_t extra = pictureExtra();
  place("picTrendScreen", left("trEchoCurveDisplay"), top("trEchoCurveDisplay"), pictureWidth(),
        pictureHeight());
  if (!m_Screen)
    m_Screen =
        std::make_unique<SdkModuleSupport::PictureCanvas>(pictureWidth(), pictureHeight(), kWhite);
  else
    m_Screen->resize(pictureWidth(), pictureHeight());
  plat::Canvas& screen = *plat::canvasOf(m_Screen->hDC());
  const auto copy = [&](const plat::ComPtr<plat::IPicture>& shot, std::int32_t x, std::int32_t y) {
    if (!shot) return;
    const plat::RECT dest{x, y, x + shot->Width(), y + shot->Height()};
    plat::renderPicture(shot.get(), screen, dest, plat::RECT{0, 0, shot->Width(), shot->Height()});
  };
  // The chart's snapshot is taken once: it is copied and gives the decorations its background.
  const plat::ComPtr<plat::IPicture> chartShot =
      pictureOfValue(chart::get(trend(), tr::TrendImage));
  copy(chartShot, 0, kTitleBand);
  for (std::string_view name : {"Scale2", "Scale1"})
    if (shown(name))
      copy(pictureOfValue(chart::get(item(name), sc::ScaleImage)),
           arith::toLong(left(name)) + kChartShiftX, arith::toLong(top(name)) + kChartShiftY);
  DrawPictureDecorations(m_Screen->hDC(), extra, chartShot.get());
}

void TKCVEchoCtrl::DrawPictureDecorations(plat::HDC dc, std::int32_t extra,
                                          plat::IPicture* chartShot) {
  const clsECSummaryData& s = summaryRecord();
  const std::int32_t C = arith::toLong(width("trEchoCurveDisplay"));
  const std::int32_t W = pictureWidth(), H = pictureHeight();
  // 1. The plot's left edge and the background of the chart's snapshot.
  const std::int32_t L = chartPlotLeft(trend());
  plat::COLORREF B = 0xFFFFFF;
  plat::ignoreErrors([&] {
    plat::ComPtr<plat::IPicture> taken;
    if (!chartShot) {
      taken = pictureOfValue(chart::get(trend(), tr::TrendImage));
      chartShot = taken.get();
    }
    const auto pixels = plat::picturePixels(chartShot);
    if (pixels && pixels->width > 1 && pixels->height > 1) B = plat::colorOfPixel(pixels->at(1, 1));
  });
  // 2. The Y numbers, while the screen shows them, as it shows them: on their panel's
  // background, at the chart's shift, each at the right of its label's box.
  const bool numbersShown = shown("picScaleYNums");
  const std::int32_t numbersLeft = arith::toLong(left("picScaleYNums")) + kChartShiftX;
  const std::int32_t numbersTop = arith::toLong(top("picScaleYNums")) + kChartShiftY;
  if (numbersShown)
    SdkModuleSupport::eraseAsOnScreen(
        dc, Controls().windowOf("picScaleYNums"),
        {numbersLeft, numbersTop, numbersLeft + arith::toLong(width("picScaleYNums")),
         numbersTop + arith::toLong(height("picScaleYNums"))});
  plat::LOGFONT like;
  double labelPoints = 8.25;
  plat::ignoreErrors([&] {
    plat::Unknown* const label = Controls().Item("lbl255", 0);
    labelPoints = plat::getProperty(label, "FontSize").toR8();
    like.weight = plat::getProperty(label, "FontBold").toBool() ? 700 : 400;
    like.italic = plat::getProperty(label, "FontItalic").toBool();
  });
  const plat::HGDIOBJ oldFont = plat::SelectObject(dc, makeFont(dc, labelPoints, like));
  const plat::HGDIOBJ oldPen = plat::SelectObject(dc, plat::GetStockObject(plat::BLACK_PEN));
  plat::SetTextColor(dc, 0x000000);
  plat::SetBkColor(dc, B);
  plat::SetBkMode(dc, plat::TRANSPARENT);
  for (int i = 0; numbersShown && i < kYNumberLabels; ++i) {
    const plat::ComPtr<plat::IDispatch> label = extender("lbl255", i);
    const std::int32_t x =
        arith::toLong(plat::getProperty(label.get(), "Left").toR8()) + numbersLeft;
    const std::int32_t y = arith::toLong(plat::getProperty(label.get(), "Top").toR8()) + numbersTop;
    plat::RECT box{x, y, x + arith::toLong(plat::getProperty(label.get(), "Width").toR8()),
                   y + arith::toLong(plat::getProperty(label.get(), "Height").toR8())};
    plat::DrawText(dc, plat::getProperty(Controls().Item("lbl255", i), "Caption").toText(), box,
                   plat::DT_WORDBREAK | plat::DT_RIGHT | plat::DT_NOPREFIX);
  }
  // 3. The title band and the legend band.
  fill(dc, 0, 0, W, kTitleBand, B);
  fill(dc, 0, H - kLegendBand - extra, W, H, B);
  // 4. The legend, in two rows.
  const bool ticked = interfaceTicked();
  const auto textWidth = [&](std::string_view text) {
    plat::SIZE size;
    plat::GetTextExtentPoint32(dc, text, &size);
    return size.cx;
  };
  struct Entry {
    std::string_view label;
    plat::COLORREF colour;
    bool shown;
  };
  const std::int32_t y1 = H - kLegendBand - extra + 20, y2 = y1 + 30;
  const Entry first[] = {{"lblEchoCurve", 0x000000, true},
                         {"lblThreshold", plat::RGB(0, 0, 255), true},
                         {"lblInterfaceThreshold", m_InterfaceColour, ticked},
                         {"lblEoPThreshold", plat::RGB(0, 255, 0), true}};
  const Entry second[] = {{"lblFiducialPosition", 0x000000, true},
                          {"lblBlockingDistancePosition", m_BlockingColour, true},
                          {"lblInterfaceLevelPosition", m_InterfaceColour, ticked},
                          {"lblLevelPosition", plat::RGB(0, 0, 255), true}};
  const auto legendRow = [&](std::span<const Entry> entries, std::int32_t y, bool horizontal) {
    std::int32_t x = L;
    for (const Entry& e : entries) {
      if (!e.shown) continue;
      const std::string text = property(e.label, "Caption").toText();
      plat::SetTextColor(dc, e.colour);
      plat::TextOut(dc, x, y, text);
      x += textWidth(text) + 10;
      const plat::HGDIOBJ pen =
          plat::SelectObject(dc, plat::CreatePen(plat::PS_SOLID, 2, e.colour));
      if (horizontal) {
        plat::MoveToEx(dc, x, y + 5, nullptr);
        plat::LineTo(dc, x + 30, y + 5);
      } else {
        plat::MoveToEx(dc, x, y, nullptr);
        plat::LineTo(dc, x, y + 15);
      }
      plat::DeleteObject(plat::SelectObject(dc, pen));
      x += horizontal ? 65 : 35;
    }
  };
  legendRow(first, y1, true);
  legendRow(second, y2, false);
  // 5. The title.
  plat::DeleteObject(plat::SelectObject(dc, makeFont(dc, 12, like)));
  plat::SetTextColor(dc, 0x000000);
  const std::string heading = pictureHeading();
  plat::TextOut(dc, (C - textWidth(heading)) / 2, 20, heading);
  // 6. and 7. The header column and its boxes.
  fill(dc, C, 0, C + kHeaderColumn, H, B);
  plat::DeleteObject(plat::SelectObject(dc, makeFont(dc, 10, like)));
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  clsXmlLabels& l = labels();
  DrawHeaderBox(dc, 80, l.GetLabel("Message.SerialNumber"), m_bstrSerialNumber, 20);
  DrawHeaderBox(dc, 140, l.GetLabel("Message.Tag"), m_bstrTag, 20);
  DrawHeaderBox(dc, 200, l.GetLabel("Message.Descriptor"), m_bstrDescriptor, 20);
  DrawHeaderBox(dc, 260, l.GetLabel("Message.Date"), dateText(local), 20);
  DrawHeaderBox(dc, 320, l.GetLabel("Message.Time"), timeText(local), 20);
  DrawHeaderBox(dc, 380, l.GetLabel("Message.Comments"), m_bstrComments, 300);
  plat::DeleteObject(plat::SelectObject(dc, oldFont));
  // 8.
  plat::SelectObject(dc, oldPen);
  // 9. The markers on the curve, those the screen shows (none while zoomed in).
  if (m_dUnitsPerPixel > 0) {
    const std::pair<std::string_view, std::int32_t> markers[] = {
        {"picLevelPosition", s.LevelPosition},
        {"picFiducialPosition", s.FiducialPosition},
        {"picInterfaceLevelPosition", ticked ? s.InterfaceLevelPosition : -1},
        {"picBlockingDistancePosition", s.BlockingDistancePosition}};
    for (const auto& [name, position] : markers) {
      if (position < 0 || position > s.EchoWidth || !shown(name)) continue;
      const std::int32_t x = arith::toLong(left(name)) - 19;
      const std::int32_t y = arith::toLong(top(name)) - 1 + 40;
      fill(dc, x, y, x + arith::toLong(width(name)), y + arith::toLong(height(name)),
           static_cast<plat::COLORREF>(property(name, "BackColor").toI4()));
    }
  }
}

void TKCVEchoCtrl::DrawHeaderBox(plat::HDC dc, std::int32_t boxTop, std::string_view label,
                                 std::string_view text, std::int32_t boxHeight) {
  const std::int32_t C = arith::toLong(width("trEchoCurveDisplay"));
  plat::SIZE size;
  plat::GetTextExtentPoint32(dc, label, &size);
  plat::SetTextColor(dc, 0x000000);
  plat::TextOut(dc, C + (kHeaderColumn - size.cx) / 2, boxTop - 20, label);
  fill(dc, C + 5, boxTop, C + 155, boxTop + boxHeight, kWhite);
  const plat::HGDIOBJ pen = plat::SelectObject(dc, plat::GetStockObject(plat::BLACK_PEN));
  const plat::HGDIOBJ brush = plat::SelectObject(dc, plat::GetStockObject(plat::NULL_BRUSH));
  plat::Rectangle(dc, C + 4, boxTop - 1, C + 155, boxTop + boxHeight);
  plat::SelectObject(dc, brush);
  plat::SelectObject(dc, pen);
  plat::SetBkColor(dc, kWhite);
  plat::RECT r{C + 5, boxTop, C + 155, boxTop + boxHeight};
  plat::DrawText(dc, text, r, plat::DT_WORDBREAK | plat::DT_NOPREFIX);
}

std::string TKCVEchoCtrl::WriteMetafile(const std::string& fileName) {
  ComposeScreenPicture();
  const std::int32_t C = arith::toLong(width("trEchoCurveDisplay"));
  const std::int32_t Hc = arith::toLong(height("trEchoCurveDisplay"));
  const std::int32_t h = arith::toInteger(Hc + 40.0 + 80.0);
  const std::int32_t extra = h < kLeastPicture ? kLeastPicture - h : 0;
  // The frame in 0.01 mm by the reference context of picScreenShot.
  const auto reference = static_cast<plat::HDC>(property("picScreenShot", "hDC").toI4());
  const plat::RECT frame = SdkModuleSupport::metafileFrame(reference, C + kHeaderColumn, h + extra);
  SdkModuleSupport::MetafileContext metafile(C + kHeaderColumn, h + extra, frame);
  const plat::HDC dc = metafile.hDC();
  const Variant d(static_cast<std::int32_t>(dc));
  plat::Unknown* const t = trend();
  chart::put(t, tr::LockUpdate, Variant(true));
  // The chart is never left locked: a failing step unlocks it on its way to the caller. Each
  // scale the screen shows is drawn on its window's background, as the screen shows it over the
  // chart's own axes.
  const auto drawScale = [&](std::string_view name, std::int32_t x, std::int32_t y) {
    if (!shown(name)) return;
    const std::int32_t w = arith::toLong(width(name)), h = arith::toLong(height(name));
    SdkModuleSupport::eraseAsOnScreen(dc, Controls().windowOf(name),
                                      plat::RECT{x, y, x + w, y + h});
    chart::call(item(name), sc::DrawScaleTo, {d, Variant(x), Variant(y), Variant(w), Variant(h)});
  };
  try {
    chart::call(
        t, tr::DrawTrendTo,
        {d, Variant(0), Variant(kTitleBand), Variant(C), Variant(Hc), Variant(0), Variant(-1)});
    drawScale("Scale1", 0, arith::toLong(top("Scale1")) + kChartShiftY);
    drawScale("Scale2", arith::toLong(left("Scale2")) + kChartShiftX, kTitleBand);
  } catch (...) {
    plat::ignoreErrors([&] { chart::put(t, tr::LockUpdate, Variant(false)); });
    throw;
  }
  chart::put(t, tr::LockUpdate, Variant(false));
  DrawPictureDecorations(dc, extra);
  return metafile.close(plat::resolvePath(fileName));
}

void TKCVEchoCtrl::Save() {
  plat::CommonDialog dSave;
  dSave.Flags = 0;
  dSave.DialogTitle = labels().GetLabel("Message.TitleSaveToFile");
  dSave.Filter = "Windows bitmap (*.bmp)|*.bmp|Enhanced Windows Metafile (*.emf)|*.emf";
  dSave.DefaultExt = "bmp";
  dSave.hWndOwner = hWnd();
  bool named = false;
  plat::ignoreErrors([&] {
    dSave.ShowSave();
    named = !dSave.FileName.empty();
  });
  if (!named) {
    m_bstrTitle.clear();
    m_Screen.reset();
    return;
  }
  const std::string file = dSave.FileName;
  m_bstrTitle = file;
  // A file that cannot be written is said, with the reason (a picture that cannot be made too),
  // and leaves no title.
  std::string reason;
  try {
    if (dSave.FilterIndex == 2) {
      reason = WriteMetafile(file);
    } else {
      ComposeScreenPicture();
      reason = plat::SavePictureOrReason(m_Screen->image().get(), plat::resolvePath(file));
    }
  } catch (const plat::ComError& e) {
    reason = e.description();
  }
  m_Screen.reset();
  if (reason.empty()) return;
  m_bstrTitle.clear();
  plat::FileFailureBox(hWnd(), property("lblHeader", "Caption").toText(),
                       labels().GetLabel("Message.SaveFailed"), file, reason);
}

PrintSize printSize(double chartWidthPixels, double chartHeightPixels) {
  PrintSize size{chartWidthPixels * 15, (chartHeightPixels > 700 ? chartHeightPixels : 700) * 15};
  if (size.width > 10999) {
    size.height = size.height * 11000 / size.width;
    size.width = 11000;
  }
  return size;
}

// A printed page is headed with the function's title, a saved picture with its file's name.
std::string TKCVEchoCtrl::pictureHeading() const {
  return printing_ ? property("lblHeader", "Caption").toText() : m_bstrTitle;
}

void TKCVEchoCtrl::Print() {
  // The printer writes a PDF file: the print dialog asks for it, proposing one in the working
  // folder named after the device's tag and the function; the window says where it went.
  printing_ = true;
  plat::ignoreErrors([&] {
    plat::Printer printer;
    if (printer.DeviceName().empty()) return;
    ComposeScreenPicture();
    plat::CommonDialog dPrint;
    dPrint.hWndOwner = hWnd();
    dPrint.CancelError = true;
    dPrint.FileName = plat::printFileProposal(m_bstrTag, property("lblHeader", "Caption").toText());
    dPrint.ShowPrinter();
    const PrintSize size = printSize(width("trEchoCurveDisplay"), height("trEchoCurveDisplay"));
    printer.DocumentFile = plat::resolvePath(dPrint.FileName);
    printer.Orientation(2);
    printer.PaintPicture(m_Screen->image().get(), 250, 500, arith::toLong(size.width),
                         arith::toLong(size.height));
    printer.EndDoc();
    if (m_pUserInteraction) {
      SdkTypeCatalog::enumSDKMessageBoxButton answer = SdkTypeCatalog::sdkMBBok;
      m_pUserInteraction->MessageBox(
          property("lblHeader", "Caption").toText(),
          labels().GetLabel("Message.PrintedTo") + "\r\n" + printer.lastDocument(),
          SdkTypeCatalog::sdkMBTinformation, SdkTypeCatalog::sdkMBBGok, SdkTypeCatalog::sdkMBBok,
          &answer);
    }
  });
  printing_ = false;
  m_Screen.reset();
}

void TKCVEchoCtrl::commentsClicked() {
  // Made once and kept; closed by its close box, it loads again with the next comment.
  if (!m_frmComments) m_frmComments = std::make_unique<SdkModuleSupport::frmComments>();
  SdkModuleSupport::frmComments& f = *m_frmComments;
  f.Comments(m_bstrComments);
  f.Caption(labels().GetLabel("Message.frmHeaderComments"));
  plat::putProperty(f.Controls().Item("cmdCancel"), "Caption",
                    Variant(labels().GetLabel("Message.cmdCancel")));
  f.bAccepted = false;
  f.centreOver(hWnd());
  f.Show(1);
  if (f.bAccepted) m_bstrComments = f.Comments().substr(0, kLongestComment);
}

}  // namespace TKCRVE5HEchoCurveGUI
