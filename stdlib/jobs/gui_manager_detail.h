// Shared by the GUI manager's sources: the per-thread list of managers, the propagation flag
// and the fixed texts of its traces.
#pragma once

#include <string_view>
#include <vector>

namespace VXRHCRVH__000Vav {

class CDDDTMGUI;

namespace gui_manager_detail {

struct ThreadManagers {
  std::vector<CDDDTMGUI*> managers;  // those with a component model, each once
  bool propagating = false;          // a lock or stop-editing pass is under way
};
ThreadManagers& threadManagers() noexcept;

// Sets the propagation flag for its scope and puts back what it was.
class PropagationScope {
 public:
  PropagationScope() : previous_(threadManagers().propagating) {
    threadManagers().propagating = true;
  }
  ~PropagationScope() { threadManagers().propagating = previous_; }
  PropagationScope(const PropagationScope&) = delete;
  PropagationScope& operator=(const PropagationScope&) = delete;

 private:
  bool previous_;
};

inline constexpr std::string_view kNoTraceInfo = "No Trace Info Available!";
inline constexpr std::string_view kHostVariablePrefix = "__VXR__";

// The heads of the traces of a control that failed a guarded call.
inline constexpr std::string_view kGuardComponentModel =
    "IDDDTMGUI_ComponentModel: Control forces an error";
inline constexpr std::string_view kGuardLifeSignal =
    "IDDDTMGUI_LifeSignal: Control forces an error";
inline constexpr std::string_view kGuardShowObject =
    "IDDDTMGUI_ShowObject: Control forces an error";
inline constexpr std::string_view kGuardHideObject =
    "IDDDTMGUI_HideObject: Control forces an error";
inline constexpr std::string_view kGuardHideUserMessage =
    "IDDDTMGUI_HideUserMessage: Control forces an error";
inline constexpr std::string_view kGuardStopCurrentEditing =
    "IDDDTMGUI_StopCurrentEditing: Control forces an error";
inline constexpr std::string_view kGuardSetUILock = "IDDDTMGUI_SetUILock: Control forces an error";
inline constexpr std::string_view kGuardReleaseUILock =
    "IDDDTMGUI_ReleaseUILock: Control forces an error";
inline constexpr std::string_view kGuardTimerEvent =
    " m_tmrAsynchronizer_TimerEvent: Control forces an error";
inline constexpr std::string_view kShowUserMessageTrap =
    "IDDDTMGUI_ShowUserMessage forced an error: ";

}  // namespace gui_manager_detail
}  // namespace VXRHCRVH__000Vav
