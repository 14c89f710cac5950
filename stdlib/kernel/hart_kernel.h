// The HART DD kernel of one component model: it has the device driver's data model and the
// host data model fill DD objects lazily, reads and writes variables through the HART
// commands it finds for them, executes commands synchronously and in two halves, evaluates
// their status, runs methods, pre- and post-actions and the refresh and unit relations, and
// resolves arrays and collections.
//
// Contract:
// - Created by ProgID ("VXRHCRVH__000Vav.CHARTKernel"); the container sets ComponentModel
//   (kept as a weak back reference), then calls InitializeDB once. The host data model comes
//   from the library's class factory when the kernel is created (none: only the driver's
//   data model is asked).
// - InitializeDB of a new kernel and worker database, whose data models both offer
//   IDDRepeatableBuild and whose driver promises its fills, in the library's GUI manager with
//   no external tracer connected: the first such build of a thread for those data models, the
//   thread's locale and the GUI manager's language is kept (when it reported no evaluation
//   error), and every later one takes a copy of it instead (the data models are not asked;
//   the worker database, the lists, the kept relations and the read counter are as the build
//   left them, each object the model's own; variables the build set are stamped as set now).
//   The refresh relation fills a model of the build's data model keeps later (its first write
//   fills them) join the kept copy, and the models that take it afterwards start with them; the
//   arrays and collections such a model keeps join it too and stand in for the later models'
//   first fills of them.
// - Members trap nothing: errors of the data models, the worker database, the GUI manager and
//   the communication wrapper reach the caller with their number and text. Device failures
//   never raise: they show in the variables (Available, ErrorCode, ErrorText), in object
//   errors and in "__VXR__LastCommunicationError".
// - Temporary state is put back on every exit, errors included: SuppressDeviceReads and the
//   GUI manager's error handler of InitializeDB, ObjectBeingComputed around a fill, the
//   recursion and read marks a member set on a variable, command or relation. A member that
//   fails therefore leaves no mark that would bar an object for good.
// - Every evaluating member traces entry, arguments, results and its numbered exit through
//   the GUI manager's trace object; a member that fails writes no exit text.
// - Menus, edit displays and write-as-one relations share LastEnteredName: entering the object
//   last entered again reads nothing and runs no pre-edit action. Every menu handed out has
//   passed the online access check (data set locked, or no user level above observer: every
//   item read-only); the check only ever sets the read-only bit.
// - Under an audit trail a method run from a menu is framed by "started" and "finished
//   (success)" events; a method that fails still closes the transaction it opened.
// - One search for a read or write command, with every search nested in it (through the fills
//   of commands, reads of index variables, exchanges and relations), fills each command of the
//   list at most once; the filled commands are kept until the outermost search ends (a refill
//   for another index value still fills anew). A command in recursion is filled as before.
// - A driver whose data model promises fills that read values only through the kernel
//   (IDDFillPromise) has its filled commands, arrays and collections kept: while every variable
//   a fill read (through ReadVariable, with the fills nested in it) is available with the value
//   it read, the kept object is copied instead of filled anew, whatever the worker database
//   says of its last evaluation. A fill that failed, met a cyclic command or read an unavailable
//   variable is not kept, nor one that reported an evaluation error, except a command fill whose
//   errors were all reported at its own level (no kernel call of the fill open): it is kept with
//   their texts, and GetCommand reports them again in its frame wherever the kept command stands
//   in for a fill. InitializeDB, DataModel and DetectConditionalObjects drop what is kept, and so
//   does a refill that gives another result. A search uses a kept command that reports nothing
//   as it is and hands out copies only; one that reports is taken through GetSafeCommand.
// - Such a driver's variable fills are kept by what they read: where a fill of a variable
//   completed in the stored variable itself, reporting nothing, the worker database keeps a mark
//   with the variable that names what the fill read. While the mark stays (nothing but the
//   variable's value and state changed since; a command's reply written back keeps it where the
//   rest of the variable is as stored) and every variable read holds the value it read,
//   GetVariable takes the stored variable as the fill would leave it again: the driver's fill is
//   not asked; the host data model's fill and the rest of GetVariable run as always.
// - Within one outermost call of the members that exchange or run relations (reads, writes,
//   command execution and its asynchronous end, relations), a device read that failed is not
//   sent again: the variables it left unavailable or in error are not read again until that
//   call ends. A write's read back always asks the device, and a method body starts afresh.
// - A command whose reply ends in items whose reference evaluated to nothing (a dynamic-variable
//   slot code the device does not use, 250) is sent all the same: those items get no variable
//   and transfer nothing. An item that reached nothing with items to read after it cannot be
//   read: preparing the command fails (errors reach the caller as above).
// - Relations of such a driver: a refresh or unit relation's contents are kept as its last
//   complete fill left them and stand in for a fill while every variable it read is available,
//   valid, computed and holds the value read. ExecuteRelations offers the changed variable to
//   the relations in list order as always, but a relation whose run would act on nothing (the
//   contents it would act on leave the variable out, nothing is queued for it, it is not
//   running) is not run: only what its run leaves in the worker database is done.
// - One thread (the frame's apartment); re-entry through data models, methods and nested
//   message loops is expected, locks are not taken.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "interfaces/hartcomps/audit_trail.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/collection.h"
#include "platform/automation/locale.h"
#include "platform/base/ascii.h"
#include "platform/com/weak_ref.h"

namespace VXRHartTypes {
struct IDDDefinitionLook;
struct IDDVariableLook;
}  // namespace VXRHartTypes

namespace VXRHCRVH__000Vav {
class clsXmlConverter;
struct IStoredReading;
struct IQuietCallStack;  // stdlib/infra/gui_stack.h
struct IStoredRelations;
}  // namespace VXRHCRVH__000Vav

namespace VXRHCRVH__000Vav {

// The kernel's own members beside its interfaces: the setters through which the business
// object, the job engine and the optimisation-data reader configure it, and the asynchronous
// read that answers the transaction it started.
struct _CHARTKernel : VXRHartComps::IDDKernel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDKernel, "{3C7A1F20-5D84-4E2B-9A61-0B8E2D4C7F10}",
                       "{3C7A1F20-5D84-4E2B-9A61-0B8E2D4C7F11}");
  virtual void SystemTag(std::string_view v) = 0;
  virtual void AuditTrail(VXRHartComps::IFdtAuditTrail* v) = 0;
  virtual void AuditTrailMode(std::int32_t v) = 0;
  virtual void DownloadInProgress(bool v) = 0;
  virtual void WriteAllVariablesAfterEdit(bool v) = 0;
  virtual void DisableRefreshRelations(bool v) = 0;
  virtual void DisableUnitRelations(bool v) = 0;
  virtual void ForceReadInvalidVariables(bool v) = 0;
  virtual void AutoDetectStaticObjects(bool v) = 0;
  virtual void OptimizeStaticRelations(bool v) = 0;
  virtual void DetectConditionalObjects(bool v) = 0;
  // A null collection leaves an empty one.
  virtual void ArrayCommands(std::shared_ptr<plat::Collection> v) = 0;
  // The transaction started for the variable, or null when no device read was started.
  virtual plat::ComPtr<VXRHartTypes::_CTransactionDef> AsyncReadVariableEx(
      VXRHartTypes::_CDefinition* Definition) = 0;
  // The menu edit of a variable announces the audit-trail event its write sends.
  virtual void PendingAuditTrail(VXRHartTypes::_CDefinition* variable,
                                 std::string_view eventDocument) = 0;
  // What the refresh relations say of the order of writes, as pairs (a variable a relation
  // rereads, a variable whose change makes it reread it): the device recomputes the first once
  // the second is written, so a download writes the first after the second. Every relation is
  // filled on the values the database holds, silently and without a device read; a relation
  // that cannot be filled is passed over.
  virtual std::vector<std::pair<std::string, std::string>> RefreshWriteOrder() = 0;
  // Every variable its unit again, as the model's build gives it: each unit relation worked
  // out on the values the database holds, silently and without a device read, a relation that
  // fails passed over. Values written straight into the database (a load, an import) run no
  // relation, so a unit that a loaded value chooses comes only from here. The database first
  // takes a new change level (its dirty state kept): what was worked out on the values before
  // counts as stale, and a kept fill stands in only where what it read still holds.
  virtual void GiveUnitsAgain() = 0;
};

class KernelTrace;
class LateFrame;

class CHARTKernel final
    : public plat::Implements<_CHARTKernel, VXRHartComps::IDDKernel2, VXRHartComps::IDDValueRead> {
 public:
  using _CDefinition = VXRHartTypes::_CDefinition;
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  CHARTKernel();
  ~CHARTKernel() override;

  // --- IDDKernel ------------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return componentModel_.get(); }
  void DataModel(VXRHartComps::IDDDataModel* v) override {
    dataModel_ = v;
    fillPromise_ = v ? plat::query<VXRHartComps::IDDFillPromise>(v) : nullptr;
    buildCopy_ = nullptr;  // another data model's fills are not the build's
    forgetFills();
  }
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override { return dataModel_; }
  void AsyncReadVariable(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* Definition) override;
  plat::Variant ReadVariableValue(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* Definition) override;
  void WriteVariable(_CDefinition* Definition, const plat::Variant& value) override;
  ComPtr<VXRHartTypes::_CCommand> GetCommand(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(_CDefinition* Definition) override;
  void ExecuteCommand(VXRHartTypes::_CCommand* Command, std::int16_t Transaction) override;
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef* Trans) override;
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef* Trans) override;
  ComPtr<VXRHartTypes::_CMenu> StartMenu(_CDefinition* Definition) override;
  void ExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                   bool IsEntered) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(_CDefinition* Definition) override;
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne* WriteAsOne, VXRHartTypes::_CVariable* Variable,
                         bool IsEntered) override;
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(_CDefinition* Definition) override;
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay* EditDisplay, VXRHartTypes::_CObject* Obj,
                          bool IsEntered) override;
  void ExecuteMethod(_CDefinition* Method, VXRHartTypes::_CObject* Obj, bool InAbort) override;
  void ExecuteRefresh(_CDefinition* Relation, _CDefinition* ObjectDef) override;
  void ExecuteUnit(_CDefinition* Relation, _CDefinition* ObjectDef) override;
  void ExecuteRelations(_CDefinition* Relation) override;
  ComPtr<VXRHartTypes::_CArray> GetArray(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CCollection> GetCollection(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(
      _CDefinition* Definition, VXRHartTypes::_CTransactionDef* Trans) override;
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(_CDefinition* Definition) override;
  void ExecutePreWrites(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePostWrites(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePreReads(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePostReads(VXRHartTypes::_CDataItemList* Request) override;
  void ExecuteActions(VXRHartTypes::_CDefinitionList* Request,
                      VXRHartTypes::_CObject* Obj) override;
  ComPtr<VXRHartTypes::_CObject> ReadArrayElement(VXRHartTypes::_CArray* ArrayObject,
                                                  const plat::Variant& Index) override;
  ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection* CollectionObject,
                                                      const plat::Variant& Ident) override;
  void InitializeDB(std::string_view DataModelClass) override;
  ComPtr<VXRHartTypes::_CMenu> GetMenu(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override;
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition* Definition) override;
  bool GetVariableValidity(_CDefinition* Definition) override;
  bool GetMethodValidity(_CDefinition* Definition) override;

  // --- IDDKernel2 -----------------------------------------------------------------------------
  ComPtr<VXRHartTypes::_CMenu> AsyncStartMenu(_CDefinition* Definition) override;
  void AsyncExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                        bool IsEntered) override;

  // --- _CHARTKernel ---------------------------------------------------------------------------
  void SystemTag(std::string_view v) override { systemTag_ = v; }
  void AuditTrail(VXRHartComps::IFdtAuditTrail* v) override { auditTrail_ = v; }
  void AuditTrailMode(std::int32_t v) override { auditTrailMode_ = v; }
  void DownloadInProgress(bool v) override { downloadInProgress_ = v; }
  void WriteAllVariablesAfterEdit(bool v) override { writeAllVariablesAfterEdit_ = v; }
  void DisableRefreshRelations(bool v) override { disableRefreshRelations_ = v; }
  void DisableUnitRelations(bool v) override { disableUnitRelations_ = v; }
  void ForceReadInvalidVariables(bool v) override { forceReadInvalidVariables_ = v; }
  void AutoDetectStaticObjects(bool v) override { autoDetectStaticObjects_ = v; }
  void OptimizeStaticRelations(bool v) override { optimizeStaticRelations_ = v; }
  void DetectConditionalObjects(bool v) override;
  void ArrayCommands(std::shared_ptr<plat::Collection> v) override;
  ComPtr<VXRHartTypes::_CTransactionDef> AsyncReadVariableEx(_CDefinition* Definition) override;
  void PendingAuditTrail(_CDefinition* variable, std::string_view eventDocument) override;
  std::vector<std::pair<std::string, std::string>> RefreshWriteOrder() override;
  void GiveUnitsAgain() override;

 private:
  friend class KernelTrace;
  friend class LateFrame;
  // The white-box tests read the state that has no face outside with a probe of their own
  // (the class is final: the calls of its hot path are bound at compile time).
  friend struct KernelProbe;
  enum class Actions { PreWrite, PostWrite, PreRead, PostRead };
  enum class AsyncRead { Plain, Ex };
  struct Parts;         // the components of the model, fetched once per member call
  struct StoredObject;  // a definition's stored object, taken where it is needed
  // Where the worker database last found a definition's stored object, by the definition's
  // address: a hint only, which the database checks against the name (another definition at
  // that address, or another database, costs the look-up by name, as without the hint). Each
  // definition has one slot: enough of them for the definitions a read search reads again and
  // again and for the items an upload walks over at every transaction.
  struct PlaceHint {
    const void* definition = nullptr;
    std::int32_t place = -1;
  };
  static constexpr std::size_t kPlaceHints = 256;
  PlaceHint& placeHint(const void* definition) {
    return placeHints_[(reinterpret_cast<std::uintptr_t>(definition) >> 4) % kPlaceHints];
  }
  std::array<PlaceHint, kPlaceHints> placeHints_{};
  // The worker database's reading as the outermost Parts that asked for it found it: the Parts
  // made while that one lives (and holds the database) take it for the same database without
  // asking the database again (kernel_core.cpp).
  struct SharedReading {
    const void* db = nullptr;
    IStoredReading* reading = nullptr;
    const Parts* owner = nullptr;
  };
  SharedReading sharedReading_;
  // The same for the GUI manager's quiet call stack (IQuietCallStack), which the kernel's frames
  // ask for as they open.
  struct SharedQuietStack {
    const void* gui = nullptr;
    IQuietCallStack* quiet = nullptr;
    const Parts* owner = nullptr;
  };
  SharedQuietStack sharedQuietStack_;

  Parts parts();
  void advanceReadCounter();
  // That many advances at once (none for 0 or less), the counter as the single ones leave it.
  void advanceReadCounter(std::int32_t steps);
  // Notes that the object being computed read the item (while conditional objects are
  // detected); a dynamic variable is noted as such too.
  void recordDependency(const Parts& p, _CDefinition* item, bool dynamic);
  // The asynchronous read; a variable whose unit variable is not available has the unit's read
  // started instead (unitFirst), asynchronously too, and is read at its reader's next turn.
  ComPtr<VXRHartTypes::_CTransactionDef> asyncRead(_CDefinition* Definition, AsyncRead kind,
                                                   bool unitFirst = true);
  // What a read whose caller needs the value alone took of the stored variable in place; one
  // whose caller needs the validity alone (validityAlone) looks at no value.
  struct ValueLook {
    plat::Variant value;     // what Value() of the copy the read would hand out answers
    bool available = false;  // what its Available() answers
    bool validity = false;   // what its Validity() answers
    bool answered = false;   // the read handed out nothing: the stored variable answered
    bool validityAlone = false;
    // For a unit variable (named unitName, as its definition's look names it) whose text
    // unitText knows: the text in unitText, and answered only where the stored variable gives it
    // so.
    CHARTKernel* unitTextOf = nullptr;
    std::string_view unitName;
    std::string unitText;
    // Asked within a frame that works on the call stack alone, where nothing has run since it
    // opened that could change where frames go (the worker database's reads and the kernel's own
    // steps): a variable that answers in place opens no frame of its own, which would only be
    // opened and taken off again.
    bool frameless = false;
    bool lookAt(VXRHartTypes::_CVariable& v);
  };
  // ReadVariable without noting the read in the running fill recording. With inPlace, a read
  // that ends as soon as it has the filled variable (device reads suppressed, no dependency to
  // note) may answer in inPlace from the stored variable instead, handing out nothing.
  ComPtr<VXRHartTypes::_CVariable> readVariable(_CDefinition* Definition,
                                                ValueLook* inPlace = nullptr);
  // ReadVariable (inPlace as readVariable takes it), the read noted in the running recording.
  ComPtr<VXRHartTypes::_CVariable> recordedRead(_CDefinition* Definition, ValueLook* inPlace);
  // GetVariable on the parts a member has fetched already. With inPlace, a variable whose
  // attributes are available may answer there from the stored variable, handing out nothing.
  ComPtr<VXRHartTypes::_CVariable> getVariable(const Parts& p, _CDefinition* Definition,
                                               ValueLook* inPlace = nullptr);
  // Whether the host data model's attribute fill leaves the variable of that name as it is and
  // reads nothing (no host data model, or one that tells so through IDDHostVariables).
  bool hostLeavesVariable(std::string_view name);
  // GetVariableDisplayString of a variable's unit variable (unit, named name), as a fill's unit
  // step writes it into the variable.
  std::string unitText(std::string_view name, VXRHartTypes::_CVariable* unit);
  // The text unitText gives a copy of the unit variable look shows, with its value, where the
  // text is one unitText made already; false otherwise.
  bool unitTextKnown(std::string_view name, VXRHartTypes::IDDVariableLook& look,
                     const plat::Variant& value, std::string& text);
  plat::Variant substituteValue(VXRHartTypes::_CVariable* v);
  plat::Variant rangeSubstituteValue(VXRHartTypes::_CVariable* v);
  // Reads the variable's unit variable first when that is not available; answers the unit
  // variable as it now stands (null when the variable has none).
  ComPtr<VXRHartTypes::_CVariable> readUnitVariableFirst(const Parts& p,
                                                         VXRHartTypes::_CVariable* v);
  void storeNoReadCommand(const Parts& p, VXRHartTypes::_CVariable* v);
  void executeItemActions(VXRHartTypes::_CDataItemList* items, Actions which);
  // The pieces of command execution shared by the synchronous and asynchronous members.
  void prepareRequest(const Parts& p, VXRHartTypes::_CDataItemList* request, KernelTrace& t,
                      std::string_view invalidExit);
  void prepareReply(const Parts& p, VXRHartTypes::_CDataItemList* request,
                    VXRHartTypes::_CDataItemList* reply, bool skipInRecursion, KernelTrace* t);
  void runPreActions(VXRHartTypes::_CCommand* c, VXRHartTypes::_CTransaction* t);
  void refreshRequest(VXRHartTypes::_CDataItemList* request);
  void storeAfterExchange(const Parts& p, VXRHartTypes::_CCommand* c,
                          VXRHartTypes::_CTransaction* t);
  // Notes that a reply stored the variable's value, for the fills of it that run now.
  void noteReplyStored(_CDefinition* variable);
  // Whether a new value of the variable of that name is stored and its relations have not all
  // run yet (changesApplying_).
  bool changeApplying(std::string_view name);
  class ApplyingChanges;
  // Once no change is being applied: marks the values read meanwhile in a changing unit not
  // available (readInChangingUnits_), so that they are read again.
  void changesApplied();
  void finishAfterStatus(const Parts& p, VXRHartTypes::_CDataItemList* reply);
  void applyReplyUnits(VXRHartTypes::_CDataItemList* reply);
  // What the communication wrapper recorded of an exchange as it ended: its status bytes and
  // result, taken before anything after it (the actions of its variables) exchanges again.
  struct ExchangeRecord {
    std::vector<std::uint8_t> status;
    std::int32_t result = 0;
  };
  static ExchangeRecord exchangeRecord(const Parts& p);
  void evaluateCommandStatus(const Parts& p, VXRHartTypes::_CTransactionDef* trans,
                             const ExchangeRecord& exchange);
  // The command filled now (refill) or as the worker database keeps it; the safe form
  // answers null for an error or a cyclic fill.
  ComPtr<VXRHartTypes::_CCommand> getCommand(_CDefinition* Definition, bool refill);
  // What the last getCommand that returned handed out, where it handed out a copy of the command
  // kept under the name (taken as the kept fill's stand-in and written as it is), with that kept
  // command; both null where it handed out anything else. Compared only with what that call
  // returned, while both are held (no reference is taken: the stored command's parts stay held
  // as they were).
  const VXRHartTypes::_CCommand* handedOutCopy_ = nullptr;
  VXRHartTypes::_CCommand* handedOutCopyOf_ = nullptr;
  ComPtr<VXRHartTypes::_CCommand> safeCommand(_CDefinition* Definition, bool refill);
  // A name with its hash, for the look-ups of the maps keyed by name: a search hashes the name
  // of each command of the list once, when it first walks the list.
  struct HashedName {
    std::string_view name;
    std::size_t hash;
    explicit HashedName(std::string_view n) : name(n), hash(std::hash<std::string_view>{}(n)) {}
    HashedName(std::string_view n, std::size_t h) : name(n), hash(h) {}
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
    std::size_t operator()(const HashedName& n) const noexcept { return n.hash; }
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
    bool operator()(const HashedName& a, std::string_view b) const noexcept { return a.name == b; }
    bool operator()(std::string_view a, const HashedName& b) const noexcept { return a == b.name; }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, NameEqual>;
  using NameSet = std::unordered_set<std::string, NameHash, NameEqual>;
  // The commands of the list as the searches walk them: each definition with its name and the
  // name's hash, taken once (the list is filled by InitializeDB and never changed after), the
  // worker database's place of the command, and what the running search took of it (kept by the
  // first of the commands of a name).
  struct FillReads;
  struct KeptReads;
  struct CommandSlot {
    ComPtr<_CDefinition> definition;
    bool named = false;  // an uninitialised definition has no name (it raises where asked)
    std::string name;
    std::size_t hash = 0;
    std::size_t owner = 0;       // the first slot of the name
    std::int32_t position = -1;  // for IStoredReading::CommandInRecursionAt
    bool searched = false;       // the running search took the command (in the owner)
    ComPtr<VXRHartTypes::_CCommand> searchFill;
    // The kept command and kept fill of the name as fillsLayout_ was when they were looked up
    // (null where the name had none).
    std::uint64_t fillsLayout = 0;
    ComPtr<VXRHartTypes::_CCommand>* kept = nullptr;
    const FillReads* fill = nullptr;
    // Where keptReads_ files the name's reads (null until the name's kept command is first
    // worked out under this layout; keptReads_ is emptied only where the layout changes).
    std::shared_ptr<const KeptReads>* reads = nullptr;
    // The hashes of the variables the transactions of a kept command read (readsCommand, held
    // while its hashes are), of every transaction, each once; and whether one of them has an
    // index item.
    ComPtr<VXRHartTypes::_CCommand> readsCommand;
    std::vector<std::size_t> readHashes;
    bool readsIndexed = false;
    std::shared_ptr<const std::vector<NameSet>> hashedReads;  // the reads the hashes are of
    // The command kept under the name where a search takes it with nothing to replay but the
    // read counter's advance (its fill complete, with no variable read and no text to report),
    // as keptChanges_ stood when that was worked out (0: not yet); null where it is not so.
    std::uint64_t quietChanges = 0;
    VXRHartTypes::_CCommand* quietKept = nullptr;
    bool quietRead = false;  // the quiet kept command's operation is a read
  };
  // Works the slot's quiet kept command (CommandSlot::quietKept) out under keptChanges_.
  VXRHartTypes::_CCommand* workOutQuietKept(CommandSlot& slot);
  // Where the running search has not taken the command of the list's slot yet and the name's
  // quiet kept command stands in for its fill: that command, taken as searchCommand takes it
  // (the replay's advance of the read counter, the search's store); else null, nothing done.
  VXRHartTypes::_CCommand* takeQuietKept(std::size_t slot);
  // Looks the slot's kept command and kept fill up again where fillsLayout_ changed.
  void refreshSlot(CommandSlot& slot);
  // The slots of the list, made again where the list's length changed.
  std::vector<CommandSlot>& commandSlots();
  // The command's in-recursion flag, asked of the worker database by its place where it answers
  // so.
  bool commandInRecursion(const Parts& p, IStoredReading* stored, CommandSlot& slot);
  // The command of the list's slot as the running search filled it (filled now, once per
  // search). inRecursion: the worker database's in-recursion flag of the command, looked up by
  // the caller.
  // copyOf: where the command was filled now and what the fill handed out is a copy of the
  // command kept under the name, that kept command (else left as it was).
  ComPtr<VXRHartTypes::_CCommand> searchCommand(const Parts& p, std::size_t slot, bool inRecursion,
                                                VXRHartTypes::_CCommand** copyOf = nullptr);
  // What a read search learnt of each command of the list (kernel_commands.cpp), in a room
  // taken from the thread's rooms and handed back emptied, so that a search allocates none.
  struct SeenCommand;
  class SeenRoom {
   public:
    explicit SeenRoom(std::size_t commands);
    ~SeenRoom();
    SeenRoom(const SeenRoom&) = delete;
    SeenRoom& operator=(const SeenRoom&) = delete;
    std::vector<SeenCommand>& seen() const { return seen_; }

   private:
    // The rooms the read searches of the thread handed back (one a level of nesting).
    static std::vector<std::vector<SeenCommand>>& freeRooms();
    mutable std::vector<SeenCommand> seen_;
  };
  // Drops the commands the searches kept, when the outermost one ends.
  void forgetSearch();
  // The values a fill read (kernel_fills.cpp): every fill of a command, array or collection
  // records the variables its driver read through ReadVariable, with the fills nested in it;
  // a group or command taken as stored adds what its own fill read. A recording is complete
  // when every variable read was available and nothing of unknown reads was taken.
  struct FillRead {
    ComPtr<_CDefinition> variable;
    plat::Variant value;
    // Where the worker database found the variable when it was last asked whether the reading
    // holds (-1: not yet); the database checks it against the name.
    mutable std::int32_t place = -1;
    // Read by the fill itself (ReadVariable while its recording was the innermost), not only by
    // a fill nested in it or taken again inside it.
    bool direct = false;
  };
  // An array or collection a fill took, with where its kept object and kept fill were found
  // when the stale-read checks last asked for it (kept: null where none was kept under its name;
  // fill: null where none was filed), as keptGroupsLayout_ was then (0: not yet asked).
  struct FillGroup {
    ComPtr<_CDefinition> definition;
    mutable std::uint64_t layout = 0;
    mutable const ComPtr<plat::Unknown>* kept = nullptr;
    mutable const FillReads* fill = nullptr;
  };
  struct FillReads {
    std::vector<FillRead> reads;
    std::int32_t readCount = 0;  // how far the fill advanced the read counter
    bool complete = true;
    // The evaluation errors the fill reported at its own level (no kernel call open inside it),
    // to be reported again where the kept object stands in for a fill; whether one was reported
    // inside a kernel call the fill made (such a fill is not kept).
    std::vector<std::string> reports;
    bool nestedReports = false;
    // The arrays and collections a relation's fill took through the kernel, itself or in a
    // fill nested in it that ran (not in one taken again), each once.
    std::vector<FillGroup> groups;
    // Filed under a name (fileFillReads): a mark of these contents no other filing in the
    // process shares (0: not filed, or filed with a value whose comparison may not give the same
    // answer every time or none with itself).
    std::uint64_t filing = 0;
    // While it is a running recording: the filings last merged whole into it, whose merge again
    // would change nothing (0: none).
    std::array<std::uint64_t, 4> merged{};
  };
  // The last complete fill of a refresh or unit relation, kept without a copy of its contents.
  // A unit relation's run writes the contents it acted on back: the stored relation's contents
  // object as that write left it is held (never read through or changed) with the unit and the
  // reread set it held then, and the stored contents are the fill's while the worker database
  // still answers that very object (IStoredRelations::StoredContents) and it still holds those
  // (ReadObject hands a relation that counts as computed out as it is stored, and its holder may
  // give it another unit or set in place); until the write it is none. A refresh relation's run
  // never writes the relation back: what is kept of its fill are the hashes
  // (plat::AsciiFoldHash) of the names its Changed set holds, sorted, so that a variable whose
  // name's hash is not among them is known to be left out (a fill with a name of other bytes is
  // not kept); the sets the fill gave (Changed and Reread, all a refresh fill gives) stand in
  // for the driver's fill of a run where that fill read nothing through the kernel. What the fill
  // read is kept only where it read something or advanced the read counter.
  struct KeptRelation {
    struct Fill {
      FillReads reads;
      std::vector<std::size_t> changed;
    };
    ComPtr<plat::Unknown> contents;
    ComPtr<VXRHartTypes::_CDefinition> unit;  // what the unit contents held when kept
    ComPtr<VXRHartTypes::_CVariableDefinitionSet> reread;
    std::unique_ptr<Fill> fill;  // none for a unit fill that read nothing
    // The sets a refresh fill that read nothing through the kernel left in the contents it filled
    // (a run's own copy, which nothing changes after the fill); none where it left one out. Never
    // handed out: a stand-in gives copies.
    ComPtr<VXRHartTypes::_CVariableDefinitionSet> refreshChanged;
    ComPtr<VXRHartTypes::_CVariableDefinitionSet> refreshReread;
  };
  // The kept relations by name (compared exactly), in a table of few small slots: a kernel has
  // some tens of relations and a plant thousands of kernels. The names are kept in one text.
  class KeptRelations {
   public:
    KeptRelation* find(std::string_view name);
    // find, trying first the slot at hint (the one a find with it answered before; any value
    // before the first); hint is then the slot of the name, where there is one. A name has one
    // slot at most, so that the slot at the hint, where it holds the name, is the one the search
    // would find.
    KeptRelation* find(std::string_view name, std::uint32_t& hint) {
      if (used_ != 0 && hint < slots_.size()) {
        Slot& s = slots_[hint];
        // A slot's name lies within the names' text: it is looked at where it lies.
        if (std::string_view(names_.data() + s.at, s.size) == name)
          return s.used ? &s.kept : nullptr;
      }
      return search(name, hint);
    }
    // The slot of the name, emptied.
    KeptRelation& put(std::string_view name);
    // put, trying first the slot at hint (as find does).
    KeptRelation& put(std::string_view name, std::uint32_t hint);
    void erase(std::string_view name);
    void clear();
    bool empty() const { return used_ == 0; }
    // Room for that many relations whose names are that long together.
    void reserve(std::size_t relations, std::size_t text);
    // A copy of every relation kept, each with its contents left out (none).
    KeptRelations withoutContents() const;

   private:
    struct Slot {
      std::uint32_t hash = 0;
      std::uint32_t at = 0;
      std::uint16_t size = 0;
      bool used = false;
      KeptRelation kept;
    };
    Slot* slot(std::string_view name, std::uint32_t hash);
    // find past the slot at the hint.
    KeptRelation* search(std::string_view name, std::uint32_t& hint);
    std::string names_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
  };
  // Records one fill (the kernel's readings go to the innermost recording); on its end the
  // reads go to the recording around it, and one that ends by an error is incomplete.
  class Recording {
   public:
    Recording(CHARTKernel& kernel, std::string name);
    // A fill that is not filed by name (a variable's).
    explicit Recording(CHARTKernel& kernel);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    // Files what the fill read under its name, for a later take of the stored object.
    void file();
    bool complete() const { return reads_.complete; }
    void incomplete() { reads_.complete = false; }
    bool nestedReports() const { return reads_.nestedReports; }
    // The evaluation errors the fill reported at its own level, filed with what it read.
    void reported(std::vector<std::string> texts) { reads_.reports = std::move(texts); }
    // What the fill read so far, with the reads it advanced, for a kept relation: false where
    // it read and advanced nothing. The recording still merges as before.
    bool readsSoFar(FillReads& reads) const;
    // What the fill read so far, with how far it advanced the read counter.
    FillReads reads() const;

   private:
    CHARTKernel& kernel_;
    std::string name_;  // empty: not filed
    FillReads reads_;
    std::int32_t readsBefore_;
    int exceptions_;
  };
  // Adds the reads to the recording; a variable read with another value makes it incomplete.
  static void mergeReads(FillReads& to, const std::vector<FillRead>& from);
  // What a kept fill read (as keptCommand or keptGroup handed it out), taken again: the read
  // counter advances as the fill advanced it, and the running recording gets its reads.
  void replayFill(const FillReads& reads);
  // Adds a read of ReadVariable to the running recording: the variable handed out, or what it
  // would answer (its availability and value).
  void noteRead(_CDefinition* variable, VXRHartTypes::_CVariable* read);
  void noteReading(_CDefinition* variable, bool available, plat::Variant value);
  // Adds what the stored object's fill read to the running recording (incomplete when unknown).
  void noteStoredFill(std::string_view name);
  void noteStoredFill(const FillReads* reads);
  // Adds the array or collection taken to the running recording's groups (while a relation's
  // fill is recorded).
  void noteGroup(_CDefinition* group);
  static void mergeGroups(FillReads& to, const std::vector<FillGroup>& from);
  // The command as its last complete fill left it, when every variable that fill read still
  // holds the value it read and is available; null otherwise. reads: what that fill read.
  // reporting: a fill kept with evaluation errors to report again counts.
  ComPtr<VXRHartTypes::_CCommand> keptCommand(const Parts& p, const HashedName& name,
                                              const FillReads** reads, bool reporting);
  // The same for the command of a slot of the command list, looked up once while no name is
  // added to the kept fills or commands.
  ComPtr<VXRHartTypes::_CCommand> keptCommand(const Parts& p, CommandSlot& slot,
                                              const FillReads** reads, bool reporting);
  // The same for an array or a collection.
  ComPtr<plat::Unknown> keptGroup(const Parts& p, std::string_view name, const FillReads** reads) {
    return ComPtr<plat::Unknown>(keptGroupHolding(p, name, reads));
  }
  // keptGroup's answer in place (held by keptGroups_), for a caller that only asks whether there
  // is one.
  plat::Unknown* keptGroupHolding(const Parts& p, std::string_view name, const FillReads** reads);
  // Whether keptGroupHolding answers a kept object for the group, its kept object and kept fill
  // looked up by name only where the kept groups or filed names changed since it was last asked.
  bool keptGroupHolds(const Parts& p, const FillGroup& group);
  // A kept object filed under the name, or none: the only changes of keptGroups_.
  void keepGroup(const std::string& name, ComPtr<plat::Unknown> kept);
  void dropKeptGroup(const std::string& name);
  // The stored object's last change level as a ReadObject would answer it, without the copy
  // where the worker database answers it directly; raises 91 where ReadObject answers nothing.
  std::int32_t storedLastChange(const Parts& p, _CDefinition* definition);
  // What the kept fill of the name read, when every variable it read holds the value it read,
  // available; null otherwise.
  const FillReads* readsHolding(const Parts& p, const HashedName& name, bool reporting = true);
  const FillReads* readsHolding(const Parts& p, const FillReads* kept, bool reporting);
  // Whether every variable the reads name holds the value read, available.
  bool readingsHold(const Parts& p, const FillReads& reads);
  // Files what the fill of the name read, or, for a fill that is not kept, leaves the name
  // with an incomplete fill (which answers as no fill at all). The kept command of the name,
  // or none (null). Both change fillsLayout_ only where the name is new.
  void fileFillReads(const std::string& name, const FillReads* reads);
  void fileKeptCommand(const std::string& name, ComPtr<VXRHartTypes::_CCommand> command);
  // A kernel frame opens: true, with the evaluation errors counted so far, while a fill is
  // recorded. It closes: errors counted meanwhile were reported inside a kernel call of the
  // fills recorded.
  bool reportsCounted(std::uint64_t& reports);
  void frameClosed(std::uint64_t reportsBefore);
  // Forgets every fill kept.
  void forgetFills();
  // Runs work with the GUI's error handler silenced and no device read, both back in place
  // however it ends: the kernel's own passes over the model's relations.
  void silently(const Parts& p, const std::function<void()>& work);
  // The unit relations of the list run in its order, silently; a failing one raises, or is
  // passed over.
  void executeUnitRelations(bool passOverFailures);
  // Copies of builds (kernel_build_copies.cpp): what InitializeDB's build of a model left,
  // kept per thread for the data models' identities, and taken into the next model of the
  // same identities instead of its build. BuildKey: the identities and what else the build
  // reads (the thread's locale, the GUI manager's language). repeatableBuild: whether this
  // build may keep or take a copy, with its key; takeBuildCopy: true where a kept copy stood in
  // for the build; keepBuildCopy: keeps a copy of the build just ended.
  struct BuildKey {
    const void* driver = nullptr;
    const void* host = nullptr;  // none without a host data model
    std::uint64_t thread = 0;
    plat::Locale locale;
    std::string language;
  };
  struct BuildCopy;
  struct BuildCopies;
  static BuildCopies& buildCopies();
  static bool sameBuild(const BuildKey& a, const BuildKey& b);
  bool repeatableBuild(VXRHartComps::IDDComponents& model, BuildKey& key);
  bool takeBuildCopy(VXRHartComps::IDDComponents& model, const BuildKey& key);
  void keepBuildCopy(VXRHartComps::IDDComponents& model, BuildKey&& key);
  // A kept relation whose kept contents were the stored ones when its copy was kept: its
  // definition (as relationList_ holds it, never changed) and name, found once for every taker.
  struct KeptContents {
    ComPtr<_CDefinition> relation;
    std::string name;
  };
  // The kept relations listed take the contents the worker database answers now.
  void attachKeptContents(VXRHartComps::IDDComponents& model,
                          const std::vector<KeptContents>& relations);
  // A refresh relation's fill kept by a kernel whose build kept or took a copy goes into the
  // copy where it holds none of that name, so that the models taking the copy later start with
  // it: the driver's fill depends on the values it read through the kernel alone (the promise),
  // and those are asked of the taking model's database wherever the fill stands in.
  void shareRefreshFill(std::string_view name, const KeptRelation& kept);
  // The same for the array or collection kept under the name (with what its fill read), and,
  // for a name this kernel keeps no fill of, the copy's one taken as its own kept fill.
  void shareGroupFill(const std::string& name);
  void adoptGroupFill(const std::string& name);
  // The same for a command's fill that reported nothing: kept by one model of the build, it
  // stands in for the fill of the models that take the copy later while what it read holds.
  void shareCommandFill(const std::string& name);
  void adoptCommandFill(const std::string& name);
  // The kept variable fills: what each fill read, filed once for all the variables whose fills
  // read the same; the mark the worker database keeps with each variable names one. fileVariable
  // Fill answers the mark of a complete fill's reads; variableFillHolding what the mark names
  // when every variable read holds the value it read (null otherwise, and for no mark).
  std::uint32_t fileVariableFill(const FillReads& reads);
  const FillReads* variableFillHolding(const Parts& p, std::uint32_t mark);
  void forgetVariableFills();
  // The command is one the kernel keeps (never to be changed: a copy is).
  bool isKept(VXRHartTypes::_CCommand* k) const;
  // Commands are kept: the driver's data model promises fills that read through the kernel,
  // and no conditional objects are detected (their recording needs every fill to run).
  bool keepsFills() const { return keepsFills(fillsPromised()); }
  // keepsFills where the driver's promise (fillsPromised) is known already.
  bool keepsFills(bool promised) const { return promised && !detectConditionalObjects_; }
  // Whether the driver's data model promises fills read through the kernel.
  bool fillsPromised() const { return fillPromise_ && fillPromise_->FillsReadThroughKernel(); }
  // One level of the outermost call that keeps the failed reads (defined in kernel_trace.h);
  // the outermost level's end forgets them.
  auto callLevel();
  // Notes the variables of a read's transaction that the exchange left unavailable or in error.
  void noteFailedRead(const Parts& p, VXRHartTypes::_CTransactionDef* trans,
                      _CDefinition* variable);
  // Command search.
  ComPtr<VXRHartTypes::_CTransactionDef> matchReadTransaction(VXRHartTypes::_CCommand* k,
                                                              VXRHartTypes::_CTransaction* t,
                                                              _CDefinition* d);
  ComPtr<VXRHartTypes::_CTransactionDef> matchWriteTransaction(VXRHartTypes::_CCommand* k,
                                                               VXRHartTypes::_CTransaction* t,
                                                               _CDefinition* d);
  ComPtr<VXRHartTypes::_CTransactionDef> matchIndexedTransaction(
      ComPtr<VXRHartTypes::_CCommand>& k, ComPtr<VXRHartTypes::_CTransaction>& t, _CDefinition* d,
      bool forWrite);
  void spreadIndexes(VXRHartTypes::_CTransaction* t, _CDefinition* j, bool forWrite);
  // Whether d is a member of the collection or of a collection among its members (each got
  // through GetCollection), with d's kind and name (none for an uninitialised one) taken already.
  bool isCollectionMember(_CDefinition* collection, _CDefinition* d,
                          VXRHartTypes::enumDDObjectKind kind, const std::string& name);
  // The members of a collection GetCollection handed out, as the running search found them in it
  // when it first looked into that object: whether each has a definition, with its kind and name
  // (none for an uninitialised one). The objects are held until the outermost search ends. A
  // member collection is got again through a definition of its kind and name
  // (searchCollectionDef), which is all a definition holds.
  struct MemberLook {
    bool defined = false;
    VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKUndefined;
    std::string name;
  };
  using MemberLooks = std::shared_ptr<const std::vector<MemberLook>>;
  struct CollectionLook {
    ComPtr<VXRHartTypes::_CCollection> collection;
    MemberLooks members;
  };
  const std::vector<MemberLook>& membersOf(VXRHartTypes::_CCollection* c);
  std::deque<CollectionLook> searchCollections_;  // (its elements stay where they are)
  std::unordered_map<const void*, const CollectionLook*> searchCollectionLooks_;
  // The collections a refill from a kept fill wrote while a search ran (the object handed out),
  // each with the kept object it copies; held until the outermost search ends.
  struct KeptCopy {
    ComPtr<VXRHartTypes::_CCollection> copy;
    ComPtr<plat::Unknown> kept;
  };
  std::unordered_map<const void*, KeptCopy> searchKeptCopies_;
  // The member looks of the kept collections (which never change) as a search first found them
  // in a copy of one, by the kept object (held); used for every later copy of it. An entry goes
  // where its name keeps another fill, and with forgetFills.
  struct KeptMemberLook {
    ComPtr<plat::Unknown> kept;
    MemberLooks members;
  };
  std::unordered_map<const void*, KeptMemberLook> keptMemberLooks_;
  // The definitions the running search made of the collections an index array's elements name,
  // by name: each is handed to GetCollection and never changed, so the search makes one a name.
  // A search meets a few such names (some three a search of a Vireo 3x R2): they are compared in
  // turn, the lengths first.
  _CDefinition* searchCollectionDef(std::string_view name);
  struct SearchCollectionDef {
    std::string name;
    ComPtr<_CDefinition> definition;
  };
  std::vector<SearchCollectionDef> searchCollectionDefs_;
  // What a kept command answers a read search, worked out once for the kept object (which
  // never changes): its transactions, whether any has an index item, and per transaction the
  // definitions ("kind:name") its reply transfers that its request does not name as INFO or
  // index, which matchReadTransaction would match.
  // The items of a command's transactions as its reads look at them (kernel_commands.cpp).
  struct ReadShape;
  struct KeptReads {
    ComPtr<VXRHartTypes::_CCommand> command;
    std::vector<ComPtr<VXRHartTypes::_CTransaction>> transactions;
    // Shared with the reads of the command kept under the name before where its transactions
    // had the same shape.
    std::shared_ptr<const std::vector<NameSet>> reads;
    bool indexed = false;
    std::shared_ptr<const ReadShape> shape;  // what the reads were worked out from
  };
  // The reads of the command when it is the one kept under the name; null otherwise. A search
  // holds them while it walks the command's transactions: a search nested in it that works
  // them out again for another kept object leaves them as they are.
  // The slot's kept command and the filing of its reads are looked up once a layout.
  std::shared_ptr<const KeptReads> keptReads(CommandSlot& slot, VXRHartTypes::_CCommand* k);
  // Whether a read search's first pass passes the slot's command k over for the variable of that
  // key hash (NameHash) in both passes: k is the command kept under the name, none of whose
  // transactions has an index item or reads a variable of that hash.
  bool readsNone(CommandSlot& slot, VXRHartTypes::_CCommand* k, std::size_t keyHash);
  // readsNone where k is known to be the slot's kept command, its slot looked up under the
  // present layout.
  bool keptReadsNone(CommandSlot& slot, VXRHartTypes::_CCommand* k, std::size_t keyHash);
  // The slot's hashes of what k reads (CommandSlot::readHashes) worked out for k, the command
  // kept under the name; false, nothing changed, where keptReads has none for it.
  bool workOutReadHashes(CommandSlot& slot, VXRHartTypes::_CCommand* k);
  // Works the reads out for k (the command kept under the name) where known holds none for it:
  // the reads known are taken over where k's transactions have the shape theirs had.
  static void workOutReads(std::shared_ptr<const KeptReads>& known, VXRHartTypes::_CCommand* k);
  // Relations.
  bool dependsOn(const Parts& p, _CDefinition* object, _CDefinition* variable);
  // How a relation is run: as ExecuteRefresh and ExecuteUnit run it, with ReadObject's steps
  // already taken for it (the stored relation is then taken as IStoredReading::ObjectAsRead
  // hands it out), or not at all (passOver took the steps such a run would have left behind).
  enum class RelationRun { Run, RunAsRead, PassedOver };
  void executeOneRelation(_CDefinition* relation, _CDefinition* variable,
                          RelationRun how = RelationRun::Run);
  // The changed variable ExecuteRelations offers to each relation, with what every offer asks
  // of it and of the database worked out once for all of them.
  struct OfferedVariable {
    _CDefinition* variable = nullptr;
    // The database's relations (null where it offers none); lives as long as the parts' db.
    IStoredRelations* relations = nullptr;
    // The variable's name folded and hashed as a kept refresh fill files its changed set
    // (plain: the name is ASCII, so that the hash stands for it).
    std::size_t nameHash = 0;
    bool plainName = false;
    // Whether the driver's data model promises fills read through the kernel, asked once for
    // all the offers.
    bool fillsThroughKernel = false;
  };
  OfferedVariable offered(const Parts& p, _CDefinition* variable);
  // Offers the changed variable to the relation, as ExecuteRelations does.
  void offerRelation(const Parts& p, _CDefinition* relation, _CDefinition* variable);
  // Where the last offer of a relation found it: the place of its entry the worker database
  // answered (-1 before the first) and its kept relation's slot, which the next offer tries first.
  struct RelationPlace {
    std::int32_t entry = -1;
    std::uint32_t kept = UINT32_MAX;
  };
  // The relation last offered at a place of the list (held) with its look at its name (null
  // where it answers none), which an offer of that relation there reads its name through.
  // ExecuteRelations holds the relation for its offer with this reference, where the list still
  // holds the same one there.
  struct RelationNameLook {
    ComPtr<_CDefinition> relation;
    VXRHartTypes::IDDDefinitionLook* look = nullptr;
  };
  // place: where the last offer of the relation found it (relationOffers_), or null; known: the
  // relation (the one offered) with its look at its name, or null.
  void offerRelation(const Parts& p, _CDefinition* relation, const OfferedVariable& variable,
                     RelationPlace* place = nullptr, RelationNameLook* known = nullptr);
  // For a driver that promises fills read through the kernel: whether running the relation for
  // the changed variable would change nothing but the relation's stored levels. It would when
  // the relation is not running, nothing is queued for it and the contents it would act on leave
  // the variable out: the stored contents where they count as computed, else the kept fill's,
  // which stand in for a fill while every variable that fill read is available, valid, computed
  // and holds the value read (and, for a unit relation, the unit given is the kept one). Then
  // the fill is taken again (replayFill), a unit relation is written back as its run writes it
  // and the answer is PassedOver; RunAsRead where the steps of reading the relation were taken,
  // Run otherwise. A new effect of a relation's run (a write, a GUI call, a queue entry) joins
  // this test, or it is lost for the relations passed over.
  RelationRun passOver(const Parts& p, _CDefinition* relation, const OfferedVariable& offer,
                       RelationPlace* place, RelationNameLook* known);
  // What the database's look at an offered relation found (kernel_objects.cpp), and passOver's
  // steps after that look, the relation found at that place of the database.
  struct OfferLook;
  RelationRun passOverLooked(const Parts& p, const OfferLook& look, std::int32_t entryPlace);
  // The relations of ExecuteRelations's list the database looks at in one pass
  // (kernel_objects.cpp).
  struct RelationPass;
  void executeRefresh(_CDefinition* Relation, _CDefinition* ObjectDef, bool asRead);
  void executeUnit(_CDefinition* Relation, _CDefinition* ObjectDef, bool asRead);
  // Keeps what KeptRelation keeps of a fill's contents; false where they cannot be kept.
  static bool keepContents(KeptRelation& kept, VXRHartTypes::_CRefresh* filled);
  static bool keepContents(KeptRelation& kept, VXRHartTypes::_CUnit* filled);
  // Holds the stored unit contents (or none) as the kept fill's, with the unit and the reread set
  // they hold now.
  static void holdUnitContents(KeptRelation& kept, ComPtr<plat::Unknown> stored);
  // The unit the kept unit contents (contents: the same object as a unit, where the caller has
  // it) hold, where they still hold the unit and the reread set kept with them; null otherwise.
  static _CDefinition* keptUnitOf(const KeptRelation& kept,
                                  VXRHartTypes::_CUnit* contents = nullptr);
  // Whether the kept refresh fill's Changed set may hold the variable.
  static bool mayConcern(const KeptRelation& kept, const OfferedVariable& offer);
  void queueRelationObject(_CDefinition* relation, _CDefinition* variable);
  void clearQueuedRelationObjects(_CDefinition* relation);
  // Lazy fills shared by methods, arrays, collections and relations.
  template <class T>
  using ComputeMember = ComPtr<T> (VXRHartComps::IDDDataModel::*)(VXRHartComps::IDDKernel*,
                                                                  VXRHartComps::IDDComponents*,
                                                                  std::string_view, T*);
  template <class T>
  ComPtr<T> computeObject(const Parts& p, _CDefinition* def, T* obj, ComputeMember<T> compute);
  // The relation's contents filled, or (a unit relation) the kept fill's while what that fill
  // read holds and the stored contents are the ones the kept fill's run left.
  // asKept, where given, is set true when the contents are the kept fill's (it stood in, or the
  // fill was kept).
  template <class T>
  ComPtr<T> relationContents(const Parts& p, _CDefinition* relation, T* contents,
                             ComputeMember<T> compute, bool* asKept = nullptr);
  // computeObject's fill of a refresh relation's contents with the kept fill's sets standing in
  // for the driver's (its reads replayed); the host data model fills as always. The sets are
  // copies unless lendsKeptSets: the caller then only reads them.
  ComPtr<VXRHartTypes::_CRefresh> keptRefreshFill(const Parts& p, _CDefinition* relation,
                                                  VXRHartTypes::_CRefresh* contents,
                                                  const KeptRelation& kept,
                                                  ComputeMember<VXRHartTypes::_CRefresh> compute);
  // frameless: taken within a frame that works on the call stack alone (KernelTrace); outer: that
  // frame, opened before this one opens, where it is left to open late (null: none).
  template <class T>
  ComPtr<T> getGroup(const Parts& p, _CDefinition* Definition, std::string_view entryText,
                     std::string_view kindWord, ComputeMember<T> compute, bool frameless,
                     LateFrame* outer = nullptr);
  // The object an element or member refers to (arrays and collections filled), traced as
  // the lookup's result.
  ComPtr<VXRHartTypes::_CObject> groupEntry(const Parts& p, LateFrame& t, _CDefinition* d);
  // Static objects (static_objects.cpp): records an object the driver computed without any
  // variable read since readsBefore; files static refresh and unit relations by variable.
  void recordIfStatic(const Parts& p, std::int32_t readsBefore, VXRHartTypes::_CObject* computed);
  // The same for a variable, whose object is made only where it is recorded.
  void recordIfStatic(const Parts& p, std::int32_t readsBefore, VXRHartTypes::_CVariable* computed);
  void recordStaticObject(const Parts& p, VXRHartTypes::_CObject* computed);
  void addStaticRelation(_CDefinition* object, _CDefinition* relation);
  void runStaticRelations(const Parts& p, _CDefinition* variable);
  // The first array command of the optimisation data that serves the variable (opt_data.cpp).
  ComPtr<VXRHartTypes::_CTransactionDef> arrayCommandFor(const Parts& p, _CDefinition* d,
                                                         bool forWrite);

  // Menus, edit displays and write-as-one relations.
  template <class T>
  ComPtr<T> getFilled(_CDefinition* Definition, std::string_view entryText,
                      std::string_view kindWord, ComputeMember<T> compute,
                      void (CHARTKernel::*adjust)(const Parts&, T*) = nullptr,
                      bool adjustEveryCall = false);
  void checkOnlineAccess(const Parts& p, VXRHartTypes::_CMenu* menu);
  void markIncomplete(const Parts& p, VXRHartTypes::_CWriteAsOne* relation);
  // Writes the object back as filled.
  void storeFilled(const Parts& p, ComPtr<VXRHartTypes::_CObject> wrapped);
  ComPtr<VXRHartTypes::_CMenu> startMenu(_CDefinition* Definition, bool readValues,
                                         std::string_view entryText);
  ComPtr<VXRHartTypes::_CMenuItem> findMenuItem(const Parts& p, VXRHartTypes::_CMenu* menu,
                                                VXRHartTypes::_CObject* obj);
  void enterSubMenu(const Parts& p, VXRHartTypes::_CMenuItem* item, bool async);
  void leaveMenuVariable(const Parts& p, VXRHartTypes::_CMenu* menu, VXRHartTypes::_CObject* obj);
  void runMenuMethod(const Parts& p, VXRHartTypes::_CMenu* menu, VXRHartTypes::_CObject* obj);
  // The variable read and its pre-edit actions run, unless it was the object last entered.
  void enterVariable(_CDefinition* read, VXRHartTypes::_CVariable* var, VXRHartTypes::_CObject* obj,
                     bool preEdit);
  // Reads a valid variable from the device, else gets it.
  ComPtr<VXRHartTypes::_CVariable> readIfValid(_CDefinition* d);
  std::string labelPath(const Parts& p, std::string_view menuLabel, std::string_view itemLabel);
  clsXmlConverter& xmlConverter(const Parts& p);

  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;
  ComPtr<VXRHartComps::IDDDataModel> dataModel_;
  ComPtr<VXRHartComps::IFdtAuditTrail> auditTrail_;
  std::string pendingAuditTrailEvent_;
  ComPtr<_CDefinition> pendingAuditTrailVariable_;
  std::string systemTag_;
  ComPtr<VXRHartTypes::_CDefinitionList> commandList_;
  ComPtr<VXRHartTypes::_CDefinitionList> relationList_;
  ComPtr<VXRHartComps::IDDDataModel> hostDataModel_;
  bool suppressDeviceReads_ = false;
  bool disableRefreshRelations_ = false;
  bool disableUnitRelations_ = false;
  bool writeAllVariablesAfterEdit_ = false;
  bool forceReadInvalidVariables_ = false;
  bool autoDetectStaticObjects_ = false;
  bool optimizeStaticRelations_ = false;
  bool detectConditionalObjects_ = false;
  bool downloadInProgress_ = false;
  // The copy this kernel's build kept or took (kept to the end of the process, used on this
  // thread only), while the data model is the build's; null otherwise.
  BuildCopy* buildCopy_ = nullptr;
  std::shared_ptr<plat::Collection> arrayCommands_;
  // The variables queued per relation (by the relation's name, without regard to ASCII case)
  // while it was running.
  std::unordered_map<std::string, std::vector<ComPtr<_CDefinition>>, plat::AsciiFoldHash,
                     plat::AsciiFoldEqual>
      relationObjectsByName_;
  // The static relations filed under the name of the variable that triggers them (without
  // regard to ASCII case).
  std::unordered_map<std::string, ComPtr<VXRHartTypes::_CDefinitionSet>, plat::AsciiFoldHash,
                     plat::AsciiFoldEqual>
      staticRelations_;
  std::int32_t readCounter_ = 0;
  // The commands of the list as the searches walk them, with the commands filled by the running
  // search and the searches nested in it; the depth of the nesting (0: no search runs).
  std::vector<CommandSlot> commandSlots_;
  std::int32_t searchDepth_ = 0;
  // The variables whose device read failed in the running outermost call, by name; the depth
  // of that call (0: none runs).
  std::unordered_set<std::string> failedReads_;
  std::int32_t callDepth_ = 0;
  // What the last fill of each command, array and collection read, by name; the commands as
  // their last complete fill left them; the recordings of the fills running (innermost last).
  // A name once filed in fillReads_ or keptCommands_ stays until every fill is forgotten (a
  // fill not kept leaves it with an incomplete fill, a command not kept with null); the
  // layout changes whenever a name is added or they are forgotten.
  ByName<FillReads> fillReads_;
  ByName<ComPtr<VXRHartTypes::_CCommand>> keptCommands_;
  std::uint64_t fillsLayout_ = 1;
  // Moves at every filing of a fill's reads or of a kept command and where fills are forgotten.
  std::uint64_t keptChanges_ = 1;
  ByName<ComPtr<plat::Unknown>> keptGroups_;
  // A mark of the names kept in keptGroups_ and filed in fillReads_, which no other kernel of the
  // process shares; 0 (none yet) from every change of those names on.
  std::uint64_t keptGroupsLayout_ = 0;
  // The last complete fill of each refresh and unit relation, by name (see KeptRelation).
  KeptRelations keptRelations_;
  // For each relation of relationList_, by its place there: where its last offer found it, and
  // the relation with its look. Made by InitializeDB with the list.
  struct RelationOffered {
    RelationPlace place;
    RelationNameLook known;
  };
  std::vector<RelationOffered> relationOffers_;
  // What the kept relation's fill read (nothing, where it read nothing).
  static const FillReads& readsOf(const KeptRelation& kept) {
    return kept.fill ? kept.fill->reads : noReads_;
  }
  // The reads of a fill that read nothing: made before any code runs (no guard at each use).
  static const FillReads noReads_;
  // The kept relation (null: none) while what its fill read holds (computed and valid, or
  // stale as staleReadRefills allows); null otherwise, and for a unit relation whose run has
  // not yet written its contents back. The stale variables the fill read itself are refilled
  // first, as the fill's reads would refill them.
  const KeptRelation* keptRelationHolding(const Parts& p, const KeptRelation* kept, bool unit) {
    return keptRelationHolding(p, kept, unit, fillsPromised());
  }
  // The same where the driver's promise of fills read through the kernel (promised) is known.
  const KeptRelation* keptRelationHolding(const Parts& p, const KeptRelation* kept, bool unit,
                                          bool promised);
  // Whether every variable the kept fill read holds the value read, valid and available, its
  // attributes computed or stale; a stale one only where the trace shows no lines and the host
  // data model leaves it. A stale variable the fill read itself needs its own kept fill to hold
  // (a refill takes it again and leaves the stored variable as it stands: not in a fill, in no
  // unit) and is added to stale (in the order read) for its refill; one it read only inside
  // fills nested in it needs every array and collection the fill took to take its kept fill
  // again (then nothing reads it through the kernel, and it stays stale as the fill leaves it).
  bool staleReadRefills(const Parts& p, const FillReads& reads, std::vector<_CDefinition*>& stale);
  // Refills the variables as a read of each through the kernel would (getVariable), with
  // neither the read counter nor the running recordings taking what the refills took again:
  // the kept fill's own replay counts those.
  void refillStaleReads(const Parts& p, const std::vector<_CDefinition*>& stale);
  // Whether a refresh relation's kept sets may stand in for a fill's as they are: the worker
  // database hands out copies of the relations a run fills (the library's), and the host data
  // model reads, changes and holds no part of the contents it fills (none does where there is
  // none; else IDDHostRelations tells).
  bool lendsKeptSets(const Parts& p);
  // Whether the trace object takes the kernel's lines (KernelTrace::linesTraced).
  static bool traceShowsLines(const Parts& p);
  // What the kept commands answer a read search, by name (valid for the kept object it names).
  ByName<std::shared_ptr<const KeptReads>> keptReads_;
  // The reads of the kept variable fills (mark: the generation, then the position plus one)
  // with their hashes; the generation changes whenever they are dropped.
  std::vector<FillReads> variableFills_;
  std::vector<std::size_t> variableFillHashes_;
  std::uint32_t variableFillGeneration_ = 1;
  std::vector<FillReads*> recordings_;
  // How many of them record a relation's fill (the arrays and collections taken are noted then).
  std::int32_t relationFillsRecorded_ = 0;
  // The variables whose attribute fills run now (innermost last), each with whether a command's
  // reply stored its value meanwhile: such a fill of a variable that held no value writes back
  // the value the reply brought.
  struct VariableFillRunning {
    std::string_view name;
    bool replyStored;
  };
  std::vector<VariableFillRunning> variableFillsRunning_;
  // The variables whose new value is stored and whose relations have not all run yet (a write
  // from its store to its reply's relations, a reply's variables until their relations ran,
  // every run of a variable's relations), innermost last. A value held in the unit such a
  // variable gives is still in the unit it was held in until the unit relations' run converts
  // it: a fill meanwhile (in a loop an exchange of the run serves) leaves its unit text as it is.
  std::vector<ComPtr<_CDefinition>> changesApplying_;
  // The variables a reply gave while a change of their unit was being applied, the device not
  // yet told of it.
  std::vector<ComPtr<_CDefinition>> readInChangingUnits_;
  // How many variable fills have written their variable back the whole way: one that stays as
  // it is runs nothing that writes a stored object between its read and its write-back.
  std::uint64_t variableFillsWritten_ = 0;
  // The host data model is the kernel's for its life: what it tells is asked of it once, and
  // again only for another one. hostLookedAt_ is the one asked last, held by hostDataModel_;
  // what it tells (null: nothing) is which variables its fill leaves as they are, and whether it
  // leaves relation contents as it is given them.
  void lookAtHost() {
    if (hostLookedAt_ != hostDataModel_.get()) askHost();
  }
  void askHost();
  const VXRHartComps::IDDDataModel* hostLookedAt_ = nullptr;
  VXRHartComps::IDDHostVariables* hostVariables_ = nullptr;
  VXRHartComps::IDDHostRelations* hostRelations_ = nullptr;
  // The texts unitText made of the unit variables whose type is an enumeration: the same kind,
  // value and enumerator set give the same text again. A copy of the unit variable the text was
  // made of is held, which nothing else holds or changes: its set stays as it is, shared with
  // the copies of the stored unit variable made since (a set shared so is changed by no one in
  // place), so a variable that looks at that very set looks at the enumerators of the text.
  struct UnitText {
    std::string name;
    ComPtr<VXRHartTypes::_CVariable> held;
    ComPtr<VXRHartTypes::IDDVariableLook> heldLook;
    plat::Variant value;
    std::string text;  // the held copy's text
    // The set the held copy keeps (two looks at it found the very same one), null where every
    // look makes a new one.
    const VXRHartTypes::_CEnumeratorSet* heldSet = nullptr;
  };
  std::vector<UnitText> unitTexts_;
  // The text kept for the unit variable of that name (end: none).
  std::vector<UnitText>::iterator keptUnitText(std::string_view name);
  // What the driver's data model promises about its fills (null: it promises nothing).
  ComPtr<VXRHartComps::IDDFillPromise> fillPromise_;
  ComPtr<_CDefinition> objectBeingComputed_;
  std::int32_t auditTrailMode_ = 0;
  std::string lastEnteredName_;
  std::shared_ptr<plat::Collection> allVariableDefinitions_;
  std::unique_ptr<clsXmlConverter> xmlConverter_;
};

}  // namespace VXRHCRVH__000Vav
