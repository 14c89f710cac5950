// What a device driver offers the library: its data model, which registers and computes the
// DD objects, and its kernel information.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHartComps {

using VXRHartTypes::_CArray;
using VXRHartTypes::_CCollection;
using VXRHartTypes::_CCommand;
using VXRHartTypes::_CDefinitionList;
using VXRHartTypes::_CEditDisplay;
using VXRHartTypes::_CMenu;
using VXRHartTypes::_CMethod;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CRefresh;
using VXRHartTypes::_CUnit;
using VXRHartTypes::_CVariable;
using VXRHartTypes::_CWriteAsOne;

// What a data model promises about its fills, asked for by the kernel where the data model
// offers it: FillsReadThroughKernel true says that its fills of commands, arrays, collections
// and refresh and unit relations read variable values only through the kernel (ReadVariable,
// GetArray, GetCollection, ReadArrayElement, ReadCollectionMember), never from the worker
// database, and give the same object again for the same values read (a unit relation: for the
// same unit given). The kernel then keeps a filled command and hands out a copy of it while
// every variable its fill read is available with the value read, instead of filling it anew,
// and keeps a relation's contents alike. The same holds for its fills of variables, which
// moreover set the variable they are given from the values read alone (never from the
// variable's own value or state) and set it alike when they run again: the kernel takes the
// stored variable as such a fill left it while the values it read hold and nothing else changed
// the variable's attributes. EvaluationErrorsReported counts the evaluation errors the
// data model has reported to the GUI manager so far; EvaluationErrorTexts gives the texts of
// the reports counted from From up to To (two answers of EvaluationErrorsReported), in the
// order they were reported, when the calling thread made them all and they are still held
// (the latest few are): a fill that reported only at its own level is kept with them, and
// they are reported again wherever the kept object stands in for a fill.
struct IDDFillPromise : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6B0E4C2A-93D1-4F57-A8E2-5C1D7F3B9A64}");
  virtual bool FillsReadThroughKernel() = 0;
  virtual std::uint64_t EvaluationErrorsReported() = 0;
  virtual bool EvaluationErrorTexts(std::uint64_t From, std::uint64_t To,
                                    std::vector<std::string>& Texts) = 0;
};

// A host data model that tells which variables its ComputeVarAttrs leaves exactly as the
// driver's data model filled them (their attributes, value and state): LeavesVariable answers
// True only for such a variable of that name. The kernel then knows that a refill of such a
// variable from its kept fill leaves it as it stands.
struct IDDHostVariables : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{F8D9CDD0-E7B2-4385-BF72-3285979D0176}");
  virtual bool LeavesVariable(std::string_view Name) = 0;
};

// A host data model whose ComputeRefreshSpecifier and ComputeUnitSpecifier hand back the
// contents they are given as they are, reading, changing and holding no part of them:
// LeavesRelationContents answers True only for such a one. The kernel may then hand a refresh
// relation's fill the sets it kept of an earlier fill, which the run only reads, in place of
// copies of them.
struct IDDHostRelations : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C70115A6-AC74-474A-82F9-B7AB99538A6B}");
  virtual bool LeavesRelationContents() = 0;
};

// A data model whose registration is the same for every component model it serves, offered
// beside IDDFillPromise: BuildIdentity is the same for every data model that registers the same
// objects (a driver's record). The kernel may then keep what a build of a model left (the worker
// database, its lists, its kept relations) and take a copy of it in place of the next build with
// the same identities, where nothing else could tell the two apart (see
// CHARTKernel::InitializeDB). StateAfterRegistration is what the data model keeps of its own
// registration (null for nothing); TakeStateAfterRegistration gives such a state to another data
// model of the same identity in place of its registration.
struct IDDRepeatableBuild : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C4D18E27-5B3A-4F9C-8E61-2A7D0B95F3E4}");
  virtual const void* BuildIdentity() = 0;
  virtual plat::ComPtr<plat::Unknown> StateAfterRegistration() = 0;
  virtual void TakeStateAfterRegistration(plat::Unknown* State) = 0;
};

struct IDDDataModel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{A2BFC9E3-753C-4753-9783-141CAB744611}",
                       "{0EF654F1-262D-11D5-A28A-000000000000}");
  static constexpr plat::Iid earlierIid = plat::guid("{73113317-6E59-4940-A160-F35A839CFF8C}");

  virtual std::shared_ptr<plat::Collection> GetCompilerAttrs() = 0;
  // Each Init member adds the bare objects of its kind to the worker database.
  virtual void InitVariables(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                             _CDefinitionList* RelationList) = 0;
  virtual void InitCommands(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                            _CDefinitionList* RelationList) = 0;
  virtual void InitCollections(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                               _CDefinitionList* RelationList) = 0;
  virtual void InitMenus(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                         _CDefinitionList* RelationList) = 0;
  virtual void InitEditDisplays(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                                _CDefinitionList* RelationList) = 0;
  virtual void InitMethods(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                           _CDefinitionList* RelationList) = 0;
  virtual void InitRelations(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                             _CDefinitionList* RelationList) = 0;
  virtual void InitArrays(IDDComponents* ComponentModel, _CDefinitionList* CommandList,
                          _CDefinitionList* RelationList) = 0;
  // Each Compute member fills Obj with the attributes that hold now and returns it.
  virtual ComPtr<_CArray> ComputeArrayAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                            std::string_view Name, _CArray* Obj) = 0;
  virtual ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                            std::string_view Name, _CCommand* Obj) = 0;
  virtual ComPtr<_CCollection> ComputeCollectionAttrs(IDDKernel* Kernel,
                                                      IDDComponents* ComponentModel,
                                                      std::string_view Name, _CCollection* Obj) = 0;
  virtual ComPtr<_CEditDisplay> ComputeEditDisplayAttrs(IDDKernel* Kernel,
                                                        IDDComponents* ComponentModel,
                                                        std::string_view Name,
                                                        _CEditDisplay* Obj) = 0;
  virtual ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                          std::string_view Name, _CMenu* Obj) = 0;
  virtual ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                              std::string_view Name, _CMethod* Obj) = 0;
  virtual ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* Kernel,
                                                    IDDComponents* ComponentModel,
                                                    std::string_view Name, _CRefresh* Obj) = 0;
  virtual ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                              std::string_view Name, _CUnit* Obj) = 0;
  virtual ComPtr<_CVariable> ComputeVarAttrs(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                             std::string_view Name, _CVariable* Obj) = 0;
  virtual ComPtr<_CWriteAsOne> ComputeWriteAsOneSpecifier(IDDKernel* Kernel,
                                                          IDDComponents* ComponentModel,
                                                          std::string_view Name,
                                                          _CWriteAsOne* Obj) = 0;
  // Runs the body of the DD method Name in the context of Obj (null for none).
  virtual void ExecuteMethodBody(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                 std::string_view Name, _CObject* Obj, bool InAbort) = 0;
  virtual bool ComputeMethodValidity(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                     std::string_view Name, _CMethod* Obj) = 0;
  virtual ComPtr<_CVariable> ComputeVarType(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                            std::string_view Name, _CVariable* Obj) = 0;
  virtual bool ComputeVarValidity(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                  std::string_view Name, _CVariable* Obj) = 0;
};

struct IKernelInformation : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}",
                       "{0EF65501-262D-11D5-A28A-000000000000}");
  static constexpr plat::Iid earlierIid = plat::guid("{742E7DC5-7F8E-4435-B466-B1E9EE8B71CF}");

  // Pictures are picture objects; null for none.
  virtual ComPtr<plat::Unknown> ManufacturerIcon() = 0;
  virtual std::string ManufacturerName() = 0;
  virtual ComPtr<plat::Unknown> DeviceIcon() = 0;
  virtual std::string DeviceName() = 0;
  virtual std::string DeviceDescription() = 0;
  virtual std::string ExternalHelpFile() = 0;
  // The DD menu (standard menu entry) that serves a standard function; empty for none.
  virtual std::string StdMenuEntry(enumStdMenuEntrys MenuId) = 0;
  virtual std::string ExtMenuEntry(std::int32_t Index) = 0;
  // Answers through its outputs; an implementation may leave them as they were.
  virtual void GetExtMenuDescription(std::int32_t Index, enumApplicationID& ApplicationID,
                                     std::string& Name, std::string& Description) = 0;
  virtual std::string ServerPath() = 0;
  // The driver's file name with its extension.
  virtual std::string ServerName() = 0;
  virtual std::string GetLocalVersion() = 0;
};

// The driver's data folder: its ServerPath, "\" and its ServerName without the last four
// characters (the library's extension).
inline std::string DriverDataFolder(IKernelInformation& information) {
  const std::string name = information.ServerName();
  return information.ServerPath() + "\\" + name.substr(0, name.size() < 4 ? 0 : name.size() - 4);
}

}  // namespace VXRHartComps
