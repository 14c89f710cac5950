// The trend control's recordings and pictures on file: the save dialog with its overwrite
// question, the trend data file written and read, the older text recording read, the load
// command that tells them apart, and the picture export as trend data, bitmap or metafile.
#include <filesystem>

#include "platform/draw/emf_writer.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/common_dialog.h"
#include "platform/win/win.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/recordings.h"
#include "sdkmodules/trend/src/trend_recorder.h"
#include "sdkmodules/trend/src/trend_strings.h"

namespace CRVHARTSDKTrend2 {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

constexpr char kFilesSource[] = "ctrlStdTrend";
constexpr std::string_view kRecordingFilter = "*.xml|*.xml";
constexpr std::string_view kLoadFilter = "*.xml|*.xml|*.txt|*.txt|*.*|*.*";
constexpr std::string_view kPictureFilter =
    "Trend Data(*.xml)|*.xml|Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows "
    "Metafile(*.emf)|*.emf";
constexpr int kPictureTypeData = 1, kPictureTypeBitmap = 2, kPictureTypeMetafile = 3;

bool fileThere(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(plat::resolvePath(path), ec);
}

}  // namespace

// ---- writing --------------------------------------------------------------------------------

bool ctrlStdTrend::writeOut(const std::string& path, std::string_view bytes) {
  try {
    plat::writeFile(path, bytes);
    return true;
  } catch (const plat::ComError& e) {
    const std::string reason =
        e.description().empty() ? "The file cannot be written" : e.description();
    if (m_UserInteraction)
      plat::ignoreErrors(
          [&] { m_UserInteraction->ErrorMessage(m_ModuleID, "'" + path + "': " + reason); });
    return false;
  }
}

bool ctrlStdTrend::SaveTrendData(const std::string& path) {
  const std::string text = TrendDataText(chartObject(), m_TrendConfig->Channels());
  if (!writeOut(path, text)) return false;
  savedUnchanged_ = true;
  return true;
}

// The file chosen in the save dialog as it stands (its title, filter and default extension
// set), through the overwrite question: the name to write, or none when the user cancelled the
// dialog or the question (*cancelledQuestion set for the question).
std::optional<std::string> ctrlStdTrend::chosenFile(std::int32_t warningTitle,
                                                    std::int32_t overwriteText,
                                                    bool* cancelledQuestion) {
  dSaveLoad.CancelError = true;
  dSaveLoad.hWndOwner = hWnd();
  try {
    dSaveLoad.ShowSave();
    for (;;) {
      const std::string chosen = dSaveLoad.FileName;
      if (!fileThere(chosen)) return chosen;
      if (!m_UserInteraction)
        plat::raiseError(plat::rt::ObjectNotSet, kFilesSource,
                         "The SDK manager offers no user interaction");
      sdk::enumSDKMessageBoxButton answer = sdk::sdkMBBcancel;
      plat::check(m_UserInteraction->MessageBox(langText(warningTitle), langText(overwriteText),
                                                sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel,
                                                sdk::sdkMBByes, &answer),
                  kFilesSource);
      if (answer == sdk::sdkMBByes) return chosen;
      if (answer != sdk::sdkMBBno) {
        if (cancelledQuestion) *cancelledQuestion = true;
        return std::nullopt;
      }
      dSaveLoad.ShowSave();
    }
  } catch (const plat::ComError&) {
    // Cancel of the dialog (raised as 32755), or the question that could not be asked.
    return std::nullopt;
  }
}

bool ctrlStdTrend::SaveTrendDataAs() {
  dSaveLoad.DialogTitle = langText(text::SaveDataTitle);
  dSaveLoad.DefaultExt = "xml";
  dSaveLoad.Filter = std::string(kRecordingFilter);
  dSaveLoad.FilterIndex = 1;
  const std::optional<std::string> path =
      chosenFile(text::SaveDataWarning, text::SaveDataOverwrite, nullptr);
  if (!path) return false;
  return SaveTrendData(*path);
}

// ---- reading --------------------------------------------------------------------------------

void ctrlStdTrend::fitLoadedCurves() {
  plat::Unknown* trend = chartObject();
  plat::DoEvents();
  FitAllScales();
  plat::DoEvents();
  FitCurvesToData(trend);
}

void ctrlStdTrend::LoadTrendData(const std::string& path) {
  plat::Unknown* trend = chartObject();
  std::array<std::int32_t, kTrendCurves> colours = m_CurveColors;
  const TrendLoad load = LoadTrendDocument(trend, path, colours);
  if (load != TrendLoad::NotLoaded) savedUnchanged_ = false;
  m_CurveColors = colours;
  if (load != TrendLoad::Failed) plat::ignoreErrors([&] { fitLoadedCurves(); });
}

void ctrlStdTrend::LoadTextRecording(const std::string& path) {
  StopObservation();
  DetachCurveVariables();
  std::optional<std::string> text;
  plat::ignoreErrors([&] { text = plat::readFile(path); });
  if (!text) return;
  m_ShowingLoadedData = true;
  savedUnchanged_ = false;
  plat::Unknown* trend = chartObject();
  if (!CRVHARTSDKTrend2::LoadTextRecording(trend, *text)) return;
  DisableCurvesWithoutData(trend);
  fitLoadedCurves();
}

void ctrlStdTrend::LoadRecording() {
  dSaveLoad.DialogTitle = langText(text::LoadDataTitle);
  dSaveLoad.DefaultExt = "xml";
  dSaveLoad.Filter = std::string(kLoadFilter);
  dSaveLoad.CancelError = true;
  dSaveLoad.hWndOwner = hWnd();
  try {
    dSaveLoad.ShowOpen();
  } catch (const plat::ComError&) {
    return;
  }
  const std::string path = dSaveLoad.FileName;
  if (path.empty()) return;
  plat::ignoreErrors([&] {
    if (m_IsOnline) {
      const int answer =
          plat::MsgBox(langText(text::SaveQuestion), plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION,
                       langText(text::Trend));
      if (answer == plat::IDCANCEL) return;
      if (answer == plat::IDYES) SaveTrendDataAs();
    }
    if (FileExtension(path) == "XML") {
      m_TrendConfig->ApplyConfiguration(this);
      LoadTrendData(path);
    } else {
      LoadTextRecording(path);
      m_TrendConfig->ApplyConfiguration(this);
    }
  });
}

// ---- pictures -------------------------------------------------------------------------------

void ctrlStdTrend::SavePicture() {
  plat::ControlHost& c = Controls();
  if (plat::ignoreErrors([&] {
        c.Move("picScreenShot", c.Left(kChartName), c.Top(kChartName), c.Width(kChartName),
               c.Height(kChartName));
        plat::Unknown* shot = c.Item("picScreenShot");
        plat::putProperty(shot, "AutoRedraw", Variant(true));
        plat::putProperty(shot, "Picture", chart::get(chartObject(), chart::TrendImage));
        plat::putProperty(shot, "AutoRedraw", Variant(false));
      }) != 0)
    return;
  dSaveLoad.DialogTitle = langText(text::SaveImageTitle);
  dSaveLoad.Filter = std::string(kPictureFilter);
  std::optional<std::string> path;
  plat::ignoreErrors([&] {
    path = chosenFile(text::SaveImageWarning, text::SaveImageOverwrite, nullptr);
    plat::DoEvents();
  });
  if (!path) return;
  switch (dSaveLoad.FilterIndex) {
    case kPictureTypeData: SaveTrendData(*path); break;
    case kPictureTypeBitmap: {
      std::vector<std::uint8_t> bytes;
      if (plat::ignoreErrors([&] {
            const Variant image = chart::get(chartObject(), chart::TrendImage);
            const std::shared_ptr<const plat::Pixmap> pixels =
                plat::picturePixels(plat::query<plat::IPicture>(image.objectPtr()).get());
            if (!pixels) plat::raiseError(plat::kErrInvalidPicture, kFilesSource);
            bytes = plat::writeBmp(*pixels);
          }) == 0)
        writeOut(*path,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      break;
    }
    case kPictureTypeMetafile: SaveMetafile(*path); break;
    default: break;
  }
}

bool ctrlStdTrend::SaveMetafile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (plat::ignoreErrors([&] {
        plat::RECT r{};
        plat::GetClientRect(Controls().windowOf(kChartName), &r);
        const Variant shot = plat::getProperty(Controls().Item("picScreenShot"), "Picture");
        bytes = plat::pictureEmf(plat::query<plat::IPicture>(shot.objectPtr()).get(),
                                 r.right - r.left, r.bottom - r.top);
      }) != 0)
    return false;
  return writeOut(path,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace CRVHARTSDKTrend2
