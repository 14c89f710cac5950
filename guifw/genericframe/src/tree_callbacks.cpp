#include "guifw/genericframe/src/tree_callbacks.h"

#include <optional>

#include "guifw/basedisplay/target_binding.h"
#include "platform/errors/errors.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace sdk = SdkTypeCatalog;
namespace gx = CRVH__000GUIXMLREADERLib;

namespace {

// The value changed to the type, none when it does not change.
std::optional<Variant> changed(const Variant& value, VarType vt) {
  try {
    return value.deref().changeType(vt);
  } catch (...) {
    return std::nullopt;
  }
}

// The error information answer of a callback for its own interface.
HRESULT ownInterface(const Iid& riid, const Iid& own) { return riid == own ? S_OK : S_FALSE; }

}  // namespace

GuiFrameworkBase::LibraryShare& frameShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

HRESULT TreeEntry::setNavigation(Unknown* control) {
  return boundary([&]() -> HRESULT {
    check(CRVH__000DtmBaseDisplayCtrl::BindTarget(control, navigation_));
    return navigation_ ? S_OK : S_FALSE;
  });
}

std::optional<std::int32_t> iconNumberOf(const Variant& given) {
  const Variant value = given.deref();
  switch (value.vt()) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
      return static_cast<std::int32_t>(static_cast<std::uint64_t>(value.toI8()) & 0xFFFFu);
    case VT_UI1:
    case VT_UI2:
    case VT_UI4: return static_cast<std::int32_t>(value.toUI4() & 0xFFFFu);
    default: return std::nullopt;
  }
}

// ---- the value ------------------------------------------------------------------------------

KWObserverCallbackGui::KWObserverCallbackGui() : formatter_(frameShare()) {}

HRESULT KWObserverCallbackGui::SetEntry(std::string_view bstrID, std::int32_t nType,
                                        std::int32_t nModuleID, std::int32_t nItemID,
                                        Unknown* modelPtr) {
  setEntry(nModuleID, nItemID);
  kind_ = nType;
  if (nType == gx::ITEM_VARIABLE) {
    ignoreErrors([&] {
      formatter_.SetVariableName(bstrID);
      formatter_.ReadLanguage(modelPtr);
      formatter_.ReadParameterType(bstrID, gx::PAR_VARIABLE, modelPtr);
    });
  }
  return S_OK;
}

HRESULT KWObserverCallbackGui::show() {
  std::string text;
  formatter_.GetValueText(&text, lastValue_);
  check(navigation()->UpdateVariable(module(), item(), text));
  return S_OK;
}

HRESULT KWObserverCallbackGui::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (!navigation() || kind_ != gx::ITEM_VARIABLE) return S_OK;
    lastValue_ = varNewValue.deref();
    return show();
  });
}

HRESULT KWObserverCallbackGui::UpdateCondEnum(const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (!navigation() || kind_ != gx::ITEM_VARIABLE) return S_OK;
    formatter_.UpdateValidItems(varNewValue.deref(), 2);
    return show();
  });
}

HRESULT KWObserverCallbackGui::InterfaceSupportsErrorInfo(const Iid& riid) {
  return ownInterface(riid, IKWObserverCallbackGui::iid);
}

// ---- unit, validity, menu, label reference ----------------------------------------------------

HRESULT KWUnitCallback::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (!navigation()) return S_OK;
    const auto text = changed(varNewValue, VT_BSTR);
    if (text) check(navigation()->UpdateVariableUnit(module(), item(), text->str()));
    return S_OK;
  });
}

HRESULT KWValidityCallback::Update(sdk::SDKHANDLE hObserver, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (!navigation()) return S_OK;
    const auto truth = changed(varNewValue, VT_BOOL);
    if (!truth) return S_OK;
    const std::int32_t value = truth->boolValue() ? -1 : 0;
    if (hObserver == 1)
      check(navigation()->UpdateDisplayValidity(module(), item(), value));
    else
      check(navigation()->UpdateValidity(module(), item(), value));
    return S_OK;
  });
}

HRESULT KWMenuCallback::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (navigation()) check(navigation()->UpdateMenu(module(), item(), varNewValue.deref()));
    return S_OK;
  });
}

HRESULT KWLabelRefCallback::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (navigation()) check(navigation()->UpdateLabelRef(module(), item(), varNewValue.deref()));
    return S_OK;
  });
}

// ---- conditional enumeration ------------------------------------------------------------------

HRESULT KWCondEnumCallback::SetOCBGuiPtr(Unknown* pIUnkOCBGuiPtr) {
  return boundary([&]() -> HRESULT {
    if (!pIUnkOCBGuiPtr) {
      if (!value_) return S_FALSE;
      value_ = nullptr;
      return S_OK;
    }
    if (value_) return S_FALSE;
    check(CRVH__000DtmBaseDisplayCtrl::BindTarget(pIUnkOCBGuiPtr, value_));
    return value_ ? S_OK : S_FALSE;
  });
}

HRESULT KWCondEnumCallback::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (value_) check(value_->UpdateCondEnum(varNewValue));
    return S_OK;
  });
}

HRESULT KWCondEnumCallback::InterfaceSupportsErrorInfo(const Iid& riid) {
  return ownInterface(riid, IKWCondEnumCallback::iid);
}

// ---- label ------------------------------------------------------------------------------------

HRESULT KWLabelCallback::SetEntry(std::int32_t nModuleID, std::int32_t nItemID,
                                  std::string_view bstrName, std::int32_t enStatus) {
  return boundary([&]() -> HRESULT {
    setEntry(nModuleID, nItemID);
    if (!labelModule_) return S_OK;
    sdk::SDKHANDLE handle = -1;
    check(labelModule_->Attach(this, "GUI", &handle));
    moduleHandle_ = handle;
    const sdk::enumSDKAccessType access = enStatus == 1 ? sdk::sdkATonline : sdk::sdkAToffline;
    std::int32_t observation = -1, answer = 0;
    check(labelModule_->StartLabelObservation(moduleHandle_, access, bstrName, "", "", nItemID,
                                              &observation, &answer));
    observationHandle_ = observation;
    return S_OK;
  });
}

HRESULT KWLabelCallback::SetLabelModule(Unknown* pLabelModule) {
  return boundary([&]() -> HRESULT {
    if (!pLabelModule) {
      if (labelModule_ && observationHandle_ != -1)
        ignoreErrors([&] { labelModule_->StopObservation(observationHandle_); });
      observationHandle_ = -1;
      if (labelModule_ && moduleHandle_ != -1)
        ignoreErrors([&] { labelModule_->Detach(moduleHandle_); });
      moduleHandle_ = -1;
    }
    labelModule_ = query<sdk::ISDKLabelModule>(pLabelModule);
    return S_OK;
  });
}

HRESULT KWLabelCallback::Update(sdk::SDKHANDLE, std::string_view bstrCurrentLabel) {
  return boundary([&]() -> HRESULT {
    if (navigation()) check(navigation()->UpdateLabel(module(), item(), bstrCurrentLabel));
    return S_OK;
  });
}

HRESULT KWLabelCallback::InterfaceSupportsErrorInfo(const Iid& riid) {
  return ownInterface(riid, IKWLabelCallback::iid);
}

// ---- icon -------------------------------------------------------------------------------------

HRESULT KWIconCallback::Update(sdk::SDKHANDLE, const Variant& varNewValue) {
  return boundary([&]() -> HRESULT {
    if (!navigation()) return S_OK;
    if (const auto icon = iconNumberOf(varNewValue))
      check(navigation()->UpdateIcon(module(), item(), *icon));
    return S_OK;
  });
}

}  // namespace CRVH__000GenericDtmFrame
