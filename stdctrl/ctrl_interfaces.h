// The public face of the control library VXRHCRVH__000Ctrl: the ProgIDs of its classes and the
// interfaces its callers see.
//
// Contract:
// - _ctrlGUIContainer is the default interface of the GUI container, the control of a DTM
//   function's window (kGuiContainerProgId); its members in slot order.
// - _ctrlStdParam is the default interface of the standard parameter page (kStdParamProgId), the
//   page a menu gets when no other page class is named: Enabled as the page's IGuiCtrl answers it.
// - _ctrlAbout is the default interface of the about page (kAboutProgId), which the frame
//   hosts for the DTM function 4096: it has no members; the page answers the FDT control
//   interface, IDDDTMGUI and IGuiContainer.
// - ISubclass is the callback of window subclassing: a client registered for a message of a
//   window gets that message in WindowProc and answers the window procedure's result. Its own
//   class answers 0 and is in the class table only, never in the registry.
// - IObserveWheel and ISimulationWheel are what the library's mouse-wheel hook asks of the
//   observe page and of the simulation page (for the library's own code only): the window
//   procedure the hook replaced (null while not hooked), the page's own window, and one scroll
//   step per wheel message, answered 0. MouseWheelHook::WheelHook hooks a page's window (a page
//   answering neither interface, or hooked already, is left as it is); WheelUnHook gives the
//   window its procedure back and does nothing for a window that is not hooked.
// - _clsMsgBox is the in-place message box (kMsgBoxProgId): a DD display page drawn into a
//   window's controls collection with a prompt, an icon, an optional input item and the
//   buttons OK (tag 1) and Cancel (tag 2); the chosen button's tag goes to the sink given to
//   Advise (__clsMsgBox). The controls collection stays the caller's; the box only adds and
//   removes its own page control "YYYUserMessageYYY" and the handlers of its events there.
// - _clsModalMessage is the modal message object (kModalMessageProgId), the message control
//   the business object installs in a component model's GUI manager: fdtDialog is the frame's
//   dialog provider, m_DTMTitle the DTM's title; both also late bound by those names.
// - The library's error source is kLibraryName followed by the failing member's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/objects/unknown.h"
#include "platform/win/types.h"

namespace plat {
class ControlHost;
}
namespace VXRControls {
struct _clsVXRButton;
}
namespace VXRHartTypes {
struct _CVariable;
}
namespace VXRHartComps {
struct IDDDTMGUI;
}

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kLibraryName = "VXRHCRVH__000Ctrl";
inline constexpr std::string_view kSubclassProgId = "VXRHCRVH__000Ctrl.ISubclass";
inline constexpr std::string_view kGuiContainerProgId = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
// The default page control of a menu.
inline constexpr std::string_view kStdParamProgId = "VXRHCRVH__000Ctrl.ctrlStdParam";
// The user messages of DD methods.
inline constexpr std::string_view kMsgBoxProgId = "VXRHCRVH__000Ctrl.clsMsgBox";
inline constexpr std::string_view kModalMessageProgId = "VXRHCRVH__000Ctrl.clsModalMessage";
// The about page, the window of the DTM function 4096.
inline constexpr std::string_view kAboutProgId = "VXRHCRVH__000Ctrl.ctrlAbout";

struct _ctrlGUIContainer : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{56C8459A-8847-4589-BB91-98F4A9F09962}",
                       "{13F25900-0F09-4F1A-AC68-4D88B0C48D66}");
  // The control of a page's item the pages name as active; held weakly where it allows.
  virtual plat::ComPtr<plat::Unknown> ActiveCtrl() = 0;
  virtual void ActiveCtrl(plat::Unknown* v) = 0;
  // A flag kept for the pages.
  virtual bool TemporaryFocusChange() = 0;
  virtual void TemporaryFocusChange(bool v) = 0;
  // The bottom bar's commands.
  virtual void DoDownload() = 0;
  virtual void DoUpload() = 0;
  virtual void DoWrite() = 0;
  // Starts a DD menu as a new page and selects it; an empty SubCtrlName becomes the default
  // page control (written back).
  virtual bool StartMenu(std::string_view HartName, std::string& Title, std::int32_t& ActionType,
                         std::string& SubCtrlName) = 0;
  virtual void RemoveMenu(std::string_view HartName, std::string& SubCtrlName) = 0;
  virtual void DoPrint() = 0;
  virtual bool IGuiContainer_LockControls() = 0;
  virtual void IGuiContainer_LockControls(bool v) = 0;
  // The inner width and height and the height of "|", in the control's scale.
  virtual void GetClientAreaInfo(float& width, float& height, float& TextHeight) = 0;
  virtual bool QueryClose() = 0;
  // The control's size in twips, rounded.
  virtual std::int32_t width() = 0;
  virtual void width(std::int32_t v) = 0;
  virtual std::int32_t height() = 0;
  virtual void height(std::int32_t v) = 0;
};

struct _ctrlStdParam : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{71716176-AEB2-41BD-987A-E916810A26F0}",
                       "{DC883ABD-A272-4474-A46B-F01CE8DA62A3}");
  virtual bool Enabled() = 0;
  virtual void Enabled(bool v) = 0;
};

// The default interface of the about page: no members of its own.
struct _ctrlAbout : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4442AC48-AB72-44B1-9836-7C3C45CA59F3}",
                       "{7601AFD1-3877-4597-AE8E-53ED9E789C96}");
};

// The class table row of the standard parameter page (made in its own folder, which the
// library's server lists without including it).
plat::ClassEntry stdParamClassEntry();
// The class table row of the about page, likewise.
plat::ClassEntry aboutClassEntry();

// The event of the in-place message box.
struct __clsMsgBox : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{8003EF8F-C8F5-4528-9122-5663DA25BF43}");
  // ButtonCode: the tag of the chosen button, 1 OK, 2 Cancel.
  virtual void ButtonClick(std::int32_t ButtonCode) = 0;
};

struct _clsMsgBox : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6347814D-CC76-41DC-8115-EEAB3622BB0E}",
                       "{0D9DFA3B-8C88-4D10-8B9F-1CE97A29E244}");
  // The OK button of the box shown (null without one).
  virtual plat::ComPtr<VXRControls::_clsVXRButton> OkButton() = 0;
  virtual void OkButton(VXRControls::_clsVXRButton* v) = 0;
  // Icon: a message icon of the DD GUI contract (16 critical, 32 question, 48 exclamation, 64
  // information, 80 input). Inplace: the box fills the host's client area without border and
  // title, else it takes three quarters of its width, centred, as a dialog page.
  virtual void CreateMsgBox(plat::ControlHost* ControlsCollection, std::int32_t Icon,
                            std::string_view Title, std::string_view Prompt,
                            std::string_view HelpString = {}, std::int32_t DelayTime = -1,
                            VXRHartTypes::_CVariable* InputVar = nullptr, bool Inplace = false) = 0;
  virtual void RemoveMsgBox(plat::ControlHost* ControlsCollection) = 0;
  // Disable the host's other tab-stop, visible, enabled controls, and enable them again.
  virtual void DisableControls(plat::ControlHost* ControlsCollection) = 0;
  virtual void EnableControls(plat::ControlHost* ControlsCollection) = 0;
  virtual void SizeToParent() = 0;
  virtual void SetPosition() = 0;
  virtual bool IsActive() = 0;
  // The page control's window, 0 without a box.
  virtual std::int32_t Handle() = 0;
  // Kept for old callers: does nothing.
  virtual void oldCreateMsgBox(plat::ControlHost* ControlsCollection, std::string_view msg,
                               std::string_view Title, std::int32_t Buttons,
                               const plat::Variant& Task) = 0;
  // The receiver of ButtonClick (one; null disconnects). The box holds it.
  virtual void Advise(__clsMsgBox* sink) = 0;
};

struct _clsModalMessage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0F3D4E47-0465-4BF0-B3FC-70581B690452}",
                       "{9DD681E5-7C9E-4377-9391-BB8C42BD6EB2}");
  virtual std::string m_DTMTitle() = 0;
  virtual void m_DTMTitle(std::string_view v) = 0;
  virtual plat::ComPtr<VXRHartComps::IDDDTMGUI> fdtDialog() = 0;
  virtual void fdtDialog(VXRHartComps::IDDDTMGUI* v) = 0;
};

// The class table rows of the message box and the modal message object (made in their own
// folder, which the library's server lists without including it).
plat::ClassEntry msgBoxClassEntry();
plat::ClassEntry modalMessageClassEntry();

struct ISubclass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0CB1F553-8C63-47DB-BFF5-2373D0BE4961}",
                       "{AC90AD4A-4225-43EF-80CF-D701BF8849BA}");
  virtual std::int32_t WindowProc(std::int32_t hwnd, std::int32_t iMsg, std::int32_t wParam,
                                  std::int32_t lParam) = 0;
};

// What the mouse-wheel hook asks of a page; the observe page answers it as IObserveWheel, the
// simulation page as ISimulationWheel, the two faces the hook asks for in this order.
struct IPageWheel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{91E62ED0-C60F-49BA-AE0C-E48E617945D8}");
  virtual plat::WNDPROC PrevWndProc() = 0;
  virtual void PrevWndProc(plat::WNDPROC proc) = 0;
  virtual plat::HWND WheelWindow() = 0;
  virtual plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) = 0;
};
struct IObserveWheel : IPageWheel {
  PLAT_INTERFACE(IPageWheel, "{3E0F3C55-5B1D-4B4E-9D0A-6C2B7E51A8F1}");
};
struct ISimulationWheel : IPageWheel {
  PLAT_INTERFACE(IPageWheel, "{9A41D2E7-0C63-4F8B-B2E5-3D17F06C94A2}");
};

namespace MouseWheelHook {
void WheelHook(plat::HWND window, plat::Unknown* page);
void WheelUnHook(plat::HWND window);
}  // namespace MouseWheelHook

}  // namespace VXRHCRVH__000Ctrl
