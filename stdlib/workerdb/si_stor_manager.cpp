// The single-storage manager shared by the offline and the online worker database.
#include "stdlib/workerdb/si_stor_manager.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/collection.h"
#include "platform/base/ascii.h"
#include "platform/com/weak_ref.h"
#include "platform/errors/errors.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {
namespace {

// Every name the manager keeps holds the single-storage mark. Whether a plain ASCII name holds
// it in any case of its letters; true for a name with other bytes, which only the kept names' own
// comparison answers.
bool mayHoldTheMark(std::string_view name) {
  if (!plat::isAsciiText(name)) return true;
  // The mark, compared only where its first letter stands (found by the library's byte search).
  constexpr std::size_t n = kSingleStorageMark.size();
  for (const char first :
       {plat::upperAscii(kSingleStorageMark.front()), plat::lowerAscii(kSingleStorageMark.front())})
    for (std::size_t at = name.find(first); at != std::string_view::npos && at + n <= name.size();
         at = name.find(first, at + 1))
      if (plat::equalsNoCaseAscii(name.substr(at, n), kSingleStorageMark)) return true;
  return false;
}

using VXRHartComps::IDDComponents;
using VXRHartComps::IDDWorkerDB;
using namespace VXRHartTypes;

class CDDSiStorManager final : public plat::Implements<_CDDSiStorManager> {
 public:
  ~CDDSiStorManager() override { DisConnect(); }

  void Initialize(IDDComponents* Offline, IDDComponents* Online) override {
    if (!Offline || !Online)
      plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.Initialize");
    ComPtr<_CDDWorkerDB> offlineDB = plat::query<_CDDWorkerDB>(Offline->DDWorkerDB());
    ComPtr<IDDWorkerDB> onlineDB = Online->DDWorkerDB();
    if (!offlineDB || !onlineDB)
      plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.Initialize");
    offlineModel_ = Offline;
    offlineDB_ = Offline->DDWorkerDB().get();
    onlineModel_ = Online;
    onlineDB_ = onlineDB.get();
    names_ = offlineDB->GetSingleStorageDefinitions();
  }

  void DisConnect() override {
    offlineModel_ = nullptr;
    offlineDB_ = nullptr;
    onlineModel_ = nullptr;
    onlineDB_ = nullptr;
    names_.reset();
  }

  bool IsSingleStorageObject(_CDefinition* Definition) override {
    if (!Definition || !names_ || names_->Count() == 0) return false;
    bool found = false;
    plat::ignoreErrors([&] {
      // A name without the mark is none of the kept names, whatever their case: it is answered
      // without the folded key a look-up takes (a relation's write-back asks for every relation).
      const std::string name = Definition->Name();
      found = mayHoldTheMark(name) && names_->Contains(name);
    });
    return found;
  }

  bool MayBeSingleStorageName(std::string_view Name) override {
    return names_ && names_->Count() != 0 && mayHoldTheMark(Name);
  }

  void Update(std::int32_t AccessMode, _CObject* DDObject) override {
    const bool toOffline = AccessMode != 0;
    ComPtr<IDDWorkerDB> db = (toOffline ? offlineDB_ : onlineDB_).get();
    ComPtr<IDDComponents> model = (toOffline ? offlineModel_ : onlineModel_).get();
    ComPtr<_CDDWorkerDB> target = plat::query<_CDDWorkerDB>(db);
    if (!target || !model) plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.Update");
    target->StoreObject(DDObject, false);
    ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI();
    if (!gui) plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.Update");
    gui->ShowObject(DDObject);
  }

  void WriteVariableValue(std::int32_t AccessMode, _CDefinition* Definition,
                          const plat::Variant& Value) override {
    if (AccessMode != 0 && AccessMode != 1) return;
    ComPtr<IDDComponents> model = (AccessMode == 0 ? offlineModel_ : onlineModel_).get();
    ComPtr<VXRHartComps::IDDKernel> kernel = model ? model->DDKernel() : nullptr;
    if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.WriteVariableValue");
    kernel->WriteVariable(Definition, Value);
  }

  void UploadVariableValue(_CDefinition* Definition, const plat::Variant& Value) override {
    ComPtr<IDDComponents> model = offlineModel_.get();
    ComPtr<IDDWorkerDB> db = model ? model->DDWorkerDB() : nullptr;
    if (!db) plat::raiseError(plat::rt::ObjectNotSet, "CDDSiStorManager.UploadVariableValue");
    ComPtr<_CObject> object = db->ReadObject(Definition);
    if (!object || object->ObjectDefinition()->Kind() != ddoKVariableDef) return;
    ComPtr<_CVariable> variable = object->MakeVariable();
    variable->Value(Value);
    db->WriteObject(variable->MakeObject().get());
  }

 private:
  // Weak: the models own their databases, and the databases hold this manager.
  plat::WeakRef<IDDComponents> offlineModel_;
  plat::WeakRef<IDDWorkerDB> offlineDB_;
  plat::WeakRef<IDDComponents> onlineModel_;
  plat::WeakRef<IDDWorkerDB> onlineDB_;
  std::shared_ptr<plat::Collection> names_;
};

}  // namespace

plat::ComPtr<_CDDSiStorManager> newSiStorManager() { return plat::makeObject<CDDSiStorManager>(); }

}  // namespace VXRHCRVH__000Vav
