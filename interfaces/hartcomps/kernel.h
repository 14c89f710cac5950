// The kernel: reads and writes DD variables, executes HART commands, menus, edit displays,
// methods and relations. The component model hands it out as DDKernel and, behind a proxy
// that traps every error, as DDKernelExtension.
#pragma once

#include <string_view>

#include "interfaces/hartcomps/fwd.h"
#include "platform/automation/variant.h"

namespace VXRHartComps {

using VXRHartTypes::_CArray;
using VXRHartTypes::_CCollection;
using VXRHartTypes::_CCommand;
using VXRHartTypes::_CDataItemList;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CDefinitionList;
using VXRHartTypes::_CEditDisplay;
using VXRHartTypes::_CMenu;
using VXRHartTypes::_CMethod;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CTransactionDef;
using VXRHartTypes::_CVariable;
using VXRHartTypes::_CWriteAsOne;

// A read through the kernel for a caller that needs the variable's value alone: all that
// ReadVariable(Definition) does, answering the Value() of the variable it would hand out (Empty
// where it hands out none) and raising what it raises. The kernel may look at the stored
// variable in place where ReadVariable would hand out a copy of it unchanged.
struct IDDValueRead : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{937A034A-A676-4DDC-B267-CC85EA408DAB}");
  virtual plat::Variant ReadVariableValue(_CDefinition* Definition) = 0;
};

struct IDDKernel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{81E3260C-81E3-42E8-BDDA-2DF28035E89A}",
                       "{0EF654F3-262D-11D5-A28A-000000000000}");
  // The identifier of an earlier version of the interface; not answered.
  static constexpr plat::Iid earlierIid = plat::guid("{E1EA3670-8EF6-4F3A-9192-39754E728933}");

  // The component model the kernel works in; set before any other call.
  virtual void ComponentModel(IDDComponents* v) = 0;
  virtual ComPtr<IDDComponents> ComponentModel() = 0;
  // The device driver's data model; set by InitializeDB.
  virtual void DataModel(IDDDataModel* v) = 0;
  virtual ComPtr<IDDDataModel> DataModel() = 0;
  // Starts the read transaction of the variable without waiting.
  virtual void AsyncReadVariable(_CDefinition* Definition) = 0;
  // The variable, recalculated, after reading it from the device where the read rules ask.
  virtual ComPtr<_CVariable> ReadVariable(_CDefinition* Definition) = 0;
  // The variable as the worker database holds it, recalculated; no communication.
  virtual ComPtr<_CVariable> GetVariable(_CDefinition* Definition) = 0;
  virtual void WriteVariable(_CDefinition* Definition, const plat::Variant& value) = 0;
  virtual ComPtr<_CCommand> GetCommand(_CDefinition* Definition) = 0;
  // As GetCommand, but null instead of an error of the calculation.
  virtual ComPtr<_CCommand> GetSafeCommand(_CDefinition* Definition) = 0;
  virtual void ExecuteCommand(_CCommand* Command, std::int16_t Transaction) = 0;
  virtual void AsyncExecuteCommandStart(_CTransactionDef* Trans) = 0;
  virtual void AsyncExecuteCommandEnd(_CTransactionDef* Trans) = 0;
  virtual ComPtr<_CMenu> StartMenu(_CDefinition* Definition) = 0;
  // Acts on the item Obj of the menu as the user enters it (IsEntered) or leaves it.
  virtual void ExecuteMenu(_CMenu* Menu, _CObject* Obj, bool IsEntered = true) = 0;
  virtual ComPtr<_CWriteAsOne> StartWriteAsOne(_CDefinition* Definition) = 0;
  virtual void ExecuteWriteAsOne(_CWriteAsOne* WriteAsOne, _CVariable* Variable,
                                 bool IsEntered) = 0;
  virtual ComPtr<_CEditDisplay> StartEditDisplay(_CDefinition* Definition) = 0;
  virtual void ExecuteEditDisplay(_CEditDisplay* EditDisplay, _CObject* Obj, bool IsEntered) = 0;
  // Runs the DD method in the context of Obj (null for none); InAbort runs it as an abort method.
  virtual void ExecuteMethod(_CDefinition* Method, _CObject* Obj, bool InAbort = false) = 0;
  virtual void ExecuteRefresh(_CDefinition* Relation, _CDefinition* ObjectDef) = 0;
  virtual void ExecuteUnit(_CDefinition* Relation, _CDefinition* ObjectDef) = 0;
  virtual void ExecuteRelations(_CDefinition* Relation) = 0;
  virtual ComPtr<_CArray> GetArray(_CDefinition* Definition) = 0;
  virtual ComPtr<_CCollection> GetCollection(_CDefinition* Definition) = 0;
  // The transaction that reads the variable; given Trans (an earlier answer), the next one
  // behind it; null when there is none.
  virtual ComPtr<_CTransactionDef> FindReadCommand(_CDefinition* Definition,
                                                   _CTransactionDef* Trans = nullptr) = 0;
  virtual ComPtr<_CTransactionDef> FindWriteCommand(_CDefinition* Definition) = 0;
  virtual void ExecutePreWrites(_CDataItemList* Request) = 0;
  virtual void ExecutePostWrites(_CDataItemList* Request) = 0;
  virtual void ExecutePreReads(_CDataItemList* Request) = 0;
  virtual void ExecutePostReads(_CDataItemList* Request) = 0;
  virtual void ExecuteActions(_CDefinitionList* Request, _CObject* Obj) = 0;
  virtual ComPtr<_CObject> ReadArrayElement(_CArray* ArrayObject, const plat::Variant& Index) = 0;
  virtual ComPtr<_CObject> ReadCollectionMember(_CCollection* CollectionObject,
                                                const plat::Variant& Ident) = 0;
  // Creates the data model by its ProgID and lets it fill the worker database.
  virtual void InitializeDB(std::string_view DataModelClass) = 0;
  virtual ComPtr<_CMenu> GetMenu(_CDefinition* Definition) = 0;
  virtual ComPtr<_CEditDisplay> GetEditDisplay(_CDefinition* Definition) = 0;
  virtual ComPtr<_CMethod> GetMethod(_CDefinition* Definition) = 0;
  virtual ComPtr<_CWriteAsOne> GetWriteAsOne(_CDefinition* Definition) = 0;
  // The definitions of the driver's active commands.
  virtual ComPtr<_CDefinitionList> Commands() = 0;
  virtual ComPtr<_CVariable> CalculateVariableType(_CDefinition* Definition) = 0;
  virtual bool GetVariableValidity(_CDefinition* Definition) = 0;
  virtual bool GetMethodValidity(_CDefinition* Definition) = 0;
};

// Menus started and executed without waiting for communication.
struct IDDKernel2 : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{79747EA4-429E-11D7-8B5D-0002B362028A}",
                       "{79747EA5-429E-11D7-8B5D-0002B362028A}");

  virtual ComPtr<_CMenu> AsyncStartMenu(_CDefinition* Definition) = 0;
  virtual void AsyncExecuteMenu(_CMenu* Menu, _CObject* Obj, bool IsEntered = true) = 0;
};

}  // namespace VXRHartComps
