// A kernel for tests: ReadVariable and GetVariable answer the variables a test gives by name
// (a name without one raises, as the kernel does for a variable the worker database lacks) and
// record the names asked for; the menu members (IDDKernel's and, once offerAsync is on,
// IDDKernel2's) and WriteVariable record their calls as texts ("StartMenu root_menu",
// "AsyncExecuteMenu root_menu tag True", "WriteVariable damping 2.5") and StartMenu answers the
// menu a test gives; every other member answers its empty value. And the kernel information of a
// driver with the names a test gives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

class ScriptedKernel : public plat::Implements<VXRHartComps::IDDKernel, VXRHartComps::IDDKernel2> {
 public:
  using _CDefinition = VXRHartTypes::_CDefinition;
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  // --- script and record --------------------------------------------------------------------
  void variable(std::string name, ComPtr<VXRHartTypes::_CVariable> v) {
    variables_[std::move(name)] = std::move(v);
  }
  const std::vector<std::string>& reads() const { return reads_; }
  // Whether the kernel answers IDDKernel2 (off at first).
  void offerAsync(bool on) { async_ = on; }
  void startMenuAnswer(ComPtr<VXRHartTypes::_CMenu> m) { menu_ = std::move(m); }
  const std::vector<std::string>& calls() const { return calls_; }
  // Runs at every recorded call, after it is recorded.
  void onCall(std::function<void()> f) { onCall_ = std::move(f); }

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;

  // --- IDDKernel ----------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return componentModel_.get(); }
  void DataModel(VXRHartComps::IDDDataModel*) override {}
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override { return {}; }
  void AsyncReadVariable(_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* Definition) override;
  void WriteVariable(_CDefinition* Definition, const plat::Variant& value) override;
  ComPtr<VXRHartTypes::_CCommand> GetCommand(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(_CDefinition*) override { return {}; }
  void ExecuteCommand(VXRHartTypes::_CCommand*, std::int16_t) override {}
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef*) override {}
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef*) override {}
  ComPtr<VXRHartTypes::_CMenu> StartMenu(_CDefinition* Definition) override;
  void ExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                   bool IsEntered) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(_CDefinition*) override { return {}; }
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne*, VXRHartTypes::_CVariable*, bool) override {}
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(_CDefinition*) override { return {}; }
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay*, VXRHartTypes::_CObject*, bool) override {}
  void ExecuteMethod(_CDefinition*, VXRHartTypes::_CObject*, bool) override {}
  void ExecuteRefresh(_CDefinition*, _CDefinition*) override {}
  void ExecuteUnit(_CDefinition*, _CDefinition*) override {}
  void ExecuteRelations(_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CArray> GetArray(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCollection> GetCollection(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(_CDefinition*,
                                                         VXRHartTypes::_CTransactionDef*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(_CDefinition*) override { return {}; }
  void ExecutePreWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePreReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecuteActions(VXRHartTypes::_CDefinitionList*, VXRHartTypes::_CObject*) override {}
  ComPtr<VXRHartTypes::_CObject> ReadArrayElement(VXRHartTypes::_CArray*,
                                                  const plat::Variant&) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection*,
                                                      const plat::Variant&) override {
    return {};
  }
  void InitializeDB(std::string_view) override {}
  ComPtr<VXRHartTypes::_CMenu> GetMenu(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override { return {}; }
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition*) override { return {}; }
  bool GetVariableValidity(_CDefinition*) override { return false; }
  bool GetMethodValidity(_CDefinition*) override { return false; }

  // --- IDDKernel2 ---------------------------------------------------------------------------
  ComPtr<VXRHartTypes::_CMenu> AsyncStartMenu(_CDefinition* Definition) override;
  void AsyncExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                        bool IsEntered) override;

 private:
  ComPtr<VXRHartTypes::_CVariable> find(_CDefinition* Definition, bool record);
  void record(std::string call);
  ComPtr<VXRHartTypes::_CMenu> startMenu(std::string_view member, _CDefinition* Definition);
  void executeMenu(std::string_view member, VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                   bool IsEntered);

  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;  // a back reference
  std::map<std::string, ComPtr<VXRHartTypes::_CVariable>> variables_;
  std::vector<std::string> reads_;
  bool async_ = false;
  ComPtr<VXRHartTypes::_CMenu> menu_;
  std::vector<std::string> calls_;
  std::function<void()> onCall_;
};

// The kernel information of a driver: its names as a test gives them, everything else empty.
class DriverInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  explicit DriverInformation(std::string serverName = "VXRHCRV56E50202.dll",
                             std::string serverPath = {})
      : serverName_(std::move(serverName)), serverPath_(std::move(serverPath)) {}
  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return {}; }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return {}; }
  std::string DeviceDescription() override { return {}; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys) override { return {}; }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return serverPath_; }
  std::string ServerName() override { return serverName_; }
  std::string GetLocalVersion() override { return {}; }

 private:
  std::string serverName_;
  std::string serverPath_;
};

}  // namespace testing_support
