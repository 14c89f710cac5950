// The module host: the display control that places an SDK module (an ActiveX control with
// ISDKModule) on a page of the display dialog or in the header. SetVariableInfo makes an
// "AtlAxWin" child named by the module's ProgID (bstrLabelRef), offers the module the layout and
// navigation callbacks where it takes them and initialises it with its identifier (bstrVarID),
// function identifier, initialisation text (bstrLegend) and the SDK manager. Afterwards the
// host forwards connection, language, lock and disconnect calls to the module, and its size and
// layout where the module takes part in the layout.
//
// - The ProgID creates a class of the class table or an installed registration only (the
//   hosting window never loads a library named by a path); one that names none leaves no
//   window, no module calls and S_FALSE.
// - The module holds the host's callbacks until Disconnect tells it to let them go; destroying
//   the host lets the module go without calling it.
// Everything runs on the frame's apartment thread; nothing is locked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/tk_status.h"
#include "guifw/modulectrl/module_ctrl.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmModuleCtrl {

namespace lib = CRVH__000DTMMODULECTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

inline constexpr std::uint32_t kModuleDialog = 103;

plat::HINSTANCE ModuleLibraryInstance();
GuiFrameworkBase::LibraryShare& ModuleLibraryShare();

class CModuleCtrl final
    : public plat::ui::CompositeControlFaces<
          lib::IModuleCtrl, contract::IBaseDisplayCtrl, lib::ISTDGUIModuleLayoutCB,
          lib::ISTDGUIModuleNavigateCB, guixml::ISupportErrorInfo>,
      public GuiFrameworkBase::CBaseDisplayCtrl,
      public GuiFrameworkBase::CTKStatus {
 public:
  CModuleCtrl();
  ~CModuleCtrl() override;

  // --- IModuleCtrl (and the IBaseDisplayCtrl members of the same names) --------------------
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override;
  HRESULT SetSize(std::int32_t dx, std::int32_t dy) override;
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override;
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override;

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
  HRESULT SetLabel(std::string_view) override { return plat::S_OK; }
  HRESULT SetText(std::string_view) override { return plat::S_OK; }
  HRESULT SetState(const Variant&) override { return plat::S_OK; }
  HRESULT Disconnect() override;
  HRESULT SetUnit(std::string_view) override { return plat::S_OK; }
  HRESULT EnableObservers(std::int32_t iStatus) override;
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view, std::int32_t) override {
    return plat::S_OK;
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return plat::S_OK; }
  HRESULT Display() override;
  HRESULT SetCmdHandler(std::int32_t h) override;
  HRESULT OnLanguageIDChange(plat::Unknown* presentation) override;
  HRESULT SetHandlingType(const Variant&) override { return plat::S_OK; }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override;
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetLabelRef(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetHandlingByDisplay() override { return plat::S_OK; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return plat::S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetDisplayStyle(std::int32_t) override { return plat::S_OK; }
  HRESULT SetFontInfo(const Variant& name, const Variant& normal, const Variant& visited,
                      const Variant& height, const Variant& weight, const Variant& italic,
                      const Variant& underline) override;
  HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t status) override;
  HRESULT SetFunctionID(std::int32_t id) override;
  HRESULT SetValidity(std::int32_t) override { return plat::S_OK; }
  HRESULT SetTransparentObserver(std::int32_t, const Variant&) override { return plat::S_OK; }
  HRESULT SetModuleID(std::string_view id) override;
  HRESULT LockGUI() override;
  HRESULT UnlockGUI() override;
  HRESULT DisplayActivation(std::int32_t) override { return plat::S_OK; }

  // --- the callbacks offered to the module -------------------------------------------------
  HRESULT LayoutDetach() override;
  HRESULT RequestLayout() override;
  HRESULT NavigateDetach() override;
  HRESULT NavigateTreePath(std::string_view path) override;

  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;
  void ReadProperties(plat::ControlPropertyBag& bag) override;
  void WriteProperties(plat::ControlPropertyBag& bag) override;

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  // RequestLayout and NavigateTreePath act only on an initialised host with its window and a
  // display dialog.
  bool canReachDialog() const;

  std::int32_t width_ = 100, height_ = 20;
  plat::HWND moduleWindow_ = 0;
  plat::ComPtr<sdk::ISDKModule> module_;
  plat::ComPtr<lib::ISTDGUIModuleLayout> layout_;
  plat::ComPtr<lib::ISTDGUIModuleNavigate> navigate_;
  std::string moduleId_;
  std::string secondModuleId_;
  std::string language_ = "en";
  std::string busId_;
  std::int32_t connectionStatus_ = 2;
  std::int32_t functionId_ = 0;
  bool initialised_ = false;

  friend struct ModuleHostProbe;
};

}  // namespace CRVH__000DtmModuleCtrl
