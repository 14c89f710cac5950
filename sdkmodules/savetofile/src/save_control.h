// ctlSaveToFile: the save-to-file module, a control an SDK function window hosts. On the user's
// Save it reads the device's tag and the variables of the DD menu its initialisation string
// names (online after the device's history read method), builds the parameter report with the
// event table and writes it as a rich text file the user chooses.
//
// Contract:
// - Its work is a state machine (the states below): every change is posted through the
//   control's asynchronizer and run from its signal, never inside the call that asked for it.
//   ChangeState(s) runs the state's guard and actions; a state outside 0 to 11 does nothing.
// - Initialize(id, function, text, manager): keeps the manager, its user interaction and
//   PrivateDialogEnabled; parses the text (clsConfiguration); a text that does not parse shows
//   "Inialisation string is not correct" and nothing else happens. Else it reads the messages
//   file of the manager's data folder in the manager's language, applies the code page and the
//   texts, posts state 1 and asks the manager for the business object of BO_ID with itself as
//   the status object.
// - As the status object (ISDKAsyncStatus) every property reads empty and every write is
//   ignored but Result: a business object there is kept and state 2 posted.
// - As the business object's callback (ICRVBOSTFCallback): OnExecuteMethod True posts state 5,
//   False state 8; OnGetVariable is ignored.
// - Time limits on the asynchronizer's timer: the history method's end waits kMethodWaitMs, the
//   menu's variables kMenuWaitMs after each TakeMenuItems; either passing posts state 7.
// - The save dialog opens in the folder of the last report written in the process while it
//   exists, else in the working folder, with the proposed name (ProposedFileName). The report's
//   heading is its title ("Message.ReportTitle_Online" or "_Offline") and the tag.
// - A save that wrote its file from a read that left a variable unfilled, or with an event whose
//   variables were not all there, ends in state 7 ("Message.Error"); a file that could not be
//   written ends in state 7 with "Message.ErrorFile" shown; every other save ends in state 8.
//   After a written report the status box says where it went ("Message.Saved" and its path,
//   after the error's message in state 7).
// - QueryDisconnect: with a business object, detaches from it, ends the reader and the menu
//   observation, lets them, the asynchronizer and the manager go and answers 4; else 0.
// - The window: Frame1 with the status box, the progress bar, Save, Cancel and the debug label,
//   the borderless debug picture beside it; scroll bars while the control is smaller than
//   431 x 136 pixels (cStdScrollBar) moving Frame1; larger, the design area (448 x 155 pixels)
//   stands centred in the control. Shift, Ctrl and Alt held on a press of PicDebug toggle the
//   debug label.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "interfaces/sdkmodules/stf_bo.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/user_control_faces.h"
#include "sdkmodules/savetofile/src/configuration.h"
#include "sdkmodules/savetofile/src/menu_observation.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/save_messages.h"
#include "sdkmodules/savetofile/src/variables_reader.h"
#include "sdkmodules/support/empty_status.h"
#include "sdkmodules/support/std_scroll_bar.h"

namespace VXRAsynchronizer {
class AsynchronizerLink;
}

namespace TKCRVSaveToFile {

inline constexpr std::string_view kSaveToFileProgId = "TKCRVSaveToFile.ctlSaveToFile";
inline constexpr std::string_view kHistoryReadMethod = "__VXR__CRV_History_Read_Method";
inline constexpr std::int32_t kMethodWaitMs = 120'000;
inline constexpr std::int32_t kMenuWaitMs = 20'000;

enum SaveState : std::int32_t {
  stste01_UserControlInitialised = 0,
  stste02_SDKModuleInitialised = 1,
  state03_BORequested = 2,
  state04_BOAttached = 3,
  state05_TagReceived = 4,
  state06_MenuPrepared = 5,
  state07_SaveToFile = 6,
  state08_Error = 7,
  state09_Idle = 8,
  state10_Canceling = 9,
  state11_Start = 10,
  state12_HistoryMethodExecute = 11,
};

// The control's default interface: no members.
struct _ctlSaveToFile : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6F4A2C81-93D5-4B0E-A7C2-5E18D94B3F60}",
                       "{B7E3D512-4C86-4F1A-9D0B-2A6C8E51F7D4}");
};

class MenuForwarder;

class ctlSaveToFile final
    : public plat::UserControlFaces<_ctlSaveToFile, SdkTypeCatalog::SDKModuleDefaults,
                                    SdkTypeCatalog::ISDKAsyncStatus,
                                    TKCRVSTFBOLibrary::ICRVBOSTFCallback>,
      private VariablesReaderEvents,
      private SdkModuleSupport::StdScrollBarEvents {
 public:
  ctlSaveToFile();
  ~ctlSaveToFile() override;

  // What the module is at (SaveState), for its host and its tests.
  std::int32_t State() const { return m_State; }

  // --- ISDKModule ----------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;

  // --- ISDKAsyncStatus: the request of the business object -----------------------------------
  plat::HRESULT get_OwnerData(plat::Variant* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  plat::HRESULT put_OwnerData(const plat::Variant&) override { return plat::S_OK; }
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus) override { return plat::S_OK; }
  plat::HRESULT get_ErrorInformation(std::string* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  plat::HRESULT put_ErrorInformation(std::string_view) override { return plat::S_OK; }
  plat::HRESULT get_WorkerData(plat::Variant* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  plat::HRESULT put_WorkerData(const plat::Variant&) override { return plat::S_OK; }
  plat::HRESULT get_Result(plat::Variant* v) override {
    return SdkModuleSupport::emptyStatusAnswer(v);
  }
  plat::HRESULT put_Result(const plat::Variant& v) override;

  // --- ICRVBOSTFCallback ---------------------------------------------------------------------
  plat::HRESULT OnGetVariable(std::string_view, const plat::Variant&, const plat::Variant&,
                              std::string_view, const plat::Variant&,
                              const plat::Variant&) override {
    return plat::S_OK;
  }
  plat::HRESULT OnExecuteMethod(const plat::Variant& Result) override;

  // The menu's variables (IMenuUpdateCallBack, through the menu observation's forwarder).
  void OnUpdateMenu(const std::vector<std::string>& Variables);

  // The pieces of a save, each as its state runs it.
  void AskFileName();
  // The save dialog shown and the overwrite question (which names the file) answered: false
  // when the user cancelled either.
  bool chooseReportFile();
  // Writes the report: "" once written, else the system's reason why not.
  std::string WriteToDisk(const std::string& fileName, const std::string& text);

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag&) override;
  void UserControl_Resize() override;

 private:
  // What the asynchronizer's timer waits for.
  enum class Waiting : std::uint8_t { Nothing, Method, Menu };

  void created();
  void PostState(std::int32_t s);
  void onAsyncEvent(plat::DispId event, const plat::Variant& argument);
  void ChangeState(std::int32_t s);
  void setUpReport();
  void TakeTag();
  void BeginRequestVariables();
  void TakeMenuItems(std::string_view menuName);
  void startWaiting(Waiting what, std::int32_t ms);
  void stopWaiting(Waiting what);
  void UpdateLabels();
  void UpdateCodePage(std::string_view language);
  void frameCaption();
  std::string message(std::string_view key) const { return m_Labels.GetLabel(key); }
  void status(std::string_view text);
  void put(std::string_view control, std::string_view property, const plat::Variant& v);
  void enable(std::string_view control, bool on);
  bool reportFlawed() const;
  std::string endText(bool error);

  // --- VariablesReaderEvents -------------------------------------------------------------------
  void OnProgress(const std::string& Text, std::int16_t procent) override;
  void OnReadFinish(bool Result) override;

  // --- StdScrollBarEvents ----------------------------------------------------------------------
  void HChange(std::int32_t nCurPos) override { frameTo(-nCurPos, std::nullopt); }
  void HScroll(std::int32_t nCurPos) override { frameTo(-nCurPos, std::nullopt); }
  void VChange(std::int32_t nCurPos) override { frameTo(std::nullopt, -nCurPos); }
  void VScroll(std::int32_t nCurPos) override { frameTo(std::nullopt, -nCurPos); }
  void frameTo(std::optional<double> left, std::optional<double> top);

  std::unique_ptr<VXRAsynchronizer::AsynchronizerLink> m_AsyncStateManager;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  plat::ComPtr<SdkTypeCatalog::ISDKUserInteraction> m_UserInteraction;
  bool m_PrivateDialogEnabled = false;
  std::unique_ptr<clsConfiguration> m_Config;
  clsXmlLabels m_Labels;
  std::unique_ptr<clsXmlParameters> m_Parameters;
  plat::ComPtr<TKCRVSTFBOLibrary::IBO> m_BO;
  std::int32_t m_BOHandle = -1;
  plat::ComPtr<clsVariablesReader> m_VariableReader;
  plat::ComPtr<clsMenuObservation> m_Menu;
  plat::ComPtr<MenuForwarder> m_MenuCallback;
  std::int32_t m_MenuAccess = SdkTypeCatalog::sdkATonline;
  std::int32_t m_State = stste01_UserControlInitialised;
  std::string m_LanguageID;
  std::string m_Tag;
  std::int16_t m_EventsFound = 0;
  std::unique_ptr<SdkModuleSupport::cStdScrollBar> m_oVScroll;
  std::int32_t m_FrameTop = 0;
  std::int32_t m_FrameLeft = 0;
  plat::CommonDialog dlgSave;
  Waiting waiting_ = Waiting::Nothing;
  bool menuAnswered_ = false;
  // The end a save came to in state 6 (8, or 7), and the message state 7 shows next.
  std::int32_t saveEnd_ = state09_Idle;
  std::string_view errorMessage_;
  // The report the save wrote, for the status box of the state that ends it.
  std::string savedTo_;
  bool eventMissing_ = false;
  bool created_ = false;
};

}  // namespace TKCRVSaveToFile
