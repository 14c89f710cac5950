// A GUI control for tests of the GUI manager, the jobs and the containers. The test switches
// on the faces the control shows (QueryInterface refuses the others, as a control that lacks
// them would); every call on a face is recorded in order as a text ("LockControls True",
// "CollectRefreshData", "RefreshView", "DoPrint <function> <type>" ...). Properties keep what
// is written; the answers a control decides (QueryClose, threadid, hAppInstance, the component
// model, DoPrint) come from the test. CollectRefreshData and CollectObservedData add the
// definitions the test gives to the set passed in. Both faces' CollectRefreshData (page and
// container) share one behaviour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/automation/variant.h"

namespace testing_support {

// The faces of a control, combined with |.
enum GuiFace : unsigned {
  kGuiContainer = 1u << 0,
  kGuiCont2 = 1u << 1,
  kGuiCtrl = 1u << 2,
  kGuiCtrl2 = 1u << 3,
  kGuiUpdateControl = 1u << 4,  // IDDDTMGUIUpdateControl
  kGuiPrint = 1u << 5,          // IDDPrint
};

class RecordingGuiControl final
    : public plat::Implements<VXRHCRVH__000Vav::IGuiContainer, VXRHCRVH__000Vav::IGuiCont2,
                              VXRHCRVH__000Vav::IGuiCtrl, VXRHCRVH__000Vav::IGuiCtrl2,
                              VXRHartComps::IDDDTMGUIUpdateControl, VXRHartComps::IDDPrint> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using _CDefinition = VXRHartTypes::_CDefinition;
  using _CDefinitionSet = VXRHartTypes::_CDefinitionSet;

  explicit RecordingGuiControl(unsigned faces) : faces_(faces) {}

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;

  // --- script and record --------------------------------------------------------------------
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void refreshDefinitions(std::vector<ComPtr<_CDefinition>> d) { refresh_ = std::move(d); }
  void observedDefinitions(std::vector<ComPtr<_CDefinition>> d) { observed_ = std::move(d); }
  void queryCloseAnswer(bool a) { queryClose_ = a; }
  void thread(std::int32_t id, std::int32_t instance) {
    threadId_ = id;
    instance_ = instance;
  }
  void componentModel(ComPtr<VXRHartComps::IDDComponents> m) { model_ = std::move(m); }
  // DoPrint answers `done` and writes `result` into PrintResult when done.
  void printAnswer(bool done, plat::Variant result) {
    printDone_ = done;
    printResult_ = std::move(result);
  }
  const std::string& startMenu() const { return startMenu_; }
  const std::string& externalHelpFile() const { return helpFile_; }

  // --- IGuiContainer ------------------------------------------------------------------------
  bool SyncProcessLock() override { return syncLock_; }
  void SyncProcessLock(bool v) override;
  ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool Synchronous) override;
  bool LockControls() override { return lockControls_; }
  void LockControls(bool v) override;
  void RemoveAllMenus() override;
  void ExternalHelpFile(std::string_view v) override;
  VXRHCRVH__000Vav::enumBottomBarStyle BottomBarStyle() override { return bottomBar_; }
  void BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle v) override;

  // --- IGuiCont2 (CollectRefreshData is shared with IGuiCtrl) ---------------------------------
  std::int32_t threadid() override;
  std::int32_t hAppInstance() override;
  void CollectRefreshData(_CDefinitionSet* DynData) override;
  void CollectObservedData(_CDefinitionSet* ObsData) override;

  // --- IGuiCtrl -----------------------------------------------------------------------------
  void SetStartMenu(std::string_view vNewValue) override;
  std::string Title() override { return title_; }
  void Title(std::string_view v) override;
  bool Enabled() override { return enabled_; }
  void Enabled(bool v) override;
  bool QueryClose() override;
  bool IsOnline() override { return online_; }
  void IsOnline(bool v) override;
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return actions_; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions v) override;
  void RefreshAllData() override;
  bool SynchronousMode() override { return synchronous_; }
  void SynchronousMode(bool v) override;

  // --- IDDDTMGUIUpdateControl ---------------------------------------------------------------
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override;
  void RefreshView() override;

  // --- IDDPrint -----------------------------------------------------------------------------
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
               plat::Variant& PrintResult) override;

 private:
  void record(std::string call) { calls_.push_back(std::move(call)); }
  static void addAll(_CDefinitionSet* set, const std::vector<ComPtr<_CDefinition>>& defs);

  unsigned faces_;
  std::vector<std::string> calls_;
  std::vector<ComPtr<_CDefinition>> refresh_, observed_;
  bool queryClose_ = true;
  std::int32_t threadId_ = 0, instance_ = 0;
  ComPtr<VXRHartComps::IDDComponents> model_;
  bool printDone_ = false;
  plat::Variant printResult_;
  std::string startMenu_, helpFile_, title_;
  bool syncLock_ = false, lockControls_ = false, enabled_ = false, online_ = false;
  bool synchronous_ = false, lockUpdate_ = false;
  VXRHCRVH__000Vav::enumBottomBarStyle bottomBar_ = VXRHCRVH__000Vav::bbsNone;
  VXRHCRVH__000Vav::enumGuiActions actions_{};
};

}  // namespace testing_support
