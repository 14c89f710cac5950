// The progress title a page shows while the kernel works for it: the host variable
// "__VXR__ProgressTitle" of the worker database set to the page's value, stored and shown on the
// GUI manager's active control before the kernel call, and cleared after it, so that the
// container's status bar shows its own text again and its busy marker stops once nothing runs.
// The standard parameter page's menu start and execution and the observe and simulation pages'
// refreshes use it, each with its own value.
//
// Contract:
// - The title is read from the worker database of the kernel's component model, asked anew at
//   each step; the GUI manager is that model's DDGUI as the library's GUI manager class.
// - show(value, failures): reads the title variable, gives its object the value, stores the
//   value in the worker database (what it hands out is a copy: the reading after the call shows
//   it again) and shows the object on the GUI manager's active control. With Failures::Ignored
//   each failing step is skipped and the next one runs; with Failures::HandedOn the first failure
//   is raised. A model without the title variable stores and shows nothing.
// - showAgain(failures, fallBack): the call is over. Clears the stored title (an empty text,
//   failures ignored), reads the title again and shows it on the active control the GUI manager
//   names now (failures of that show ignored); with fallBack also through the GUI manager itself
//   where there is no active control or that show failed. With Failures::HandedOn a failure of
//   reading the title again or of the GUI manager's own show is raised, with Failures::Ignored
//   nothing is. Nothing is shown where show() found no GUI manager.
// - On every way out (a kernel call or a step that raised, before showAgain) the title's end
//   clears the stored title, failures ignored: a title left behind would show as running work in
//   every window opened later.
#pragma once

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kProgressTitleVariable = "__VXR__ProgressTitle";

class ProgressTitle {
 public:
  enum class Failures { Ignored, HandedOn };

  // kernel: the page's kernel (null: nothing is read, stored or shown, and a step that needs it
  // fails as a call on Nothing does).
  explicit ProgressTitle(VXRHartComps::IDDKernel* kernel);
  ~ProgressTitle();
  ProgressTitle(const ProgressTitle&) = delete;
  ProgressTitle& operator=(const ProgressTitle&) = delete;

  void show(const plat::Variant& value, Failures failures);
  void showAgain(Failures failures, bool fallBack);

 private:
  plat::ComPtr<VXRHartComps::IDDComponents> model() const;
  void clear();

  plat::ComPtr<VXRHartTypes::_CDefinition> definition_;
  plat::ComPtr<VXRHartComps::IDDKernel> kernel_;
  plat::ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> gui_;
  bool cleared_ = true;
};

}  // namespace VXRHCRVH__000Ctrl
