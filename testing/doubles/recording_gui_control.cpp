#include "testing/doubles/recording_gui_control.h"

#include "ddtypes/ddtypes.h"

namespace testing_support {

using namespace VXRHCRVH__000Vav;

namespace {
std::string flag(bool v) { return v ? " True" : " False"; }

struct FaceOf {
  plat::Iid iid;
  unsigned face;
};
constexpr FaceOf kFaces[] = {
    {IGuiContainer::iid, kGuiContainer},
    {IGuiCont2::iid, kGuiCont2},
    {IGuiCtrl::iid, kGuiCtrl},
    {IGuiCtrl2::iid, kGuiCtrl2},
    {VXRHartComps::IDDDTMGUIUpdateControl::iid, kGuiUpdateControl},
    {VXRHartComps::IDDPrint::iid, kGuiPrint},
};
static_assert(std::size(kFaces) == 6);
}  // namespace

plat::HRESULT RecordingGuiControl::QueryInterface(const plat::Iid& iid, void** out) {
  for (const FaceOf& f : kFaces) {
    if (f.iid == iid && !(faces_ & f.face)) {
      if (out) *out = nullptr;
      return plat::E_NOINTERFACE;
    }
  }
  return Implements::QueryInterface(iid, out);
}

void RecordingGuiControl::addAll(_CDefinitionSet* set,
                                 const std::vector<ComPtr<_CDefinition>>& defs) {
  if (!set) return;
  for (const auto& d : defs) set->Add(d.get());
}

void RecordingGuiControl::SyncProcessLock(bool v) {
  record("SyncProcessLock" + flag(v));
  syncLock_ = v;
}

ComPtr<VXRHartComps::IDDComponents> RecordingGuiControl::GetComponentModel(bool Synchronous) {
  record("GetComponentModel" + flag(Synchronous));
  return model_;
}

void RecordingGuiControl::LockControls(bool v) {
  record("LockControls" + flag(v));
  lockControls_ = v;
}

void RecordingGuiControl::RemoveAllMenus() { record("RemoveAllMenus"); }

void RecordingGuiControl::ExternalHelpFile(std::string_view v) {
  record("ExternalHelpFile " + std::string(v));
  helpFile_ = std::string(v);
}

void RecordingGuiControl::BottomBarStyle(enumBottomBarStyle v) {
  record("BottomBarStyle " + std::to_string(v));
  bottomBar_ = v;
}

std::int32_t RecordingGuiControl::threadid() {
  record("threadid");
  return threadId_;
}

std::int32_t RecordingGuiControl::hAppInstance() {
  record("hAppInstance");
  return instance_;
}

void RecordingGuiControl::CollectRefreshData(_CDefinitionSet* DynData) {
  record("CollectRefreshData");
  addAll(DynData, refresh_);
}

void RecordingGuiControl::CollectObservedData(_CDefinitionSet* ObsData) {
  record("CollectObservedData");
  addAll(ObsData, observed_);
}

void RecordingGuiControl::SetStartMenu(std::string_view vNewValue) {
  record("SetStartMenu " + std::string(vNewValue));
  startMenu_ = std::string(vNewValue);
}

void RecordingGuiControl::Title(std::string_view v) {
  record("Title " + std::string(v));
  title_ = std::string(v);
}

void RecordingGuiControl::Enabled(bool v) {
  record("Enabled" + flag(v));
  enabled_ = v;
}

bool RecordingGuiControl::QueryClose() {
  record("QueryClose");
  return queryClose_;
}

void RecordingGuiControl::IsOnline(bool v) {
  record("IsOnline" + flag(v));
  online_ = v;
}

void RecordingGuiControl::ActionType(enumGuiActions v) {
  record("ActionType " + std::to_string(v));
  actions_ = v;
}

void RecordingGuiControl::RefreshAllData() { record("RefreshAllData"); }

void RecordingGuiControl::SynchronousMode(bool v) {
  record("SynchronousMode" + flag(v));
  synchronous_ = v;
}

void RecordingGuiControl::LockUpdate(bool v) {
  record("LockUpdate" + flag(v));
  lockUpdate_ = v;
}

void RecordingGuiControl::RefreshView() { record("RefreshView"); }

bool RecordingGuiControl::DoPrint(std::string_view FunctionID, std::string_view PrintType,
                                  plat::Variant& PrintResult) {
  record("DoPrint " + std::string(FunctionID) + " " + std::string(PrintType));
  if (printDone_) PrintResult = printResult_;
  return printDone_;
}

}  // namespace testing_support
