// A GUI manager on the manual clock with an outside tracer that records what the manager
// traces, a component model of doubles, and controls that record what reaches them: the
// control's own IDDDTMGUI face here, its GUI faces through the shared recording control.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/jobs/gui_manager.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_gui_control.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace gui_manager_tests {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using VXRHCRVH__000Vav::CDDDTMGUI;
using Lines = std::vector<std::string>;
template <class T>
using ComPtr = plat::ComPtr<T>;

inline constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
inline constexpr std::string_view kDriverKey = "VXRHCRV56E50202.DDDataModel";

// A registered control: records the calls of its IDDDTMGUI face as texts, fails the member a
// test names, answers user messages with a set answer; its other faces are those of a
// recording GUI control with the faces given.
class ControlDouble final : public plat::Implements<IDDDTMGUI> {
 public:
  explicit ControlDouble(unsigned faces = 0)
      : faces_(plat::makeObject<testing_support::RecordingGuiControl>(faces)) {}

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == IDDDTMGUI::iid || iid == plat::Unknown::iid)
      return plat::Implements<IDDDTMGUI>::QueryInterface(iid, out);
    return faces_->QueryInterface(iid, out);
  }

  testing_support::RecordingGuiControl& faces() { return *faces_; }
  const Lines& calls() const { return calls_; }
  void clear() {
    calls_.clear();
    faces_->clearCalls();
  }
  void failOn(std::string member) { failOn_ = std::move(member); }
  void answer(enumDDBuiltinResponses a) { answer_ = a; }
  void objectValue(plat::Variant v) { value_ = std::move(v); }

  void ErrorHandler(IDDErrorHandler*) override {}
  ComPtr<IDDErrorHandler> ErrorHandler() override { return {}; }
  void ComponentModel(IDDComponents* v) override {
    record("ComponentModel", v ? "set" : "nothing");
  }
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  void LanguageID(std::string_view v) override { record("LanguageID", v); }
  std::string LanguageID() override { return {}; }
  ComPtr<IDDDebugTracer> TraceObject() override { return {}; }
  void ShowObject(_CObject* o) override { record("ShowObject", o->ObjectDefinition()->Name()); }
  void HideObject(_CObject* o) override { record("HideObject", o->ObjectDefinition()->Name()); }
  void ObjectError(_CObject*, std::int32_t) override {}
  void ResponseCodeError(std::span<const std::uint8_t>, _CTransactionDef*) override {}
  void EvaluationError(std::string_view) override {}
  plat::Variant GetObjectValue(_CObject*) override { return value_; }
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId, enumDDMessageIcon Icon,
                                         std::string_view Title, std::string_view Prompt,
                                         std::string_view HelpString, std::int32_t,
                                         _CVariable*) override {
    record("ShowUserMessage", std::to_string(DisplayId) + " " + std::to_string(Icon) + " " +
                                  std::string(Title) + " | " + std::string(Prompt) + " | " +
                                  std::string(HelpString));
    if (nextDisplayId_) DisplayId = nextDisplayId_;
    return answer_;
  }
  void HideUserMessage(std::int32_t DisplayId) override {
    record("HideUserMessage", std::to_string(DisplayId));
  }
  void LifeSignal(enumGuiLifeSignal code, const plat::Variant&) override {
    record("LifeSignal", std::to_string(code));
  }
  void StopCurrentEditing() override { record("StopCurrentEditing", ""); }
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}

  // The identifier a shown message answers in DisplayId (0 leaves it).
  void displayIdAnswer(std::int32_t id) { nextDisplayId_ = id; }

 private:
  void record(std::string_view member, std::string_view arg) {
    calls_.push_back(arg.empty() ? std::string(member)
                                 : std::string(member) + " " + std::string(arg));
    if (member == failOn_) plat::raiseError(5, "Control", "it fails");
  }

  ComPtr<testing_support::RecordingGuiControl> faces_;
  Lines calls_;
  std::string failOn_;
  enumDDBuiltinResponses answer_ = BI_SUCCESS;
  plat::Variant value_;
  std::int32_t nextDisplayId_ = 0;
};

// The outside tracer the managers' trace connections create.
inline ComPtr<testing_support::RecordingTracer>& lastTracer() {
  static ComPtr<testing_support::RecordingTracer> t;
  return t;
}

class GuiManagerTest : public ::testing::Test {
 protected:
  static constexpr plat::Clsid kTracerClsid = plat::guid("{031DEA06-BF45-4B0C-B1BA-F62AD76983A9}");

  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }

  GuiManagerTest() {
    plat::addClass({"GuiTestTracer", kTracerClsid, "GuiTests.RecordingTracer", "",
                    plat::ThreadingModel::Apartment, [](const plat::Iid& iid, void** out) {
                      auto t = plat::makeObject<testing_support::RecordingTracer>();
                      lastTracer() = t;
                      return t->QueryInterface(iid, out);
                    }});
    plat::registry()
        .createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer")
        .setString("ClassName", "GuiTests.RecordingTracer");
    library().createSubKey(kDriverKey);
    VXRHCRVH__000Vav::DDConstants::LoadShowDDInformation();
    model_->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    model_->comm(comm_);
    gui_ = newManager();
    tracer_ = lastTracer();
    tracer_->callBack()->TraceLevelFilter(2);
  }
  ~GuiManagerTest() override {
    gui_->ComponentModel(nullptr);
    gui_ = nullptr;
    plat::registry().deleteKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor");
    plat::removeClass(kTracerClsid);
    lastTracer() = nullptr;
  }

  static plat::RegKey& library() { return plat::registry().createKey(std::string(kLibraryKey)); }
  static ComPtr<CDDDTMGUI> newManager() { return plat::makeObject<CDDDTMGUI>(); }
  // Gives the manager the model (which turns the guarded calls on).
  void attach() { gui_->ComponentModel(model_.get()); }
  ComPtr<ControlDouble> control(unsigned faces = 0) {
    auto c = plat::makeObject<ControlDouble>(faces);
    gui_->RegisterCtrl(static_cast<IDDDTMGUI*>(c.get()));
    c->clear();
    return c;
  }
  // The error traces the manager wrote (trace texts at level -1), and all its texts.
  Lines errorTraces() const {
    Lines out;
    for (const auto& c : tracer_->calls())
      if (c.member == "TraceText" && c.level == -1) out.push_back(c.text);
    return out;
  }
  // Whether the manager's refresh timer runs: a page container registered for the look is
  // asked for what it shows within a collection interval and a tick.
  static bool refreshTicks(CDDDTMGUI& gui) {
    auto probe = plat::makeObject<ControlDouble>(testing_support::kGuiCont2);
    gui.RegisterCtrl(static_cast<IDDDTMGUI*>(probe.get()));
    probe->clear();
    plat::pumpMessagesFor(CDDDTMGUI::kCollectIntervalMs + CDDDTMGUI::kRefreshTickMs);
    gui.UnregisterCtrl(static_cast<IDDDTMGUI*>(probe.get()));
    const Lines& calls = probe->faces().calls();
    return std::find(calls.begin(), calls.end(), "CollectRefreshData") != calls.end();
  }
  Lines traces() const {
    Lines out;
    for (const auto& c : tracer_->calls())
      if (c.member == "TraceText") out.push_back(std::to_string(*c.level) + ": " + c.text);
    return out;
  }

  testing_support::ScopedManualClock clock_{1000};
  ComPtr<testing_support::ComponentContainerDouble> model_ =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedCommWrapper> comm_ =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<CDDDTMGUI> gui_;
  ComPtr<testing_support::RecordingTracer> tracer_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  ComPtr<_CDefinition> d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

inline ComPtr<_CVariable> variable(std::string_view name, plat::Variant value = {}) {
  ComPtr<_CVariable> v = create<_CVariable>();
  v->Definition(def(name).get());
  v->TypeInfo()->Kind(ddvTFloat);
  if (!value.isEmpty()) v->Value(value);
  return v;
}

inline ComPtr<_CObject> commandObject(std::string_view name) {
  auto c = create<_CCommand>();
  c->Definition(def(name, ddoKCommandDef).get());
  return c->MakeObject();
}

}  // namespace gui_manager_tests
