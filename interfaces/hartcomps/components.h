// The component model of one data set, which hands out every other component, and the HART
// communication wrapper as the kernel sees it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHartComps {

using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CTransaction;
using VXRHartTypes::_CTransactionDef;

struct IDDComponents : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8}",
                       "{0EF654FB-262D-11D5-A28A-000000000000}");

  virtual ComPtr<IDDKernel> DDKernel() = 0;
  // The kernel behind a proxy that traps every error.
  virtual ComPtr<IDDKernel> DDKernelExtension() = 0;
  virtual ComPtr<IKernelInformation> KernelInformation() = 0;
  // A new builtin library for one method run, bound to this model and the method.
  virtual ComPtr<IDDBuiltinLib> DDBuiltinLib(_CObject* CurrentObject,
                                             std::string_view CurrentMethodName) = 0;
  virtual ComPtr<IDDWorkerDB> DDWorkerDB() = 0;
  virtual ComPtr<IDDDTMGUI> DDGUI() = 0;
  virtual ComPtr<IDDCommWrapper> HARTComm() = 0;
  virtual void Upload(_CDefinition* def) = 0;
  virtual void Download(_CDefinition* def) = 0;
  virtual void WriteChanges() = 0;
};

struct IDDCommWrapper : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{F5CEAED4-6EB5-417C-B659-1F42751633A5}",
                       "{0EF654F9-262D-11D5-A28A-000000000000}");

  virtual void ComponentModel(IDDComponents* v) = 0;
  virtual ComPtr<IDDComponents> ComponentModel() = 0;
  // Carries out the transaction and returns when it has ended; the outcome is in LastResult,
  // LastStatus and LastData.
  virtual bool ExecuteCommand(std::int16_t Number, _CTransaction* Transaction) = 0;
  // Hands the transaction to the channel and returns at once; the kernel's
  // AsyncExecuteCommandEnd completes it.
  virtual bool AsyncExecuteCommand(_CTransactionDef* Trans) = 0;
  virtual enumDDBuiltinResponses LastResult() = 0;
  virtual void LastResult(enumDDBuiltinResponses v) = 0;
  // Response code, communication status and device status of the last reply.
  virtual std::vector<std::uint8_t> LastStatus() = 0;
  // The data bytes of the last reply, without status.
  virtual std::vector<std::uint8_t> LastData() = 0;
  virtual void Initialize() = 0;
  virtual bool Emulate() = 0;
  virtual void Emulate(bool v) = 0;
  // Answers through its outputs.
  virtual void GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                                     std::string& LongAddr) = 0;
  virtual void SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                                     std::string_view LongAddr) = 0;
};

}  // namespace VXRHartComps
