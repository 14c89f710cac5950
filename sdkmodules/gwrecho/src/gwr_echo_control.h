// The echo curve control of the guided-wave radar transmitters (device type 0xE5),
// TKCVEchoCtrl: an SDK module hosted in a DTM window that reads the echo curve through the
// echo curve business object ("TKCRVHARTBO") and draws it with its thresholds and the
// fiducial, blocking distance, level and interface markers on the chart component; the
// device's serial number, tag and descriptor head its saved and printed pictures.
//
// Contract:
// - Creation (before Initialize): the summary defaults, the messages reader, unit 45 with
//   factor 1000, zoom 1; the chart's and both scales' windows with WS_EX_NOPARENTNOTIFY
//   toggled; Scale2 spanning 0 to 100; the window's scroll bars (vertical 3-588, horizontal
//   3-700, pages the inner size, steps 10, shown disabled while they cannot scroll); picBack at
//   (0, 2) and the layout; the asynchronizer.
// - Initialize runs its steps with each failure skipped: the buttons from PrivateDialogEnabled
//   (when the manager offers user interaction), the texts of the data folder's messages file,
//   the chart's set-up, the business object asked for with the control as its status object,
//   the header icon (function 20000 only), the first refresh.
// - The status object: every property reads empty and ignores writes, except Result, which
//   takes the business object (TypeMismatch for a value that is none), attaches the control as
//   its curve client and as its variable client and asks for the serial number.
// - The device texts come in turn: each reply posts the next request through the
//   asynchronizer, so each request runs after the callback that answered the previous one
//   returned; the descriptor's reply ends the series; a reply of another name releases
//   resource 1 and ends it.
// - A read disables refresh, print, save, zoom, the scroll bar and the interface box until
//   OnDataFinished. Without user interaction OnDataFinished leaves print and save as they are.
// - What QueryDisconnect released (the summary record among it) is gone: a later use raises 91,
//   which the handlers that ignore errors (resizes, the layout timer) drop.
// - The summary keeps at most 1999 points for the redraw of the interface box; the chart gets
//   every point. A partial read's points go to their own index of the curve.
// - Arithmetic: a zero divisor raises 11 (0 / 0: 6), an overflow of a 16- or 32-bit whole
//   number 6; halves round to even.
// - A picture (saved or printed) shows the chart's area as the screen shows it. Print asks the
//   print dialog for the PDF file (proposing "<tag> <title>.pdf" in the working folder), heads
//   the page with the function's title and says through the SDK manager where it went.
// - Everything runs on the apartment thread that made the control; nothing pumps messages but
//   the control's resize (once).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_module_defaults.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/draw/gdi.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "sdkmodules/gwrecho/src/gwr_summary_record.h"
#include "sdkmodules/gwrecho/src/gwr_xml_labels.h"
#include "sdkmodules/support/comments_form.h"
#include "sdkmodules/support/constituents.h"
#include "sdkmodules/support/empty_status.h"
#include "sdkmodules/support/picture_canvas.h"
#include "sdkmodules/support/std_scroll_bar.h"

namespace VXRAsynchronizer {
class AsynchronizerLink;
}

namespace TKCRVE5HEchoCurveGUI {

inline constexpr std::string_view kEchoControlSource = "TKCVEchoCtrl";
inline constexpr std::string_view kControlProgId = "TKCRVE5HEchoCurveGUI.TKCVEchoCtrl";

// The control's default interface: no members of its own.
struct _TKCVEchoCtrl : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{A4C2E7D1-5B39-4F08-9E6A-3D71C0B5E5F1}",
                       "{A4C2E7D1-5B39-4F08-9E6A-3D71C0B5E5F2}");
};

// The size of a printed picture in twips: the chart's width and its height or at least 700
// pixels, scaled to 11000 twips wide when wider than 10999.
struct PrintSize {
  double width = 0, height = 0;
};
PrintSize printSize(double chartWidthPixels, double chartHeightPixels);

// The stored points of the curve, for the redraw when the interface box is cleared.
inline constexpr std::int32_t kStoredPoints = 2001;
inline constexpr std::int32_t kMostStoredPoints = 1999;

class TKCVEchoCtrl final
    : public plat::UserControlFaces<_TKCVEchoCtrl, SdkTypeCatalog::SDKModuleDefaults,
                                    SdkTypeCatalog::ISDKAsyncStatus,
                                    TKCRVHARTBOLib::ITKCVHBOCallback, plat::IControlEvents>,
      private SdkModuleSupport::StdScrollBarEvents,
      private SdkModuleSupport::Constituents {
 public:
  using HRESULT = plat::HRESULT;
  using Variant = plat::Variant;

  TKCVEchoCtrl();
  ~TKCVEchoCtrl() override;

  HRESULT GetIDsOfNames(std::string_view, plat::DispId* id) override;
  HRESULT Invoke(plat::DispId, std::uint16_t, std::vector<Variant>&, Variant*) override;
  plat::EventTable Events() override { return {}; }

  // --- ISDKModule ---------------------------------------------------------------------------
  HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                     std::string_view bstrInitialization,
                     SdkTypeCatalog::ISDKManager* pSDKManager) override;
  HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                             std::int32_t* lResult) override;
  HRESULT QueryDisconnect(std::int32_t* lResult) override;
  HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;

  // --- ISDKAsyncStatus ----------------------------------------------------------------------
  HRESULT get_OwnerData(Variant* v) override { return SdkModuleSupport::emptyStatusAnswer(v); }
  HRESULT put_OwnerData(const Variant&) override { return plat::S_OK; }
  HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus) override { return plat::S_OK; }
  HRESULT get_ErrorInformation(std::string* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  HRESULT put_ErrorInformation(std::string_view) override { return plat::S_OK; }
  HRESULT get_WorkerData(Variant* v) override { return SdkModuleSupport::emptyStatusAnswer(v); }
  HRESULT put_WorkerData(const Variant&) override { return plat::S_OK; }
  HRESULT get_Result(Variant* v) override { return SdkModuleSupport::emptyStatusAnswer(v); }
  HRESULT put_Result(const Variant& v) override;

  // --- ITKCVHBOCallback ---------------------------------------------------------------------
  HRESULT OnGetCurveData(Variant* varData) override;
  HRESULT OnGetSummaryData(Variant* varData) override;
  HRESULT OnDataFinished() override;
  HRESULT OnErrorInfo(const Variant& varMessage) override;
  HRESULT OnUnitsChanged(TKCRVHARTBOLib::enumHARTUnits NewUnits) override;
  HRESULT OnProgress(const Variant& bstrProgressMessage, const Variant& varProgress) override;
  HRESULT OnGetVariable(std::string_view bstrVarName, const Variant& varVal, std::string_view,
                        const Variant&, const Variant&) override;
  HRESULT OnDataRefreshed() override { return plat::S_OK; }
  HRESULT OnInvalidVariable(std::string_view) override { return plat::S_OK; }
  HRESULT OnMeasTypeChanged(std::int32_t) override { return plat::S_OK; }
  HRESULT OnGetRJData(Variant*) override { return plat::S_OK; }
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return plat::S_OK; }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return plat::S_OK; }

  // --- the picture and the layout ---------------------------------------------------------
  // The title a picture is headed with: the function's while it is made for the printer, else
  // the file last saved.
  std::string pictureHeading() const;
  // The picture of the header column, legend and chart as saved and printed (pixels), composed
  // anew on picTrendScreen.
  void ComposeScreenPicture();
  // Everything of the picture but the chart's windows, into a context; the height added to
  // reach 700 pixels; the chart's snapshot when the caller took it (else one is taken).
  void DrawPictureDecorations(plat::HDC dc, std::int32_t extra,
                              plat::IPicture* chartShot = nullptr);
  std::int32_t pictureExtra() const;
  std::int32_t pictureWidth() const;
  std::int32_t pictureHeight() const;
  // The file save and the print as the buttons run them, and the metafile alone.
  void Save();
  void Print();
  // "" once the file is written, else the system's reason why not.
  std::string WriteMetafile(const std::string& fileName);
  // Layout and repaint, as the timer and the window run them.
  void LayoutScalesAndMarkers();
  void workAroundTick();

 private:
  friend struct GwrEchoProbe;

  // Creation and the window events.
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag&) override;
  void UserControl_Resize() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void create();
  void connectHandlers();
  void onSignal(const Variant& id);

  // The life cycle and the reads.
  void Refresh();
  void cyclicUpdateClicked();
  void offIndicatorTick();
  void showIndicator(std::int32_t picture);
  bool privateDialogEnabled();
  void requestVariable(std::string_view name);
  void releaseVariableResource();

  // The summary and the plot.
  void StoreSummary(const Variant& record);
  void ResetSummary();
  void UpdateUnitsPerPixel();
  void SetUpChart();
  void ApplyAxes(bool redraw, bool layout);
  void AppendCurvePoints(const Variant& points);
  void addThresholdLine(std::int32_t curve, std::int32_t threshold);
  void interfaceIndicatorsClicked();
  void ApplyLevelUnit();
  bool interfaceTicked() const;

  // Geometry, markers and zoom.
  void PlaceInterfaceMarker();
  void placeMarker(std::string_view name, std::int32_t position);
  void zoomInClicked();
  void zoomOutClicked();
  void ApplyZoom();
  void UpdateZoomInEnabled();
  bool StartCurveRead();

  // The window's layout and texts.
  void resizeControl();
  void resizeBack();
  void resizeHeaderBack();
  void resizeHeader();
  void resizeScrollBack();
  void resizeStatusBack();
  void resizeTrendBack();
  void ApplyTexts();
  void layOutLegend();
  void HChange(std::int32_t nCurPos) override;
  void HScroll(std::int32_t nCurPos) override;
  void VChange(std::int32_t nCurPos) override;
  void VScroll(std::int32_t nCurPos) override;

  // The picture, print and comments.
  void commentsClicked();
  void DrawHeaderBox(plat::HDC dc, std::int32_t top, std::string_view label, std::string_view text,
                     std::int32_t boxHeight);

  // The constituents.
  // (the rest: SdkModuleSupport::Constituents)
  plat::Unknown* trend() const { return item("trEchoCurveDisplay"); }
  plat::Unknown* scale1() const { return item("Scale1"); }
  plat::Unknown* scale2() const { return item("Scale2"); }
  clsECSummaryData& summaryRecord();
  clsXmlLabels& labels();

  // The members of the control.
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_pSDKManager;
  plat::ComPtr<SdkTypeCatalog::ISDKUserInteraction> m_pUserInteraction;
  plat::ComPtr<TKCRVHARTBOLib::ITKCVECBO> m_pBO;
  std::string m_bstrModuleID;
  std::int32_t m_hCurveClient = -1;
  std::int32_t m_hVariableClient = -1;
  std::unique_ptr<clsXmlLabels> m_Labels;
  std::unique_ptr<clsECSummaryData> m_SummaryData;
  std::unique_ptr<VXRAsynchronizer::AsynchronizerLink> m_Async;
  bool m_bSummaryValid = false;
  bool m_bBusy = false;
  std::string m_bstrTitle;
  bool printing_ = false;
  std::string m_bstrSerialNumber, m_bstrTag, m_bstrDescriptor;
  std::string m_bstrComments;
  double m_dZoom = 1.0;
  bool m_bPartialReadDone = false;
  std::string m_VarSerialNumber, m_VarTag, m_VarDescriptor;

  // The plot.
  std::int32_t m_iLevelUnit = 45;
  double m_dUnitFactor = 1000.0;
  std::string m_bstrUnitLabel;
  double m_dXStep = 0, m_dNextX = 0;
  std::array<double, kStoredPoints> m_dStoredX{}, m_dStoredY{};
  std::int32_t m_iStoredCount = 0;
  // The chart's point index the next point of a partial read replaces (-1: append).
  std::int32_t m_iPartialIndex = -1;
  std::uint32_t m_InterfaceColour = 0, m_BlockingColour = 0;

  // The geometry.
  std::int32_t m_iPlotLeft = 0, m_iRightMargin = 0;
  double m_dScalePixelWidth = 0, m_dUnitsPerPixel = 0;
  std::int32_t m_iLastLeft = 0, m_iLastTop = 0, m_iLastWidth = 0, m_iLastHeight = 0;

  std::unique_ptr<SdkModuleSupport::cStdScrollBar> m_oVScroll;
  std::unique_ptr<SdkModuleSupport::frmComments> m_frmComments;
  // The persistent image of picTrendScreen: the composed picture, while kept.
  std::unique_ptr<SdkModuleSupport::PictureCanvas> m_Screen;
  bool created_ = false;
  // The reads that ended (OnDataFinished), counted.
  std::uint64_t readsEnded_ = 0;
};

}  // namespace TKCRVE5HEchoCurveGUI
