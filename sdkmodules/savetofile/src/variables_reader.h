// clsVariablesReader: reads a list of DD variables one at a time through the save-to-file
// business object (GetVariableExt), keeping each answer in the variable's record (clsVariable),
// and tells its owner the progress before each request and the end of the run.
//
// Contract:
// - The list (VariableCollection) keeps the records in the order they were added, keyed by the
//   name without regard to case; AddVariable adds a name not yet in it, and only while no run
//   is in progress. Clear starts an empty list and takes back a cancel.
// - Read(IsOnline) answers false during a run; else it starts one at the first record and
//   answers true. Every step of a run is a posted signal of the reader's asynchronizer, run
//   after the call that posted it has returned: never inside Read or inside an answer.
// - A step ends the run when the run was cancelled (OnReadFinish false), the list is empty
//   (false) or every record was requested (true); else it reports OnProgress (the message
//   "Message.ReadingParameter", five blanks and the parameter's label; the share position /
//   count x 100 as the nearest whole number, halves to even) and asks the business object for
//   the record's variable in the run's data set, with this reader as the callback. Failures of
//   those calls are passed over.
// - An answer (OnGetVariable) during a run, for a name of the list: an unfilled record is
//   filled; when it is the record asked for, the run moves on to the next one. An answer for a
//   record that is filled asks for the present record again. The next step comes as a signal.
//   Other answers, and every answer outside a run, are ignored.
// - Time limits on the asynchronizer's timer: a request unanswered after kAnswerWaitMs leaves
//   its record unfilled and the run moves on. Cancel while a request is outstanding ends the
//   run at the next signal, without waiting for the answer (which is then ignored); else the
//   step after the present answer ends it. isCancel stays true until Clear.
// - Deinitialize lets the business object, the list, the texts and the asynchronizer go: no
//   step runs after it, and no event is raised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/stf_bo.h"
#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/save_messages.h"

namespace VXRAsynchronizer {
class AsynchronizerLink;
}

namespace TKCRVSaveToFile {

// How long one request waits for its answer before the run goes on without it.
inline constexpr std::int32_t kAnswerWaitMs = 10'000;

// One variable of a run and what the business object answered for it.
class clsVariable {
 public:
  void Initialize(std::string_view VName) { VarName = std::string(VName); }
  void OnGetVariable(std::string_view bstrVarName, const plat::Variant& varValidity,
                     const plat::Variant& varValue, std::string_view bstrUnit,
                     const plat::Variant& vType, const plat::Variant& varExtInfo);

  std::string VarName;
  bool Validity = false;
  plat::Variant Value;
  std::string Unit;
  plat::Variant varType;
  plat::Variant ExtInfo;
  bool isReady = false;
};

// The records of a run in the order they were added, found by name without regard to case.
class VariableList {
 public:
  // False, adding nothing, for a name the list holds.
  bool add(std::string_view name);
  const clsVariable* find(std::string_view name) const;
  clsVariable* find(std::string_view name);
  std::size_t size() const { return items_.size(); }
  const clsVariable& operator[](std::size_t i) const { return items_[i]; }
  clsVariable& operator[](std::size_t i) { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<clsVariable> items_;
  std::unordered_map<std::string, std::size_t, plat::AsciiFoldHash, plat::AsciiFoldEqual> index_;
};

// What the reader tells its owner.
class VariablesReaderEvents {
 public:
  virtual void OnProgress(const std::string& Text, std::int16_t procent) = 0;
  virtual void OnReadFinish(bool Result) = 0;

 protected:
  ~VariablesReaderEvents() = default;
};

class clsVariablesReader final : public plat::Implements<TKCRVSTFBOLibrary::ICRVBOSTFCallback> {
 public:
  clsVariablesReader();
  ~clsVariablesReader() override;

  // The owner that hears the events (none: nobody); it must outlive the reader or be cleared.
  void Events(VariablesReaderEvents* owner) { events_ = owner; }

  void Initialize(TKCRVSTFBOLibrary::IBO* BO, std::int32_t Handle,
                  SdkTypeCatalog::ISDKManager* SDKManager);
  void Deinitialize();
  void LanguageID(std::string_view language) { m_Labels.LanguageID = std::string(language); }
  const VariableList& VariableCollection() const { return m_Variables; }
  void Clear();
  void AddVariable(std::string_view VarName);
  void Cancel();
  bool isCancel() const { return m_IsCancel; }
  bool Read(bool IsOnline);

  // --- ICRVBOSTFCallback -------------------------------------------------------------------
  plat::HRESULT OnGetVariable(std::string_view bstrVarName, const plat::Variant& varValidity,
                              const plat::Variant& varValue, std::string_view bstrUnit,
                              const plat::Variant& varType,
                              const plat::Variant& varExtInfo) override;
  plat::HRESULT OnExecuteMethod(const plat::Variant&) override { return plat::S_OK; }

 private:
  void onAsyncEvent(plat::DispId event);
  void step();
  void finish(bool result);
  void postStep();
  void waitForAnswer(bool on);
  void reportProgress(const std::string& name);

  VariableList m_Variables;
  std::int32_t m_Position = 0;  // from 1: the record asked for next
  bool m_IsReading = false;
  bool m_IsCancel = false;
  bool m_IsOnline = false;
  // The record asked for whose answer the run waits for (from 1); 0 when none is outstanding.
  std::int32_t m_Awaited = 0;
  plat::ComPtr<TKCRVSTFBOLibrary::IBO> m_BO;
  std::int32_t m_Handle = -1;
  clsXmlLabels m_Labels;
  std::unique_ptr<clsXmlParameters> m_Parameters;
  std::unique_ptr<VXRAsynchronizer::AsynchronizerLink> m_AsyncReader;
  VariablesReaderEvents* events_ = nullptr;
};

}  // namespace TKCRVSaveToFile
