// The observe part's pages hosted as the container hosts them: a page host (a user control that
// is a GUI container and a GUI, handing out one component model and its language) on a shown
// form, the model the Vireo 3x R2 on the emulated line (or a test's driver in front of it) with a
// GUI manager of the test's that records the observed-data requests and passes the life signals
// (after telling a watcher) and objects on to the page.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control_faces.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace page_host {

using plat::ComPtr;
using plat::Variant;

inline constexpr std::string_view kHostProgId = "ObservePagesTests.PageHost";
inline constexpr std::string_view kVireo = "VXRHCRV56E50202";
inline constexpr std::string_view kVireoDataModel = "VXRHCRV56E50202.DDDataModel";

// What the page host hands its pages.
struct HostState {
  ComPtr<VXRHartComps::IDDComponents> model;
  std::string language = "en";
};
inline HostState& hostState() {
  static HostState state;
  return state;
}

struct _PageHost : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5B0D3E61-2C7A-4F19-8E44-9A1D6C2B7F01}",
                       "{5B0D3E61-2C7A-4F19-8E44-9A1D6C2B7F02}");
};

class PageHost final : public plat::UserControlFaces<_PageHost, VXRHCRVH__000Vav::IGuiContainer,
                                                     VXRHartComps::GuiDefaults> {
 public:
  bool SyncProcessLock() override { return false; }
  void SyncProcessLock(bool) override {}
  ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool) override { return hostState().model; }
  bool LockControls() override { return false; }
  void LockControls(bool) override {}
  void RemoveAllMenus() override {}
  void ExternalHelpFile(std::string_view) override {}
  VXRHCRVH__000Vav::enumBottomBarStyle BottomBarStyle() override { return {}; }
  void BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle) override {}
  void LanguageID(std::string_view v) override { hostState().language = std::string(v); }
  std::string LanguageID() override { return hostState().language; }
};

// The model's GUI manager: the scripted one of the emulated model (tracer, messages, errors),
// besides counting the observed-data requests and passing life signals and objects on to the
// page it serves.
class PageGui final
    : public plat::Implements<VXRHartComps::GuiDefaults, VXRHCRVH__000Vav::IGuiManager> {
 public:
  explicit PageGui(VXRHartComps::IDDDTMGUI* inner) : inner_(inner) {}
  void ObservedDataChangeEvent() override { ++observedChanges; }
  void LifeSignal(VXRHartComps::enumGuiLifeSignal code, const Variant& object) override {
    signals.push_back(code);
    if (watch) watch(code);
    if (page) page->LifeSignal(code, object);
  }
  void ShowObject(VXRHartTypes::_CObject* object) override {
    if (page) page->ShowObject(object);
  }
  std::string LanguageID() override { return hostState().language; }
  ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return inner_->ErrorHandler(); }
  ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override { return inner_->TraceObject(); }
  void ObjectError(VXRHartTypes::_CObject* o, std::int32_t e) override {
    inner_->ObjectError(o, e);
  }
  void ResponseCodeError(std::span<const std::uint8_t> status,
                         VXRHartTypes::_CTransactionDef* t) override {
    inner_->ResponseCodeError(status, t);
  }
  void EvaluationError(std::string_view text) override { inner_->EvaluationError(text); }
  std::int32_t SetUILock() override { return inner_->SetUILock(); }
  bool IsUILocked() override { return inner_->IsUILocked(); }
  void ReleaseUILock(std::int32_t id) override { inner_->ReleaseUILock(id); }

  int observedChanges = 0;
  std::vector<VXRHartComps::enumGuiLifeSignal> signals;
  std::function<void(VXRHartComps::enumGuiLifeSignal)> watch;  // told each signal first
  VXRHartComps::IDDDTMGUI* page = nullptr;

 private:
  ComPtr<VXRHartComps::IDDDTMGUI> inner_;
};

inline void registerPageHost() {
  static const plat::ClassEntry kEntries[] = {
      plat::classEntry<PageHost, _PageHost>("PageHost", kHostProgId),
  };
  static const bool added = (plat::addClasses(kEntries), true);
  (void)added;
}

class PageHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers({"CURVIXLib", "VXRAsynchronizer"});
    registerPageHost();
  }
  // The model's kernel on the Vireo's data model, or on dataModel (a test's driver in front of
  // it, in the class table before the fixture is made).
  explicit PageHostTest(std::string_view dataModel = {})
      : emulated(kVireo, std::string(dataModel.empty() ? kVireoDataModel : dataModel)) {
    hostState() = HostState{};
    emulated.model->gui(gui);
    hostState().model = emulated.model;
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
    const plat::RECT place{0, 0, 700, 500};
    plat::AddOptions options;
    options.place = &place;
    host = dynamic_cast<PageHost*>(form.Controls().Add(kHostProgId, "host", options));
    form.Controls().Visible("host", true);
  }
  ~PageHostTest() override {
    gui->page = nullptr;
    form.Controls().Remove("host");
    hostState() = HostState{};
  }

  // A page of the class on the host, placed in pixels and shown.
  template <class Page>
  Page* page(std::string_view progId, plat::RECT place = {0, 0, 479, 218}) {
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = host->Controls().Add(progId, "page", options);
    host->Controls().Visible("page", true);
    gui->page = plat::query<VXRHartComps::IDDDTMGUI>(c).get();
    ui.pump();
    return dynamic_cast<Page*>(c);
  }
  static plat::Variant property(plat::UserControl* control, std::string_view name,
                                std::string_view property) {
    return plat::getProperty(control->Controls().Item(name), property);
  }

  testing_support::EmulatedWrapperModel emulated;
  ComPtr<PageGui> gui =
      plat::makeObject<PageGui>(plat::query<VXRHartComps::IDDDTMGUI>(emulated.gui.get()).get());
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  PageHost* host = nullptr;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace page_host
