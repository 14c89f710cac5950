// What the module's procedures share: the library's Tools object of the thread (made on first
// use), the thread's current language code, the control library's own strings and the library's
// standard strings, the display text of a DD text, a stack's pages and what a page shows, and the
// GUI manager of a component model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/library_tools.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav {
struct IGuiCtrl;
}

namespace VXRHCRVH__000Ctrl::ToolsModule {

using GuiManager = VXRHCRVH__000Vav::_CDDDTMGUI;

// Runs a step whose failure is to be ignored.
template <class F>
void ignoringFailure(F&& step) {
  try {
    step();
  } catch (const plat::ComError&) {
  }
}

// The object, or the error 91 a call on Nothing raises.
template <class T>
plat::ComPtr<T> required(plat::ComPtr<T> object) {
  if (!object)
    plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule",
                     "Object variable or With block variable not set");
  return object;
}

VXRHCRVH__000Vav::_Tools* sharedTools();
// "|" and the language last set, as the compatibility module keeps it; "" before any.
std::string currentLanguageCode();
// The multi-language text of one of the control library's own strings.
std::string controlLibraryString(std::int32_t id);
// One of the library's standard strings in the current language.
std::string standardText(std::int32_t id);
// A DD text cut to the current language and cleaned of control characters.
std::string displayText(std::string_view ddText);
// The variable's type; a variable without one raises 91, as a call on Nothing does.
plat::ComPtr<VXRHartTypes::_CType> typeOf(VXRHartTypes::_CVariable* variable);
// The DD object a Variant holds (an item's Tag, a page's ExtraData); null when none.
plat::ComPtr<VXRHartTypes::_CObject> objectIn(const plat::Variant& v);
// A control's extender: the control itself, its visibility, its parent (the page).
plat::ComPtr<plat::Unknown> controlOf(plat::IDispatch* extender);
bool isVisible(plat::IDispatch* extender);
void setVisible(plat::IDispatch* extender, bool on);
plat::ComPtr<VXRControls::_VXRDisplay> pageOf(plat::IDispatch* extender);
// The page of a stack at a 1-based index; 91 when it has none there.
plat::ComPtr<VXRControls::_VXRDisplay> pageAt(VXRControls::_VXRDisplayStack* stack,
                                              std::int32_t index);
// What a page shows (its ExtraData), by the kind of its definition: a menu or an edit display;
// both null for anything else.
struct PageShows {
  explicit PageShows(VXRControls::_VXRDisplay* page);
  // The shown object's wrapper and definition; 91 when the page shows neither.
  plat::ComPtr<VXRHartTypes::_CObject> object() const;
  plat::ComPtr<VXRHartTypes::_CDefinition> definition() const;

  plat::ComPtr<VXRHartTypes::_CMenu> menu;
  plat::ComPtr<VXRHartTypes::_CEditDisplay> editDisplay;
};
// An entry of a page's Items as either kind answers it: a parameter or an action (both null for
// anything else). Tag and Control are the entry's own.
struct PageItem {
  explicit PageItem(plat::Unknown* entry);
  explicit operator bool() const { return param || action; }
  plat::Variant Tag() const;
  void Tag(const plat::Variant& tag) const;
  plat::ComPtr<plat::IDispatch> Control() const;

  plat::ComPtr<VXRControls::_clsVXRParam> param;
  plat::ComPtr<VXRControls::_clsVXRAction> action;
};
// The two halves of RefreshItem for a page item already checked: whether the refresh leaves the
// item as it is (an unchanged, unavailable variable, not forced), and the refresh itself. A caller
// that walks a page's items hands on what it has just read (shown: the item's control, what its
// Visible answered, and the page, which is the control's Parent), so that the refresh does not ask
// again.
bool RefreshLeavesAlone(const PageItem& item, VXRHartTypes::_CObject* object, bool force);
struct ShownControl {
  plat::ComPtr<plat::IDispatch> control;
  bool visible = false;
  VXRControls::_VXRDisplay* page = nullptr;
};
void RefreshCheckedItem(const PageItem& item, VXRHartTypes::_CObject* object,
                        VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool force,
                        const ShownControl* shown = nullptr);
// SetParamStateToolTip for an item whose edit the caller holds.
void SetParamStateToolTipOn(VXRControls::_clsVXRParam* item, VXRControls::_VXREdit* edit);
// The component model's GUI manager; null when it has none.
plat::ComPtr<GuiManager> guiManagerOf(VXRHartComps::IDDComponents* model);

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
