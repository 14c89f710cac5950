// The manager's link to one component model (one data set): the model, held weakly, and the
// manager's face towards its GUI manager, registered there as a control.
//
// - Changes: the GUI manager's ShowObject, HideObject and RefreshView (and a new language) mark
//   the link's observations stale; one posted signal then recomputes every enabled observation
//   of the data set and delivers each whose value differs from the one delivered last (the
//   values before the other attributes, each in the order of registration). A pass
//   that comes up in a loop the kernel runs while attributes are being computed waits until
//   they are. While the GUI manager locks its updates the marks wait for the unlock.
// - The refresh cycle: CollectRefreshData hands the GUI manager the variables of the enabled
//   value observations of the online data set; its cycle reads from the device those that are
//   valid, not available (a dynamic value's availability runs out) and not local.
// - GetObjectValue answers the value the DD processing is writing into the object being left,
//   as an edit answers the value typed into it; Null for every other object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/com/weak_ref.h"
#include "standins/sdkmanager/src/attribute_values.h"
#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

class GuiSink;

class ModelLink {
 public:
  ModelLink(ManagerCore& core, enumSDKAccessType access, ComPtr<VXRHartComps::IDDComponents> model);
  ~ModelLink();
  ModelLink(const ModelLink&) = delete;
  ModelLink& operator=(const ModelLink&) = delete;

  enumSDKAccessType access() const { return access_; }
  // The model; null once it has gone.
  ComPtr<VXRHartComps::IDDComponents> model() const { return model_.get(); }
  // The facts every attribute is computed from, now.
  ValueContext context();

  void add(std::shared_ptr<Registration> r) { registrations_.push_back(std::move(r)); }
  void remove(const Registration* r);
  std::vector<std::shared_ptr<Registration>> takeRegistrations() {
    return std::move(registrations_);
  }
  // The attribute's value now; none when it is not known (an online value not available).
  std::optional<Variant> currentValue(Registration& r, StateCache& cache);

  void markStale();
  void lockUpdate(bool locked);
  void languageChanged() { markStale(); }
  // The posted recompute.
  void pass();
  void collectRefreshData(VXRHartTypes::_CDefinitionSet* set);

  // The value being written into the object of that name while the kernel leaves it.
  void writing(std::string name, Variant value);
  void writingDone();
  Variant valueBeingWritten(VXRHartTypes::_CObject* object) const;

  // Unregisters from the GUI manager; the link answers nothing from then on.
  void disconnect();

 private:
  class Computing;

  ManagerCore& core_;
  enumSDKAccessType access_;
  plat::WeakRef<VXRHartComps::IDDComponents> model_;
  ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> gui_;
  ComPtr<GuiSink> sink_;
  std::vector<std::shared_ptr<Registration>> registrations_;
  bool stale_ = false;
  bool posted_ = false;
  bool locked_ = false;
  bool computing_ = false;
  bool deferred_ = false;
  std::optional<std::pair<std::string, Variant>> writing_;

  friend class GuiSink;
};

// The control the link registers with the GUI manager.
class GuiSink final
    : public plat::Implements<VXRHartComps::GuiDefaults, VXRHartComps::IDDDTMGUIUpdateControl,
                              VXRHCRVH__000Vav::IGuiCont2> {
 public:
  explicit GuiSink(ModelLink* link);
  void drop() { link_ = nullptr; }

  // --- IDDDTMGUI ----------------------------------------------------------------------------
  void LanguageID(std::string_view) override;
  void ShowObject(VXRHartTypes::_CObject*) override;
  void HideObject(VXRHartTypes::_CObject*) override;
  Variant GetObjectValue(VXRHartTypes::_CObject* object) override;

  // --- IDDDTMGUIUpdateControl ---------------------------------------------------------------
  bool LockUpdate() override { return locked_; }
  void LockUpdate(bool v) override;
  void RefreshView() override;

  // --- IGuiCont2 ----------------------------------------------------------------------------
  std::int32_t threadid() override { return threadId_; }
  std::int32_t hAppInstance() override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) override;
  void CollectObservedData(VXRHartTypes::_CDefinitionSet*) override {}

 private:
  ModelLink* link_;
  bool locked_ = false;
  std::int32_t threadId_;
};

}  // namespace VXRHSDKCRVH__000Manager
