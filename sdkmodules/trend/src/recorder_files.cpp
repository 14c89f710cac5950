// The trend control's recordings and pictures on file: the save dialog with its overwrite
// question, the trend data file written and read, the older text recording read, the load
// command that tells them apart, and the picture export as trend data, bitmap or metafile. A
// file that cannot be written or read, or holds no whole recording, is said in a message box of
// the control's window: the file and the reason.
#include <filesystem>

#include "platform/automation/text.h"
#include "platform/draw/emf_writer.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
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

void ctrlStdTrend::fileFailed(std::int32_t what, const std::string& path,
                              const std::string& reason) {
  plat::FileFailureBox(hWnd(), langText(text::Trend), langText(what), path, reason);
}

bool ctrlStdTrend::writeOut(const std::string& path, std::string_view bytes, std::int32_t what) {
  const std::string reason = plat::writeFileOrReason(path, bytes);
  if (reason.empty()) return true;
  fileFailed(what, path, reason);
  return false;
}

bool ctrlStdTrend::SaveTrendData(const std::string& path) {
  const std::string text = TrendDataText(chartObject(), m_TrendConfig->Channels());
  if (!writeOut(path, text, text::SaveDataFailed)) return false;
  savedUnchanged_ = true;
  return true;
}

// The file chosen in the save dialog as it stands (its title, filter and default extension
// set), through the overwrite question, which names the file: the name to write, or none when
// the user cancelled the dialog or the question.
std::optional<std::string> ctrlStdTrend::chosenFile(std::int32_t warningTitle,
                                                    std::int32_t overwriteText) {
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
      plat::check(m_UserInteraction->MessageBox(
                      langText(warningTitle), langText(overwriteText) + "\r\n" + chosen,
                      sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel, sdk::sdkMBByes, &answer),
                  kFilesSource);
      if (answer == sdk::sdkMBByes) return chosen;
      if (answer != sdk::sdkMBBno) return std::nullopt;
      dSaveLoad.ShowSave();
    }
  } catch (const plat::ComError&) {
    // Cancel of the dialog (raised as 32755), or the question that could not be asked.
    return std::nullopt;
  }
}

ctrlStdTrend::SaveOutcome ctrlStdTrend::SaveTrendDataAs() {
  dSaveLoad.DialogTitle = langText(text::SaveDataTitle);
  dSaveLoad.DefaultExt = "xml";
  dSaveLoad.Filter = std::string(kRecordingFilter);
  dSaveLoad.FilterIndex = 1;
  const std::optional<std::string> path =
      chosenFile(text::SaveDataWarning, text::SaveDataOverwrite);
  if (!path) return SaveOutcome::Cancelled;
  return SaveTrendData(*path) ? SaveOutcome::Written : SaveOutcome::Failed;
}

// ---- reading --------------------------------------------------------------------------------

namespace {

// What is wrong with a recording refused, as its user reads it: the system's reason for a file
// that cannot be read, else the text of its fault.
constexpr std::int32_t kFaultText[] = {
    0, 0, text::FileEmpty, text::NotRecording, text::Damaged, text::CutShort, text::CountTooLarge};

RecordingRead readOf(const std::string& path, std::string& bytes) {
  RecordingRead read;
  read.detail = plat::readFileOrReason(path, bytes);
  if (!read.detail.empty()) read.fault = RecordingFault::Unreadable;
  return read;
}

}  // namespace

bool ctrlStdTrend::refused(const std::string& path, const RecordingRead& read) {
  if (read.fault == RecordingFault::None) return false;
  const std::string reason =
      read.fault == RecordingFault::Unreadable
          ? read.detail
          : plat::Replace(langText(kFaultText[static_cast<int>(read.fault)]), "%1", read.detail);
  fileFailed(text::LoadFailed, path, reason);
  return true;
}

void ctrlStdTrend::fitLoadedCurves() {
  plat::Unknown* trend = chartObject();
  plat::DoEvents();
  FitAllScales();
  plat::DoEvents();
  FitCurvesToData(trend);
}

bool ctrlStdTrend::LoadTrendData(const std::string& path) {
  std::string bytes;
  RecordingRead read = readOf(path, bytes);
  if (read.fault == RecordingFault::None) read = ReadTrendDocument(bytes);
  return showTrendData(path, read);
}

bool ctrlStdTrend::showTrendData(const std::string& path, const RecordingRead& read) {
  if (refused(path, read)) return false;
  std::array<std::int32_t, kTrendCurves> colours = m_CurveColors;
  savedUnchanged_ = false;
  ShowTrendDocument(chartObject(), read.recording, colours);
  m_CurveColors = colours;
  plat::ignoreErrors([&] { fitLoadedCurves(); });
  return true;
}

bool ctrlStdTrend::LoadTextRecording(const std::string& path) {
  std::string bytes;
  RecordingRead read = readOf(path, bytes);
  if (read.fault == RecordingFault::None) read = ReadTextRecording(bytes);
  return showTextRecording(path, read);
}

bool ctrlStdTrend::showTextRecording(const std::string& path, const RecordingRead& read) {
  if (refused(path, read)) return false;
  StopObservation();
  DetachCurveVariables();
  m_ShowingLoadedData = true;
  savedUnchanged_ = false;
  plat::Unknown* trend = chartObject();
  ShowTextRecording(trend, read.recording);
  DisableCurvesWithoutData(trend);
  fitLoadedCurves();
  return true;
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
      // A recording that was to be kept and could not be written is not replaced.
      if (answer == plat::IDYES && SaveTrendDataAs() == SaveOutcome::Failed) return;
    }
    // The kind by the name's last extension, else by what the file holds.
    std::string bytes;
    RecordingRead read = readOf(path, bytes);
    if (read.fault != RecordingFault::None) {
      refused(path, read);
    } else if (RecordingKindOf(path, bytes) == RecordingKind::TrendData) {
      read = ReadTrendDocument(bytes);
      if (refused(path, read)) return;
      m_TrendConfig->ApplyConfiguration(this);
      showTrendData(path, read);
    } else if (showTextRecording(path, ReadTextRecording(bytes))) {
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
    path = chosenFile(text::SaveImageWarning, text::SaveImageOverwrite);
    plat::DoEvents();
  });
  if (!path) return;
  switch (dSaveLoad.FilterIndex) {
    case kPictureTypeData: SaveTrendData(*path); break;
    case kPictureTypeBitmap:
      writeImage(*path, [&] {
        const Variant image = chart::get(chartObject(), chart::TrendImage);
        const std::shared_ptr<const plat::Pixmap> pixels =
            plat::picturePixels(plat::query<plat::IPicture>(image.objectPtr()).get());
        if (!pixels) plat::raiseError(plat::kErrInvalidPicture, kFilesSource, "Invalid picture");
        return plat::writeBmp(*pixels);
      });
      break;
    case kPictureTypeMetafile: SaveMetafile(*path); break;
    default: break;
  }
}

bool ctrlStdTrend::writeImage(const std::string& path,
                              const std::function<std::vector<std::uint8_t>()>& make) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = make();
  } catch (const plat::ComError& e) {
    fileFailed(text::SaveImageFailed, path, e.description());
    return false;
  }
  return writeOut(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  text::SaveImageFailed);
}

bool ctrlStdTrend::SaveMetafile(const std::string& path) {
  return writeImage(path, [&] {
    plat::RECT r{};
    plat::GetClientRect(Controls().windowOf(kChartName), &r);
    const Variant shot = plat::getProperty(Controls().Item("picScreenShot"), "Picture");
    return plat::pictureEmf(plat::query<plat::IPicture>(shot.objectPtr()).get(), r.right - r.left,
                            r.bottom - r.top);
  });
}

}  // namespace CRVHARTSDKTrend2
