// The object model of a HART Device Description: definitions, the object wrapper, class bit
// sets, variables with their types, commands with transactions, menus, edit displays,
// methods, relations, collections, item arrays, and the ordered lists and keyed sets that
// hold them.
//
// Every class has one interface, named after the class with a leading underscore, with the
// class's members in slot order. The interfaces are dual: late-bound callers reach the same
// members through IDispatch by name (ignoring case) or by DISPID, 0x60030000 plus the
// member's position in its interface (a property's get and put are one member); on the lists
// and sets Item is the default member (DISPID 0) and NewEnum answers DISPID -4 and "_NewEnum".
// Properties are overloads of one name: `v->Label()` reads, `v->Label("Level")` writes. Object
// properties hand out and store references. Members raise plat::ComError; the data types raise
// E_INVALIDARG with their own source and description.
//
// Objects are created through the class table: `VXRHartTypes::create<_CVariable>()`, or by
// ProgID ("VXRHartTypes.CVariable") or class identifier with plat::createObject.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/objects/unknown.h"

namespace VXRHartTypes {

using plat::ComPtr;
using plat::Variant;

inline constexpr plat::Guid LIBID_VXRHartTypes =
    plat::guid("{016E9347-5C94-11D4-80BA-00E0291221F9}");
// Hidden aliases the type library keeps for earlier versions of the default interfaces of
// CMenu and CVariable (_CMenu and _CVariable below).
inline constexpr plat::Iid IID_CMenuEarlier = plat::guid("{E0A32423-2396-40EB-BDA3-816D089051F1}");
inline constexpr plat::Iid IID_CVariableEarlier =
    plat::guid("{F86E9A86-DDBA-4CC1-9892-948F1211EAA4}");

// ---- enumerations ------------------------------------------------------------------------

enum enumDDObjectKind : std::int32_t {
  ddoKUndefined = -1,
  ddoKVariableDef = 0,
  ddoKCommandDef = 1,
  ddoKMenuDef = 2,
  ddoKEditDisplayDef = 3,
  ddoKMethodDef = 4,
  ddoKRefreshDef = 5,
  ddoKUnitDef = 6,
  ddoKWriteAsOneDef = 7,
  ddoKArrayDef = 8,
  ddoKCollectionDef = 9,
  ddoKMax = 9
};
enum enumDDVariableType : std::int32_t {
  ddvTUndefined = -1,
  ddvTFloat = 0,
  ddvTDouble = 1,
  ddvTInt = 2,
  ddvTUnsigned = 3,
  ddvTEnumerator = 4,
  ddvTBitEnumerator = 5,
  ddvTIndex = 6,
  ddvTASCII = 7,
  ddvTPackedASCII = 8,
  ddvTPassword = 9,
  ddvTBitString = 10,
  ddvTDate = 11,
  ddvTTime = 12,
  ddvTDateAndTime = 13,
  ddvTDuration = 14,
  ddvTMax = 14
};
// ---- secrets -----------------------------------------------------------------------------

// A variable's value is a secret when its type is the password kind, or when its name holds
// "passwd" or "password" in any letter case, or "pw" as a word of its own (between underscores or
// the name's ends: `var_old_pw`), whatever its kind (a device's password may be a number). Every
// text written for people (audit trail, text forms, traces, dumps) shows such a value and its
// default as kSecretMask; the device data exchange keeps the value, the stored image of the data
// keeps it in a protected form.
inline constexpr std::string_view kSecretMask = "********";
inline bool isSecretVariable(std::int32_t kind, std::string_view name) {
  if (kind == ddvTPassword) return true;
  // "passwd" or "password" anywhere, or "pw" as a word between underscores, ASCII letters
  // of either case; looked at in place.
  auto wordAt = [&](std::size_t at, std::string_view word) {
    if (word.size() > name.size() - at) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
      if (plat::lowerAscii(name[at + k]) != word[k]) return false;
    return true;
  };
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (plat::lowerAscii(name[at]) != 'p') continue;
    if (wordAt(at, "passwd") || wordAt(at, "password")) return true;
    if (wordAt(at, "pw") && (at == 0 || name[at - 1] == '_') &&
        (at + 2 == name.size() || name[at + 2] == '_'))
      return true;
  }
  return false;
}

enum enumDDVariableClassType : std::int32_t {
  ddvCCorrection = 0,
  ddvCComputation = 1,
  ddvCInput = 2,
  ddvCLocalDisplay = 3,
  ddvCAnalogOutput = 4,
  ddvCFrequency = 5,
  ddvCDiscrete = 6,
  ddvCHart = 7,
  ddvCDevice = 8,
  ddvCDynamic = 9,
  ddvCDiagnostic = 10,
  ddvCService = 11,
  ddvCLocal = 12,
  ddvCMax = 12
};
enum enumDDMethodClass : std::int32_t {
  ddmCCorrection = 0,
  ddmCComputation = 1,
  ddmCInput = 2,
  ddmCAnalogOutput = 3,
  ddmCLocalInterface = 4,
  ddmCHart = 5,
  ddmCFrequency = 6,
  ddmCDiscrete = 7,
  ddmCDevice = 8,
  ddmCDiagnostic = 9,
  ddmCService = 10,
  ddmCMax = 10
};
enum enumDDStatusClass : std::int32_t {
  ddsCHardware = 0,
  ddsCSoftware = 1,
  ddsCProcess = 2,
  ddsCMode = 3,
  ddsCData = 4,
  ddsCMisc = 5,
  ddsCEvent = 6,
  ddsCState = 7,
  ddsCSelfCorrecting = 8,
  ddsCCorrectable = 9,
  ddsCUncorrectable = 10,
  ddsCSummary = 11,
  ddsCDetail = 12,
  ddsCMore = 13,
  ddsCCommError = 14,
  ddsCIgnoreInHandheld = 15,
  ddsCMax = 15
};
enum enumDDStatusOtherType : std::int32_t {
  ddsoTHardware = 0,
  ddsoTSoftware = 1,
  ddsoTProcess = 2,
  ddsoTMode = 3,
  ddsoTData = 4,
  ddsoTMisc = 5,
  ddsoTEvent = 6,
  ddsoTState = 7,
  ddsoTSelfCorrecting = 8,
  ddsoTCorrectable = 9,
  ddsoTUncorrectable = 10,
  ddsoTSummary = 11,
  ddsoTDetail = 12,
  ddsoTMore = 13,
  ddsoTCommError = 14,
  ddsoTIgnoreInHandheld = 15,
  ddsoTMax = 15
};
enum enumDDOutputStatusClass : std::int32_t {
  ddosCDV = 0,
  ddosCTV = 1,
  ddosCAO = 2,
  ddosCALL = 3,
  ddosCMax = 3
};
enum enumDDOutputStatusClassMode : std::int32_t { ddosMode0 = 0, ddosMode1 = 1, ddosMMax = 1 };
enum enumDDDataItemType : std::int32_t {
  dddiTUndefined = -1,
  dddiTValue = 0,
  dddiTDefinition = 1,
  dddiTMax = 1
};
enum enumDDResponseCodeType : std::int32_t {
  ddrcTUndefined = -1,
  ddrcTSUCCESS = 0,
  ddrcTDATA_ENTRY_WARNING = 1,
  ddrcTMISC_WARNING = 2,
  ddrcTDATA_ENTRY_ERROR = 3,
  ddrcTMODE_ERROR = 4,
  ddrcTPROCESS_ERROR = 5,
  ddrcTMISC_ERROR = 6,
  ddrcTMax = 6
};
enum enumDDCommandOperationType : std::int32_t {
  ddcoTRead = 0,
  ddcoTWrite = 1,
  ddcoTCommand = 2,
  ddcoTMax = 2
};
// ddmiqTReview and ddmiqTReadOnly name the same bit.
enum enumDDMenuItemQualificationType : std::int32_t {
  ddmiqTDisplayValue = 0,
  ddmiqTReadOnly = 1,
  ddmiqTReview = 1,
  ddmiqTMax = 1
};
enum enumDDVariableHandlingType : std::int32_t { ddvhTWrite = 0, ddvhTRead = 1, ddvhTMax = 1 };

// ---- interfaces ----------------------------------------------------------------------------

struct _CDefinition;
struct _CObject;
struct _CVariableClass;
struct _CMethodClass;
struct _CStatusClass;
struct _CType;
struct _CEnumerator;
struct _CBitEnumerator;
struct _CCharArray;
struct _CVariable;
struct _CCommand;
struct _CTransaction;
struct _CDataItem;
struct _CResponseCode;
struct _CTransactionDef;
struct _COutputStatusClass;
struct _CMenu;
struct _CMenuItem;
struct _CEditDisplay;
struct _CEditDisplayItem;
struct _CVariableItem;
struct _CMethod;
struct _CRefresh;
struct _CUnit;
struct _CWriteAsOne;
struct _CCollection;
struct _CMember;
struct _CArray;
struct _CElement;
struct _CDefinitionList;
struct _CDataItemList;
struct _CValueList;
struct _CMenuItemList;
struct _CElementList;
struct _CEditDisplayItemList;
struct _CVariableItemList;
struct _CValueSet;
struct _COutputStatusClassSet;
struct _CResponseCodeSet;
struct _CTransactionSet;
struct _CDefinitionSet;
struct _CMemberSet;
struct _CVariableDefinitionSet;
struct _CObjectSet;
struct _CEnumeratorSet;
struct _CBitEnumeratorSet;

// The members every DD data type has: a fresh copy, copying from another, comparing and the
// text form for traces (Empty at InfoLevel 0 or below unless a class says otherwise).
#define DDT_COMMON(I)                        \
  virtual ComPtr<I> GetCopy() = 0;           \
  virtual void SetFromObject(I* ToCopy) = 0; \
  virtual bool Compare(I* ToCompare) = 0

struct _DDEnums : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{BE1382EE-8EA2-41FA-880F-0FEE95BE27CC}",
                       "{016E9349-5C94-11D4-80BA-00E0291221F9}");
};
struct _DDTypes : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{7EABD1AB-CBC0-40D8-A1B9-CF1A15D171C0}",
                       "{7EB9CEBC-2B73-4502-BEA1-32EDE90E13F6}");
};

struct _CDefinition : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{729158C8-9D51-4DB2-96AA-0E9801C2A6FB}",
                       "{65488EEC-01BE-11D5-8151-00E0291221F9}");
  virtual std::string Name() = 0;
  virtual void Name(std::string_view v) = 0;
  virtual enumDDObjectKind Kind() = 0;
  virtual void Initialize(std::string_view NewName, enumDDObjectKind NewKind) = 0;
  DDT_COMMON(_CDefinition);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CObject : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{C18E4D99-DC67-4A6D-95D3-93CC1E524FC0}",
                       "{DED357F0-1238-4748-A3B9-FB15EA22035F}");
  virtual std::int32_t ChangeLevel() = 0;
  virtual void ChangeLevel(std::int32_t v) = 0;
  virtual std::int32_t LastChangeLevel() = 0;
  virtual void LastChangeLevel(std::int32_t v) = 0;
  virtual bool AttributesAvailable() = 0;
  virtual void AttributesAvailable(bool v) = 0;
  DDT_COMMON(_CObject);
  virtual ComPtr<plat::Unknown> UntypedObject() = 0;
  virtual void UntypedObject(plat::Unknown* NewValue) = 0;
  virtual ComPtr<_CDefinition> ObjectDefinition() = 0;
  virtual ComPtr<_CVariable> MakeVariable() = 0;
  virtual ComPtr<_CCommand> MakeCommand() = 0;
  virtual ComPtr<_CMenu> MakeMenu() = 0;
  virtual ComPtr<_CEditDisplay> MakeEditDisplay() = 0;
  virtual ComPtr<_CMethod> MakeMethod() = 0;
  virtual ComPtr<_CRefresh> MakeRefresh() = 0;
  virtual ComPtr<_CUnit> MakeUnit() = 0;
  virtual ComPtr<_CWriteAsOne> MakeWriteAsOne() = 0;
  virtual ComPtr<_CArray> MakeArray() = 0;
  virtual ComPtr<_CCollection> MakeCollection() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

// The bit array objects (Get...Obj) come from the runtime library; query them for its
// bit array interface.
struct _CVariableClass : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5CC55F24-6F93-4BE8-A475-6DB710714EEA}",
                       "{11055D50-3DEE-43F8-BD6A-18953902C90D}");
  virtual ComPtr<plat::Unknown> GetClassInfoObj() = 0;
  virtual bool ClassInfo(enumDDVariableClassType Index) = 0;
  virtual void ClassInfo(enumDDVariableClassType Index, bool v) = 0;
  DDT_COMMON(_CVariableClass);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CMethodClass : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{851B0CE9-6A03-4E94-AC6C-1C57F17407D1}",
                       "{81051B34-001F-40A4-936B-62B475E9C513}");
  virtual ComPtr<plat::Unknown> GetClassInfoObj() = 0;
  virtual bool ClassInfo(enumDDMethodClass Index) = 0;
  virtual void ClassInfo(enumDDMethodClass Index, bool v) = 0;
  DDT_COMMON(_CMethodClass);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CStatusClass : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{C9BB3A6D-F289-4720-ABB4-BB1D373F64BB}",
                       "{796D8C3C-ECE0-413E-9AD8-5500E9F6B970}");
  virtual ComPtr<_COutputStatusClassSet> Output() = 0;
  virtual void Output(_COutputStatusClassSet* v) = 0;
  virtual ComPtr<plat::Unknown> GetOtherObj() = 0;
  virtual bool Other(enumDDStatusOtherType Index) = 0;
  virtual void Other(enumDDStatusOtherType Index, bool v) = 0;
  DDT_COMMON(_CStatusClass);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CType : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{52EE7178-539C-46F1-8D2A-1877DBF7ECB1}",
                       "{113218AE-E4F5-41FB-8F48-9D6186873ACA}");
  virtual bool CheckForExactKind() = 0;
  virtual void CheckForExactKind(bool v) = 0;
  virtual ComPtr<_CBitEnumeratorSet> BitEnumeratorSet() = 0;
  virtual void BitEnumeratorSet(_CBitEnumeratorSet* v) = 0;
  virtual ComPtr<_CEnumeratorSet> EnumeratorSet() = 0;
  virtual void EnumeratorSet(_CEnumeratorSet* v) = 0;
  virtual enumDDVariableType Kind() = 0;
  virtual void Kind(enumDDVariableType v) = 0;
  virtual std::int16_t Size() = 0;
  virtual void Size(std::int16_t v) = 0;
  virtual std::int16_t MaxRangeNo() = 0;
  virtual void MaxRangeNo(std::int16_t v) = 0;
  virtual Variant MinValues(std::int32_t Index) = 0;
  virtual void MinValues(std::int32_t Index, const Variant& v) = 0;
  virtual Variant MaxValues(std::int32_t Index) = 0;
  virtual void MaxValues(std::int32_t Index, const Variant& v) = 0;
  virtual Variant ScalingFactor() = 0;
  virtual void ScalingFactor(const Variant& v) = 0;
  virtual std::string DisplayFormat() = 0;
  virtual void DisplayFormat(std::string_view v) = 0;
  virtual std::string EditFormat() = 0;
  virtual void EditFormat(std::string_view v) = 0;
  virtual std::int32_t MaxEnumIndex() = 0;
  virtual void MaxEnumIndex(std::int32_t v) = 0;
  virtual std::int32_t MaxBitEnumIndex() = 0;
  virtual void MaxBitEnumIndex(std::int32_t v) = 0;
  virtual ComPtr<_CEnumerator> Enumerators(std::int32_t Index) = 0;
  virtual void Enumerators(std::int32_t Index, _CEnumerator* v) = 0;
  virtual ComPtr<_CBitEnumerator> BitEnumerators(std::int32_t Index) = 0;
  virtual void BitEnumerators(std::int32_t Index, _CBitEnumerator* v) = 0;
  virtual ComPtr<_CArray> ArrayObject() = 0;
  virtual void ArrayObject(_CArray* v) = 0;
  virtual ComPtr<_CValueSet> Domain() = 0;
  virtual void Domain(_CValueSet* v) = 0;
  DDT_COMMON(_CType);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CEnumerator : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{4866107D-0C09-4B67-99E1-A6855464A12D}",
                       "{AD90D09D-C162-4D73-878E-5A69FAA9CC54}");
  virtual std::int32_t Value() = 0;
  virtual void Value(std::int32_t v) = 0;
  virtual std::string Description() = 0;
  virtual void Description(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  DDT_COMMON(_CEnumerator);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CBitEnumerator : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{109B4D45-C07A-419D-89F4-3415360DF3A0}",
                       "{62D8F59F-49B1-4BEE-A37D-77E7A4290722}");
  virtual std::int32_t Value() = 0;
  virtual void Value(std::int32_t v) = 0;
  virtual std::string Description() = 0;
  virtual void Description(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual ComPtr<_CVariableClass> Class() = 0;
  virtual void Class(_CVariableClass* v) = 0;
  virtual ComPtr<_CStatusClass> Status() = 0;
  virtual void Status(_CStatusClass* v) = 0;
  virtual ComPtr<_CDefinition> Method() = 0;
  virtual void Method(_CDefinition* v) = 0;
  DDT_COMMON(_CBitEnumerator);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CCharArray : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{E89BA353-53C6-4EFB-8F96-E8B5B987449C}",
                       "{C9D4A58F-145C-48BC-86C2-70F89035F427}");
  virtual std::int32_t Size() = 0;
  virtual void Size(std::int32_t v) = 0;
  virtual std::string text() = 0;
  virtual void text(std::string_view v) = 0;
  virtual std::uint8_t Char(std::int32_t Index) = 0;
  virtual void Char(std::int32_t Index, std::uint8_t v) = 0;
  virtual void SetFromByteArray(const Variant& barray) = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CVariable : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{53E47713-8A46-4618-8BA4-F6BF4F85791C}",
                       "{9439C1CD-5332-4AA2-B705-0C7CE8D76C5C}");
  virtual ComPtr<_CVariableClass> Class() = 0;
  virtual void Class(_CVariableClass* v) = 0;
  virtual std::string ConstantUnit() = 0;
  virtual void ConstantUnit(std::string_view v) = 0;
  virtual std::string VariableUnit() = 0;
  virtual void VariableUnit(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> UnitVariable() = 0;
  virtual void UnitVariable(_CDefinition* v) = 0;
  virtual Variant DefaultValue() = 0;
  virtual void DefaultValue(const Variant& v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual ComPtr<_CDefinitionList> PreEditActions() = 0;
  virtual void PreEditActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PostEditActions() = 0;
  virtual void PostEditActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PreReadActions() = 0;
  virtual void PreReadActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PostReadActions() = 0;
  virtual void PostReadActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PreWriteActions() = 0;
  virtual void PreWriteActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PostWriteActions() = 0;
  virtual void PostWriteActions(_CDefinitionList* v) = 0;
  virtual std::int16_t ReadTimeout() = 0;
  virtual void ReadTimeout(std::int16_t v) = 0;
  virtual std::int16_t WriteTimeout() = 0;
  virtual void WriteTimeout(std::int16_t v) = 0;
  virtual ComPtr<_CType> TypeInfo() = 0;
  virtual void TypeInfo(_CType* v) = 0;
  virtual bool Validity() = 0;
  virtual void Validity(bool v) = 0;
  virtual bool ToBeWritten() = 0;
  virtual void ToBeWritten(bool v) = 0;
  virtual bool IsChecked() = 0;
  virtual void IsChecked(bool v) = 0;
  virtual bool InRecursion() = 0;
  virtual void InRecursion(bool v) = 0;
  virtual std::string ErrorText() = 0;
  virtual void ErrorText(std::string_view v) = 0;
  virtual std::int32_t ErrorCode() = 0;
  virtual void ErrorCode(std::int32_t v) = 0;
  virtual double LastSetTime() = 0;
  virtual void LastSetTime(double v) = 0;
  virtual ComPtr<plat::Unknown> GetHandlingObj() = 0;
  virtual bool Handling(enumDDVariableHandlingType Index) = 0;
  virtual void Handling(enumDDVariableHandlingType Index, bool v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CVariable);
  // TestType and TestSize, where given, receive the type's kind or size when they hold -1.
  virtual bool IsLegalValue(const Variant& TestValue = Variant::missing(),
                            enumDDVariableType* TestType = nullptr) = 0;
  virtual bool IsFloat(const Variant& TestValue = Variant::missing()) = 0;
  virtual bool IsDouble(const Variant& TestValue = Variant::missing()) = 0;
  virtual bool IsInteger(const Variant& TestValue = Variant::missing(),
                         std::int32_t TestSize = -1) = 0;
  virtual bool IsUnsigned(const Variant& TestValue = Variant::missing(),
                          std::int32_t TestSize = -1) = 0;
  virtual bool IsString(const Variant& TestValue = Variant::missing(),
                        std::int32_t* TestSize = nullptr) = 0;
  virtual bool IsBitString(const Variant& TestValue = Variant::missing(),
                           std::int32_t* TestSize = nullptr) = 0;
  virtual bool IsDate(const Variant& TestValue = Variant::missing()) = 0;
  virtual bool IsTime(const Variant& TestValue = Variant::missing()) = 0;
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant GetLegalValue() = 0;
  virtual Variant Value() = 0;
  virtual void Value(const Variant& v) = 0;
  virtual ComPtr<_CVariableDefinitionSet> Relations() = 0;
  virtual void Relations(_CVariableDefinitionSet* v) = 0;
  virtual void RecalcToUnit(std::string_view NewUnit) = 0;
  virtual bool Available() = 0;
  virtual void Available(bool v) = 0;
  virtual std::int32_t DynAvailability() = 0;
  virtual void DynAvailability(std::int32_t v) = 0;
  virtual std::int32_t Availability() = 0;
  virtual void Availability(std::int32_t v) = 0;
  virtual bool GetAvailablePlain() = 0;
  virtual Variant GetValuePlain() = 0;
  virtual bool InitialValue() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
  virtual bool Initialized() = 0;
  virtual bool InReadRecursion() = 0;
  virtual void InReadRecursion(bool v) = 0;
};

struct _CCommand : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{29D1D983-F0C9-427E-9A68-DB10BEBA5591}",
                       "{7FE08CD9-8894-42E4-A37C-0BBC3F9039AC}");
  virtual std::int16_t Number() = 0;
  virtual void Number(std::int16_t v) = 0;
  virtual ComPtr<_CTransactionSet> Transactions() = 0;
  virtual void Transactions(_CTransactionSet* v) = 0;
  virtual ComPtr<_CResponseCodeSet> ResponseCodes() = 0;
  virtual void ResponseCodes(_CResponseCodeSet* v) = 0;
  virtual bool InRecursion() = 0;
  virtual void InRecursion(bool v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  virtual enumDDCommandOperationType Operation() = 0;
  virtual void Operation(enumDDCommandOperationType v) = 0;
  DDT_COMMON(_CCommand);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CTransaction : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{E9F8FF91-7CD8-4C13-B3B3-45581D531B06}",
                       "{00E086B6-4473-4BF2-8709-F2CDDFCBDDBA}");
  virtual std::int16_t TNo() = 0;
  virtual void TNo(std::int16_t v) = 0;
  virtual ComPtr<_CDataItemList> Request() = 0;
  virtual void Request(_CDataItemList* v) = 0;
  virtual ComPtr<_CDataItemList> Reply() = 0;
  virtual void Reply(_CDataItemList* v) = 0;
  virtual ComPtr<_CResponseCodeSet> ResponseCodes() = 0;
  virtual void ResponseCodes(_CResponseCodeSet* v) = 0;
  DDT_COMMON(_CTransaction);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CDataItem : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{DD5CB9B1-A8DD-40AB-9B5A-13276AF39AD7}",
                       "{1C8B6558-86FF-40F5-B6ED-249E01C8CC95}");
  virtual std::int32_t Mask() = 0;
  virtual void Mask(std::int32_t v) = 0;
  virtual bool Index() = 0;
  virtual void Index(bool v) = 0;
  virtual bool Info() = 0;
  virtual void Info(bool v) = 0;
  virtual void Initialize(enumDDDataItemType NewKind) = 0;
  virtual Variant Value() = 0;
  virtual void Value(const Variant& v) = 0;
  virtual enumDDDataItemType Kind() = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CDataItem);
  virtual ComPtr<_CVariable> Variable() = 0;
  virtual void Variable(_CVariable* v) = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CResponseCode : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{E668B141-0B03-4BD3-8CA9-F647384D557A}",
                       "{6F93FF7B-373A-4C35-B3FA-921B4192D48F}");
  virtual std::int16_t Value() = 0;
  virtual void Value(std::int16_t v) = 0;
  virtual std::string Description() = 0;
  virtual void Description(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual enumDDResponseCodeType Kind() = 0;
  virtual void Kind(enumDDResponseCodeType v) = 0;
  DDT_COMMON(_CResponseCode);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CTransactionDef : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{83AAD6FA-410D-4713-BCBA-410E0EE0CCF0}",
                       "{9B5563BC-4928-4BDF-B7F7-A65558832B7E}");
  virtual std::int16_t Number() = 0;
  virtual void Number(std::int16_t v) = 0;
  virtual ComPtr<_CCommand> Command() = 0;
  virtual void Command(_CCommand* v) = 0;
  DDT_COMMON(_CTransactionDef);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _COutputStatusClass : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{BC0C6444-84BF-4A1C-B8E8-DF35669CBB39}",
                       "{356CDFC9-73C3-4006-B036-00CF8C332B00}");
  virtual std::int32_t Range() = 0;
  virtual void Range(std::int32_t v) = 0;
  virtual ComPtr<plat::Unknown> GetModeObj() = 0;
  virtual bool Mode(enumDDOutputStatusClassMode Index) = 0;
  virtual void Mode(enumDDOutputStatusClassMode Index, bool v) = 0;
  virtual enumDDOutputStatusClass Kind() = 0;
  virtual void Kind(enumDDOutputStatusClass v) = 0;
  DDT_COMMON(_COutputStatusClass);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CMenu : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{71A9BCB3-6585-4712-9427-628AFB756EAE}",
                       "{895D9BBF-60CF-43B4-99AC-1D859886F197}");
  virtual ComPtr<_CMenuItemList> Items() = 0;
  virtual void Items(_CMenuItemList* v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CMenu);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
  virtual bool Review() = 0;
  virtual void Review(bool v) = 0;
};

struct _CMenuItem : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{9DF5AE3C-B0EC-4F1A-B9C5-94840FADEF25}",
                       "{23EB8919-16AC-49A2-AE17-820700CDBBAE}");
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  virtual ComPtr<plat::Unknown> GetQualificationObj() = 0;
  virtual bool Qualification(enumDDMenuItemQualificationType Index) = 0;
  virtual void Qualification(enumDDMenuItemQualificationType Index, bool v) = 0;
  DDT_COMMON(_CMenuItem);
  virtual ComPtr<_CObject> obj() = 0;
  virtual void obj(_CObject* v) = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CEditDisplay : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{21A67C18-87D8-4B3A-845B-C9CF43A9370C}",
                       "{614696EB-A96F-4226-B02C-1A111ED03016}");
  virtual ComPtr<_CEditDisplayItemList> DisplayItems() = 0;
  virtual void DisplayItems(_CEditDisplayItemList* v) = 0;
  virtual ComPtr<_CEditDisplayItemList> EditItems() = 0;
  virtual void EditItems(_CEditDisplayItemList* v) = 0;
  virtual ComPtr<_CDefinitionList> PreEditActions() = 0;
  virtual void PreEditActions(_CDefinitionList* v) = 0;
  virtual ComPtr<_CDefinitionList> PostEditActions() = 0;
  virtual void PostEditActions(_CDefinitionList* v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CEditDisplay);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CEditDisplayItem : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{1CFE675E-565D-450A-8AEE-B5634F99E0E1}",
                       "{F8BE6B19-773F-4658-ADAB-43E50A75FA43}");
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CEditDisplayItem);
  virtual ComPtr<_CObject> obj() = 0;
  virtual void obj(_CObject* v) = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CVariableItem : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{82E8651C-C9CA-4978-BE3E-58F01A2621FD}",
                       "{D20A85C5-CEAE-4D79-A54E-7EF48DF7C732}");
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CVariableItem);
  virtual ComPtr<_CVariable> Variable() = 0;
  virtual void Variable(_CVariable* v) = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CMethod : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{1298B72F-778F-4C42-A474-5E869F3D1ACD}",
                       "{8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0}");
  virtual ComPtr<_CMethodClass> Class() = 0;
  virtual void Class(_CMethodClass* v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual bool Validity() = 0;
  virtual void Validity(bool v) = 0;
  virtual std::int16_t Uid() = 0;
  virtual void Uid(std::int16_t v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CMethod);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CRefresh : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{27B73E28-B221-481B-8D13-99DA6223CFC3}",
                       "{96B5A483-EC4D-49DD-930F-7C717C321345}");
  virtual ComPtr<_CVariableDefinitionSet> Reread() = 0;
  virtual void Reread(_CVariableDefinitionSet* v) = 0;
  virtual ComPtr<_CVariableDefinitionSet> Changed() = 0;
  virtual void Changed(_CVariableDefinitionSet* v) = 0;
  virtual bool InRecursion() = 0;
  virtual void InRecursion(bool v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CRefresh);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CUnit : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{31036A71-7A8C-4461-8781-5820FEE01AC9}",
                       "{774D5FC1-422A-4C3B-B535-29AEDE3560E5}");
  virtual ComPtr<_CVariableDefinitionSet> Reread() = 0;
  virtual void Reread(_CVariableDefinitionSet* v) = 0;
  virtual bool InRecursion() = 0;
  virtual void InRecursion(bool v) = 0;
  virtual ComPtr<_CDefinition> Unit() = 0;
  virtual void Unit(_CDefinition* v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CUnit);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CWriteAsOne : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{9C460D32-7875-4A39-8503-3463865B3090}",
                       "{F94B9BD0-C4AD-449A-8FBC-9328E5B32ACC}");
  virtual ComPtr<_CVariableItemList> Modified() = 0;
  virtual void Modified(_CVariableItemList* v) = 0;
  virtual bool InProgress() = 0;
  virtual void InProgress(bool v) = 0;
  virtual bool IsComplete() = 0;
  virtual void IsComplete(bool v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CWriteAsOne);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CCollection : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{E149AA3C-CAC2-41F6-9422-A95A28C23D57}",
                       "{C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4}");
  virtual ComPtr<_CMemberSet> Members() = 0;
  virtual void Members(_CMemberSet* v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CCollection);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CMember : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{DE9F05D9-A87F-47D9-A778-32140C990001}",
                       "{0D421E5D-A704-4336-A2A0-46954B691A64}");
  virtual std::string Ident() = 0;
  virtual void Ident(std::string_view v) = 0;
  virtual std::string Description() = 0;
  virtual void Description(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CMember);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CArray : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{2ED13D44-6B37-4FF8-B343-691472BFBD79}",
                       "{BE1E614C-0FA8-4638-B34B-10CA56119801}");
  virtual std::string Label() = 0;
  virtual void Label(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual ComPtr<_CElementList> Elements() = 0;
  virtual void Elements(_CElementList* v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CArray);
  virtual ComPtr<_CObject> MakeObject() = 0;
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

struct _CElement : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{A424A6FE-1A8A-4FC0-B4F7-CFFC5F806249}",
                       "{A735CAD4-A5E8-4EDA-BEC2-BF8784B4EF7C}");
  virtual std::int16_t Value() = 0;
  virtual void Value(std::int16_t v) = 0;
  virtual std::string Description() = 0;
  virtual void Description(std::string_view v) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view v) = 0;
  virtual ComPtr<_CDefinition> Definition() = 0;
  virtual void Definition(_CDefinition* v) = 0;
  DDT_COMMON(_CElement);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

// ---- ordered lists: positions 1..Count, duplicates kept, Add before or after a position ----

#define DDT_LIST_MEMBERS(I, E)                                                          \
  virtual void Add(E* NewElement, std::int32_t Before = 0, std::int32_t After = 0) = 0; \
  virtual ComPtr<E> Item(const Variant& Index) = 0;                                     \
  virtual void Remove(const Variant& Index) = 0;                                        \
  virtual std::int32_t Count() = 0;                                                     \
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0;                                     \
  virtual std::int32_t FindFirst(E* obj, std::int32_t Start = 1) = 0;                   \
  DDT_COMMON(I);                                                                        \
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0

struct _CDefinitionList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{AD40BF40-83D5-4628-9DCA-40D6D81A7B55}",
                       "{EC22478D-7E13-42C3-88D6-1C2F7F7BD7D6}");
  virtual Variant UseExactKind() = 0;
  virtual void UseExactKind(const Variant& v) = 0;
  virtual enumDDObjectKind KindUsed() = 0;
  virtual void KindUsed(enumDDObjectKind v) = 0;
  DDT_LIST_MEMBERS(_CDefinitionList, _CDefinition);
};
struct _CDataItemList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{1DC761BE-0F8F-4E9B-B382-BD04103EE901}",
                       "{E05427C9-9DB2-42D8-A784-1BE6D95F746F}");
  DDT_LIST_MEMBERS(_CDataItemList, _CDataItem);
};
struct _CMenuItemList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{39B1614C-C2A1-44C0-983D-AC80F35A439F}",
                       "{A9551AD8-4A7E-4A6A-B399-08494AA883EE}");
  DDT_LIST_MEMBERS(_CMenuItemList, _CMenuItem);
};
struct _CElementList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{F78CECCD-B492-47D0-A3EE-B9B3A1C4CC6E}",
                       "{5C38D006-B8E9-47C6-92D7-6BD6A02ABB1B}");
  DDT_LIST_MEMBERS(_CElementList, _CElement);
};
struct _CEditDisplayItemList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{389DFDD1-971C-4708-9957-C28968DB472B}",
                       "{414C2D97-6E95-42D9-8F4F-84A1BBCEEEA9}");
  DDT_LIST_MEMBERS(_CEditDisplayItemList, _CEditDisplayItem);
};
struct _CVariableItemList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{81C1557A-516A-406A-8D07-4AAECC28717C}",
                       "{B62E6D4E-DDDC-4AD3-A174-8B26AFBE08A8}");
  DDT_LIST_MEMBERS(_CVariableItemList, _CVariableItem);
};
struct _CValueList : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{ED5D0DF3-4815-46F6-8720-BCCE40E7AC15}",
                       "{A700C417-C632-4ECD-AC88-CBA23168E225}");
  virtual void Add(const Variant& NewElement, std::int32_t Before = 0, std::int32_t After = 0) = 0;
  virtual Variant Item(const Variant& Index) = 0;
  virtual void Remove(const Variant& Index) = 0;
  virtual std::int32_t Count() = 0;
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0;
  virtual std::int32_t FindFirst(const Variant& Value, std::int32_t Start = 1) = 0;
  DDT_COMMON(_CValueList);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

// ---- keyed sets: unique keys made from the element, compared ignoring case ---------------
// Item and FindItem of object sets hand out copies; NewEnum yields the stored elements.

// What a C++ caller that only reads a keyed set's stored elements asks of it in place of
// NewEnum: the elements the set holds when the call starts, in set order, each handed to Visit
// as the enumerator would hand it out (the stored element itself), without the enumerator's
// variants. The walk ends early when Visit answers false. Every keyed set of objects answers it.
struct IDDSetElements : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6EDFEADE-B2E4-4795-A966-4A70A495E6AA}");
  virtual void VisitElements(const std::function<bool(plat::Unknown*)>& Visit) = 0;
};

// What the maker of a keyed set of objects that it copies for many owners tells the set (a
// driver keeps such sets for the process and hands each fill a copy): LendElements marks the set
// so that it and every copy made of it from then on (and every copy of those) holds the very
// elements it holds only until it hands one out through NewEnum, where it first takes a copy of
// each element for its own. An element changed through one owner's set so changes no other
// owner's, while a copy that is only read costs no element's copy (Item and FindItem hand out
// copies anyway, IDDSetElements the stored elements to look at). Every keyed set of objects
// answers it.
struct IDDElementLending : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3611968B-9EAE-47EA-87C3-6CF277D75683}");
  virtual void LendElements() = 0;
};
// Marks a keyed set as lending its elements (a set that does not answer is left as it is).
inline void lendElements(plat::Unknown* set) {
  if (ComPtr<IDDElementLending> lending = plat::query<IDDElementLending>(set))
    lending->LendElements();
}

// Visits the stored elements of a keyed set of objects in set order as Element (those that are
// not one are passed over) until visit answers false: through IDDSetElements, else through the
// set's enumerator.
template <class Element, class Set, class Visit>
void visitSetElements(Set* set, Visit&& visit) {
  if (ComPtr<IDDSetElements> elements = plat::query<IDDSetElements>(set)) {
    elements->VisitElements([&](plat::Unknown* item) {
      ComPtr<Element> e = plat::query<Element>(item);
      return !e || visit(e.get());
    });
    return;
  }
  ComPtr<plat::IEnumVariant> members = set->NewEnum();
  Variant item;
  std::uint32_t got = 0;
  while (members && members->Next(1, &item, &got) == plat::S_OK && got == 1) {
    ComPtr<Element> e = plat::query<Element>(item.objectPtr());
    if (e && !visit(e.get())) return;
  }
}

#define DDT_SET_HEAD(I, E)             \
  virtual void Add(E* NewElement) = 0; \
  virtual void Insert(E* NewElement) = 0
#define DDT_SET_TAIL(I, E)                          \
  virtual void Remove(E* Element) = 0;              \
  virtual std::int32_t Count() = 0;                 \
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0; \
  virtual bool IsInSet(E* Element) = 0;             \
  DDT_COMMON(I);                                    \
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0

struct _CDefinitionSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{D1E12A4E-8772-4EC8-9758-8B0053397430}",
                       "{F9111B5F-6C8A-4137-B148-04BEB4FB07D0}");
  virtual Variant UseExactKind() = 0;
  virtual void UseExactKind(const Variant& v) = 0;
  virtual enumDDObjectKind KindUsed() = 0;
  virtual void KindUsed(enumDDObjectKind v) = 0;
  DDT_SET_HEAD(_CDefinitionSet, _CDefinition);
  virtual ComPtr<_CDefinitionSet> Union(_CDefinitionSet* NewSet) = 0;
  virtual ComPtr<_CDefinition> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CDefinition> FindItem(std::string_view Name) = 0;
  DDT_SET_TAIL(_CDefinitionSet, _CDefinition);
};
struct _CVariableDefinitionSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{B48AA6E3-EBF7-41C6-89B2-A438AA4A8948}",
                       "{783E1629-A8B3-47BD-8EB0-2741B691899A}");
  DDT_SET_HEAD(_CVariableDefinitionSet, _CDefinition);
  virtual ComPtr<_CDefinitionSet> Union(_CDefinitionSet* NewSet) = 0;
  virtual ComPtr<_CDefinition> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CDefinition> FindItem(std::string_view Name) = 0;
  DDT_SET_TAIL(_CVariableDefinitionSet, _CDefinition);
};
struct _COutputStatusClassSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{708DD2CC-B4DC-4355-89F8-AE6C4A2D5747}",
                       "{B2184AC2-6953-4F5C-8538-A2024689E659}");
  DDT_SET_HEAD(_COutputStatusClassSet, _COutputStatusClass);
  virtual ComPtr<_COutputStatusClass> Item(std::int32_t Index) = 0;
  virtual ComPtr<_COutputStatusClass> FindItem(enumDDOutputStatusClass Kind,
                                               std::int32_t Range) = 0;
  DDT_SET_TAIL(_COutputStatusClassSet, _COutputStatusClass);
};
struct _CResponseCodeSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{C8179C22-17C2-4D5A-B3C8-C898A6161BC5}",
                       "{D8318A64-A02D-4328-9B32-BD0C4CD7FB81}");
  DDT_SET_HEAD(_CResponseCodeSet, _CResponseCode);
  virtual ComPtr<_CResponseCodeSet> Union(_CResponseCodeSet* NewSet) = 0;
  virtual ComPtr<_CResponseCode> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CResponseCode> FindItem(std::int16_t Value) = 0;
  DDT_SET_TAIL(_CResponseCodeSet, _CResponseCode);
};
struct _CTransactionSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5BD2588E-7C26-49BD-BD8D-362F0D2F6814}",
                       "{2DC5BC0B-68C6-48F3-9F4E-9B2C969F53F7}");
  DDT_SET_HEAD(_CTransactionSet, _CTransaction);
  virtual ComPtr<_CTransactionSet> Union(_CTransactionSet* NewSet) = 0;
  virtual ComPtr<_CTransaction> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CTransaction> FindItem(std::int16_t TNo) = 0;
  DDT_SET_TAIL(_CTransactionSet, _CTransaction);
};
struct _CObjectSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{6D3920E3-C1C3-4714-A1E8-A35360C0E7A1}",
                       "{F79D8524-43BC-4FE2-8A64-09D816ED433E}");
  DDT_SET_HEAD(_CObjectSet, _CObject);
  virtual ComPtr<_CObjectSet> Union(_CObjectSet* NewSet) = 0;
  virtual ComPtr<_CObject> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CObject> FindItem(_CDefinition* ObjectDef) = 0;
  DDT_SET_TAIL(_CObjectSet, _CObject);
};
struct _CEnumeratorSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{E3492EA0-DDD4-4CD0-8D00-EE92B1DB910A}",
                       "{706172D9-0B6A-45BA-8F84-C427AE096949}");
  DDT_SET_HEAD(_CEnumeratorSet, _CEnumerator);
  virtual ComPtr<_CEnumeratorSet> Union(_CEnumeratorSet* NewSet) = 0;
  virtual ComPtr<_CEnumerator> Item(std::int32_t Index) = 0;
  // Null when no element has the value.
  virtual ComPtr<_CEnumerator> FindItem(std::int32_t Value) = 0;
  DDT_SET_TAIL(_CEnumeratorSet, _CEnumerator);
};
struct _CBitEnumeratorSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{74849F67-F060-4EC8-B473-944AEEEB6BF4}",
                       "{3C793D6C-0DCE-4CE3-A5CF-F34717B6E640}");
  DDT_SET_HEAD(_CBitEnumeratorSet, _CBitEnumerator);
  virtual ComPtr<_CBitEnumeratorSet> Union(_CBitEnumeratorSet* NewSet) = 0;
  virtual ComPtr<_CBitEnumerator> Item(std::int32_t Index) = 0;
  virtual ComPtr<_CBitEnumerator> FindItem(std::int32_t Value) = 0;
  DDT_SET_TAIL(_CBitEnumeratorSet, _CBitEnumerator);
};
struct _CMemberSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{BB9DCF7C-D9DF-4B9F-8461-AA679EB916C7}",
                       "{4469DF0B-86F4-46C4-9268-AA6B98007E1D}");
  DDT_SET_HEAD(_CMemberSet, _CMember);
  virtual ComPtr<_CMemberSet> Union(_CMemberSet* NewSet) = 0;
  // A number is a position; a text is a stored key as it is filed ("I" and the Ident).
  virtual ComPtr<_CMember> Item(const Variant& Index) = 0;
  virtual ComPtr<_CMember> FindItem(std::string_view Ident) = 0;
  virtual void Remove(_CMember* Member) = 0;
  virtual std::int32_t Count() = 0;
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0;
  virtual bool IsInSet(_CMember* Member) = 0;
  DDT_COMMON(_CMemberSet);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};
struct _CValueSet : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{720A70A7-6CA6-47CD-9A77-F1C738E68D5D}",
                       "{9B497CAB-4981-43A0-BC81-AF4EB809BEAB}");
  virtual void Add(const Variant& NewValue) = 0;
  virtual void Insert(const Variant& NewValue) = 0;
  virtual ComPtr<_CValueSet> Union(_CValueSet* NewSet) = 0;
  virtual Variant Item(std::int32_t Index) = 0;
  virtual Variant FindItem(const Variant& Value) = 0;
  virtual void Remove(const Variant& Value) = 0;
  virtual std::int32_t Count() = 0;
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0;
  virtual bool IsInSet(const Variant& Value) = 0;
  DDT_COMMON(_CValueSet);
  virtual Variant ToString(std::int16_t InfoLevel = 1) = 0;
};

#undef DDT_SET_HEAD
#undef DDT_SET_TAIL
#undef DDT_LIST_MEMBERS
#undef DDT_COMMON

// Creates a DD object through the class table by the class identifier of its interface.
template <class I>
ComPtr<I> create() {
  ComPtr<I> out;
  plat::check(plat::createInstance(I::clsid, I::iid, out.putVoid()), "VXRHartTypes");
  return out;
}

}  // namespace VXRHartTypes
