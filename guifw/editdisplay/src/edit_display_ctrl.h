// The edit display control: one writable variable of a page as a row of label, value field,
// unit and state icon. The user types a new value; the control checks it against the data type
// and ranges (src/input_check.h) and writes it through the SDK manager's DD processing inside
// the page's DD menu object (entered when the field takes the focus), with its own status
// object; the new value comes back by the value observation. A read-only variable shows its
// value as text in the read-only display.
//
// - States of the icon beyond the observer's: 15 input error, 16 writing, 17 modified; 99
//   returns to the state last set from outside. A local state (modified, input error)
//   replaces the outside state until it ends (UpdateState).
// - The busy counter keeps focus, revert and write handling from acting while the control sets
//   the field itself or a write is outstanding.
// - Values from the SDK manager may be of any type; what the user typed is checked before
//   anything is written and is read whole, however long.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/cond_label_map.h"
#include "guifw/base/label_link.h"
#include "guifw/base/range_display_ctrl.h"
#include "guifw/base/row_display_faces.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/writable_state.h"
#include "guifw/editdisplay/edit_display.h"
#include "guifw/editdisplay/src/edit_field.h"
#include "guifw/editdisplay/src/input_check.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmEditDisplayCtrl {

namespace lib = CRVH__000DTMEDITDISPLAYCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

GuiFrameworkBase::LibraryShare& EditLibraryShare();

// The ten tooltip labels the control reads from the description model.
struct TooltipLabels {
  std::string range, ranges, rangeTo, rangeRest, pressEnter;
  CheckTexts check;
};

class CEditDisplayCtrl final
    : public GuiFrameworkBase::CRowDisplayFaces<
          plat::ui::CompositeControlFaces<lib::IEditDisplayCtrl, contract::IBaseDisplayCtrl,
                                          contract::IBaseRange, sdk::ISDKObserverCallback,
                                          sdk::ISDKAsyncStatus, guixml::ISupportErrorInfo>,
          GuiFrameworkBase::CRangeDisplayCtrl> {
 public:
  CEditDisplayCtrl();
  ~CEditDisplayCtrl() override;

  // --- IEditDisplayCtrl and IBaseDisplayCtrl ----------------------------------------------
  // (the members every row control answers alike: guifw/base/row_display_faces.h)
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override;
  HRESULT Disconnect() override;
  HRESULT SetUnit(std::string_view unit) override;
  HRESULT EnableObservers(std::int32_t iStatus) override;
  HRESULT OnLanguageIDChange(plat::Unknown* presentation) override;
  HRESULT SetVariableInfo(std::string_view varId, std::string_view labelRef,
                          std::string_view legend, std::int32_t displayCondition,
                          std::string_view alignment, std::string_view formatControl,
                          plat::Unknown* presentation, plat::Unknown* manager,
                          plat::Unknown* processing, std::int32_t status) override;
  HRESULT SetLayout(std::int32_t label, std::int32_t value, std::int32_t unit) override;
  HRESULT CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u, std::int32_t* x,
                          std::int32_t* ux, std::int32_t* w) override;
  HRESULT SetLabel(std::string_view text) override;
  HRESULT SetText(std::string_view text) override;
  HRESULT SetState(const Variant& state) override;
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view format) override;
  HRESULT SetLabelRef(std::string_view ref) override;
  HRESULT SetDisplayConfirmation(std::int16_t on) override;
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetModuleID(std::string_view id) override;

  // --- IBaseRange, ISDKObserverCallback, ISDKAsyncStatus, ISupportErrorInfo -----------------
  HRESULT SetRange(const Variant& ranges) override;
  HRESULT Update(sdk::SDKHANDLE observer, const Variant& value) override;
  HRESULT put_Status(sdk::enumSDKAsyncStatus v) override;
  HRESULT put_Result(const Variant& v) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  // The dialog item of that identifier.
  plat::HWND item(int id) const { return plat::GetDlgItem(hWnd(), id); }
  // The check of a text as the field's input, without feedback.
  CheckResult Check(std::string_view text, bool readable = true) const;

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  struct Observation {
    explicit Observation(sdk::enumSDKStdAttributeObserver attribute);
    GuiFrameworkBase::CSdkObserverLink link;
    plat::ComPtr<plat::Unknown> callback;
  };

  bool readOnly() const;
  bool numericText() const;
  void attach(Observation& o, std::string_view progId, std::string_view varId,
              sdk::ISDKManager* manager, HRESULT& lastCreation, int setter);
  void readTooltipLabels();
  void buildRangeTooltip();
  void rangeCheckShown();
  void UpdateState(std::int32_t state);
  void textChanged();
  HRESULT write();
  void revert();
  // The feedback of a failed check; false when the check passed.
  bool feedback(const CheckResult& r);
  void showBalloon(const std::string& text);
  void hideBalloon();
  void moveBalloon();
  bool layoutCheck() override;
  void redraw();
  plat::LRESULT onInitDialog();
  plat::HWND valueWindow() const;

  GuiFrameworkBase::CLabelLink label_;
  GuiFrameworkBase::CLabelLink unit_;
  CEditEnterAsTabT field_;
  Observation ranges_{sdk::sdkAORanges};
  Observation unitObs_{sdk::sdkAOUnitXLang};
  Observation status_{sdk::sdkAOStatusExt};
  Observation format_{sdk::sdkAOFormatString};
  Observation labelRefObs_{sdk::sdkAOLabelRefString};
  GuiFrameworkBase::CondLabelMap condLabels_;
  TooltipLabels labels_;
  plat::ComPtr<plat::Unknown> manager_;
  std::string varId_, labelRef_, legend_, moduleId_, unitText_, rangeTip_, entered_;
  Variant lastValue_;
  std::string lastText_;
  bool received_ = false;
  CheckResult check_;
  GuiFrameworkBase::WritableState state_;
  bool outOfRange_ = false;
  std::int32_t busy_ = 0;
  bool writing_ = false;
  bool confirmation_ = true;
  bool trimValues_ = true;
  bool beepOnRangeError_ = false;
  bool acceptIeee_ = false;
  bool attached_ = false;
  bool balloonShown_ = false;

  friend struct EditDisplayProbe;
};

}  // namespace CRVH__000DtmEditDisplayCtrl
