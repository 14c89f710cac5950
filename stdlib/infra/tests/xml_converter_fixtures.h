// DD variables, a component model with a GUI manager and a kernel extension, and the FDT
// data-type schema, for the tests of the XML converter.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/xml/xml.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"

namespace VXRHCRVH__000Vav::xmltest {

using namespace VXRHartTypes;

inline ComPtr<_CDefinition> definition(std::string_view name) {
  ComPtr<_CDefinition> d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  return d;
}

inline ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind) {
  ComPtr<_CType> type = create<_CType>();
  type->Kind(kind);
  ComPtr<_CVariable> v = create<_CVariable>();
  v->TypeInfo(type.get());
  v->Definition(definition(name).get());
  return v;
}

inline ComPtr<_CVariable> numberVariable(std::string_view name, enumDDVariableType kind,
                                         const plat::Variant& value) {
  ComPtr<_CVariable> v = variable(name, kind);
  v->Value(value);
  return v;
}
inline ComPtr<_CVariable> textVariable(std::string_view name, enumDDVariableType kind,
                                       const plat::Variant& value) {
  return numberVariable(name, kind, value);
}

inline ComPtr<_CEnumerator> enumerator(std::int32_t value, std::string_view description,
                                       std::string_view help) {
  ComPtr<_CEnumerator> e = create<_CEnumerator>();
  e->Value(value);
  e->Description(description);
  e->Help(help);
  return e;
}

using Items = std::vector<std::tuple<std::int32_t, std::string, std::string>>;

inline ComPtr<_CVariable> enumerated(std::string_view name, const Items& items) {
  ComPtr<_CVariable> v = variable(name, ddvTEnumerator);
  for (const auto& [value, description, help] : items)
    v->TypeInfo()->EnumeratorSet()->Add(enumerator(value, description, help).get());
  return v;
}

inline ComPtr<_CVariable> bitEnumerated(std::string_view name, const Items& items) {
  ComPtr<_CVariable> v = variable(name, ddvTBitEnumerator);
  for (const auto& [value, description, help] : items) {
    ComPtr<_CBitEnumerator> e = create<_CBitEnumerator>();
    e->Value(value);
    e->Description(description);
    e->Help(help);
    v->TypeInfo()->BitEnumeratorSet()->Add(e.get());
  }
  return v;
}

// A kernel extension that answers ReadVariable from the variables it was given, and an empty
// reference for any other (as the kernel extension does after reporting the failure).
class KernelExtensionDouble final : public plat::Implements<VXRHartComps::IDDKernel> {
 public:
  void add(ComPtr<_CVariable> v) { variables_[v->Definition()->Name()] = std::move(v); }
  ComPtr<_CVariable> ReadVariable(_CDefinition* d) override {
    auto it = variables_.find(d->Name());
    return it == variables_.end() ? nullptr : it->second;
  }

#define VAV_UNUSED(sig) \
  sig override { plat::raiseError(plat::E_NOTIMPL, "KernelExtensionDouble"); }
  VAV_UNUSED(void ComponentModel(VXRHartComps::IDDComponents*))
  VAV_UNUSED(ComPtr<VXRHartComps::IDDComponents> ComponentModel())
  VAV_UNUSED(void DataModel(VXRHartComps::IDDDataModel*))
  VAV_UNUSED(ComPtr<VXRHartComps::IDDDataModel> DataModel())
  VAV_UNUSED(void AsyncReadVariable(_CDefinition*))
  VAV_UNUSED(ComPtr<_CVariable> GetVariable(_CDefinition*))
  VAV_UNUSED(void WriteVariable(_CDefinition*, const plat::Variant&))
  VAV_UNUSED(ComPtr<_CCommand> GetCommand(_CDefinition*))
  VAV_UNUSED(ComPtr<_CCommand> GetSafeCommand(_CDefinition*))
  VAV_UNUSED(void ExecuteCommand(_CCommand*, std::int16_t))
  VAV_UNUSED(void AsyncExecuteCommandStart(_CTransactionDef*))
  VAV_UNUSED(void AsyncExecuteCommandEnd(_CTransactionDef*))
  VAV_UNUSED(ComPtr<_CMenu> StartMenu(_CDefinition*))
  VAV_UNUSED(void ExecuteMenu(_CMenu*, _CObject*, bool))
  VAV_UNUSED(ComPtr<_CWriteAsOne> StartWriteAsOne(_CDefinition*))
  VAV_UNUSED(void ExecuteWriteAsOne(_CWriteAsOne*, _CVariable*, bool))
  VAV_UNUSED(ComPtr<_CEditDisplay> StartEditDisplay(_CDefinition*))
  VAV_UNUSED(void ExecuteEditDisplay(_CEditDisplay*, _CObject*, bool))
  VAV_UNUSED(void ExecuteMethod(_CDefinition*, _CObject*, bool))
  VAV_UNUSED(void ExecuteRefresh(_CDefinition*, _CDefinition*))
  VAV_UNUSED(void ExecuteUnit(_CDefinition*, _CDefinition*))
  VAV_UNUSED(void ExecuteRelations(_CDefinition*))
  VAV_UNUSED(ComPtr<_CArray> GetArray(_CDefinition*))
  VAV_UNUSED(ComPtr<_CCollection> GetCollection(_CDefinition*))
  VAV_UNUSED(ComPtr<_CTransactionDef> FindReadCommand(_CDefinition*, _CTransactionDef*))
  VAV_UNUSED(ComPtr<_CTransactionDef> FindWriteCommand(_CDefinition*))
  VAV_UNUSED(void ExecutePreWrites(_CDataItemList*))
  VAV_UNUSED(void ExecutePostWrites(_CDataItemList*))
  VAV_UNUSED(void ExecutePreReads(_CDataItemList*))
  VAV_UNUSED(void ExecutePostReads(_CDataItemList*))
  VAV_UNUSED(void ExecuteActions(_CDefinitionList*, _CObject*))
  VAV_UNUSED(ComPtr<_CObject> ReadArrayElement(_CArray*, const plat::Variant&))
  VAV_UNUSED(ComPtr<_CObject> ReadCollectionMember(_CCollection*, const plat::Variant&))
  VAV_UNUSED(void InitializeDB(std::string_view))
  VAV_UNUSED(ComPtr<_CMenu> GetMenu(_CDefinition*))
  VAV_UNUSED(ComPtr<_CEditDisplay> GetEditDisplay(_CDefinition*))
  VAV_UNUSED(ComPtr<_CMethod> GetMethod(_CDefinition*))
  VAV_UNUSED(ComPtr<_CWriteAsOne> GetWriteAsOne(_CDefinition*))
  VAV_UNUSED(ComPtr<_CDefinitionList> Commands())
  VAV_UNUSED(ComPtr<_CVariable> CalculateVariableType(_CDefinition*))
  VAV_UNUSED(bool GetVariableValidity(_CDefinition*))
  VAV_UNUSED(bool GetMethodValidity(_CDefinition*))
#undef VAV_UNUSED

 private:
  std::map<std::string, ComPtr<_CVariable>> variables_;
};

// A component model whose GUI manager reports a language and whose kernel extension reads
// unit variables.
struct Model {
  explicit Model(std::string_view language) {
    gui->LanguageID(language);
    container->gui(gui);
    container->kernelExtension(kernel);
  }
  ComPtr<testing_support::ComponentContainerDouble> container =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<KernelExtensionDouble> kernel = plat::makeObject<KernelExtensionDouble>();
};

// The schemas the documents name, in the thread's cache for the life of the object: the data
// types and the audit trail, both open to any content.
struct FdtTypesSchema {
  static constexpr const char* kDocumentStart =
      "<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";
  FdtTypesSchema() {
    plat::XmlSchemaCache::addText(
        "x-schema:FDTDataTypesSchema.xml",
        "<Schema name=\"FDTDataTypesSchema\" xmlns=\"urn:example:xml-data\"/>");
    plat::XmlSchemaCache::addText(
        "x-schema:DTMAuditTrailSchema.xml",
        "<Schema name=\"DTMAuditTrailSchema\" xmlns=\"urn:example:xml-data\"/>");
  }
  ~FdtTypesSchema() { plat::XmlSchemaCache::clear(); }
};

}  // namespace VXRHCRVH__000Vav::xmltest
