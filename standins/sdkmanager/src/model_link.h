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
// - Reads of its own: an online value observation enabled while the DTM is connected, of a
//   variable that is valid, readable, not local and not available, has its variable read at
//   once (at the loop's next pass) through the kernel's asynchronous read, without waiting for
//   the GUI manager's next collection; the value then arrives as any new value does. These
//   reads run one at a time in the order of the enables: one ends with the end of an
//   asynchronous transaction the GUI manager passes on (life signal 3) after its start, with a
//   start that fails, or at once when the variable needs no read once started (an emulated
//   exchange, a read the kernel found not due). The variable being read is not handed to the
//   refresh cycle meanwhile; a variable whose observation was disabled before its turn is not
//   read.
// - GetObjectValue answers the value the DD processing is writing into the object being left,
//   as an edit answers the value typed into it; Null for every other object.
#pragma once

#include <deque>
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
  // The registration was enabled: its variable is read soon when it needs a read.
  void readSoon(const Registration& r);
  // The posted read step.
  void readNext();
  // The GUI manager passed on the end of an asynchronous transaction.
  void communicationFinished();

  // The value being written into the object of that name while the kernel leaves it.
  void writing(std::string name, Variant value);
  void writingDone();
  Variant valueBeingWritten(VXRHartTypes::_CObject* object) const;

  // Unregisters from the GUI manager; the link answers nothing from then on.
  void disconnect();

 private:
  class Computing;

  // Whether an enabled value observation of the object is registered.
  bool valueObserved(const ObjectId* object) const;
  // Whether the object's stored variable is valid, readable, not local and not available.
  bool needsRead(const ObjectId& object) const;
  // Starts the object's read; true when its end is to be waited for.
  bool startRead(const ObjectId& object);
  void postRead();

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
  // Reads of its own: the objects waiting, the one being read (null when none), and whether its
  // read is being started.
  std::deque<ComPtr<ObjectId>> reads_;
  ComPtr<ObjectId> reading_;
  bool readPosted_ = false;
  bool starting_ = false;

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
  void LifeSignal(VXRHartComps::enumGuiLifeSignal code, const Variant& signalObject) override;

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
