// The static display control: one read-only item of a device page (a value shown as text with
// its label, unit and state icon; an LED; a headline; a constant text of the description), kept
// current by observations of its variable at the SDK manager. The control receives the value,
// the status variable and the communication status itself; unit, ranges, status, format, label
// reference, valid items, validity and handling come through the attribute callback objects.
//
// - Its window is the dialog template 103 (src/static_template.h): label 201 and unit 204 as
//   label links, value 202 (or the flat 206 in the header), state icon 203.
// - Layout, measuring and the header presentation are in static_layout.cpp; the observation,
//   value and state logic in static_display_ctrl.cpp.
// - Values from the SDK manager may be of any type: what does not format shows "" with the
//   input-error state 15; label and unit texts are shown as text only.
// Everything runs on the frame's apartment thread; nothing is locked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "guifw/base/cond_label_map.h"
#include "guifw/base/label_link.h"
#include "guifw/base/range_display_ctrl.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/tk_status.h"
#include "guifw/staticdisplay/src/attribute_callbacks.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/draw/gdi.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmStaticDisplayCtrl {

namespace guixml = CRVH__000GUIXMLREADERLib;
using plat::Variant;

// The library's share of the framework's per-library state.
GuiFrameworkBase::LibraryShare& StaticLibraryShare();

// The host variable whose value is the last communication status.
inline constexpr std::string_view kLastCommunicationStatus = "__VXR__LASTCOMMUNICATIONSTATUS";
// The header menu's name before the module's settings.
inline constexpr std::string_view kPseudoHeaderMenu = "PseudoHeaderMenu";
// The colour that stands for none.
inline constexpr plat::COLORREF kNoHeaderColor = 0x1000000;

// The callback identifiers of the links whose callback is the control itself.
enum OwnObserver : sdk::SDKHANDLE {
  kValueObserver = 0,
  kStatusVariableObserver = 1,
  kCommunicationObserver = 2,
};

// The header settings a control reads from its module's features.
struct HeaderSettings {
  std::string menuName{kPseudoHeaderMenu};
  bool communicationStatus = false;
  bool leftUnitLayout = false;
  plat::COLORREF backgroundColor = kNoHeaderColor;
  // The weight percentage of the header label font; 100 keeps the default font.
  std::int32_t labelWeightPercent = 100;
};
// The header background colour a feature text gives (kNoHeaderColor: none).
plat::COLORREF HeaderColorOf(std::string_view text);
// The weight percentage a feature text gives (100 when it gives none).
std::int32_t WeightPercentOf(std::string_view text);
// The widest a text of printable ASCII characters is in the font: each character at most as
// wide as the widest of them and a pixel more; -1 for any other text or no font.
std::int32_t AsciiWidthBound(plat::HGDIOBJ font, std::string_view text);

class CStaticDisplayCtrl final
    : public plat::ui::CompositeControlFaces<lib::IStaticDisplayCtrl, contract::IBaseDisplayCtrl,
                                             contract::IBaseAttributes, contract::IBaseRange,
                                             sdk::ISDKObserverCallback, ISupportErrorInfo>,
      public GuiFrameworkBase::CRangeDisplayCtrl,
      public GuiFrameworkBase::CTKStatus {
 public:
  CStaticDisplayCtrl();
  ~CStaticDisplayCtrl() override;

  // --- IStaticDisplayCtrl (and the IBaseDisplayCtrl members of the same names) ------------
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override;
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override;
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override;
  HRESULT Disconnect() override;
  HRESULT EnableObservers(std::int32_t iStatus) override;
  HRESULT SetStatePosition(std::int32_t position) override;
  HRESULT ModifyStyleStatic(std::int32_t add, std::int32_t remove, std::int32_t flags) override;
  HRESULT SetInHeader(std::int32_t inHeader, plat::Unknown* header) override;
  HRESULT OnLanguageIDChange(plat::Unknown* presentation) override;
  HRESULT SetStatusVarRef(std::string_view ref) override;

  // --- IBaseDisplayCtrl ---------------------------------------------------------------------
  HRESULT SetVariableInfo(std::string_view varId, std::string_view labelRef,
                          std::string_view legend, std::int32_t displayCondition,
                          std::string_view alignment, std::string_view formatControl,
                          plat::Unknown* presentation, plat::Unknown* manager,
                          plat::Unknown* processing, std::int32_t status) override;
  HRESULT GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                       std::int32_t* dy) override;
  HRESULT SetLayout(std::int32_t label, std::int32_t value, std::int32_t unit) override;
  HRESULT CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u, std::int32_t* x,
                          std::int32_t* ux, std::int32_t* w) override;
  HRESULT SetLabel(std::string_view text) override;
  HRESULT SetText(std::string_view text) override;
  HRESULT SetState(const Variant& state) override;
  HRESULT SetUnit(std::string_view unit) override;
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot) override;
  HRESULT SetIsDeviceStatus(std::int32_t v) override;
  HRESULT Display() override;
  HRESULT SetCmdHandler(std::int32_t h) override;
  HRESULT SetHandlingType(const Variant& v) override;
  HRESULT GetIsDeviceStatus(std::int32_t* v) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view format) override;
  HRESULT SetLabelRef(std::string_view ref) override;
  HRESULT SetHandlingByDisplay() override { return plat::S_OK; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return plat::S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetDisplayStyle(std::int32_t) override { return plat::S_OK; }
  HRESULT SetFontInfo(const Variant& name, const Variant& normal, const Variant& visited,
                      const Variant& height, const Variant& weight, const Variant& italic,
                      const Variant& underline) override;
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override { return plat::S_OK; }
  HRESULT SetFunctionID(std::int32_t id) override;
  HRESULT SetValidity(std::int32_t validity) override;
  HRESULT SetTransparentObserver(std::int32_t id, const Variant& value) override;
  HRESULT SetModuleID(std::string_view id) override;
  HRESULT LockGUI() override { return plat::S_OK; }
  HRESULT UnlockGUI() override { return plat::S_OK; }
  HRESULT DisplayActivation(std::int32_t active) override;

  // --- IBaseAttributes, IBaseRange, ISDKObserverCallback, ISupportErrorInfo ----------------
  HRESULT SetValidEnumItems(const Variant& items) override;
  HRESULT SetExtValidEnumItems(const Variant& items) override;
  HRESULT SetRange(const Variant& ranges) override;
  HRESULT Update(sdk::SDKHANDLE observer, const Variant& value) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  // --- persistence: the extent only, "_cx" and "_cy" ----------------------------------------
  void ReadProperties(plat::ControlPropertyBag& bag) override;
  void WriteProperties(plat::ControlPropertyBag& bag) override;

  // One of the control's own windows by its id.
  plat::HWND item(int id) const { return plat::GetDlgItem(hWnd(), id); }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  friend struct StaticDisplayProbe;

  // One observation of the control with the callback object that feeds it (none for the
  // control's own).
  enum class Setter {
    None,
    Unit,
    Ranges,
    Status,
    Format,
    LabelRef,
    Enum,
    ExtEnum,
    Validity,
    Handling
  };
  struct Observation {
    Observation(sdk::enumSDKStdAttributeObserver attribute);
    GuiFrameworkBase::CSdkObserverLink link;
    plat::ComPtr<plat::Unknown> callback;
    Setter setter = Setter::None;
  };

  bool isLed() const;
  bool isHeadline() const;
  bool isConstantItem() const;
  std::string labelShown(std::string_view label) const;
  // The callback made by its ProgID and given the control; answers the creation's result.
  HRESULT makeCallback(Observation& o, Setter setter, std::string_view variableId);
  void attachCallback(Observation& o, std::string_view name, sdk::ISDKManager* manager);
  void releaseCallback(Observation& o);
  void attachAll(std::string_view varId, sdk::ISDKManager* manager, HRESULT& lastCreation);

  void valueUpdate(const Variant& value);
  void statusVariableUpdate(const Variant& value);
  void communicationUpdate(const Variant& value);
  // The range check of a value shown as the text.
  bool checkShown(const plat::Variant& value, const std::string& text) const;
  void markInvalid(bool invalid);
  // The state display rules.
  void showState(std::int32_t code);
  void setIconState(std::int32_t code);
  void redraw();

  // --- static_layout.cpp --------------------------------------------------------------------
  void readHeaderSettings(guixml::IGuiXmlModel* model, bool menuNameOnly);
  std::string headerMenuName(guixml::IGuiXmlModel* model) const;
  void makeHeaderLabelFont();
  void makeHeadlineFont();
  void applyHeadlineLook();
  // Measures while active; true when the dimension no longer fits the layout.
  bool measure();
  // Measures and, when the dimension changed, asks an active control's parent to lay out.
  bool measureAndRequestLayout();
  // Whether a new value text fits the layout whatever its exact width (an ASCII text whose
  // widest possible extent fits what the last measure left): the measure is then put off until
  // the dimension is asked for, as its change test could not fail.
  bool valueTextSurelyFits(const std::string& shown);
  std::int32_t measureValueText(const std::string& text) const;
  void moveHorizontally(plat::HWND window, std::int32_t left, std::int32_t right);
  void moveLink(GuiFrameworkBase::CLabelLink& link, std::int32_t left, std::int32_t right);
  plat::LRESULT onInitDialog();
  void useFlatValueWindow();

  GuiFrameworkBase::CLabelLink label_;
  GuiFrameworkBase::CLabelLink unit_;
  plat::HWND valueWnd_ = 0;
  plat::SIZE defaultValueSize_;
  bool inHeader_ = false;
  bool hidden_ = false;
  bool deviceStatus_ = false;
  bool active_ = false;
  bool dimensionStale_ = false;
  // The value font the widest character was found for, and that width and a pixel (-1: none).
  plat::HGDIOBJ boundFont_ = 0;
  std::int32_t boundAdvance_ = -1;
  bool attached_ = false;

  HeaderSettings header_;
  plat::HGDIOBJ headerBrush_ = 0;
  plat::HGDIOBJ headerLabelFont_ = 0;
  std::int32_t headerCap_ = 0;

  // The headline font settings and the font.
  std::string fontName_;
  plat::COLORREF fontColorNormal_ = 0;
  plat::COLORREF fontColorVisited_ = 0;
  std::int32_t fontPoints_ = 0;
  std::int32_t fontWeight_ = 0;
  bool fontItalic_ = false;
  bool fontUnderline_ = false;
  plat::HGDIOBJ headlineFont_ = 0;

  std::string varId_;
  std::string labelRef_;
  std::string legend_;
  Variant lastValue_;
  std::string lastValueText_;
  std::string unitText_;
  bool valueShown_ = false;
  bool rangeCheck_ = false;
  bool invalid_ = false;
  std::optional<std::uint32_t> ledValue_;
  bool ledFirst_ = true;
  std::int32_t storedState_ = 0;
  bool communicationError_ = false;
  std::string statusVarRef_;
  bool statusVarSet_ = false;
  std::string moduleId_;
  std::int32_t functionId_ = 0;
  std::int32_t statePosition_ = 0;
  GuiFrameworkBase::CondLabelMap condLabels_;
  plat::ComPtr<plat::Unknown> manager_;

  Observation unitObs_{sdk::sdkAOUnitXLang};
  Observation rangesObs_{sdk::sdkAORanges};
  Observation statusObs_{sdk::sdkAOStatusExt};
  Observation formatObs_{sdk::sdkAOFormatString};
  Observation labelRefObs_{sdk::sdkAOLabelRefString};
  Observation enumObs_{sdk::sdkAOValidEnumItems};
  Observation extEnumObs_{sdk::sdkAOExtValidEnumItems};
  Observation statusVarObs_{sdk::sdkAOValue};
  Observation communicationObs_{sdk::sdkAOValue};
  Observation validityObs_{sdk::sdkAOValidity};
  Observation handlingObs_{sdk::sdkAOHandling};
};

}  // namespace CRVH__000DtmStaticDisplayCtrl
