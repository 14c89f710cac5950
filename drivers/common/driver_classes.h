// The two classes of every driver, over its Driver record: DDDataModel hands each member to the
// framework's registration and dispatchers, KernelInformation answers the identity record.
// A driver names its own default interfaces (its class identifiers) and its record:
//   class DDDataModel final : public DriverFramework::DataModel<_DDDataModel, kDriver> {};
//
// Contract:
// - Init members register their kind's catalogue (InitEditDisplays and the relations as the
//   catalogue says); Compute members dispatch by exact name, through the one DispatchIndex that
//   every instance of the driver's data model shares (made at the first instance, after the
//   driver's prepare has completed its tables), and give Obj
//   back for an unknown name; ComputeVarType is ComputeVarAttrs; the validity members run the bound
//   validity procedure and answer the object's Validity (as it came, for an unknown name).
// - ExecuteMethodBody runs the bound body; an unknown name runs nothing.
// - GetCompilerAttrs gives a new, empty collection on every call.
// - ManufacturerIcon and DeviceIcon answer a new icon picture of the identity's image, null
//   where it names none.
// - ServerName is "<project>.dll", ServerPath the folder of the loaded library (unless the
//   identity fixes a server name); StdMenuEntry answers the identity's table, empty beyond it.
#pragma once

#include <memory>
#include <string>

#include "drivers/common/driver_frame.h"
#include "platform/automation/collection.h"

namespace DriverFramework {

// The members of both classes, for one driver.
class DataModelCore {
 public:
  explicit DataModelCore(const Driver& driver) : driver_(driver) {}
  DataModelCore(const Driver& driver, const DispatchIndex& index)
      : driver_(driver), index_(&index) {}

  void init(enumDDObjectKind kind, IDDComponents* model, VXRHartTypes::_CDefinitionList* commands,
            VXRHartTypes::_CDefinitionList* relations) const {
    registerItems(driver_.catalogue, kind, model, commands, relations);
  }
  template <class Obj>
  plat::ComPtr<Obj> compute(std::span<const Binding<Obj>> table, IDDKernel* kernel,
                            IDDComponents* model, std::string_view name, Obj* obj) const {
    return dispatch(table, Context{kernel, model, name, driver_, nullptr, index_}, obj);
  }
  // The same through the table's index (Member: the table's place in Dispatch and in the index).
  template <class Obj>
  plat::ComPtr<Obj> compute(std::span<const Binding<Obj>> Dispatch::*table,
                            NameIndex DispatchIndex::*names, IDDKernel* kernel,
                            IDDComponents* model, std::string_view name, Obj* obj) const {
    return dispatch(driver_.dispatch.*table, index_ ? &(index_->*names) : nullptr,
                    Context{kernel, model, name, driver_, nullptr, index_}, obj);
  }
  template <class Obj>
  bool validity(std::span<const Binding<Obj>> table, IDDKernel* kernel, IDDComponents* model,
                std::string_view name, Obj* obj) const {
    return validityOf(compute(table, kernel, model, name, obj));
  }
  template <class Obj>
  bool validity(std::span<const Binding<Obj>> Dispatch::*table, NameIndex DispatchIndex::*names,
                IDDKernel* kernel, IDDComponents* model, std::string_view name, Obj* obj) const {
    return validityOf(compute(table, names, kernel, model, name, obj));
  }
  void execute(IDDKernel* kernel, IDDComponents* model, std::string_view name,
               VXRHartTypes::_CObject* obj, bool inAbort) const {
    executeMethodBody(Context{kernel, model, name, driver_, nullptr, index_}, obj, inAbort);
  }

  const Driver& driver() const noexcept { return driver_; }
  const DispatchIndex* index() const noexcept { return index_; }

 private:
  template <class Obj>
  static bool validityOf(const plat::ComPtr<Obj>& o) {
    if (!o) plat::raiseError(plat::rt::ObjectNotSet);
    return o->Validity();
  }

  const Driver& driver_;
  const DispatchIndex* index_ = nullptr;
};

// The folder of the library that holds this code, without a trailing separator.
std::string loadedLibraryFolder(const void* addressInLibrary);

template <class DefaultInterface, const Driver& D>
class DataModel : public plat::Implements<DefaultInterface, VXRHartComps::IDDFillPromise,
                                          VXRHartComps::IDDRepeatableBuild> {
  using K = VXRHartTypes::enumDDObjectKind;
  using List = VXRHartTypes::_CDefinitionList;

 public:
  std::shared_ptr<plat::Collection> GetCompilerAttrs() override {
    return std::make_shared<plat::Collection>();
  }
  bool FillsReadThroughKernel() override { return D.fillsReadThroughKernel; }
  std::uint64_t EvaluationErrorsReported() override { return evaluationErrorsReported(); }
  bool EvaluationErrorTexts(std::uint64_t from, std::uint64_t to,
                            std::vector<std::string>& texts) override {
    return evaluationErrorTexts(from, to, texts);
  }
  // The registration comes from the driver's record alone and leaves nothing in the data model.
  const void* BuildIdentity() override { return &D; }
  plat::ComPtr<plat::Unknown> StateAfterRegistration() override { return nullptr; }
  void TakeStateAfterRegistration(plat::Unknown*) override {}
  void InitVariables(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKVariableDef, m, c, r);
  }
  void InitCommands(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKCommandDef, m, c, r);
  }
  void InitCollections(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKCollectionDef, m, c, r);
  }
  void InitMenus(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKMenuDef, m, c, r);
  }
  void InitEditDisplays(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKEditDisplayDef, m, c, r);
  }
  void InitMethods(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKMethodDef, m, c, r);
  }
  void InitRelations(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKRefreshDef, m, c, r);
  }
  void InitArrays(IDDComponents* m, List* c, List* r) override {
    core_.init(VXRHartTypes::ddoKArrayDef, m, c, r);
  }

  plat::ComPtr<VXRHartTypes::_CArray> ComputeArrayAttrs(IDDKernel* k, IDDComponents* m,
                                                        std::string_view n,
                                                        VXRHartTypes::_CArray* o) override {
    return core_.compute(&Dispatch::arrays, &DispatchIndex::arrays, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CCommand> ComputeCmdAttrs(IDDKernel* k, IDDComponents* m,
                                                        std::string_view n,
                                                        VXRHartTypes::_CCommand* o) override {
    return core_.compute(&Dispatch::commands, &DispatchIndex::commands, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CCollection> ComputeCollectionAttrs(
      IDDKernel* k, IDDComponents* m, std::string_view n, VXRHartTypes::_CCollection* o) override {
    return core_.compute(&Dispatch::collections, &DispatchIndex::collections, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CEditDisplay> ComputeEditDisplayAttrs(
      IDDKernel* k, IDDComponents* m, std::string_view n, VXRHartTypes::_CEditDisplay* o) override {
    return core_.compute(&Dispatch::editDisplays, &DispatchIndex::editDisplays, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CMenu> ComputeMenuAttrs(IDDKernel* k, IDDComponents* m,
                                                      std::string_view n,
                                                      VXRHartTypes::_CMenu* o) override {
    return core_.compute(&Dispatch::menus, &DispatchIndex::menus, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CMethod> ComputeMethodAttrs(IDDKernel* k, IDDComponents* m,
                                                          std::string_view n,
                                                          VXRHartTypes::_CMethod* o) override {
    return core_.compute(&Dispatch::methods, &DispatchIndex::methods, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CRefresh> ComputeRefreshSpecifier(
      IDDKernel* k, IDDComponents* m, std::string_view n, VXRHartTypes::_CRefresh* o) override {
    return core_.compute(&Dispatch::refreshRelations, &DispatchIndex::refreshRelations, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CUnit> ComputeUnitSpecifier(IDDKernel* k, IDDComponents* m,
                                                          std::string_view n,
                                                          VXRHartTypes::_CUnit* o) override {
    return core_.compute(&Dispatch::unitRelations, &DispatchIndex::unitRelations, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarAttrs(IDDKernel* k, IDDComponents* m,
                                                         std::string_view n,
                                                         VXRHartTypes::_CVariable* o) override {
    return core_.compute(&Dispatch::variables, &DispatchIndex::variables, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CWriteAsOne> ComputeWriteAsOneSpecifier(
      IDDKernel* k, IDDComponents* m, std::string_view n, VXRHartTypes::_CWriteAsOne* o) override {
    return core_.compute(&Dispatch::writeAsOneRelations, &DispatchIndex::writeAsOneRelations, k, m,
                         n, o);
  }
  // The driver's one index, shared by every instance of its data model.
  static const DispatchIndex& dispatchIndex() {
    static const DispatchIndex shared(prepared(D).dispatch);
    return shared;
  }

  void ExecuteMethodBody(IDDKernel* k, IDDComponents* m, std::string_view n,
                         VXRHartTypes::_CObject* o, bool inAbort) override {
    core_.execute(k, m, n, o, inAbort);
  }
  bool ComputeMethodValidity(IDDKernel* k, IDDComponents* m, std::string_view n,
                             VXRHartTypes::_CMethod* o) override {
    return core_.validity(&Dispatch::methodValidity, &DispatchIndex::methodValidity, k, m, n, o);
  }
  plat::ComPtr<VXRHartTypes::_CVariable> ComputeVarType(IDDKernel* k, IDDComponents* m,
                                                        std::string_view n,
                                                        VXRHartTypes::_CVariable* o) override {
    return ComputeVarAttrs(k, m, n, o);
  }
  bool ComputeVarValidity(IDDKernel* k, IDDComponents* m, std::string_view n,
                          VXRHartTypes::_CVariable* o) override {
    return core_.validity(&Dispatch::variableValidity, &DispatchIndex::variableValidity, k, m, n,
                          o);
  }

 private:
  DataModelCore core_{D, dispatchIndex()};
};

// Answers of KernelInformation from an identity record.
// An icon picture of the image (a new picture per call); null for no image.
plat::ComPtr<plat::Unknown> iconOf(const plat::PictureImage* image);
std::string serverName(const Identity& identity);
std::string standardMenu(const Identity& identity, std::int32_t id);
// The help file beside the driver's file, as this platform opens it; empty for none.
std::string helpFilePath(const Identity& identity, std::string_view serverPath);

template <class DefaultInterface, const Driver& D>
class KernelInformation : public plat::Implements<DefaultInterface> {
 public:
  plat::ComPtr<plat::Unknown> ManufacturerIcon() override {
    return iconOf(D.identity.manufacturerIcon);
  }
  std::string ManufacturerName() override { return std::string(D.identity.manufacturer); }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return iconOf(D.identity.deviceIcon); }
  std::string DeviceName() override { return std::string(D.identity.deviceName); }
  std::string DeviceDescription() override { return std::string(D.identity.deviceDescription); }
  std::string ExternalHelpFile() override { return helpFilePath(D.identity, ServerPath()); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    return standardMenu(D.identity, id);
  }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override {
    if (!D.identity.fixedServerName.empty()) return {};
    return loadedLibraryFolder(&D);
  }
  std::string ServerName() override { return serverName(D.identity); }
  std::string GetLocalVersion() override { return std::string(D.identity.version); }
};

}  // namespace DriverFramework
