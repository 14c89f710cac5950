// The echo curve control TKCVEchoCtrl: an SDK module hosted in a DTM window that shows a level
// transmitter's echo curve, its echo rejection curve and the markers of its summary on the
// chart component, reads the curve through the curve business object (whole, or while zoomed
// in only the visible part), switches the device's echo list mode and starts its echo
// rejection function.
//
// Contract:
// - Creation (as the window is made, before Initialize): the designed pictures, the summary
//   record (divider 1000, unit 45), the chart's and both scales' windows with their
//   WS_EX_NOPARENTNOTIFY bit inverted, Scale2 shown up to 100, the window's own scroll bars
//   (vertical 3-600, horizontal 3-800, pages the inner size, steps 10, both kept visible),
//   picBack at (0, 2) and the layout.
// - Initialize: failures of the manager's services up to the request of the business object
//   go to the caller; after it every failure ends Initialize quietly. The business object is
//   asked for with the control's own status object: a Result written during the request (or
//   later) attaches the control and sets the chart up; the first read starts at the end of
//   Initialize only when the business object came inside the request.
// - The status object: every property but Result drops what is written and answers empty
//   (Status 0). Result drops one value after "Echo Rej"; otherwise it takes the value as the
//   business object (a value that is no such object is an error to the writer, the business
//   object kept), attaches and sets the chart up.
// - Before a business object or manager is there, and after QueryDisconnect, Refresh, the
//   target rejection box, the cyclic box and "Echo Rej" do nothing. What QueryDisconnect
//   released (the summary record among it) is gone: a later use raises 91, which the handlers
//   that ignore errors (the layout timer, the resizes) drop.
// - Arithmetic follows the automation runtime: a zero divisor raises 11 (0 / 0: 6), a 32-bit
//   or 16-bit overflow 6, fractional pixels round halves to even; never an IEEE infinity.
// - The chart numbers a curve's points from 1 (a block read or written from the first point
//   starts at 1); the point count of a curve without points counts as no data (below 1).
// - A curve wider than 32767 mm (the 16 bits of the scroll bar) offers no zoom and raises
//   nothing; the scroll bar's maximum is kept within 16 bits.
// - The picture: Print and Save make the document (the chart's width + 160 by its height + 240,
//   at least 700) on the off-screen canvas and clear it at the end; Save as metafile records the
//   same drawing. The document shows the scales and markers the screen shows, nothing hidden
//   under them (zoomed in: the chart's own millimetres of the window, no distance marker).
//   Print asks the print dialog for the PDF file (proposing "<tag> <title>.pdf" in the working
//   folder), heads the page with the function's title and says through the SDK manager where
//   the page went. A file
//   is written whole under a temporary name and then replaces the chosen one; nothing is ever said
//   to the user. An existing file is replaced only when the overwrite question is answered Yes (a
//   question that cannot be asked writes nothing); the chosen name becomes the next document's
//   title in any case; a failure before the save question's answer forgets the name. The printer
//   question's Cancel prints nothing.
// - The mode list's items, distance and level, stand for the values of the device's echo list
//   mode that the messages file gives for its model (EchoListModes): the observed value selects
//   its item, a value that means neither leaves the list; choosing an item writes its value.
// - Comments: a new dialog for each edit, its text taken only on OK, without line breaks.
// - No callback pumps messages; everything runs on the apartment thread that made the control.
// The build of the Heron (BuildTraits) observes no unit variable, reads nothing on a connection
// change, has no header icon, puts the 0 of its horizontal scale at the sensor reference
// point, scrolls whenever the curve is wider than a page and designs its status panel lower.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_module_defaults.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/echocurve/src/echo_list_modes.h"
#include "sdkmodules/echocurve/src/echo_pictures.h"
#include "sdkmodules/echocurve/src/observation.h"
#include "sdkmodules/echocurve/src/summary_record.h"
#include "sdkmodules/echocurve/src/xml_labels.h"
#include "sdkmodules/support/constituents.h"
#include "sdkmodules/support/empty_status.h"
#include "sdkmodules/support/picture_canvas.h"
#include "sdkmodules/support/std_scroll_bar.h"

namespace ECHO_CURVE_GUI {

// The source of the control's errors.
inline constexpr std::string_view kEchoControlSource = "TKCVEchoCtrl";

// The control's default interface: no members of its own.
struct _TKCVEchoCtrl : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, BuildTraits::kControlInterfaceId,
                       BuildTraits::kControlClassId);
};

class ObservationOwner;

class TKCVEchoCtrl final
    : public plat::UserControlFaces<
          _TKCVEchoCtrl, SdkTypeCatalog::SDKModuleDefaults, SdkTypeCatalog::ISDKAsyncStatus,
          TKCRVCOMMONBOLibrary::ITKCRVBOCallback, IObservationCB, plat::IControlEvents>,
      private SdkModuleSupport::StdScrollBarEvents,
      private SdkModuleSupport::Constituents {
 public:
  using HRESULT = plat::HRESULT;
  using Variant = plat::Variant;

  TKCVEchoCtrl();
  ~TKCVEchoCtrl() override;

  // The default interface answers late-bound calls with none.
  HRESULT GetIDsOfNames(std::string_view, plat::DispId* id) override;
  HRESULT Invoke(plat::DispId, std::uint16_t, std::vector<Variant>&, Variant*) override;
  plat::EventTable Events() override { return {}; }

  // --- ISDKModule ---------------------------------------------------------------------------
  HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                     std::string_view bstrInitialization,
                     SdkTypeCatalog::ISDKManager* pSDKManager) override;
  HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                             std::int32_t* lResult) override;
  HRESULT QueryDisconnect(std::int32_t* lResult) override;
  HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;

  // --- ISDKAsyncStatus (the control's own status object) ------------------------------------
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

  // --- ITKCRVBOCallback ---------------------------------------------------------------------
  HRESULT OnGetCurveData(Variant* varData) override;
  HRESULT OnGetSummaryData(Variant* varData) override;
  HRESULT OnDataFinished() override;
  HRESULT OnErrorInfo(const Variant& varMessage) override;
  HRESULT OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits NewUnits) override;
  HRESULT OnProgress(const Variant& bstrProgressMessage, const Variant& varProgress) override;
  HRESULT OnGetVariable(std::string_view, const Variant&, std::string_view, const Variant&,
                        const Variant&) override {
    return plat::S_OK;
  }
  HRESULT OnDataRefreshed() override { return plat::S_OK; }
  HRESULT OnInvalidVariable(std::string_view) override { return plat::S_OK; }
  HRESULT OnMeasTypeChanged(std::int32_t) override { return plat::S_OK; }
  HRESULT OnGetRJData(Variant* varData) override;
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return plat::S_OK; }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return plat::S_OK; }

  // --- IObservationCB -----------------------------------------------------------------------
  void Update(std::string& VarName, SdkTypeCatalog::SDKHANDLE hObserver,
              clsVariableObserver& Var) override;

  // --- the picture --------------------------------------------------------------------------
  // The document of the chart as it stands, made as the Print and Save commands make it, and
  // its frame drawn into another context.
  void MakeScreenShot();
  // The document as an enhanced metafile: "" once written, else the system's reason why not.
  std::string SaveEMF(const std::string& sFile);
  void PrintScreenShotFrame(plat::HDC hDC);
  // The document's size: the chart's width + 160, its height + 240 raised to 700.
  plat::SIZE documentSize() const;
  // Ends a command: the document's picture cleared.
  void clearDocument();
  // The title the document is headed with: the function's while it is made for the printer,
  // else the file last chosen for saving.
  std::string documentHeading() const;

 private:
  friend struct EchoControlProbe;

  // Creation and the window events.
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag&) override;
  void UserControl_Resize() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void create();
  void connectHandlers();

  // The module's own operations.
  void Refresh();
  bool makeTransaction();
  void ApplyCaptions();
  void UpdateDisabledFunctions(std::string_view ids);
  void WriteEchoModeToDevice();
  void runMenuObject(std::string_view menuName, std::string_view elementName, std::int16_t value);
  void echoRejectionClicked();
  void displayEchoRejectionClicked();
  void cyclicUpdateClicked();
  void changeModeClicked();
  void offIndicatorTick();
  void workAroundTick();
  void showIndicator(DesignedPicture picture);
  bool privateDialogEnabled();
  void updatePrintSave(bool allowed);

  // The picture: printing, saving and the comments.
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdComments_Click();
  void copyScratchTo(plat::HDC target, double x, double y);

  // The data path.
  void PrepareData(const Variant& Data);
  void PrepareDefData();
  void AddEchoPoints(const Variant& Data);
  void AddRJPoints(const Variant& Data);
  void CopyDataFromCompleteCurve(std::int32_t dst, std::int32_t src);
  void addAdditionalCurves();
  void InitTrendCurves();

  // Scales, zoom and scrolling; markers; repaint.
  void zoomInClicked();
  void zoomOutClicked();
  void UpdateScrollInformation();
  void UpdateScrollBarEnabled();
  void UpdateZoomOutButton();
  void UpdateZoomInButton();
  void ShowZoomedLayout(bool bZoomed);
  void DynUpdateScales();
  void UpdateView(bool bUpdateView);
  void UpdateScalePositions();
  void SetXScaleUnits();
  void UpdateXScale();
  void updateIndicators(bool bShow, bool vReposition, std::int32_t lXOffset);
  void RefreshCrvPanel();
  void RefreshHeaderPanel();
  void RefreshStatusPanel();
  void RefreshTrendPanel();

  // The layout.
  void resizeControl();
  void resizeBack();
  void resizeHeaderBack();
  void resizeHeader();
  void resizeScrollBack();
  void resizeStatusBack();
  void resizeTrendBack();
  void HChange(std::int32_t nCurPos) override;
  void HScroll(std::int32_t nCurPos) override;
  void VChange(std::int32_t nCurPos) override;
  void VScroll(std::int32_t nCurPos) override;

  // The constituents.
  // (the rest: SdkModuleSupport::Constituents)
  plat::Unknown* trend() const { return item("trEchoCurveDisplay"); }
  plat::Unknown* scale1() const { return item("Scale1"); }
  plat::Unknown* scale2() const { return item("Scale2"); }
  // The summary record, 91 once released.
  clsECSummaryData& summaryRecord();

  // The members of the control.
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  plat::ComPtr<SdkTypeCatalog::ISDKUserInteraction> m_UserInteraction;
  std::string m_ModuleID;
  plat::ComPtr<TKCRVCOMMONBOLibrary::ITKCRVBO> m_BO;
  std::int32_t m_BOHandle = 0;
  std::unique_ptr<clsECSummaryData> m_Summary;
  plat::ComPtr<clsXmlLabels> m_Labels;
  plat::ComPtr<clsObservation> m_Observation;
  plat::ComPtr<ObservationOwner> observationOwner_;
  std::string m_VarEchoListMode, m_VarSerialNumber, m_VarTag, m_VarDescriptor, m_VarUnit;
  EchoListModes m_EchoListModes;  // what the device's echo list mode values mean
  std::string m_SerialNumber, m_Tag, m_Descriptor;
  bool m_SerialNumberKnown = false, m_TagKnown = false, m_DescriptorKnown = false;
  bool m_PrintSaveAllowed = false;
  bool m_LevelScale = true;
  bool m_FillingModeList = false;
  bool m_IsInternalChangingEchoMode = false;
  bool m_IgnoreNextResult = false;
  double m_ZoomFactor = 1.0;
  std::int32_t m_iPartialTransactionIndex = 0;
  bool m_PartialReadDone = false;
  bool m_TransactionRunning = false;
  bool m_EchoRejectionDisabled = false;
  std::int32_t m_ChartLeft = 0, m_ChartTop = 0, m_ChartWidth = 0, m_ChartHeight = 0;
  std::unique_ptr<SdkModuleSupport::cStdScrollBar> m_oVScroll;
  double m_dEchoX = 0, m_dEchoXStep = 0, m_dRejectionX = 0, m_dRejectionXStep = 0;
  std::int32_t m_iXHScaleMargin = 0, m_iXLScaleMargin = 0;
  double m_dScaleWidth = 0, m_dScaleStep = 0;
  std::int32_t m_iYShiftPixels = 0;
  bool created_ = false;
  // The picture's title, the comment, the document picTrendScreen and the scratch picture
  // picScreenShot (off-screen pictures of the control), the two dialogs.
  std::string m_sFilename, m_sComments;
  std::unique_ptr<SdkModuleSupport::PictureCanvas> m_TrendScreen, m_ScreenShot;
  plat::CommonDialog dSave, dPrint;
  bool printing_ = false;  // the document is made for the printer: headed with the title
  // The reads that ended (OnDataFinished), counted.
  std::uint64_t readsEnded_ = 0;
};

}  // namespace ECHO_CURVE_GUI
