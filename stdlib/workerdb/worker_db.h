// The worker database: the store of every DD object of one component model, keyed by name
// without regard to case, in registration order, with the objects' values, availability and
// change state. It implements IDDWorkerDB and IDataBaseExtension; its own interface below adds
// the public members of the class and the operations the other parts of the library call.
//
// Change levels: the database counts changes in one level (1 on creation, never above
// 2000000001, then back to 1 with every object's levels at 0). A stored object keeps the level
// at which its attributes were computed (ChangeLevel) and at which its value last changed
// (LastChangeLevel); raising the level makes every computed object that is not static count
// as out of date when it is next read.
//
// Errors: members raise plat::ComError as IDDWorkerDB describes; lookups that only probe
// answer none or False. A failing member leaves the steps it finished done, as the original.
// Every call comes on the apartment thread; nothing is locked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "stdlib/workerdb/hart_unit.h"
#include "stdlib/workerdb/si_stor_manager.h"

namespace VXRHCRVH__000Vav {

// The mark every single-storage variable's name holds.
inline constexpr std::string_view kSingleStorageMark = "VXRsingleStorage_";

using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CVariable;

// Members in slot order: the public ones first, then the library-internal ones.
struct _CDDWorkerDB : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{09774C16-10DE-4A42-8EDA-6DD391D889EF}",
                       "{DEB88994-3F15-448C-B41E-42DC0CE8073A}");

  // --- public -------------------------------------------------------------------------------
  // Seconds a dynamic variable stays available (10 on creation, negative: never expires); the
  // let changes no stored variable.
  virtual std::int32_t DynAvailTime() = 0;
  virtual void DynAvailTime(std::int32_t v) = 0;
  virtual bool IDDWorkerDB_IsVariableInRecursion(_CDefinition* Definition) = 0;
  virtual bool IDDWorkerDB_IsVariableInReadRecursion(_CDefinition* Definition) = 0;
  // Reads the "Default" section of the driver's INI file (the driver named by the project
  // name before the first "." of KernelClassName) and applies it; True when it held entries.
  virtual bool InitDefaultData(std::string_view KernelClassName) = 0;

  // --- library-internal ---------------------------------------------------------------------
  virtual void SingleStorageManager(_CDDSiStorManager* v) = 0;
  virtual ComPtr<_CDDSiStorManager> SingleStorageManager() = 0;
  // 0 offline, 1 online, -1 on creation.
  virtual void DBKind(std::int32_t v) = 0;
  virtual std::int32_t DBKind() = 0;
  // The definitions of the stored variables whose names contain "VXRsingleStorage_" (with
  // case), keyed by name, in store order: a new collection of _CDefinition objects.
  virtual std::shared_ptr<plat::Collection> GetSingleStorageDefinitions() = 0;
  // The business object, kept as a weak reference (it owns the component models, which own
  // this database): the provider lists plat::WeakReferenceable. Writing a non-zero
  // "__VXR__INVOKEFUNCTIONID" starts its IOnlineJobStarter.
  virtual void ModelProvider(IFdtModelProvider* v) = 0;
  // True switches dependency recording on and marks every stored object not computed.
  virtual void DetectConditionalObjects(bool v) = 0;
  // The names of the static objects (item and key the name); null stores a new empty one. The
  // get hands out the stored collection itself: callers add names to it.
  virtual void StaticObjects(std::shared_ptr<plat::Collection> v) = 0;
  virtual std::shared_ptr<plat::Collection> StaticObjects() = 0;
  virtual bool IsStaticObject(_CDefinition* Definition) = 0;
  // Records that Object read the dynamic variable Variable while it was computed.
  virtual void AddDynamicDependency(_CDefinition* Object, _CDefinition* Variable) = 0;
  // Records that Object read Item (a variable, array or collection) while it was computed.
  virtual void AddDependency(_CDefinition* Object, _CDefinition* Item) = 0;
  // True when A read the dynamic variable B, or A is recorded as reading B.
  virtual bool DependsOn(_CDefinition* A, _CDefinition* B) = 0;
  // The definitions of the stored objects of that kind, keyed by name, in store order.
  virtual std::shared_ptr<plat::Collection> GetObjectsByKind(std::int32_t Kind) = 0;
  // WriteObject with the choice to pass a single-storage object to the manager (True) or not.
  virtual void StoreObject(_CObject* DDObject, bool PropagateSingleStorage) = 0;
  // Reads the section of the bus category from the driver's INI file and applies its non-empty
  // entries; True when it held entries. Errors naming or reading the file reach the caller.
  virtual bool LoadIniDefaults(VXRHartComps::IKernelInformation* KernelInformation,
                               std::string_view Section) = 0;
  // Runs the driver's method "__VXR__init_unit_table" when it exists and is valid.
  virtual void InitUnitTable() = 0;
  // Adds the unit to the unit table under "UNITID_" and its code; a code already there raises
  // error 457 after the unit's names were registered.
  virtual void AddUnit(_CHartUnit* Unit) = 0;
  // Reads the variable through the kernel and keeps a copy of its first read for this method
  // run; the kernel's variable, or none.
  virtual ComPtr<_CVariable> ReadVariableWithBackup(_CDefinition* Definition) = 0;
  // Puts the first-read copies of the listed variables (of all, with null) back where the
  // variables changed, and forgets them.
  virtual void RestoreBackups(const std::shared_ptr<plat::Collection>& Definitions) = 0;
  // Keeps the changes of the listed variables (of all, with null), shows them and forgets the
  // copies.
  virtual void CommitBackups(const std::shared_ptr<plat::Collection>& Definitions) = 0;
};

// What a caller that only compares a stored variable's reading, or only looks at an object's
// last change, needs without the copy of the whole object ReadObject hands out: the same steps
// as ReadObject (the sign of life, the state of the object's attributes), then the variable's
// availability and value, or the object's last change level.
struct IStoredReading : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{425C1DC8-DABE-455A-8E07-04FDE136FECD}");
  // True when the stored variable is available, with its value in Value; False (Value left
  // as it was) for a variable not available, an object not stored or not a variable, or a
  // read that fails.
  virtual bool ReadAvailableValue(_CDefinition* Definition, plat::Variant& Value) = 0;
  // The same for a caller that reads the variable again and again: Position is the place of its
  // stored object as a former call left it (any value for none yet), which the call checks
  // against the name and puts right (-1 where nothing of that name is stored).
  virtual bool ReadAvailableValueAt(_CDefinition* Definition, std::int32_t& Position,
                                    plat::Variant& Value) = 0;
  // The stored object's LastChangeLevel, as the copy ReadObject hands out has it, in Level;
  // False (Level left as it was) where ReadObject would hand out nothing.
  virtual bool ReadLastChangeLevel(_CDefinition* Definition, std::int32_t& Level) = 0;
  // The same, Position kept as ReadAvailableValueAt keeps it.
  virtual bool ReadLastChangeLevelAt(_CDefinition* Definition, std::int32_t& Position,
                                     std::int32_t& Level) = 0;
  // What IsCommandInRecursion answers for a definition of that name, for a caller that has the
  // name already (IsCommandInRecursion asks the definition for a copy of it).
  virtual bool CommandInRecursionNamed(std::string_view Name) = 0;
  // The same for a caller that asks by name again and again: Position is the place of the
  // command of that name in the database as a former call left it (-1 for none yet), which the
  // call checks and puts right where it looks the command up (while no command is marked, it
  // answers False without a look-up and leaves Position as it is).
  virtual bool CommandInRecursionAt(std::int32_t& Position, std::string_view Name) = 0;
  // SetVariableInReadRecursion for a definition of that name, Position kept as above.
  virtual void SetVariableInReadRecursionAt(std::int32_t& Position, std::string_view Name,
                                            bool NewValue) = 0;
  // SetVariableInRecursion for a definition of that name, Position kept as above.
  virtual void SetVariableInRecursionAt(std::int32_t& Position, std::string_view Name,
                                        bool NewValue) = 0;
  // ReadObject in two steps, for a caller that needs the copy only in some cases: ReadObjectState
  // takes ReadObject's steps and gives the state of the object's attributes and its
  // LastChangeLevel as ReadObject's answer would carry them (False, both left as they were,
  // where ReadObject would hand out nothing); ObjectAsRead then hands out what ReadObject would
  // have (the stored object or its copy), without taking the steps again. Between the two the
  // caller changes nothing of that object.
  virtual bool ReadObjectState(_CDefinition* Definition, bool& AttributesAvailable,
                               std::int32_t& LastChangeLevel) = 0;
  virtual ComPtr<_CObject> ObjectAsRead(_CDefinition* Definition) = 0;
  // The same two steps by the object's place in the database: ReadObjectStateAt also gives the
  // place of the object in Position (-1 where it answers False; on entry, the place a former
  // call gave, which the call checks against the name, or any value), and ObjectAsReadAt hands out
  // what ObjectAsRead would for the object at that place (nothing for a place outside the
  // database) without looking its name up again.
  virtual bool ReadObjectStateAt(_CDefinition* Definition, bool& AttributesAvailable,
                                 std::int32_t& LastChangeLevel, std::int32_t& Position) = 0;
  virtual ComPtr<_CObject> ObjectAsReadAt(std::int32_t Position) = 0;
  // The mark a filler left with a stored object, for a filler that keeps what its fill read
  // instead of the filled object: ReadObjectMarked is ReadObject, with the object's mark in
  // FillMark (0 for none, and where ReadObject hands out nothing). WriteFilledObject is
  // WriteObject, leaving FillMark with the object. Every other change of what the object holds
  // besides its value and state (a WriteObject, a unit relation, a default applied) takes the
  // mark away; a variable's value, availability, error and flags keep it. ForgetFillMarks takes
  // every mark away.
  virtual ComPtr<_CObject> ReadObjectMarked(_CDefinition* Definition, std::uint32_t& FillMark) = 0;
  // ReadObjectMarked, Position kept as ReadAvailableValueAt keeps it.
  virtual ComPtr<_CObject> ReadObjectMarkedAt(_CDefinition* Definition, std::int32_t& Position,
                                              std::uint32_t& FillMark) = 0;
  // ReadObjectMarked for a caller that needs no copy of a filled variable: ReadObject's steps;
  // where the stored object is a variable whose attributes are available, Look is called with
  // the stored variable itself (it only reads, as IStoredVariables::ReadStoredVariable's read),
  // and where it answers True so does this, Object and FillMark left empty. Otherwise Object and
  // FillMark are what ReadObjectMarked would give (without its steps taken again), and False.
  // Position is kept as ReadAvailableValueAt keeps it.
  virtual bool ReadObjectMarkedOrLookAt(_CDefinition* Definition, std::int32_t& Position,
                                        std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                        const std::function<bool(_CVariable&)>& Look) = 0;
  // The same two reads for a caller that holds the definition's name (what the definition's look
  // names it, else what its Name() answers): the definition is not asked for it again.
  virtual ComPtr<_CObject> ReadNamedObjectMarkedAt(std::string_view Name, std::int32_t& Position,
                                                   std::uint32_t& FillMark) = 0;
  virtual bool ReadNamedObjectMarkedOrLookAt(std::string_view Name, std::int32_t& Position,
                                             std::uint32_t& FillMark, ComPtr<_CObject>& Object,
                                             const std::function<bool(_CVariable&)>& Look) = 0;
  virtual void WriteFilledObject(_CObject* DDObject, std::uint32_t FillMark) = 0;
  // For a filler that writes back the variable ReadObjectMarked handed out for the definition
  // of that name (what its Name() answers), where nothing but the filler's own changes of its value
  // and state (none of its other fields) have changed the copy or the stored variable since: the
  // copy's AttributesAvailable set to whether the stored LastChangeLevel (read with
  // ReadLastChangeLevelAt's steps, Position kept as there) is LastChange, then WriteFilledObject of
  // the copy with FillMark, the stored variable taking the copy's value and state in place of the
  // whole copy; True. False, with nothing done, where the write would do more than that (a
  // conditional object's levels, a default value to apply, an availability time variable, an object
  // not stored or no variable).
  virtual bool RenewFilledObject(std::string_view Name, _CObject* DDObject, std::int32_t& Position,
                                 std::int32_t LastChange, std::uint32_t FillMark) = 0;
  // WriteObject of a variable that its filler handed out and that has changed since in its value
  // and state only (a command's reply): where it still holds what the stored variable holds but
  // for its value and state, the stored mark stays; otherwise it goes, as WriteObject takes it.
  virtual void WriteValueAndStateOf(_CObject* DDObject) = 0;
  virtual void ForgetFillMarks() = 0;
};

// What a kernel that runs a refresh or unit relation whose contents it knows needs of the stored
// relation without the copies ReadObject and WriteObject take.
struct IStoredRelations : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{8B38D9FC-CAB2-40FE-ACC8-0CCCDD9CF2B6}");
  // What WriteObject does with the object ReadObject handed out for the relation, its
  // AttributesAvailable set False and nothing else changed since: the stored object's
  // AttributesAvailable becomes False and its ChangeLevel and LastChangeLevel the current level,
  // without the copy. Raises as WriteObject does for a relation that is not stored.
  virtual void StoreRelationAsRead(_CDefinition* Relation) = 0;
  // For a refresh or unit relation stored under Name with the kind Kind (what the relation's
  // definition answers to Kind: a caller that offers the relation has read it already) and not
  // marked in recursion (IsRefreshInRecursion or IsUnitInRecursion False): ReadObject's
  // steps (the sign of life, the state of the object's attributes), then look called with the
  // stored object itself, which it only reads; True. False, with no step taken and look not
  // called, otherwise. A caller that goes on to run the relation takes the object through
  // IStoredReading::ObjectAsRead, not ReadObject, so that the steps count once. For a relation
  // the caller looks at again and again, Position is the place of its entry the last look
  // answered (-1 before the first): the entry at that place is taken where its name is Name, else
  // the entry is found by name, and Position is set to the place of the entry taken (-1 where
  // there is none, and for a kind that is neither).
  // Name is the definition's name (what its Name answers), which the caller holds already. The look
  // is handed the stored object's contents too, as its MakeRefresh or MakeUnit (by the kind; the
  // other none) answers them. The look is a plain function, called with Context first: a kernel
  // looks at every relation a changed variable is offered to. The look answers whether the relation
  // is written back next: where it answers True, the entry looked at is written back at once, as
  // StoreNamedRelationAsReadAt called with the place the look answered writes it (and raising as
  // that call would). A kernel writes back most unit relations it passes over.
  using RelationLookToStore = bool (*)(void* Context, _CObject& Stored,
                                       VXRHartTypes::_CRefresh* Refresh,
                                       VXRHartTypes::_CUnit* Unit);
  virtual bool LookAtNamedRelationOfKindToStoreAt(VXRHartTypes::enumDDObjectKind Kind,
                                                  std::string_view Name, std::int32_t& Position,
                                                  RelationLookToStore Look, void* Context) = 0;
  // StoreRelationAsRead of the relation named Name at the place a look answered, taken in the
  // same way.
  virtual void StoreNamedRelationAsReadAt(std::string_view Name, std::int32_t Position) = 0;
  // LookAtNamedRelationOfKindToStoreAt of one relation after the other, for a caller that offers
  // a changed variable (Offered) to a list of relations: Next is asked for each (with Context)
  // just before its look, and answers False where it names none (the pass then ends, NoneLeft),
  // else True with the relation's kind and name and its place (Position, kept as the look keeps
  // it; it lives until Next is asked again). A unit relation whose stored object's attributes
  // count as available once the steps are taken, and whose unit (the Unit of its MakeUnit) is
  // not Offered (where Offered->Compare answers False, as for no unit), is written back at once
  // as the look writes it back where Look answers True, Look not called. Otherwise Look is
  // called as the look calls it (and the relation written back where it answers True). Either
  // way the pass goes on with the next relation; it ends with the first relation the look
  // answers False for (NotLooked). Next may call on the database meanwhile, its relations' runs
  // included. A caller that looks at most relations only to write them back so takes one call for
  // the list.
  enum class RelationPassEnd { NoneLeft, NotLooked };
  using NextRelationToLook = bool (*)(void* Context, VXRHartTypes::enumDDObjectKind& Kind,
                                      std::string_view& Name, std::int32_t*& Position);
  virtual RelationPassEnd PassRelationsToStoreAt(NextRelationToLook Next, _CDefinition* Offered,
                                                 RelationLookToStore Look, void* Context) = 0;
  // For a variable a relation's fill read: ReadObject's steps, then True, with the value in
  // Value, where the stored variable is valid and available and either its attributes count as
  // computed (Computed True: reading it through the kernel would fill, write, report and send
  // nothing) or, Computed False, it is not in a fill of its attributes (InRecursion False) and
  // shown in no unit (no UnitVariable), with FillMark the mark its last fill left
  // (IStoredReading::WriteFilledObject; 0: none). False (Value and FillMark left as they were)
  // otherwise.
  virtual bool ReadValueToRefill(_CDefinition* Variable, plat::Variant& Value, bool& Computed,
                                 std::uint32_t& FillMark) = 0;
  // The same for a caller that reads the variable again and again, Position kept as
  // IStoredReading::ReadAvailableValueAt keeps it: the place of its stored object as a former call
  // left it (any value for none yet), which the call checks against the name and puts right (-1
  // where nothing of that name is stored).
  virtual bool ReadValueToRefillAt(_CDefinition* Variable, std::int32_t& Position,
                                   plat::Variant& Value, bool& Computed,
                                   std::uint32_t& FillMark) = 0;
  // The contents object of the refresh or unit relation stored under the definition's name
  // (what MakeRefresh or MakeUnit of the stored object hands out), taking none of ReadObject's
  // steps; none when no relation of the definition's kind is stored so. While the caller holds
  // it and the relation is not written (WriteObject, AddObject), the same object is answered:
  // a kernel compares it with the one its last run left, to know the stored contents are still
  // those. The caller never changes it.
  virtual ComPtr<plat::Unknown> StoredContents(_CDefinition* Relation) = 0;
  // SetUnit(Variable, Unit) for each variable of the set, in the order visitSetElements visits
  // them: what a unit relation's run does with the variables it rereads.
  virtual void SetUnits(VXRHartTypes::_CVariableDefinitionSet* Variables, _CDefinition* Unit) = 0;
};

// What a save needs of the stored variables without the copies Object and ReadObject hand
// out: it writes what it reads of each variable and keeps none of it.
struct IStoredVariables : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{AAD0E199-04D3-48A5-AD21-52BB5CF83434}");
  // The availability of the object at the position (as Object counts them) as stored, without
  // its expiry: what GetAvailablePlain of Object's copy answers; False for an object that is
  // not a variable. Raises as Object does for a position outside the database.
  virtual bool AvailablePlainAt(std::int32_t Position) = 0;
  // The steps of ReadObject (the sign of life, the state of the object's attributes), then
  // read called with the stored variable itself. read only reads, and only what reads the same
  // on a copy without changing the variable: the Plain getters, the value's and attributes'
  // fields, the definition; never Available (it expires) or a part made on first use (Class,
  // TypeInfo). False, read not called, where ReadObject would hand out no variable.
  virtual bool ReadStoredVariable(_CDefinition* Definition,
                                  const std::function<void(_CVariable&)>& read) = 0;
  // The object at the position where it is a variable available as stored and not local, as
  // Object's copy answers GetAvailablePlain and Class().ClassInfo(ddvCLocal) (a class never
  // made is not local): a copy of its definition as that copy hands it out; else none. Only
  // the definition is copied, and no part of the stored variable leaves sharing. Raises as
  // Object does for a position outside the database.
  virtual ComPtr<_CDefinition> AvailableDeviceVariableAt(std::int32_t Position) = 0;
  // The first variable from the position Start on (1 or more; less raises as FindNextObject
  // does) that AvailableDeviceVariableAt answers a definition for: that definition, its position
  // in Position. None, and -1 in Position, where there is none. What FindNextObject and
  // AvailableDeviceVariableAt answer position by position, walked without a call a position.
  virtual ComPtr<_CDefinition> NextAvailableDeviceVariable(std::int32_t Start,
                                                           std::int32_t& Position) = 0;
};

// The contents a component model's build leaves in a database (the registered objects, what the
// unit relations made of them, the change level and counters), copied to stand in for the same
// build of another model: the kernel keeps such a copy per driver and takes it into the next
// new database in place of the build (CHARTKernel::InitializeDB says when).
struct IBuildCopies : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5F7A2C3E-8B14-4D6E-9A07-3C2B1E4F6D58}");
  // A copy of the contents as they stand, made of copies of the stored objects and owned by no
  // model; null where the database holds more than a build leaves (defaults, static objects,
  // dependencies, units, backups, a model provider or names the process's pool did not take).
  virtual ComPtr<plat::Unknown> CopyOfBuild() = 0;
  // Takes a copy CopyOfBuild made into this database, which holds no object yet and reads the
  // driver's settings as the copied one did: every object a copy of its own (variables stamped
  // as set now where they were set), the change level and counters as copied. False, nothing
  // changed, where either is not so.
  virtual bool TakeCopyOfBuild(plat::Unknown* Copy) = 0;
};

// A new, empty worker database.
ComPtr<_CDDWorkerDB> newWorkerDB();

}  // namespace VXRHCRVH__000Vav
