// CDDBuiltinLib: the DD builtin functions that one run of a DD method body calls.
//
// Contract:
// - One object serves one method run. The component model creates it by ProgID, sets its
//   ComponentModel and calls Initialize; the body publishes its locals with
//   SetCurrentMethodState, calls builtins, tests IsAbort after each one that can abort and
//   runs AbortMethodsList itself. Releasing the object hides the message it showed last, puts
//   back the variables the run changed and did not save, and writes back the current variable
//   when it differs from the stored one. Release never throws.
// - Variables are reached by name through the worker database's ReadVariableWithBackup (the
//   kernel's ReadVariable for a database of another class, which keeps no backups); each one
//   used gets an id, its 1-based position in the order of first use (names without case).
// - A builtin that cannot go on reports "DTM Internal Error!", "Current action aborted." and
//   its reason on three lines through IDDDTMGUI::EvaluationError, sets IsAbort and answers its
//   failure value; the abort methods registered so far stay in the list, so the body runs
//   them at its next abort test. IsAbort is never cleared during a run.
// - A value that does not convert to the type a value builtin answers is such an error (text
//   1002); "___VXR___NaN" reads as the HART NaN (bytes 7F A0 00 00), as 0 through the integer
//   members, and never gets an id.
// - Sends judge the three status bytes (response code, communication status, device status)
//   with abort and retry masks; a command goes out at most 1 + SETNUMBEROFRETRIES times.
// - Func1 and Func2 never raise: an unknown id or a failed computation sets IsAbort and
//   answers Empty.
// - Prompts show secret variables (password kind, or "passwd"/"password" in the name) as
//   "********".
// Everything runs on the model's apartment thread; no lock.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "platform/automation/collection.h"

namespace VXRHCRVH__000Vav {

class CDDBuiltinLib final
    : public plat::Implements<VXRHartComps::IDDBuiltinLib, VXRHartComps::IDDBuiltinLib2> {
 public:
  using enumDDBuiltinResponses = VXRHartComps::enumDDBuiltinResponses;
  using enumDDBuiltinHandlingType = VXRHartComps::enumDDBuiltinHandlingType;
  using _CCharArray = VXRHartTypes::_CCharArray;
  using _CDefinition = VXRHartTypes::_CDefinition;
  using _CVariable = VXRHartTypes::_CVariable;

  // Abort and retry bits for one status byte.
  struct StatusMask {
    std::uint8_t AbortMask = 0;
    std::uint8_t RetryMask = 0;
  };
  using StatusMasks = std::array<StatusMask, 3>;  // response code, comm status, device status
  static constexpr std::size_t kXmtrDataBytes = 25;
  static constexpr std::string_view kNaNVariable = "___VXR___NaN";

  CDDBuiltinLib();
  ~CDDBuiltinLib() override;

  // ---- state that the run helper reads ------------------------------------------------------
  enumDDBuiltinHandlingType noDeviceHandling() const { return noDeviceHandling_; }

  // ---- IDDBuiltinLib: context ---------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { model_ = v; }
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_; }
  void BiRc(enumDDBuiltinResponses v) override { biRc_ = v; }
  enumDDBuiltinResponses BiRc() override { return biRc_; }
  void Initialize(VXRHartTypes::_CObject* CurrentObject,
                  std::string_view CurrentMethodName) override;
  std::string LangText(std::string_view Text) override;
  void SetCurrentMethodState(std::shared_ptr<plat::Collection> MethodState) override {
    methodState_ = std::move(MethodState);
  }
  float NaNValue() override;

  // ---- abort handling -----------------------------------------------------------------------
  bool IsAbort() override { return isAbort_; }
  bool IsRetry() override { return isRetry_; }
  plat::ComPtr<VXRHartTypes::_CDefinitionList> AbortMethodsList() override;
  void Abort(bool UserNotify) override;
  void ProcessAbort() override { isAbort_ = true; }
  bool AddAbortMethod(std::string_view AbortMethodName) override;
  bool RemoveAbortMethod(std::string_view AbortMethodName) override;
  void RemoveAllAbortMethod() override;

  // ---- masks and sends ----------------------------------------------------------------------
  void SetCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SetDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SetAllRespCode(enumDDBuiltinHandlingType Handling) override;
  void SetNoDevice(enumDDBuiltinHandlingType Handling) override { noDeviceHandling_ = Handling; }
  void SetRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SetXmtrCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SetXmtrAllData(enumDDBuiltinHandlingType Handling) override;
  void SetXmtrDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SetXmtrAllRespCode(enumDDBuiltinHandlingType Handling) override;
  void SetXmtrData(std::uint8_t ByteNr, std::uint8_t Mask,
                   enumDDBuiltinHandlingType Handling) override;
  void SetXmtrNoDevice(enumDDBuiltinHandlingType Handling) override {
    xmtrNoDeviceHandling_ = Handling;
  }
  void SetXmtrRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) override;
  void SETNUMBEROFRETRIES(std::int16_t n) override { numberOfRetries_ = n; }
  enumDDBuiltinResponses Send(std::int16_t CmdNumber, _CCharArray* CmdStatus) override;
  enumDDBuiltinResponses SendTrans(std::int16_t CmdNumber, std::int16_t Transaction,
                                   _CCharArray* CmdStatus) override;
  enumDDBuiltinResponses SendCommand(std::int16_t CmdNumber) override;
  enumDDBuiltinResponses SendCommandTrans(std::int16_t CmdNumber,
                                          std::int16_t Transaction) override;
  enumDDBuiltinResponses ExtSendCommand(std::int16_t CmdNumber, _CCharArray* CmdStatus,
                                        _CCharArray* MoreDataStatus,
                                        _CCharArray* MoreDataInfo) override;
  enumDDBuiltinResponses ExtSendCommandTrans(std::int16_t CmdNumber, std::int16_t Transaction,
                                             _CCharArray* CmdStatus, _CCharArray* MoreDataStatus,
                                             _CCharArray* MoreDataInfo) override;
  enumDDBuiltinResponses GetMoreStatus(_CCharArray* MoreDataStatus,
                                       _CCharArray* MoreDataInfo) override;

  // ---- status texts -------------------------------------------------------------------------
  void DisplayCommStatus(std::int16_t CommStatusValue) override;
  void DisplayDeviceStatus(std::int16_t DeviceStatusValue) override;
  void DisplayResponseStatus(std::int16_t CmdNumber, std::int16_t ResponseCodeValue) override;
  void DisplayXmtrStatus(std::string_view XmtrVariableStatusName,
                         std::int16_t ResponseCodeValue) override;
  void GetStatusCodeString(std::string_view VariableName, std::int16_t StatusCodeValue,
                           std::string& StatusString) override;
  void RspcodeString(std::int16_t CmdNumber, std::int16_t ResponseCodeValue,
                     _CCharArray* ResponseString, std::int16_t Length) override;

  // ---- values -------------------------------------------------------------------------------
  bool AssignDouble(std::string_view DeviceVarName, double value) override;
  bool AssignFloat(std::string_view DeviceVarName, float value) override;
  bool AssignInt(std::string_view DeviceVarName, std::int16_t value) override;
  bool AssignLong(std::string_view DeviceVarName, std::int32_t value) override;
  bool AssignVar(std::string_view DestinationVarName, std::string_view SourceVarName) override;
  bool Dassign(std::string_view DeviceVarName, double value) override;
  bool Fassign(std::string_view DeviceVarName, float value) override;
  bool Iassign(std::string_view DeviceVarName, std::int16_t value) override;
  bool Lassign(std::string_view DeviceVarName, std::int32_t value) override;
  bool Vassign(std::string_view DestinationVarName, std::string_view SourceVarName) override;
  double FloatValue(std::string_view SourceVarName) override;
  double FvarValue(std::string_view SourceVarName) override { return FloatValue(SourceVarName); }
  std::int16_t IntValue(std::string_view SourceVarName) override;
  std::int16_t IvarValue(std::string_view SourceVarName) override {
    return IntValue(SourceVarName);
  }
  std::int32_t LongValue(std::string_view SourceVarName) override;
  std::int32_t LvarValue(std::string_view SourceVarName) override {
    return LongValue(SourceVarName);
  }
  double Fgetval() override;
  std::int16_t Igetval() override;
  std::int32_t Lgetval() override;
  double Fsetval(double value) override;
  std::int16_t Isetval(std::int16_t value) override;
  std::int32_t Lsetval(std::int32_t value) override;
  enumDDBuiltinResponses GetDevVarValue(std::string_view Prompt, const plat::Variant& GlobalVarIds,
                                        std::string_view DeviceVarName) override;
  enumDDBuiltinResponses GetLocalVarValue(std::string_view Prompt,
                                          const plat::Variant& GlobalVarIds,
                                          plat::Variant& LocalVar) override;
  std::int16_t VARID(std::string_view VariableName) override;
  enumDDBuiltinResponses SaveValues() override;

  // ---- user interaction ---------------------------------------------------------------------
  void Display(std::string_view Prompt, const plat::Variant& GlobalVarIds) override;
  void PutMessage(std::string_view message, const plat::Variant& GlobalVarIds) override;
  enumDDBuiltinResponses Acknowledge(std::string_view Prompt,
                                     const plat::Variant& GlobalVarIds) override;
  void Delay(std::int32_t DelayTime, std::string_view Prompt,
             const plat::Variant& GlobalVarIds) override;
  std::int32_t SelectFromList(std::string_view Prompt, const plat::Variant& GlobalVarIds,
                              std::string_view OptionList) override;
  bool GetDictionaryString(std::string_view DictStringName, std::string& DictString) override;

  // ---- IDDBuiltinLib2 -----------------------------------------------------------------------
  plat::Variant Func1(std::int32_t id, const plat::Variant& par1) override;
  plat::Variant Func2(std::int32_t id, const plat::Variant& par1,
                      const plat::Variant& par2) override;
  void AddUnit(std::int32_t id, double factor, double offset, std::string_view Name,
               std::string_view help) override;

 private:
  friend struct BuiltinLibProbe;

  // Keyed ordered definitions: insertion order, names compared without case, one entry a name.
  class DefinitionTable {
   public:
    // Adds the definition unless its name is there.
    void add(plat::ComPtr<_CDefinition> d, std::string_view name);
    // 1-based position of the name compared exactly; 0 when absent.
    std::int32_t positionOfExact(std::string_view name) const;
    _CDefinition* at(std::int32_t position) const;  // null when out of range
    std::int32_t size() const { return static_cast<std::int32_t>(defs_.size()); }
    // A new collection of the definitions keyed by name, as the worker database takes lists.
    std::shared_ptr<plat::Collection> toCollection() const;
    const std::vector<std::string>& names() const { return names_; }
    void clear() {
      defs_.clear();
      names_.clear();
    }

   private:
    std::vector<plat::ComPtr<_CDefinition>> defs_;
    std::vector<std::string> names_;
  };

  enum class SendTransaction : std::uint8_t { First, Given };

  // ---- shared procedures (builtin_lib.cpp) --------------------------------------------------
  plat::ComPtr<VXRHartComps::IDDWorkerDB> workerDB() const;
  plat::ComPtr<VXRHartComps::IDDKernel> kernel() const;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui() const;
  std::string language() const;
  std::string GetResText(std::int32_t id);
  // The variable of a name, with an id; reports an unknown name and raises E_NOTIMPL.
  plat::ComPtr<_CVariable> GetMethodVariable(std::string_view name);
  plat::ComPtr<_CVariable> GetMethodVariable(_CDefinition* definition);
  std::string FormatPrompt(std::string_view prompt, const plat::Variant& globalVarIds);
  // A resource text with its %{name} references filled from the given pairs.
  std::string FormatResText(std::int32_t id,
                            std::initializer_list<std::pair<std::string_view, std::string>> values);
  void ReportBuiltinError(std::string_view message);
  void ReportVariableError(std::int32_t id, std::string_view name);
  bool CheckActionContext();
  std::string GetMethodTitle();
  plat::ComPtr<_CDefinition> FindCommandDefinition(std::int16_t number);
  // Hides the last message, shows a new one and aborts silently when the user cancels.
  enumDDBuiltinResponses ShowUserMessage(VXRHartComps::enumDDMessageIcon icon,
                                         std::string_view title, std::string_view prompt,
                                         std::int32_t delayTime, _CVariable* inputVar = nullptr);
  void HideLastMessage();
  void ReleaseRun() noexcept;

  // ---- communication (builtin_comm.cpp) -----------------------------------------------------
  static void SetMaskHandling(StatusMask& pair, std::uint8_t mask,
                              enumDDBuiltinHandlingType handling);
  void EvaluateStatusBytes(const StatusMasks& masks, const std::array<std::uint8_t, 3>& status);
  enumDDBuiltinResponses SendLoop(std::int16_t number, SendTransaction which,
                                  std::int16_t transaction, _CCharArray* cmdStatus);
  enumDDBuiltinResponses ExtSend(std::int16_t number, SendTransaction which,
                                 std::int16_t transaction, _CCharArray* cmdStatus,
                                 _CCharArray* moreDataStatus, _CCharArray* moreDataInfo);

  // ---- values (builtin_values.cpp) ----------------------------------------------------------
  bool AssignValue(std::string_view name, const plat::Variant& value);
  // The value of a variable converted by the conversion, or 0 with error 1002.
  template <class T>
  T ValueOf(std::string_view name, T (*convert)(const plat::Variant&));
  plat::Variant CurrentValue();
  void SetCurrentValue(const plat::Variant& value);
  enumDDBuiltinResponses AskValue(std::string_view prompt, const plat::Variant& globalVarIds,
                                  _CVariable* input);

  // ---- user interaction (builtin_messages.cpp) ----------------------------------------------
  // Joins the texts of the set bits of value, each a resource id, lowest bit first.
  std::string JoinBitTexts(std::uint32_t value, std::span<const std::int32_t> ids);
  // Shows the joined texts under a title, or reports the value as not found.
  void DisplayStatusBits(std::int16_t value, std::span<const std::int32_t> texts,
                         std::int32_t notFoundId, std::int32_t titleId);
  // The bit-enumerator descriptions matching value, or an error report; nullopt on an error.
  std::optional<std::string> StatusTexts(std::string_view name, std::int16_t value,
                                         bool reduceToLanguage);

  // ---- functions (builtin_functions.cpp) ----------------------------------------------------
  bool RunMethodByName(std::string_view name);
  void UploadVariableValue(const plat::Variant& name);
  void CriticalMessage(const plat::Variant& prompt, const plat::Variant& ids);
  bool AssignString(std::string_view name, std::string_view text);

  plat::ComPtr<VXRHartComps::IDDComponents> model_;
  enumDDBuiltinResponses biRc_ = VXRHartComps::BI_SUCCESS;
  StatusMasks statusMasks_;
  StatusMasks xmtrStatusMasks_;
  std::array<StatusMask, kXmtrDataBytes> xmtrDataMasks_{};
  enumDDBuiltinHandlingType noDeviceHandling_ = VXRHartComps::ddbhT__ABORT__;
  enumDDBuiltinHandlingType xmtrNoDeviceHandling_ = VXRHartComps::ddbhT__ABORT__;
  bool isAbort_ = false;
  bool isRetry_ = false;
  std::int16_t numberOfRetries_ = 0;
  plat::ComPtr<VXRHartTypes::_CDefinitionList> abortMethods_;
  DefinitionTable variableIds_;
  DefinitionTable touched_;
  plat::ComPtr<VXRHartTypes::_CObject> currentObject_;
  std::string currentMethodName_;
  std::shared_ptr<plat::Collection> methodState_;
  std::int32_t messageDisplayId_ = 0;
  std::int16_t lastCommandNumber_ = -1;
  plat::ComPtr<_CDefinition> lastCommandDefinition_;
};

}  // namespace VXRHCRVH__000Vav
