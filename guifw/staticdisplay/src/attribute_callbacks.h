// The attribute callback objects: small objects between one SDK attribute observation and the
// control or display dialog it feeds. The owner creates one by its ProgID, tells it its target
// through the setter, hands it to the SDK manager as the observation's callback and, when it
// disconnects, gives it a null target and lets it go. Every target is held with a reference.
//
// - StaticUnitCallback: the unit text to the control's SetUnit, the same text once (S_FALSE
//   without a control and for a repeated text).
// - StaticStatusCallback: by the kind its last setter chose (12 until then: nothing), the value
//   as it is, copied, as text (a value without one: "") or as a 32-bit integer (a value without
//   one pushes nothing and keeps what was remembered) to the member of its target; a missing
//   target answers S_OK, else the push's answer.
// - StaticValidityCallback: the validity to the dialog's SetValidity, a VT_BOOL equal to the
//   last one received pushing nothing; S_FALSE without a dialog.
// - StaticAvailableCallback: the value to the dialog's UpdateMenuItems; S_FALSE without one.
// Each answers ISupportErrorInfo with S_OK for its own setter interface, S_FALSE for others.
// Everything runs on the owner's thread, inside the SDK manager's notification.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/staticdisplay/static_display.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"

namespace CRVH__000DtmStaticDisplayCtrl {

namespace lib = CRVH__000DTMSTATICDISPLAYCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using ISupportErrorInfo = CRVH__000GUIXMLREADERLib::ISupportErrorInfo;

// The text of a value (false and "" when it has none).
bool ValueText(const plat::Variant& value, std::string* text);
// The value as a 32-bit integer by the automation's rules (false when it converts to none).
bool ValueLong(const plat::Variant& value, std::int32_t* number);

class StaticUnitCallback final
    : public plat::Implements<lib::IStaticUnitCallback, sdk::ISDKObserverCallback,
                              ISupportErrorInfo> {
 public:
  HRESULT SetUnitWindow(plat::Unknown* unitControlPtr) override;
  HRESULT Update(sdk::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 private:
  plat::ComPtr<contract::IBaseDisplayCtrl> control_;
  bool first_ = true;
  std::string lastUnit_;
};

class StaticStatusCallback final
    : public plat::Implements<lib::IStaticStatusCallback, sdk::ISDKObserverCallback,
                              ISupportErrorInfo> {
 public:
  enum Kind : std::int32_t {
    kStatus = 0,
    kRanges = 1,
    kHandling = 2,
    kValidEnumItems = 3,
    kExtValidEnumItems = 4,
    kFormat = 5,
    kLabelRef = 6,
    kMenuItemsExt = 7,
    kType = 8,
    kValidity = 9,
    kTransparentObserver = 10,
    kRawObserver = 11,
    kNone = 12,
  };

  HRESULT SetStatusWindow(plat::Unknown* p) override;
  HRESULT SetRangesWindow(plat::Unknown* p) override;
  HRESULT SetHandlingWindow(plat::Unknown* p, std::string_view bstrVarID) override;
  HRESULT SetEnumWindow(plat::Unknown* p) override;
  HRESULT SetExtEnumWindow(plat::Unknown* p) override;
  HRESULT SetFormatWindow(plat::Unknown* p) override;
  HRESULT SetLabelRefWindow(plat::Unknown* p) override;
  HRESULT SetMenuItemsExtWindow(plat::Unknown* p) override;
  HRESULT SetTypeWindow(plat::Unknown* p, std::int32_t idx) override;
  HRESULT SetValidityWindow(plat::Unknown* p, std::string_view bstrVarID) override;
  HRESULT SetTransparentObserverWindow(plat::Unknown* p, std::int32_t iCallBackID) override;
  HRESULT SetRawObserverWindow(plat::Unknown* p, std::int32_t iCallBackID) override;
  HRESULT Update(sdk::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  Kind kind() const { return kind_; }

 private:
  HRESULT takeControl(plat::Unknown* p, Kind kind);
  HRESULT takeDialog(plat::Unknown* p, Kind kind);
  HRESULT takeAttributes(plat::Unknown* p, Kind kind);

  plat::ComPtr<contract::IBaseDisplayCtrl> control_;
  plat::ComPtr<contract::IBaseDisplayDlg> dialog_;
  plat::ComPtr<contract::IBaseRange> range_;
  plat::ComPtr<contract::IBaseAttributes> attributes_;
  plat::ComPtr<sdk::ISDKObserverCallback> rawObserver_;
  Kind kind_ = kNone;
  std::string variableId_;
  std::int32_t number_ = 0;
  bool firstValidity_ = true;
  std::int32_t lastValidity_ = 0;
};

class StaticValidityCallback final
    : public plat::Implements<lib::IStaticValidityCallback, sdk::ISDKObserverCallback,
                              ISupportErrorInfo> {
 public:
  HRESULT SetControlWindow(plat::Unknown* hControlPtr, std::string_view bstrVarID) override;
  HRESULT Update(sdk::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 private:
  plat::ComPtr<contract::IBaseDisplayDlg> dialog_;
  std::string variableId_;
  bool first_ = true;
  plat::Variant last_;
};

class StaticAvailableCallback final
    : public plat::Implements<lib::IStaticAvailableCallback, sdk::ISDKObserverCallback,
                              ISupportErrorInfo> {
 public:
  HRESULT SetControlWindow(plat::Unknown* hControlPtr) override;
  HRESULT Update(sdk::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 private:
  plat::ComPtr<contract::IBaseDisplayDlg> dialog_;
};

}  // namespace CRVH__000DtmStaticDisplayCtrl
