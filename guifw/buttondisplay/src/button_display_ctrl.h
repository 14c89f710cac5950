// The button display control: a method or module item of a device page, a label and a push
// button. Pressing the button of a method item runs the DD method inside the page's DD menu
// object (entered, executed with an empty value and the control's own status object, left);
// pressing that of a module item asks the command window to open the module. The control
// observes the validity of its object and redraws when it changes.
//
// - The push button (202) is subclassed: it wants every key and hands Tab, Enter and Escape to
//   the control's dialog first. Enter presses the button, whose pressed look a one-shot timer
//   of the dialog releases at the next whole second of the clock (a second Enter re-arms it).
// - The state bitmap (204) stays hidden: the button shows no state.
// - After Disconnect a press does nothing.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/label_link.h"
#include "guifw/base/parameter_info.h"
#include "guifw/base/row_display_faces.h"
#include "guifw/base/value_controls.h"
#include "guifw/buttondisplay/button_display.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmButtonDisplayCtrl {

namespace lib = CRVH__000DTMBUTTONDISPLAYCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

GuiFrameworkBase::LibraryShare& ButtonLibraryShare();

// The push button's window: every key wanted, Tab, Enter and Escape to the dialog first. The
// Enter key's own click of a push button is left out: the dialog presses the button for the
// Enter character, once.
class CButtonEnterAsTabT final : public GuiFrameworkBase::KeyForwardingWindow {
 public:
  CButtonEnterAsTabT(std::int32_t controlId, plat::HWND notify)
      : KeyForwardingWindow(controlId, notify, false) {}

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override {
    if (msg == plat::WM_KEYDOWN && (wParam & 0xFF) == plat::VK_RETURN) {
      result = 0;
      return true;
    }
    return KeyForwardingWindow::ProcessWindowMessage(msg, wParam, lParam, result);
  }
};

// The message the command window gets for a module item's press (wParam), and the timer that
// releases the pressed look of an Enter press.
inline constexpr plat::WPARAM kDisplayModuleCommand = 1225;
inline constexpr plat::UINT_PTR kReleaseTimer = 4002;

class CButtonDisplayCtrl final
    : public GuiFrameworkBase::CRowDisplayFaces<
          plat::ui::CompositeControlFaces<lib::IButtonDisplayCtrl, contract::IBaseDisplayCtrl,
                                          sdk::ISDKObserverCallback, sdk::ISDKAsyncStatus,
                                          guixml::ISupportErrorInfo>,
          GuiFrameworkBase::CBaseDisplayCtrl> {
 public:
  CButtonDisplayCtrl();
  ~CButtonDisplayCtrl() override;

  // --- IButtonDisplayCtrl and IBaseDisplayCtrl --------------------------------------------
  // (the members every row control answers alike: guifw/base/row_display_faces.h)
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override;
  HRESULT Disconnect() override;
  HRESULT EnableObservers(std::int32_t iStatus) override;
  HRESULT OnLanguageIDChange(plat::Unknown* presentation) override;
  HRESULT SetVariableInfo(std::string_view varId, std::string_view labelRef,
                          std::string_view legend, std::int32_t displayCondition,
                          std::string_view alignment, std::string_view formatControl,
                          plat::Unknown* presentation, plat::Unknown* manager,
                          plat::Unknown* processing, std::int32_t status) override;
  HRESULT SetLayout(std::int32_t label, std::int32_t value, std::int32_t unit) override;
  HRESULT SetLabel(std::string_view text) override;
  HRESULT SetText(std::string_view text) override;
  HRESULT SetState(const Variant& state) override;
  HRESULT SetUnit(std::string_view) override { return plat::S_OK; }
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot) override;
  HRESULT SetHandlingType(const Variant& v) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetLabelRef(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return plat::S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetModuleID(std::string_view id) override;

  // --- ISDKObserverCallback, ISDKAsyncStatus, ISupportErrorInfo ------------------------------
  HRESULT Update(sdk::SDKHANDLE observer, const Variant& value) override;
  HRESULT put_Status(sdk::enumSDKAsyncStatus v) override;
  HRESULT put_Result(const Variant& v) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  // The dialog item of that identifier.
  plat::HWND item(int id) const { return plat::GetDlgItem(hWnd(), id); }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  void press(bool byKey);
  void releasePressedLook();
  void focusReport();
  void applyHandlingStyle();
  void applyHelpLink(plat::Unknown* manager);
  void applyLabelAndTooltip();
  bool layoutCheck() override;
  void redraw();
  plat::LRESULT onInitDialog();

  GuiFrameworkBase::CParameterInfo m_info;
  GuiFrameworkBase::CLabelLink label_;
  CButtonEnterAsTabT button_;
  std::string varId_, labelRef_, legend_, moduleId_;
  bool attached_ = false;
  bool linked_ = false;

  friend struct ButtonDisplayProbe;
};

}  // namespace CRVH__000DtmButtonDisplayCtrl
