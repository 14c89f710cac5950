// What the module's tests share: the servers the procedures create their objects from
// (registered once for the program), the thread's language for a scope, edits hosted on a shown
// form on the deterministic text metric and the harness's manual clock, and DD variables made
// with the DD types.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/shared_tools.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace tools_tests {

using plat::ComPtr;
using plat::Variant;
using ToolsPageItem = VXRHCRVH__000Ctrl::ToolsModule::PageItem;
using namespace VXRHartTypes;

inline void registerToolsServers() {
  static testing_support::RegisteredServers* servers = new testing_support::RegisteredServers(
      {"VXRHCRVH__000Vav", "VXRHartTypes", "LoomcastLib", "VXRControls", "VXRAsynchronizer",
       "VXRHCRVTestDriver"});
  (void)servers;
}

// The thread's language key for a scope ("|ru", "|de", "" for none).
class LanguageScope {
 public:
  explicit LanguageScope(std::string_view key)
      : saved_(VXRHCRVH__000Ctrl::StdCodeCtlCompat::LanguageKey()) {
    VXRHCRVH__000Ctrl::StdCodeCtlCompat::LanguageKey(key);
  }
  ~LanguageScope() { VXRHCRVH__000Ctrl::StdCodeCtlCompat::LanguageKey(saved_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::string saved_;
};

class ToolsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerToolsServers(); }
};

class HostedEditTest : public ToolsTest {
 protected:
  HostedEditTest() {
    form.Move(0, 0, 450 * 15, 300 * 15);
    form.Show();
  }
  // An edit item shown on the form.
  ComPtr<VXRControls::_VXREdit> addEdit(std::string_view name) {
    plat::RECT place{10, 10 + 30 * count_, 410, 34 + 30 * count_};
    ++count_;
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = form.Controls().Add(VXRControls::kEditProgId, name, options);
    form.Controls().Visible(name, true);
    ui.pump();
    return plat::query<VXRControls::_VXREdit>(c);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;

 private:
  int count_ = 0;
};

// A variable of a type kind and size, scaled by factor.
inline ComPtr<_CVariable> variableOf(std::string_view name, enumDDVariableType kind,
                                     std::int16_t size = 4, double factor = 1.0) {
  auto v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  v->Definition(d.get());
  auto t = create<_CType>();
  t->Kind(kind);
  // A type answers only what its kind has: no size for float and double, a factor only for
  // numbers.
  if (kind != ddvTFloat && kind != ddvTDouble) t->Size(size);
  if (kind <= ddvTUnsigned) t->ScalingFactor(Variant(factor));
  v->TypeInfo(t.get());
  v->Validity(true);
  return v;
}

// A display stack shown on the form, with pages of items as the page procedures make them.
class HostedStackTest : public HostedEditTest {
 protected:
  HostedStackTest() {
    plat::RECT place{0, 0, 430, 290};
    plat::AddOptions options;
    options.place = &place;
    stack = plat::query<VXRControls::_VXRDisplayStack>(
        form.Controls().Add(VXRControls::kDisplayStackProgId, "Stack", options));
    form.Controls().Visible("Stack", true);
    ui.pump();
  }
  ~HostedStackTest() override {
    if (form.Controls().Count() > 0) form.Controls().Remove("Stack");
  }
  // A page on top of the stack showing extra (a menu or an edit display), shown.
  ComPtr<VXRControls::_VXRDisplay> addPage(std::string_view name, const Variant& extra) {
    ComPtr<plat::IDispatch> page = stack->AddPage(name, name, false);
    auto display =
        plat::query<VXRControls::_VXRDisplay>(plat::getProperty(page.get(), "Object").objectPtr());
    display->ExtraData(extra);
    plat::putProperty(page.get(), "Visible", Variant(true));
    display->Redraw(true);
    ui.pump();
    return display;
  }
  static ComPtr<VXRControls::_VXREdit> editOf(VXRControls::_clsVXRParam* item) {
    return plat::query<VXRControls::_VXREdit>(
        plat::getProperty(item->Control().get(), "Object").objectPtr());
  }
  static ComPtr<VXRControls::_VXRMenuItem> menuItemOf(VXRControls::_clsVXRAction* item) {
    return plat::query<VXRControls::_VXRMenuItem>(
        plat::getProperty(item->Control().get(), "Object").objectPtr());
  }
  // Either kind of a page's entries.
  static bool visible(plat::Unknown* item) {
    return plat::getProperty(ToolsPageItem(item).Control().get(), "Visible").toBool();
  }
  static std::string keyOf(plat::Unknown* item) {
    return plat::getProperty(ToolsPageItem(item).Control().get(), "Name").toText();
  }

  ComPtr<VXRControls::_VXRDisplayStack> stack;
};

inline ComPtr<_CDefinition> definitionOf(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// A menu of the definition name as a page's ExtraData holds it.
inline Variant menuExtra(std::string_view name, bool review = false) {
  auto m = create<_CMenu>();
  m->Definition(definitionOf(name, ddoKMenuDef).get());
  m->Review(review);
  return Variant(ComPtr<plat::Unknown>(m));
}

inline Variant editDisplayExtra(std::string_view name) {
  auto e = create<_CEditDisplay>();
  e->Definition(definitionOf(name, ddoKEditDisplayDef).get());
  return Variant(ComPtr<plat::Unknown>(e));
}

}  // namespace tools_tests
