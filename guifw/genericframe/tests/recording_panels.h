// Panel controls for the hosts' tests: windowed controls that write every call into one log
// ("Initialize 1 ...") and answer S_OK, or the failure a test sets for one member. A
// ScopedPanelDoubles puts them into the class table under the real controls' ProgIDs (the
// class table is asked before the installed classes; a loaded library's class steps aside for
// the scope), or a windowed control without the panel interfaces (Bare), an object that is no
// windowed control (Nothing), so that no control is hosted, or a windowed control whose query
// of a panel interface fails with E_ACCESSDENIED (Refusing).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "guifw/headerctrl/header_ctrl.h"
#include "guifw/menuctrl/menu_ctrl.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "interfaces/guifw/toolbar_control.h"
#include "platform/com/classes.h"
#include "platform/ui/user_control_faces.h"
#include "platform/win/win.h"

namespace frame_testing {

using plat::HRESULT;

struct PanelLog {
  std::vector<std::string> calls;
  // Member name -> the failure it answers.
  std::map<std::string, HRESULT, std::less<>> failures;
  // What the menu bar's control window answers to the accelerator command, and the message
  // pointer it was handed.
  plat::LRESULT acceleratorAnswer = 0;
  plat::LPARAM acceleratorMessage = 0;
  // The objects made, in order.
  std::vector<plat::Unknown*> made;
  int toolbarsMade = 0;
};
inline PanelLog& panelLog() {
  static PanelLog log;
  return log;
}

inline HRESULT note(std::string_view member, const std::string& args = {}) {
  panelLog().calls.push_back(args.empty() ? std::string(member) : std::string(member) + " " + args);
  const auto f = panelLog().failures.find(member);
  return f == panelLog().failures.end() ? plat::S_OK : f->second;
}
inline std::string num(std::int64_t v) { return std::to_string(v); }
inline std::string txt(std::string_view t) { return t.empty() ? "-" : std::string(t); }

struct _RecordingHeader : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D20-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D21-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
struct _RecordingMenuBar : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D22-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D23-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
struct _RecordingNavigation : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D24-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D25-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
struct _RecordingToolbar : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D26-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D27-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
struct _NoControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D28-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D29-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
struct _BareControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D2A-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D2B-5E2F-4A61-8B90-1C2D3E4F5A61}");
};

template <class Default, class Face>
class Recorder : public plat::UserControlFaces<Default, Face> {
 public:
  Recorder() { panelLog().made.push_back(static_cast<Face*>(this)); }
};

class RecordingHeader final
    : public Recorder<_RecordingHeader, CRVH__000DTMHEADERCTRLLib::IHeaderControl> {
 public:
  HRESULT Initialize(plat::Unknown* model, plat::Unknown* manager, plat::Unknown* dd,
                     std::int32_t status, std::int32_t host, std::int32_t left, std::int32_t right,
                     std::int32_t colour, std::string_view module, std::int32_t function) override {
    return note("Initialize",
                std::string(model ? "model" : "none") + " " + (manager ? "manager" : "none") + " " +
                    (dd ? "dd" : "none") + " " + num(status) + " " + num(host) + " " + num(left) +
                    " " + num(right) + " " + num(colour) + " " + txt(module) + " " + num(function));
  }
  HRESULT SetOnline() override { return note("SetOnline"); }
  HRESULT SetOffline() override { return note("SetOffline"); }
  HRESULT Disconnect(std::int32_t keep) override { return note("Disconnect", num(keep)); }
  HRESULT SetResourceInstance(std::int32_t instance, std::int32_t window,
                              std::int32_t number) override {
    return note("SetResourceInstance", num(instance) + " " + num(window) + " " + num(number));
  }
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return note("OnLanguageIDChange"); }
  HRESULT Connect(std::int32_t status) override { return note("Connect", num(status)); }
  HRESULT GetNeededHeight(std::int32_t* height) override {
    *height = 93;
    return note("GetNeededHeight");
  }
  HRESULT LockGUI() override { return note("LockGUI"); }
  HRESULT UnlockGUI() override { return note("UnlockGUI"); }
};

// The window the recording menu bar names as its control window: it answers the accelerator
// command as the log says.
inline plat::LRESULT acceleratorWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                           plat::LPARAM lParam) {
  if (msg == plat::WM_COMMAND && wParam == 1230) {
    panelLog().acceleratorMessage = lParam;
    return panelLog().acceleratorAnswer;
  }
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

class RecordingMenuBar final
    : public Recorder<_RecordingMenuBar, CRVH__000DTMMENUCTRLLib::IMenuBarCtrl> {
 public:
  ~RecordingMenuBar() override {
    if (window_) plat::DestroyWindow(window_);
  }
  HRESULT GetMaxSize(std::int32_t* w, std::int32_t* h) override {
    *w = 300, *h = 20;
    return note("GetMaxSize");
  }
  HRESULT LoadImageList(plat::Unknown*, std::int32_t, std::int32_t, std::uint32_t, std::int32_t,
                        std::int32_t, std::uint32_t) override {
    return note("LoadImageList");
  }
  HRESULT AddButton(std::string_view, std::int32_t, std::int32_t, std::int32_t,
                    std::int32_t) override {
    return note("AddButton");
  }
  HRESULT Initialize(plat::Unknown* model, plat::Unknown* manager, std::int32_t status) override {
    return note("Initialize", std::string(model ? "model" : "none") + " " +
                                  (manager ? "manager" : "none") + " " + num(status));
  }
  HRESULT LoadToolbarImageList(std::int32_t, std::int32_t, std::uint32_t, std::int32_t,
                               std::int32_t, std::uint32_t) override {
    return note("LoadToolbarImageList");
  }
  HRESULT AddToolbarButton(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t) override {
    return note("AddToolbarButton");
  }
  HRESULT LoadDtmMenu(plat::Unknown* model, std::int32_t window, std::int32_t* height) override {
    if (height) *height = 22;
    return note("LoadDtmMenu", std::string(model ? "model" : "none") + " " + num(window));
  }
  HRESULT LoadModuleMenu(plat::Unknown*, std::int32_t window, std::string_view module) override {
    return note("LoadModuleMenu", num(window) + " " + txt(module));
  }
  HRESULT RemoveModuleMenu(std::string_view) override { return note("RemoveModuleMenu"); }
  HRESULT LoadModuleMenuH(std::uint32_t menu, std::uint32_t accelerator, std::int32_t library,
                          plat::Unknown* info) override {
    return note("LoadModuleMenuH", num(menu) + " " + num(accelerator) + " " + num(library) + " " +
                                       (info ? "info" : "none"));
  }
  HRESULT GetControlWindow(std::int32_t* window) override {
    static const plat::ATOM atom =
        plat::RegisterClass({"RecordingMenuBarWindow", &acceleratorWindowProc});
    (void)atom;
    if (!window_)
      window_ =
          plat::CreateWindowEx(0, "RecordingMenuBarWindow", "", plat::WS_POPUP, 0, 0, 1, 1, 0);
    *window = static_cast<std::int32_t>(window_);
    return note("GetControlWindow");
  }
  HRESULT Disconnect() override { return note("Disconnect"); }

 private:
  plat::HWND window_ = 0;
};

class RecordingNavigation final
    : public Recorder<_RecordingNavigation, CRVH__000DtmNavigationCtrl::INavigationCtrl> {
 public:
  using I32 = std::int32_t;
  HRESULT UpdateMenu(I32, I32, const plat::Variant&) override { return note("UpdateMenu"); }
  HRESULT UpdateVariable(I32, I32, std::string_view) override { return note("UpdateVariable"); }
  HRESULT AddModule(std::string_view, std::string_view, I32, std::string_view, std::string_view,
                    I32*) override {
    return note("AddModule");
  }
  HRESULT LoadStdImageList(I32 instance, I32 number, std::uint32_t mask) override {
    return note("LoadStdImageList", num(instance) + " " + num(number) + " " + num(mask));
  }
  HRESULT LoadUserImageList(I32, I32, std::uint32_t, I32*) override {
    return note("LoadUserImageList");
  }
  HRESULT LoadUserImageListFromFile(std::string_view, std::uint32_t, I32*) override {
    return note("LoadUserImageListFromFile");
  }
  HRESULT SetActiveModule(I32) override { return note("SetActiveModule"); }
  HRESULT GetActiveModule(I32*) override { return note("GetActiveModule"); }
  HRESULT AddRootMenu(I32, std::string_view, std::string_view, I32, I32, I32*) override {
    return note("AddRootMenu");
  }
  HRESULT InsertTreeItem(I32, I32, std::string_view, std::string_view, I32, I32, I32*) override {
    return note("InsertTreeItem");
  }
  HRESULT UpdateVariableUnit(I32, I32, std::string_view) override {
    return note("UpdateVariableUnit");
  }
  HRESULT SetCmdHandlerWnd(I32) override { return note("SetCmdHandlerWnd"); }
  HRESULT SelectTreeItem(I32, I32, I32) override { return note("SelectTreeItem"); }
  HRESULT Disconnect() override { return note("Disconnect"); }
  HRESULT SetStatus(std::int16_t status) override { return note("SetStatus", num(status)); }
  HRESULT GetControlWindow(I32* window) override {
    *window = 4242;
    return note("GetControlWindow");
  }
  HRESULT KWSetFocus() override { return note("KWSetFocus"); }
  HRESULT OnLanguageIDChangeTreeItem(I32, I32, std::string_view) override {
    return note("OnLanguageIDChangeTreeItem");
  }
  HRESULT UpdateValidity(I32, I32, I32) override { return note("UpdateValidity"); }
  HRESULT ExpandRoot(I32) override { return note("ExpandRoot"); }
  HRESULT OnLanguageIDChangeModuleItem(I32, std::string_view, std::string_view) override {
    return note("OnLanguageIDChangeModuleItem");
  }
  HRESULT SetConditionalLabels(I32, I32, const plat::Variant&) override {
    return note("SetConditionalLabels");
  }
  HRESULT UpdateLabelRef(I32, I32, const plat::Variant&) override { return note("UpdateLabelRef"); }
  HRESULT GetLastMenu(plat::Variant* menu) override {
    *menu = plat::Variant(std::int32_t{7});
    return note("GetLastMenu");
  }
  HRESULT UpdateLabel(I32, I32, std::string_view) override { return note("UpdateLabel"); }
  HRESULT Initialize(plat::Unknown*, plat::Unknown*) override { return note("Initialize"); }
  HRESULT UpdateDisplayValidity(I32, I32, I32) override { return note("UpdateDisplayValidity"); }
  HRESULT UpdateIcon(I32, I32, I32) override { return note("UpdateIcon"); }
  HRESULT UpdateMenuVisibilty(I32, I32, I32) override { return note("UpdateMenuVisibilty"); }
  HRESULT ExpandTreePath(std::string_view path) override {
    return note("ExpandTreePath", txt(path));
  }
};

class RecordingToolbar final
    : public Recorder<_RecordingToolbar, KWToolbarControl::IToolbarControl> {
 public:
  using I32 = std::int32_t;
  // Which of the two toolbars of a host this is: "m" (made first) or "f".
  RecordingToolbar() : name_(panelLog().toolbarsMade++ % 2 == 0 ? "m" : "f") {}
  HRESULT GetMaxSize(I32* w, I32* h) override {
    *w = 120, *h = 24;
    return plain("GetMaxSize");
  }
  HRESULT LoadImageList(I32 instance, std::uint32_t bitmap, I32 cx, I32 cy, I32 grow,
                        std::uint32_t mask) override {
    return call("LoadImageList", num(instance) + " " + num(bitmap) + " " + num(cx) + " " + num(cy) +
                                     " " + num(grow) + " " + num(mask));
  }
  HRESULT AddButton(I32 image, I32 command, std::string_view label, I32 window, std::uint8_t state,
                    std::uint8_t style) override {
    return call("AddButton", num(image) + " " + num(command) + " " + txt(label) + " " +
                                 num(window) + " " + num(state) + " " + num(style));
  }
  HRESULT AutoSize(I32 instance) override { return call("AutoSize", num(instance)); }
  HRESULT RemoveButton(I32) override { return call("RemoveButton"); }
  HRESULT GetState(I32, std::uint8_t*) override { return call("GetState"); }
  HRESULT SetCheck(I32 command, std::uint8_t checked) override {
    return call("SetCheck", num(command) + " " + num(checked));
  }
  HRESULT SetState(I32, std::uint8_t) override { return call("SetState"); }
  HRESULT Enable(I32 command, std::uint8_t enabled) override {
    return call("Enable", num(command) + " " + num(enabled));
  }
  HRESULT Initialize(plat::Unknown* model, I32 window) override {
    return call("Initialize", std::string(model ? "model" : "none") + " " + num(window));
  }
  HRESULT LoadModuleToolbar(std::uint32_t toolbar, I32 library, I32 window, plat::Unknown* info,
                            std::uint8_t hidden) override {
    return call("LoadModuleToolbar", num(toolbar) + " " + num(library) + " " + num(window) + " " +
                                         (info ? "info" : "none") + " " + num(hidden));
  }
  HRESULT SetWriteHandling(std::uint8_t writable) override {
    return call("SetWriteHandling", num(writable));
  }
  HRESULT SetText(std::string_view text) override { return call("SetText", txt(text)); }
  HRESULT SetModel(plat::Unknown*) override { return call("SetModel"); }
  HRESULT OnConnectionStatusChange(std::string_view bus, I32 state) override {
    return call("OnConnectionStatusChange", txt(bus) + " " + num(state));
  }

 private:
  HRESULT call(std::string_view member, const std::string& args = {}) {
    return note(name_ + " " + std::string(member), args);
  }
  // Asked by every layout: not written down.
  HRESULT plain(std::string_view) { return plat::S_OK; }
  std::string name_;
};

// Answers none of the panel interfaces, but is a windowed control.
class BareControl final : public plat::UserControlFaces<_BareControl> {};
// A windowed control whose query of a panel interface fails otherwise than with E_NOINTERFACE.
struct _RefusingControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B7C1D2C-5E2F-4A61-8B90-1C2D3E4F5A61}",
                       "{3B7C1D2D-5E2F-4A61-8B90-1C2D3E4F5A61}");
};
class RefusingControl final : public plat::UserControlFaces<_RefusingControl> {
 public:
  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == CRVH__000DTMHEADERCTRLLib::IHeaderControl::iid ||
        iid == CRVH__000DTMMENUCTRLLib::IMenuBarCtrl::iid ||
        iid == CRVH__000DtmNavigationCtrl::INavigationCtrl::iid ||
        iid == KWToolbarControl::IToolbarControl::iid) {
      if (out) *out = nullptr;
      return plat::E_ACCESSDENIED;
    }
    return plat::UserControlFaces<_RefusingControl>::QueryInterface(iid, out);
  }
};
// Is no windowed control: an "AtlAxWin" window cannot host it.
class NoControl final : public plat::Implements<_NoControl> {};

class ScopedPanelDoubles {
 public:
  enum class Kind { Recording, Bare, Nothing, Refusing };
  explicit ScopedPanelDoubles(Kind kind = Kind::Recording) {
    panelLog() = PanelLog{};
    add<RecordingHeader, _RecordingHeader>(kind, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                                           0);
    add<RecordingMenuBar, _RecordingMenuBar>(kind, CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId, 1);
    add<RecordingNavigation, _RecordingNavigation>(
        kind, CRVH__000DtmNavigationCtrl::kNavigationCtrlProgId, 2);
    add<RecordingToolbar, _RecordingToolbar>(kind, KWToolbarControl::kToolbarControlProgId, 3);
  }
  ~ScopedPanelDoubles() {
    for (const plat::Clsid& c : added_) plat::removeClass(c);
    for (const plat::ClassEntry& e : taken_) plat::addClass(e);
  }
  ScopedPanelDoubles(const ScopedPanelDoubles&) = delete;
  ScopedPanelDoubles& operator=(const ScopedPanelDoubles&) = delete;

 private:
  template <class Recording, class Default>
  void add(Kind kind, std::string_view progId, int slot) {
    // One class identifier per ProgID and kind, so that each ProgID names one class.
    plat::Clsid clsid = kind == Kind::Recording ? Default::clsid
                        : kind == Kind::Bare    ? _BareControl::clsid
                        : kind == Kind::Nothing ? _NoControl::clsid
                                                : _RefusingControl::clsid;
    clsid.data4[7] = static_cast<std::uint8_t>(clsid.data4[7] + 0x10 * (slot + 1));
    plat::CreateFn create = kind == Kind::Recording ? &plat::createInstance<Recording>
                            : kind == Kind::Bare    ? &plat::createInstance<BareControl>
                            : kind == Kind::Nothing ? &plat::createInstance<NoControl>
                                                    : &plat::createInstance<RefusingControl>;
    // A loaded library's class of that ProgID steps aside for the scope (the table keeps the
    // first class of a ProgID).
    if (std::optional<plat::ClassEntry> existing = plat::findClass(progId)) {
      taken_.push_back(*existing);
      plat::removeClass(existing->clsid);
    }
    plat::addClass(plat::ClassEntry{
        "PanelDouble", clsid, progId, {}, plat::ThreadingModel::Apartment, create});
    added_.push_back(clsid);
  }
  std::vector<plat::Clsid> added_;
  std::vector<plat::ClassEntry> taken_;
};

}  // namespace frame_testing
