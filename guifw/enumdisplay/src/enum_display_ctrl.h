// The enumeration display control: one enumerated or bit-enumerated variable of a page as a
// choice (a drop-down list, a list, radio buttons, check boxes) or, read-only, the text of its
// item; the chosen value is written through the SDK manager's DD processing inside the page's
// DD menu object with the control's own status object, the new value coming back by the value
// observation. The valid items the SDK manager delivers refill the choice.
//
// - The presentation follows the control kind: CONTROL_LIST the list, CONTROL_RADIO a radio
//   button per item, CONTROL_CHECKBOX a check box per item, any other kind the drop-down list
//   (the read-only display for a read-only variable).
// - The state icon follows the writable controls' logic (guifw/base/writable_state.h) with a
//   value that is no item as the problem; 15 never beeps.
// - Arrow keys move the check between radio buttons (and the focus between check boxes) also
//   while a button has the focus: the base's button window passes them on.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/cond_label_map.h"
#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/label_link.h"
#include "guifw/base/row_display_faces.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/value_controls.h"
#include "guifw/base/writable_state.h"
#include "guifw/enumdisplay/enum_display.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmEnumDisplayCtrl {

namespace lib = CRVH__000DTMENUMDISPLAYCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

GuiFrameworkBase::LibraryShare& EnumLibraryShare();

// The width reserved for a drop-down arrow (a title-bar button's width).
inline constexpr std::int32_t kArrowWidth = 18;

class CEnumDisplayCtrl final
    : public GuiFrameworkBase::CRowDisplayFaces<
          plat::ui::CompositeControlFaces<lib::IEnumDisplayCtrl, contract::IBaseDisplayCtrl,
                                          contract::IBaseAttributes, sdk::ISDKObserverCallback,
                                          sdk::ISDKAsyncStatus, guixml::ISupportErrorInfo>,
          GuiFrameworkBase::CBaseDisplayCtrl> {
 public:
  CEnumDisplayCtrl();
  ~CEnumDisplayCtrl() override;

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
  HRESULT SetText(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetState(const Variant& state) override;
  HRESULT SetUnit(std::string_view unit) override;
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view) override { return plat::S_OK; }
  HRESULT SetLabelRef(std::string_view ref) override;
  HRESULT SetHandlingByDisplay() override;
  HRESULT SetDisplayConfirmation(std::int16_t on) override;
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetModuleID(std::string_view) override { return plat::S_OK; }

  HRESULT SetValidEnumItems(const Variant& items) override;
  HRESULT SetExtValidEnumItems(const Variant& items) override;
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
  enum class Presentation { None, Combo, List, Radio, Check, ReadOnly };
  struct Observation {
    explicit Observation(sdk::enumSDKStdAttributeObserver attribute);
    GuiFrameworkBase::CSdkObserverLink link;
    plat::ComPtr<plat::Unknown> callback;
  };

  bool readOnly() const;
  bool buttonsShown() const {
    return presentation_ == Presentation::Radio || presentation_ == Presentation::Check;
  }
  void attach(Observation& o, std::string_view progId, std::string_view varId,
              sdk::ISDKManager* manager, HRESULT& created, int setter);
  void fill(bool withItemData, bool keepButtons);
  void makeButton(std::size_t index, const std::string& text, std::int32_t left, std::int32_t top,
                  std::int32_t width);
  void destroyButtons();
  void showValue(std::int32_t value);
  bool selectByValue(std::int32_t value);
  void redeliver(std::int32_t value);
  void UpdateState(std::int32_t state);
  void markModified();
  void endModification();
  void deliverWhenUnmodified(std::int32_t value);
  void revert();
  void focusOut(plat::HWND to);
  void write();
  void letter(char c);
  void arrow(int vk);
  bool layoutCheck() override;
  void showBalloon(const std::string& text);
  void hideBalloon();
  void redraw();
  plat::LRESULT onInitDialog();

  GuiFrameworkBase::CEnumParameterInfo m_info;
  GuiFrameworkBase::CLabelLink label_;
  GuiFrameworkBase::CLabelLink unit_;
  GuiFrameworkBase::CEnumComboEnterAsTabT combo_;
  GuiFrameworkBase::CEnumListEnterAsTabT list_;
  std::vector<std::unique_ptr<GuiFrameworkBase::CDtmRadioCtrlT>> buttons_;
  Observation unitObs_{sdk::sdkAOUnitXLang};
  Observation status_{sdk::sdkAOStatusExt};
  Observation valid_{sdk::sdkAOValidEnumItems};
  Observation extValid_{sdk::sdkAOExtValidEnumItems};
  Observation labelRefObs_{sdk::sdkAOLabelRefString};
  GuiFrameworkBase::CondLabelMap condLabels_;
  GuiFrameworkBase::WritableState state_;
  plat::ComPtr<plat::Unknown> manager_;
  Presentation presentation_ = Presentation::None;
  plat::RECT valueRect_{};
  std::int32_t itemHeight_ = 20;
  std::int32_t widestText_ = 0;
  std::string varId_, labelRef_, legend_, unitText_, pressEnter_;
  std::int32_t shown_ = -1;
  std::int32_t lastReceived_ = 0;
  bool received_ = false;
  std::int32_t toWrite_ = 0;
  Variant validItems_;
  bool busy_ = false;
  bool modified_ = false;
  std::optional<std::int32_t> heldDelivery_;
  bool refreshRequested_ = false;
  bool validItemsReceived_ = false;
  bool forcedUpdate_ = true;
  bool observersEnabled_ = false;
  bool dropDownOpen_ = false;
  bool unknownValue_ = false;
  bool confirmation_ = true;
  bool handlingByDisplay_ = false;
  bool attached_ = false;
  bool balloonShown_ = false;

  friend struct EnumDisplayProbe;
};

}  // namespace CRVH__000DtmEnumDisplayCtrl
