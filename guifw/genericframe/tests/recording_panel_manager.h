// The frame control on a panel manager of the tests': every member the control calls is written
// down with its arguments, in order ("BuildGui <path> <description> ... control 1"), before the
// real one runs; BuildGui answers a fixed answer without building when a test sets one; windows
// of a test stand in for the hosts' windows where the keyboard asks for them (the menu bar's
// window is handed the key messages as the menu bar control's window is). A control made under
// kRecordingFrameProgId (registerRecordingFrame puts it into the class table) has one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/genericframe/src/generic_dtm_gui.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace frame_testing {

inline constexpr std::string_view kRecordingFrameProgId = "FrameTesting.RecordingFrame";
struct RecordingFrameClass {
  static constexpr plat::Clsid clsid = plat::guid("{3C8E1F52-7A64-4B09-9D2E-5F17A0C86B43}");
};

class RecordingPanelManager final : public CRVH__000GenericDtmFrame::CGuiPanelManager {
 public:
  using HRESULT = plat::HRESULT;
  using HWND = plat::HWND;
  using Base = CRVH__000GenericDtmFrame::CGuiPanelManager;

  std::vector<std::string> calls;
  std::optional<HRESULT> buildAnswer;
  // Windows that stand in for the hosts'; one not given is the host's.
  struct KeyboardWindows {
    HWND menuBar = 0;
    HWND navigation = 0;
    HWND display = 0;
    bool displayIsModule = false;
  } keyboard;

  HRESULT Create(HWND control) override {
    record("Create");
    return Base::Create(control);
  }
  HRESULT SetSdkContext(std::string_view moduleId, std::int32_t functionId,
                        std::string_view initString,
                        SdkTypeCatalog::ISDKManager* manager) override {
    record("SetSdkContext " + std::string(moduleId) + " " + std::to_string(functionId) + " \"" +
           std::string(initString) + "\" " + (manager ? "manager" : "Nothing"));
    return Base::SetSdkContext(moduleId, functionId, initString, manager);
  }
  HRESULT BuildGui(std::string_view dataPath, std::string_view descriptionFile,
                   std::string_view localisationFile, std::string_view language,
                   std::int32_t functionId, plat::Unknown* control, HWND progressWindow) override {
    record("BuildGui " + std::string(dataPath) + " " + std::string(descriptionFile) + " " +
           std::string(localisationFile) + " " + std::string(language) + " " +
           std::to_string(functionId) + " " + (control ? "control" : "Nothing") + " " +
           flag(progressWindow != 0));
    if (buildAnswer) return *buildAnswer;
    return Base::BuildGui(dataPath, descriptionFile, localisationFile, language, functionId,
                          control, progressWindow);
  }
  HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t status) override {
    record("OnConnectionStatusChange " + std::string(busId) + " " + std::to_string(status));
    return Base::OnConnectionStatusChange(busId, status);
  }
  HRESULT StoreConnection(std::string_view busId, std::int32_t status) override {
    record("StoreConnection " + std::string(busId) + " " + std::to_string(status));
    return Base::StoreConnection(busId, status);
  }
  HRESULT OnIdle(std::int32_t count, std::int16_t* more) override {
    record("OnIdle " + std::to_string(count));
    return Base::OnIdle(count, more);
  }
  HRESULT QueryDestroyModule(std::string_view moduleId, std::int32_t* result) override {
    record("QueryDestroyModule " + std::string(moduleId));
    return Base::QueryDestroyModule(moduleId, result);
  }
  HRESULT QueryDisconnect(std::int32_t* result) override {
    record("QueryDisconnect");
    return Base::QueryDisconnect(result);
  }
  HRESULT Disconnect(bool keepForReconnect) override {
    record("Disconnect " + flag(keepForReconnect));
    return Base::Disconnect(keepForReconnect);
  }
  HRESULT LockGui(bool withPages) override {
    record("LockGui " + flag(withPages));
    return Base::LockGui(withPages);
  }
  HRESULT UnlockGui(bool withPages) override {
    record("UnlockGui " + flag(withPages));
    return Base::UnlockGui(withPages);
  }
  HRESULT ChangeLanguage(std::string_view language) override {
    record("ChangeLanguage " + std::string(language));
    return Base::ChangeLanguage(language);
  }
  HRESULT GetSubModules(plat::Variant* modules) override {
    record("GetSubModules");
    return Base::GetSubModules(modules);
  }
  HRESULT SetLabelModule(SdkTypeCatalog::ISDKLabelModule* labelModule) override {
    record(std::string("SetLabelModule ") + (labelModule ? "module" : "Nothing"));
    return Base::SetLabelModule(labelModule);
  }
  HRESULT ExpandTreePath(std::string_view path) override {
    record("ExpandTreePath " + std::string(path));
    return Base::ExpandTreePath(path);
  }
  HRESULT SetToolbarText(std::string_view text) override {
    record("SetToolbarText " + std::string(text));
    return Base::SetToolbarText(text);
  }
  HRESULT SetWriteHandling(bool writable) override {
    record("SetWriteHandling " + flag(writable));
    return Base::SetWriteHandling(writable);
  }
  HRESULT FocusNavigation() override {
    record("FocusNavigation");
    return Base::FocusNavigation();
  }
  void SetLayoutSuppressed(bool suppressed) override {
    record("SetLayoutSuppressed " + flag(suppressed));
    Base::SetLayoutSuppressed(suppressed);
  }

  bool PreTranslateMessage(const plat::MSG& msg) override {
    if (!keyboard.menuBar) return Base::PreTranslateMessage(msg);
    if (!plat::IsWindow(keyboard.menuBar)) return false;
    // The menu bar control translates a key message for its command 1230.
    plat::LRESULT translated = 0;
    plat::ignoreErrors([&] {
      translated = plat::SendMessage(keyboard.menuBar, plat::WM_COMMAND, 1230,
                                     reinterpret_cast<plat::LPARAM>(&msg));
    });
    return translated != 0;
  }
  HWND GetActiveDisplayWindow(bool* isModule) const override {
    if (!keyboard.display) return Base::GetActiveDisplayWindow(isModule);
    if (isModule) *isModule = keyboard.displayIsModule;
    return keyboard.display;
  }
  HWND GetNavigationWindow() const override {
    return keyboard.navigation ? keyboard.navigation : Base::GetNavigationWindow();
  }

 private:
  void record(std::string call) { calls.push_back(std::move(call)); }
  static std::string flag(bool b) { return b ? "1" : "0"; }
};

// The recording panel manager behind a control made under kRecordingFrameProgId.
inline RecordingPanelManager& recordingPanels(CRVH__000GenericDtmFrame::KWGenericDtmGui& control) {
  return static_cast<RecordingPanelManager&>(control.panelManager());
}

// Puts the frame control on the recording panel manager into the class table (once).
inline void registerRecordingFrame() {
  static const bool registered = [] {
    plat::addClass(plat::classEntry<RecordingFrameClass>(
        "RecordingFrame", kRecordingFrameProgId, [](const plat::Iid& iid, void** out) {
          if (!out) return plat::E_POINTER;
          *out = nullptr;
          return plat::boundary([&] {
            auto frame = plat::makeObject<CRVH__000GenericDtmFrame::KWGenericDtmGui>(
                std::make_unique<RecordingPanelManager>());
            return frame->QueryInterface(iid, out);
          });
        }));
    return true;
  }();
  (void)registered;
}

}  // namespace frame_testing
