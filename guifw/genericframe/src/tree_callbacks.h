// The callback objects that keep the navigation tree current: the panel manager makes them per
// expanded tree item, hands each its module number and item handle and the navigation control,
// and attaches them through the item's observation links (the label callback at the label
// module). Each turns a delivered value into one call of the navigation control; without a
// control nothing happens. Every Update answers S_OK unless the control's call fails: that
// failure is the answer (with its error record).
#pragma once

#include <cstdint>
#include <string>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/genericframe/generic_frame.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"

namespace CRVH__000GenericDtmFrame {

using NavigationCtrl = CRVH__000DtmNavigationCtrl::INavigationCtrl;
using ErrorInfoSupport = CRVH__000GUIXMLREADERLib::ISupportErrorInfo;

// The frame library's share of the framework's base objects.
GuiFrameworkBase::LibraryShare& frameShare();

// What every callback keeps: the module number, the item handle and the navigation control.
class TreeEntry {
 public:
  HRESULT setNavigation(plat::Unknown* control);
  NavigationCtrl* navigation() const { return navigation_.get(); }
  std::int32_t module() const { return module_; }
  std::int32_t item() const { return item_; }

 protected:
  void setEntry(std::int32_t module, std::int32_t item) {
    module_ = module;
    item_ = item;
  }

 private:
  std::int32_t module_ = 0;
  std::int32_t item_ = 0;
  plat::ComPtr<NavigationCtrl> navigation_;
};

// A callback of one item that only passes values on: its entry and navigation control set
// through Face (SetEntry, SetNavCtrlPtr), the error information of Face's own calls.
template <class Face>
class ItemCallback
    : public plat::Implements<Face, SdkTypeCatalog::ISDKObserverCallback, ErrorInfoSupport>,
      public TreeEntry {
 public:
  HRESULT SetEntry(std::int32_t m, std::int32_t i) override { return setEntry(m, i), plat::S_OK; }
  HRESULT SetNavCtrlPtr(plat::Unknown* p) override { return setNavigation(p); }
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override {
    return riid == Face::iid ? plat::S_OK : plat::S_FALSE;
  }
};

// The value of a variable: only an item of kind 3 shows it, as the display text of its data type.
class KWObserverCallbackGui final
    : public plat::Implements<IKWObserverCallbackGui, SdkTypeCatalog::ISDKObserverCallback,
                              ErrorInfoSupport>,
      public TreeEntry {
 public:
  KWObserverCallbackGui();
  HRESULT SetEntry(std::string_view bstrID, std::int32_t nType, std::int32_t nModuleID,
                   std::int32_t nItemID, plat::Unknown* modelPtr) override;
  HRESULT SetNavCtrlPtr(plat::Unknown* p) override { return setNavigation(p); }
  HRESULT UpdateCondEnum(const plat::Variant& varNewValue) override;
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 private:
  friend struct TreeCallbacksProbe;

  HRESULT show();

  plat::Variant lastValue_;
  std::int32_t kind_ = 0;
  GuiFrameworkBase::CEnumParameterInfo formatter_;
};

// The unit in the user's language: UpdateVariableUnit with its text (none when it has none).
class KWUnitCallback final : public ItemCallback<IKWUnitCallback> {
 public:
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
};

// The validity: observer handle 1 the display validity, any other the item's validity, as -1 or
// 0; a value that is no truth value makes no call.
class KWValidityCallback final : public ItemCallback<IKWValidityCallback> {
 public:
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
};

// The menu's items: UpdateMenu with the value.
class KWMenuCallback final : public ItemCallback<IKWMenuCallback> {
 public:
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
};

// The label reference: UpdateLabelRef with the value.
class KWLabelRefCallback final : public ItemCallback<IKWLabelRefCallback> {
 public:
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
};

// The valid enumeration items, handed to the value callback it feeds.
class KWCondEnumCallback final
    : public plat::Implements<IKWCondEnumCallback, SdkTypeCatalog::ISDKObserverCallback,
                              ErrorInfoSupport> {
 public:
  HRESULT SetOCBGuiPtr(plat::Unknown* pIUnkOCBGuiPtr) override;
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;
  IKWObserverCallbackGui* valueCallback() const { return value_.get(); }

 private:
  plat::ComPtr<IKWObserverCallbackGui> value_;
};

// The item's label from the label module.
class KWLabelCallback final
    : public plat::Implements<IKWLabelCallback, SdkTypeCatalog::ISDKLabelModuleCB,
                              ErrorInfoSupport>,
      public TreeEntry {
 public:
  HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID, std::string_view bstrName,
                   std::int32_t enStatus) override;
  HRESULT SetNavCtrlPtr(plat::Unknown* p) override { return setNavigation(p); }
  HRESULT SetLabelModule(plat::Unknown* pLabelModule) override;
  HRESULT ReleaseLabelModule() override { return plat::S_OK; }
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hHandle, std::string_view bstrCurrentLabel) override;
  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

 private:
  friend struct TreeCallbacksProbe;

  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> labelModule_;
  std::int32_t moduleHandle_ = -1;
  std::int32_t observationHandle_ = -1;
};

// The icon: the low 16 bits of an integer value; a value of any other type makes no call.
class KWIconCallback final : public ItemCallback<IKWIconCallback> {
 public:
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;
};

// The icon number an icon value gives: the low 16 bits of an integer's data, none for any other
// type.
std::optional<std::int32_t> iconNumberOf(const plat::Variant& value);

}  // namespace CRVH__000GenericDtmFrame
