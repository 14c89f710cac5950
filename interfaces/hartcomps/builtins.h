// The library of DD builtin functions that a method body calls.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/fwd.h"
#include "platform/automation/variant.h"

namespace VXRHartComps {

using VXRHartTypes::_CCharArray;
using VXRHartTypes::_CDefinitionList;
using VXRHartTypes::_CObject;

struct IDDBuiltinLib : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5AFF905E-32F9-4CDA-B077-3DC1C6A0B9C7}",
                       "{0EF654F5-262D-11D5-A28A-000000000000}");

  virtual void ComponentModel(IDDComponents* v) = 0;
  virtual ComPtr<IDDComponents> ComponentModel() = 0;
  virtual void BiRc(enumDDBuiltinResponses v) = 0;
  virtual enumDDBuiltinResponses BiRc() = 0;
  virtual bool IsAbort() = 0;
  virtual bool IsRetry() = 0;
  virtual ComPtr<_CDefinitionList> AbortMethodsList() = 0;
  virtual void SetCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetAllRespCode(enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetNoDevice(enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrAllData(enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrAllRespCode(enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrData(std::uint8_t ByteNr, std::uint8_t Mask,
                           enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrNoDevice(enumDDBuiltinHandlingType Handling) = 0;
  virtual void SetXmtrRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) = 0;
  virtual void Abort(bool UserNotify = false) = 0;
  virtual enumDDBuiltinResponses Acknowledge(
      std::string_view Prompt, const plat::Variant& GlobalVarIds = plat::Variant::missing()) = 0;
  virtual bool AddAbortMethod(std::string_view AbortMethodName) = 0;
  virtual bool AssignDouble(std::string_view DeviceVarName, double value) = 0;
  virtual bool AssignFloat(std::string_view DeviceVarName, float value) = 0;
  virtual bool AssignInt(std::string_view DeviceVarName, std::int16_t value) = 0;
  virtual bool AssignLong(std::string_view DeviceVarName, std::int32_t value) = 0;
  virtual bool AssignVar(std::string_view DestinationVarName, std::string_view SourceVarName) = 0;
  virtual bool Dassign(std::string_view DeviceVarName, double value) = 0;
  virtual void Delay(std::int32_t DelayTime, std::string_view Prompt,
                     const plat::Variant& GlobalVarIds = plat::Variant::missing()) = 0;
  virtual void Display(std::string_view Prompt,
                       const plat::Variant& GlobalVarIds = plat::Variant::missing()) = 0;
  virtual void DisplayCommStatus(std::int16_t CommStatusValue) = 0;
  virtual void DisplayDeviceStatus(std::int16_t DeviceStatusValue) = 0;
  virtual void DisplayResponseStatus(std::int16_t CmdNumber, std::int16_t ResponseCodeValue) = 0;
  virtual void DisplayXmtrStatus(std::string_view XmtrVariableStatusName,
                                 std::int16_t ResponseCodeValue) = 0;
  virtual enumDDBuiltinResponses ExtSendCommand(std::int16_t CmdNumber, _CCharArray* CmdStatus,
                                                _CCharArray* MoreDataStatus,
                                                _CCharArray* MoreDataInfo) = 0;
  virtual enumDDBuiltinResponses ExtSendCommandTrans(std::int16_t CmdNumber,
                                                     std::int16_t Transaction,
                                                     _CCharArray* CmdStatus,
                                                     _CCharArray* MoreDataStatus,
                                                     _CCharArray* MoreDataInfo) = 0;
  virtual bool Fassign(std::string_view DeviceVarName, float value) = 0;
  virtual double Fgetval() = 0;
  virtual double FloatValue(std::string_view SourceVarName) = 0;
  virtual double Fsetval(double value) = 0;
  virtual double FvarValue(std::string_view SourceVarName) = 0;
  virtual enumDDBuiltinResponses GetDevVarValue(std::string_view Prompt,
                                                const plat::Variant& GlobalVarIds,
                                                std::string_view DeviceVarName) = 0;
  // The text into DictString; true when found.
  virtual bool GetDictionaryString(std::string_view DictStringName, std::string& DictString) = 0;
  // The value the user enters into LocalVar.
  virtual enumDDBuiltinResponses GetLocalVarValue(std::string_view Prompt,
                                                  const plat::Variant& GlobalVarIds,
                                                  plat::Variant& LocalVar) = 0;
  virtual enumDDBuiltinResponses GetMoreStatus(_CCharArray* MoreDataStatus,
                                               _CCharArray* MoreDataInfo) = 0;
  virtual void GetStatusCodeString(std::string_view VariableName, std::int16_t StatusCodeValue,
                                   std::string& StatusString) = 0;
  virtual bool Iassign(std::string_view DeviceVarName, std::int16_t value) = 0;
  virtual std::int16_t Igetval() = 0;
  virtual std::int16_t IntValue(std::string_view SourceVarName) = 0;
  virtual std::int16_t Isetval(std::int16_t value) = 0;
  virtual std::int16_t IvarValue(std::string_view SourceVarName) = 0;
  virtual bool Lassign(std::string_view DeviceVarName, std::int32_t value) = 0;
  virtual std::int32_t Lgetval() = 0;
  virtual std::int32_t LongValue(std::string_view SourceVarName) = 0;
  virtual std::int32_t Lsetval(std::int32_t value) = 0;
  virtual std::int32_t LvarValue(std::string_view SourceVarName) = 0;
  virtual float NaNValue() = 0;
  virtual void ProcessAbort() = 0;
  virtual void PutMessage(std::string_view message,
                          const plat::Variant& GlobalVarIds = plat::Variant::missing()) = 0;
  virtual bool RemoveAbortMethod(std::string_view AbortMethodName) = 0;
  virtual void RemoveAllAbortMethod() = 0;
  virtual void RspcodeString(std::int16_t CmdNumber, std::int16_t ResponseCodeValue,
                             _CCharArray* ResponseString, std::int16_t Length) = 0;
  virtual enumDDBuiltinResponses SaveValues() = 0;
  // The index of the option chosen, from 0.
  virtual std::int32_t SelectFromList(std::string_view Prompt, const plat::Variant& GlobalVarIds,
                                      std::string_view OptionList) = 0;
  virtual enumDDBuiltinResponses Send(std::int16_t CmdNumber, _CCharArray* CmdStatus) = 0;
  virtual enumDDBuiltinResponses SendCommand(std::int16_t CmdNumber) = 0;
  virtual enumDDBuiltinResponses SendCommandTrans(std::int16_t CmdNumber,
                                                  std::int16_t Transaction) = 0;
  virtual enumDDBuiltinResponses SendTrans(std::int16_t CmdNumber, std::int16_t Transaction,
                                           _CCharArray* CmdStatus) = 0;
  virtual void SETNUMBEROFRETRIES(std::int16_t n) = 0;
  virtual std::int16_t VARID(std::string_view VariableName) = 0;
  virtual bool Vassign(std::string_view DestinationVarName, std::string_view SourceVarName) = 0;
  // Binds the library to the method about to run.
  virtual void Initialize(_CObject* CurrentObject, std::string_view CurrentMethodName) = 0;
  virtual std::string LangText(std::string_view Text) = 0;
  // The running method's local variables, by reference, keyed by name.
  virtual void SetCurrentMethodState(std::shared_ptr<plat::Collection> MethodState) = 0;
};

// Generic functions chosen by number, and additional units.
struct IDDBuiltinLib2 : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{01E31822-B09F-4258-ACF4-70C3459032B8}",
                       "{BE1FB300-5C8A-480F-9C02-B01D2155BB92}");

  virtual plat::Variant Func1(std::int32_t id, const plat::Variant& par1) = 0;
  virtual plat::Variant Func2(std::int32_t id, const plat::Variant& par1,
                              const plat::Variant& par2) = 0;
  virtual void AddUnit(std::int32_t id, double factor, double offset, std::string_view Name,
                       std::string_view help) = 0;
};

}  // namespace VXRHartComps
