// What the observe and simulation pages and their bar holders share with their host: the
// component model and language of the hosting container, one language part of a text, the
// progress title shown while a page refreshes, and the members the container's mouse-wheel
// hook reaches a page by.
//
// Contract:
// - pageComponents: the parent as IGuiContainer asked for a synchronised model; null when the
//   parent is no container or any step fails. Never raises.
// - parentLanguage: the parent's LanguageID as IDDDTMGUI; empty when it has none or fails.
// - startLanguage: "en", then the parent's language when the parent is a GUI (failures ignored).
// - langText: the part of the language (the English part for an empty language).
// - ProgressTitle: show() reads "__VXR__ProgressTitle" from the model's worker database, gives
//   its variable the 16-bit number 2112 and hands it to the GUI manager's active control;
//   showAgain() reads and hands it on once more. Each step ignores its failures.
// - WheelPage: a page's window procedure kept by the hook (null while not hooked), its own
//   window, and one scroll step per wheel message (answering 0 always). wheelStep moves a
//   visible scroll bar one step: a positive wParam (signed 32 bits) up unless at 0, a negative
//   one down unless at its maximum, 0 not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"

namespace VXRHCRVH__000Ctrl::pages {

inline constexpr std::int16_t kProgressTitleValue = 2112;

plat::ComPtr<VXRHartComps::IDDComponents> pageComponents(plat::UserControl& page);
std::string parentLanguage(plat::UserControl& control);
std::string startLanguage(plat::UserControl& page);
std::string langText(std::string_view text, std::string_view language);
plat::ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name,
                                                    VXRHartTypes::enumDDObjectKind kind);

class ProgressTitle {
 public:
  explicit ProgressTitle(VXRHartComps::IDDComponents* model) : model_(model) {}
  void show();
  void showAgain();

 private:
  void showOnActiveControl(VXRHartTypes::_CObject* title);

  VXRHartComps::IDDComponents* model_;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui_;
};

class WheelPage {
 public:
  virtual plat::WNDPROC PrevWndProc() const = 0;
  virtual void PrevWndProc(plat::WNDPROC proc) = 0;
  virtual plat::HWND WheelWindow() const = 0;
  virtual plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) = 0;

 protected:
  ~WheelPage() = default;
};

void wheelStep(plat::ControlHost& controls, std::string_view scrollBar, plat::WPARAM wParam);

}  // namespace VXRHCRVH__000Ctrl::pages
