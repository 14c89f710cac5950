// What the observe and simulation pages and their bar holders share with their host: the
// component model and language of the hosting container, one language part of a text, the
// progress title shown while a page refreshes, and the members the library's mouse-wheel hook
// reaches a page by.
//
// Contract:
// - pageComponents: the parent as IGuiContainer asked for a synchronised model; null when the
//   parent is no container or any step fails. Never raises.
// - parentLanguage: the parent's LanguageID as IDDDTMGUI; empty when it has none or fails.
// - startLanguage: "en", then the parent's language when the parent is a GUI (failures ignored).
// - langText: the part of the language (the English part for an empty language), through the
//   library's Tools.
// - libraryString: an entry of the control library's string table, which the library hands
//   over as it loads (setLibraryStrings); empty for an id it lacks or before.
// - charsetOf: the fonts' character set of a language: Cyrillic (204) for "ru" only.
// - RefreshTitle: the progress title of a page's refresh (stdctrl/progress/progress_title.h) on
//   the model's kernel, with the pages' value, the 16-bit number 2112; show() before the refresh's
//   kernel calls, showAgain() after them, which clears it; every step ignores its failures, and a
//   refresh left by a failure leaves no title behind.
// - wheelStep moves a visible scroll bar one step: a positive wParam (signed 32 bits) up unless
//   at 0, a negative one down unless at its maximum, 0 not at all.
// - Page: what the pages answer alike: no events; Title "", Enabled, IsOnline and
//   SynchronousMode False, ActionType 0 (writing them does nothing); the stored language;
//   ShowUserMessage 0; LockUpdate as stored; RefreshView runs RefreshAllData. The page answers
//   the library's wheel interface Wheel: the window procedure the hook keeps (null while not
//   hooked) and its own window; hookWheel hooks the page's window (the page calls it once its
//   window is made), unhookWheel takes the hook off (nothing when it is off), and the page's
//   end takes it off too. UpdateLock holds LockUpdate True until it goes, on every way out.
// - addBarGraph adds the bar graph "ctrlBarGraph" to a control's controls, shown and in front.
// - setFontsCharset gives the fonts of the named controls a character set (a control without a
//   font is passed over).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <span>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "platform/win/win.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/observe/src/observe_interfaces.h"
#include "stdctrl/progress/progress_title.h"

namespace VXRHCRVH__000Ctrl::pages {

inline constexpr std::int16_t kProgressTitleValue = 2112;

plat::ComPtr<VXRHartComps::IDDComponents> pageComponents(plat::UserControl& page);
std::string parentLanguage(plat::UserControl& control);
std::string startLanguage(plat::UserControl& page);
std::string langText(std::string_view text, std::string_view language);
void setLibraryStrings(std::string_view (*lookup)(std::int32_t) noexcept);
std::string_view libraryString(std::int32_t id);
constexpr std::uint8_t charsetOf(std::string_view language) { return language == "ru" ? 204 : 0; }
plat::ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name,
                                                    VXRHartTypes::enumDDObjectKind kind);

class RefreshTitle {
 public:
  explicit RefreshTitle(VXRHartComps::IDDComponents* model);
  void show();
  void showAgain();

 private:
  ProgressTitle title_;
};

void wheelStep(plat::ControlHost& controls, std::string_view scrollBar, plat::WPARAM wParam);

inline constexpr std::string_view kBarGraphName = "ctrlBarGraph";
plat::ComPtr<_ctrlBarGraph> addBarGraph(plat::ControlHost& controls);

void setFontsCharset(plat::ControlHost& controls, std::span<const std::string_view> names,
                     std::uint8_t charset);

class UpdateLock {
 public:
  explicit UpdateLock(bool& flag) : flag_(flag) { flag_ = true; }
  ~UpdateLock() { flag_ = false; }
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

 private:
  bool& flag_;
};

template <class Default, class Wheel, class... Faces>
class Page
    : public plat::UserControlFaces<Default, plat::IControlEvents, VXRHCRVH__000Vav::IGuiCtrl,
                                    Faces..., VXRHartComps::GuiDefaults,
                                    VXRHartComps::IDDDTMGUIUpdateControl, Wheel> {
 public:
  ~Page() override { unhookWheel(); }

  plat::EventTable Events() override { return {}; }

  // IGuiCtrl
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return false; }
  void Enabled(bool) override {}
  bool IsOnline() override { return false; }
  void IsOnline(bool) override {}
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return {}; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions) override {}
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}

  // IDDDTMGUI
  std::string LanguageID() override { return language_; }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override {
    return VXRHartComps::BI_SUCCESS;
  }

  // IDDDTMGUIUpdateControl
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override { lockUpdate_ = v; }
  void RefreshView() override { this->RefreshAllData(); }

  // The mouse-wheel hook's members.
  plat::WNDPROC PrevWndProc() override { return prevWndProc_; }
  void PrevWndProc(plat::WNDPROC proc) override { prevWndProc_ = proc; }
  plat::HWND WheelWindow() override { return this->hWnd(); }

 protected:
  void hookWheel() { MouseWheelHook::WheelHook(WheelWindow(), static_cast<Wheel*>(this)); }
  // A page that is not hooked (or whose window went, which unhooked it) has nothing to undo.
  void unhookWheel() {
    if (prevWndProc_) MouseWheelHook::WheelUnHook(WheelWindow());
  }

  std::string language_;
  bool lockUpdate_ = false;

 private:
  plat::WNDPROC prevWndProc_ = nullptr;
};

}  // namespace VXRHCRVH__000Ctrl::pages
