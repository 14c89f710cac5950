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
// - The library's error source is kLibraryName followed by the failing member's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/classes.h"
#include "platform/com/unknown.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kLibraryName = "VXRHCRVH__000Ctrl";
inline constexpr std::string_view kSubclassProgId = "VXRHCRVH__000Ctrl.ISubclass";
inline constexpr std::string_view kGuiContainerProgId = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
// The default page control of a menu.
inline constexpr std::string_view kStdParamProgId = "VXRHCRVH__000Ctrl.ctrlStdParam";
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

struct ISubclass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0CB1F553-8C63-47DB-BFF5-2373D0BE4961}",
                       "{AC90AD4A-4225-43EF-80CF-D701BF8849BA}");
  virtual std::int32_t WindowProc(std::int32_t hwnd, std::int32_t iMsg, std::int32_t wParam,
                                  std::int32_t lParam) = 0;
};

}  // namespace VXRHCRVH__000Ctrl
