// The echo curve picture: the document (the chart's and the scales' images on the canvas, with
// the frame of title, axis caption, legend, device data, comments and markers), saved as a
// bitmap or recorded as an enhanced metafile, and printed; the comments dialog. The document
// shows the scales and markers the screen shows, no others: zoomed in, the chart's own
// millimetres of the window stand where the horizontal scale was, and no distance marker.
//
// The canvas picTrendScreen and the scratch picture picScreenShot are off-screen pictures of
// the control (the hidden picture boxes of the design keep their places): an image goes onto
// the canvas by putting it into the scratch picture, which takes its size, and copying all of
// the scratch picture to a place on the canvas.
#include <filesystem>
#include <string>

#include "platform/automation/format.h"
#include "platform/draw/font_object.h"
#include "platform/draw/printer.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/window_dc.h"
#include "platform/win/clock.h"
#include "sdkmodules/echocurve/src/echo_arithmetic.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "sdkmodules/echocurve/src/echo_control.h"
#include "sdkmodules/echocurve/src/frame_drawing.h"
#include "sdkmodules/support/comments_form.h"
#include "sdkmodules/support/metafile_context.h"

namespace ECHO_CURVE_GUI {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;

namespace {

// The chart's place in the trend panel lands at (0, 40) of the document.
constexpr double kShiftX = -79, kShiftY = 39;
constexpr std::int32_t kTitleBand = 40, kRightColumn = 160;
constexpr plat::COLORREF kFrameText = 0x000000;
constexpr std::string_view kSaveFilter =
    "Windows bitmap (*.bmp)|*.bmp|Enhanced Windows Metafile (*.emf)|*.emf";
// The document's place on the page, in twips.
constexpr std::int32_t kPrintLeft = 250, kPrintTop = 500;
constexpr int kLandscape = 2;
// The hidden boxes' designed sizes.
constexpr std::int32_t kScreenWidth = 49, kScreenHeight = 65;

// The legend's entries: row, column, label, colour.
struct LegendEntry {
  int row, column;
  std::string_view label;
  plat::COLORREF color;
};
constexpr LegendEntry kLegend[] = {
    {0, 0, "lblEchoCurvePoints", 0x000000},    {0, 1, "lblPeakThreashold", 0xFF0000},
    {0, 2, "lblEchoRejectionCurve", 0x0000FF}, {1, 0, "lblBlockingDistancePosition", 0x336681},
    {1, 1, "lblMediaPosition", 0xFF0000},      {1, 2, "lblLevelOffset", 0x000000},
};

// The identification column: box top, title message, text.
enum class BoxText { SerialNumber, Tag, Descriptor, Date, Time };
struct IdentificationBox {
  std::int32_t top;
  std::string_view title;
  BoxText text;
};
constexpr IdentificationBox kIdentification[] = {
    {80, "Message.SerialNumber", BoxText::SerialNumber},
    {140, "Message.Tag", BoxText::Tag},
    {200, "Message.Descriptor", BoxText::Descriptor},
    {260, "Message.Date", BoxText::Date},
    {320, "Message.Time", BoxText::Time},
};

// A font of the label's attributes in the typeface and size given, at the context's resolution.
plat::HFONT frameFont(plat::HDC dc, const ComPtr<plat::IFontObject>& source, int points) {
  plat::LOGFONT f;
  f.height = -plat::MulDiv(points, plat::GetDeviceCaps(dc, plat::LOGPIXELSY), 72);
  f.faceName = "MS Sans Serif";
  if (source) {
    f.weight = source->Weight();
    f.italic = source->Italic();
    f.underline = source->Underline();
    f.strikeOut = source->Strikethrough();
    f.charset = static_cast<std::uint8_t>(source->Charset());
  }
  return plat::CreateFontIndirect(f);
}

// A picture value put into an off-screen picture (a value of no picture clears it).
void putInto(SdkModuleSupport::PictureCanvas& box, const Variant& picture) {
  const Variant v = picture.deref();
  box.putPicture(v.isObject() ? plat::query<plat::IPicture>(v.objectPtr()).get() : nullptr);
}

plat::SIZE textSize(plat::HDC dc, std::string_view text) {
  plat::SIZE s{};
  plat::GetTextExtentPoint32(dc, text, &s);
  return s;
}

}  // namespace

plat::SIZE TKCVEchoCtrl::documentSize() const {
  return {arith::toLong(width("trEchoCurveDisplay") + kRightColumn),
          DocumentHeight(height("trEchoCurveDisplay"))};
}

// A printed page is headed with the function's title, a saved picture with its file's name.
std::string TKCVEchoCtrl::documentHeading() const {
  return printing_ ? property("lblHeader", "Caption").toText() : m_sFilename;
}

void TKCVEchoCtrl::clearDocument() {
  if (m_TrendScreen) m_TrendScreen->resize(kScreenWidth, kScreenHeight);
}

// All of the scratch picture, from its origin at its own size, copied to (x, y).
void TKCVEchoCtrl::copyScratchTo(plat::HDC target, double x, double y) {
  plat::BitBlt(target, arith::toLong(x), arith::toLong(y), m_ScreenShot->width(),
               m_ScreenShot->height(), m_ScreenShot->hDC(), 0, 0, plat::SRCCOPY);
}

void TKCVEchoCtrl::MakeScreenShot() {
  const plat::SIZE size = documentSize();
  m_TrendScreen->resize(size.cx, size.cy);
  const plat::HDC dc = m_TrendScreen->hDC();
  putInto(*m_ScreenShot, chart::get(trend(), chart::trend::Picture));
  copyScratchTo(dc, 0, kTitleBand);
  for (std::string_view name : {"Scale2", "Scale1"})
    if (shown(name)) {
      putInto(*m_ScreenShot, chart::get(item(name), chart::scale::ScaleImage));
      copyScratchTo(dc, left(name) + kShiftX, top(name) + kShiftY);
    }
  PrintScreenShotFrame(dc);
}

std::string TKCVEchoCtrl::SaveEMF(const std::string& sFile) {
  // The reference context answers the display's size in millimetres and pixels.
  const plat::HDC reference = plat::GetDC(0);
  const plat::SIZE size = documentSize();
  const plat::RECT frame = SdkModuleSupport::metafileFrame(reference, size.cx, size.cy);
  plat::ReleaseDC(0, reference);
  SdkModuleSupport::MetafileContext metafile(size.cx, size.cy, frame);
  const plat::HDC dc = metafile.hDC();
  plat::Unknown* const t = trend();
  chart::put(t, chart::trend::LockUpdate, Variant(true));
  // The chart is never left locked: a failing step unlocks it on its way to the caller. Each
  // scale the screen shows is drawn on its window's background, as the screen shows it over the
  // chart's own axes.
  const auto drawScale = [&](std::string_view name, std::int32_t x, std::int32_t y) {
    if (!shown(name)) return;
    const std::int32_t w = arith::toLong(width(name)), h = arith::toLong(height(name));
    SdkModuleSupport::eraseAsOnScreen(dc, Controls().windowOf(name), {x, y, x + w, y + h});
    chart::call(
        item(name), chart::scale::DrawScaleTo,
        {Variant(static_cast<std::int32_t>(dc)), Variant(x), Variant(y), Variant(w), Variant(h)});
  };
  try {
    chart::call(t, chart::trend::DrawTrendTo,
                {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(kTitleBand),
                 Variant(arith::toLong(width("trEchoCurveDisplay"))),
                 Variant(arith::toLong(height("trEchoCurveDisplay"))), Variant(0), Variant(-1)});
    drawScale("Scale2", arith::toLong(left("Scale2") + kShiftX), kTitleBand);
    drawScale("Scale1", 0, arith::toLong(top("Scale1") + kShiftY));
  } catch (...) {
    plat::ignoreErrors([&] { chart::put(t, chart::trend::LockUpdate, Variant(false)); });
    throw;
  }
  chart::put(t, chart::trend::LockUpdate, Variant(false));
  PrintScreenShotFrame(dc);
  return metafile.close(plat::resolvePath(sFile));
}

void TKCVEchoCtrl::PrintScreenShotFrame(plat::HDC hDC) {
  plat::Unknown* const t = trend();
  std::int32_t px = 0, py = 0, pw = 0, ph = 0;
  chart::call(t, chart::trend::GetPlotArea,
              {Variant::byRef(&px), Variant::byRef(&py), Variant::byRef(&pw), Variant::byRef(&ph)});
  const double wc = width("trEchoCurveDisplay");
  const double hs = height("Scale1");
  const plat::SIZE doc = documentSize();
  const std::int32_t wp = doc.cx, hp = doc.cy;

  putInto(*m_ScreenShot, chart::get(t, chart::trend::Picture));
  const plat::COLORREF b = plat::GetPixel(m_ScreenShot->hDC(), 2, 2);
  const ComPtr<plat::IFontObject> source =
      plat::query<plat::IFontObject>(property("lblEchoCurvePoints", "Font").objectPtr());

  DrawFilledRect(hDC, {0, 0}, {wp, kTitleBand}, b);
  const std::int32_t ys = arith::toLong(hs + ph + 60);
  DrawFilledRect(hDC, {0, ys}, {wp, arith::subtractLong(hp, ys)}, b);
  const std::int32_t right = arith::toLong(wc);
  DrawFilledRect(hDC, {right, 0}, {kRightColumn, hp}, b);
  plat::SetBkColor(hDC, b);

  {
    SelectedObject title(hDC, frameFont(hDC, source, 12));
    plat::SetTextColor(hDC, kFrameText);
    const std::string heading = documentHeading();
    const plat::SIZE name = textSize(hDC, heading);
    plat::TextOut(hDC, arith::toLong((wc - name.cx) / 2), 20, heading);
    if (m_ZoomFactor == 1.0) {
      const std::string axis = property("cbxChangeMode", "Text").toText() + " " +
                               property("lblXCaption", "Caption").toText();
      plat::SetTextColor(hDC, kFrameText);
      const plat::SIZE s = textSize(hDC, axis);
      plat::TextOut(hDC, arith::toLong((wc - s.cx) / 2),
                    arith::toLong(static_cast<double>(hp) - 100 - 20 - 80 - 2.0 * s.cy), axis);
    }
  }

  // The column width in the font the context held when the frame began.
  const std::int32_t column = arith::addLong(
      textSize(hDC, property("lblEchoRejectionCurve", "Caption").toText()).cx, 10 + 30 + 70);
  SelectedObject legend(hDC, frameFont(hDC, source, 10));
  plat::SetTextColor(hDC, kFrameText);
  const std::int32_t y1 = arith::toLong(static_cast<double>(hp) - 100 - 20 - 80);
  for (const LegendEntry& e : kLegend) {
    const std::int32_t x = arith::addLong(px, e.column * column);
    const std::int32_t y = arith::addLong(y1, e.row * 30);
    DrawLegend(hDC, {x, y}, {arith::addLong(x, column - 65), y}, {30, 15},
               property(e.label, "Caption").toText(), e.color, e.row == 1);
  }
  plat::SetTextColor(hDC, kFrameText);

  const double now = plat::currentClock().now();
  const std::int32_t boxLeft = arith::toLong(wc + 5);
  const plat::COLORREF boxBack = plat::GetPixel(m_ScreenShot->hDC(), 1, 1);
  for (const IdentificationBox& box : kIdentification) {
    std::string text;
    switch (box.text) {
      case BoxText::SerialNumber: text = m_SerialNumber; break;
      case BoxText::Tag: text = m_Tag; break;
      case BoxText::Descriptor: text = m_Descriptor; break;
      case BoxText::Date: text = plat::Format(Variant::date(now), "Short Date"); break;
      case BoxText::Time: text = plat::Format(Variant::date(now), "hh:mm:ss"); break;
    }
    PrintTextBox(hDC, {boxLeft, box.top, boxLeft + 150, box.top + 20},
                 m_Labels->GetLabel(box.title), text, boxBack, m_TrendScreen->hDC());
  }
  const std::int32_t commentsTop = arith::toLong(static_cast<double>(hp) - 100 - 20);
  PrintTextBox(
      hDC,
      {px, commentsTop, arith::toLong(static_cast<double>(px) + pw + 5 + 150), commentsTop + 100},
      m_Labels->GetLabel("Message.Comments"), m_sComments, boxBack, m_TrendScreen->hDC());

  const auto marker = [&](std::string_view name) {
    putInto(*m_ScreenShot, property(name, "Picture"));
    copyScratchTo(hDC, left(name) + kShiftX, top(name) + kShiftY);
  };
  // The markers the screen shows: each in range of the value it stands for (the level offset's
  // is the end of the range less the offset), zoomed in the amplitude's only.
  const clsECSummaryData& s = summaryRecord();
  if (s.TargetAmplitude >= 0 && s.TargetAmplitude <= 100 && shown("picTargetAmplitude"))
    marker("picTargetAmplitude");
  if (m_ZoomFactor == 1.0)
    for (std::string_view name :
         {"picBlockingDistancePosition", "picMediaPosition", "picLevelOffset"})
      if (shown(name)) marker(name);
  legend.release();
}

// ---- the commands ------------------------------------------------------------------------------

void TKCVEchoCtrl::cmdSave_Click() {
  try {
    dSave.DialogTitle = m_Labels->GetLabel("TitleSaveToFile");
    dSave.Filter = std::string(kSaveFilter);
    dSave.DefaultExt = "bmp";
    dSave.hWndOwner = hWnd();
    dSave.ShowSave();
    const bool metafile = dSave.FilterIndex == 2;
    const std::string name = dSave.FileName;
    if (!name.empty()) {
      // From here a failing step is skipped. The picture is written under a temporary name
      // beside the file and then takes its place: an old file stays as it was until the new
      // one is whole.
      bool save = true;
      std::error_code error;
      if (std::filesystem::is_regular_file(plat::resolvePath(name), error)) {
        save = false;
        plat::ignoreErrors([&] {
          if (!m_UserInteraction)
            plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
          sdk::enumSDKMessageBoxButton answer = sdk::sdkMBBno;
          plat::check(m_UserInteraction->MessageBox(
                          m_Labels->GetLabel("EchoCurve"),
                          m_Labels->GetLabel("SaveDlgExists") + "\r\n" + name, sdk::sdkMBTquestion,
                          sdk::sdkMBBGyesno, sdk::sdkMBByes, &answer),
                      kEchoControlSource);
          save = answer == sdk::sdkMBByes;
        });
        m_sFilename = name;
      }
      if (save) {
        m_sFilename = name;
        // A file that cannot be written is said, with the reason; a picture that cannot be made
        // says why as well.
        std::string reason;
        try {
          if (metafile) {
            reason = SaveEMF(name);
          } else {
            MakeScreenShot();
            reason =
                plat::SavePictureOrReason(m_TrendScreen->image().get(), plat::resolvePath(name));
          }
        } catch (const plat::ComError& e) {
          reason = e.description();
        }
        if (!reason.empty())
          plat::FileFailureBox(hWnd(), m_Labels->GetLabel("EchoCurve"),
                               m_Labels->GetLabel("SaveFailed"), name, reason);
      }
    }
    clearDocument();
  } catch (const plat::ComError&) {
    clearDocument();
    m_sFilename.clear();
  }
}

void TKCVEchoCtrl::cmdPrint_Click() {
  // The printer writes a PDF file: the print dialog asks for it, proposing one in the working
  // folder named after the device's tag and the function; the window says where it went.
  printing_ = true;
  try {
    MakeScreenShot();
    dPrint.CancelError = true;
    dPrint.hWndOwner = hWnd();
    dPrint.FileName = plat::printFileProposal(m_Tag, property("lblHeader", "Caption").toText());
    dPrint.ShowPrinter();
  } catch (const plat::ComError&) {
    printing_ = false;
    clearDocument();
    return;
  }
  plat::ignoreErrors([&] {
    const double w =
        arith::toLong(ScaleX(width("trEchoCurveDisplay"), plat::vbPixels, plat::vbTwips));
    const double h =
        arith::toLong(ScaleY(height("trEchoCurveDisplay"), plat::vbPixels, plat::vbTwips));
    plat::Printer printer;
    printer.DocumentFile = plat::resolvePath(dPrint.FileName);
    printer.Orientation(kLandscape);
    const plat::SIZE printed = PrintedSize(w, h);
    printer.PaintPicture(m_TrendScreen->image().get(), kPrintLeft, kPrintTop, printed.cx,
                         printed.cy);
    printer.EndDoc();
    if (m_UserInteraction) {
      sdk::enumSDKMessageBoxButton answer = sdk::sdkMBBok;
      m_UserInteraction->MessageBox(
          m_Labels->GetLabel("EchoCurve"),
          m_Labels->GetLabel("PrintedTo") + "\r\n" + printer.lastDocument(), sdk::sdkMBTinformation,
          sdk::sdkMBBGok, sdk::sdkMBBok, &answer);
    }
  });
  printing_ = false;
  clearDocument();
}

void TKCVEchoCtrl::cmdComments_Click() {
  auto dialog = std::make_unique<SdkModuleSupport::frmComments>();
  dialog->Comments(m_sComments);
  dialog->centreOver(hWnd());
  dialog->Show(1);
  if (dialog->bAccepted) m_sComments = dialog->Comments();
  if (dialog->loaded()) dialog->Unload();
}

}  // namespace ECHO_CURVE_GUI
