// The frame that hosts DTM instances for the tests: each instance under its system tag, with
// the frame's faces every DTM reaches through its container object.
//
// - IFdtContainer: SaveRequest, LockDataSet and UnlockDataSet answer as scripted; a granted
//   lock marks the tag's data set locked, an unlock of a data set that is not locked answers
//   False. GetXmlSchemaPath answers the schema folder.
// - IDtmEvents and the audit trail (IFdtAuditTrail): every call is recorded as one line, the
//   member's name and its arguments separated by blanks (truth values as 1 or 0);
//   OpenTransaction and CloseTransaction answer as scripted.
// - OnPrint of a hosted instance prints: the frame asks the DTM for the documentation of the
//   function call (IDtmDocumentation), asks the print dialog (the thread's UserPrompt) for the
//   PDF file, proposing "<tag> <function's title>.pdf" in the working folder, prints the
//   documentation there (documentation_print.h), records "Printed <tag> <file of the PDF>" and
//   tells the user where it went; Cancel records "PrintCancelled <tag>" and prints nothing;
//   "PrintFailed <tag> <why>" when it could not print.
// - IDtmDialog: each UserDialog takes the next scripted answer document; with none left it
//   answers the default answer.
// - IFdtTopology: GetDtmForSystemTag hands out the hosted instance of the tag (any other tag
//   fails with E_INVALIDARG) and counts it as held until ReleaseDtmForSystemTag, which answers
//   False for a tag not held.
// - IFdtPaths: the project path as scripted, the instance path the project path followed by
//   "/" and the tag; a tag that is no plain file name fails with E_INVALIDARG.
// - IFdtFunctionWindows: both members answer as scripted and are recorded.
// - A frame without events (FrameScript::offersEvents false) refuses IDtmEvents in
//   QueryInterface, as a frame that does not take a DTM's events; the other faces stay.
// Every call is recorded in calls(), in order; unchecked pointers answer E_POINTER.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/audit_trail.h"
#include "platform/objects/unknown.h"

namespace FdtFrame {

// The answers of the frame; change them at any time.
struct FrameScript {
  bool saveRequest = true;
  bool lockDataSet = true;
  bool unlockDataSet = true;
  bool openTransaction = true;
  bool closeTransaction = true;
  bool openFunctionWindow = true;
  bool closeFunctionWindow = true;
  bool offersEvents = true;
  std::deque<std::string> dialogAnswers;
  std::string defaultDialogAnswer;
  std::string projectPath = "/tmp/fdt-project";
};

class FrameContainer final
    : public plat::Implements<FDT::IFdtContainer, FDT::IDtmEvents, FDT::IDtmDialog,
                              FDT::IFdtTopology, FDT::IFdtPaths, FDT::IFdtFunctionWindows,
                              VXRHartComps::IFdtAuditTrail> {
 public:
  // The folder of the frame's schemas: by default "schemas" beside the program's folder in an
  // installed tree (<tree>/bin/dtmframe, <tree>/schemas), else the committed ones.
  explicit FrameContainer(std::string schemaFolder = defaultSchemaFolder());
  static std::string defaultSchemaFolder();

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;

  FrameScript& script() { return script_; }
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  // Hosts the instance under the tag (replacing one of that tag) and, when it is a DTM, hands
  // it the tag and this container (IDtm::Environment); answers that call's result (True for
  // an instance that is no DTM). A tag that is empty fails with E_INVALIDARG.
  bool host(std::string_view systemTag, plat::Unknown* instance);
  // Drops the instance of the tag; answers whether there was one.
  bool remove(std::string_view systemTag);
  plat::Unknown* instance(std::string_view systemTag) const;
  bool locked(std::string_view systemTag) const;
  int held(std::string_view systemTag) const;

  // IFdtContainer
  plat::HRESULT SaveRequest(std::string_view systemTag, FDT::FdtBool* result) override;
  plat::HRESULT LockDataSet(std::string_view systemTag, FDT::FdtBool* result) override;
  plat::HRESULT UnlockDataSet(std::string_view systemTag, FDT::FdtBool* result) override;
  plat::HRESULT GetXmlSchemaPath(std::string_view systemTag, std::string* result) override;
  // IDtmEvents
  plat::HRESULT OnDownloadFinished(std::string_view systemTag, std::string_view invokeId,
                                   FDT::FdtBool success) override;
  plat::HRESULT OnErrorMessage(std::string_view systemTag, std::string_view message) override;
  plat::HRESULT OnFunctionChanged(std::string_view systemTag) override;
  plat::HRESULT OnOnlineStateChanged(std::string_view systemTag, FDT::FdtBool online) override;
  plat::HRESULT OnParameterChanged(std::string_view systemTag, std::string_view document) override;
  plat::HRESULT OnPreparedToRelease(std::string_view systemTag) override;
  plat::HRESULT OnPreparedToReleaseCommunication(std::string_view systemTag) override;
  plat::HRESULT OnPrint(std::string_view systemTag, std::string_view functionCall) override;
  plat::HRESULT OnProgress(std::string_view systemTag, std::string_view title, std::int16_t value,
                           FDT::FdtBool enabled) override;
  plat::HRESULT OnUploadFinished(std::string_view systemTag, std::string_view invokeId,
                                 FDT::FdtBool success) override;
  plat::HRESULT Reserved12() override { return plat::E_NOTIMPL; }
  plat::HRESULT Reserved13() override { return plat::E_NOTIMPL; }
  plat::HRESULT OnInvokedFunctionFinished(std::string_view systemTag, std::string_view invokeId,
                                          FDT::FdtBool success) override;
  // IDtmDialog
  plat::HRESULT UserDialog(std::string_view systemTag, std::string_view document,
                           std::string* result) override;
  // IFdtTopology
  plat::HRESULT GetDtmForSystemTag(std::string_view systemTag, plat::Unknown** result) override;
  plat::HRESULT ReleaseDtmForSystemTag(std::string_view systemTag, FDT::FdtBool* result) override;
  // IFdtPaths
  plat::HRESULT GetProjectRelatedPath(std::string_view systemTag, std::string* result) override;
  plat::HRESULT GetInstanceRelatedPath(std::string_view systemTag, std::string* result) override;
  // IFdtFunctionWindows
  plat::HRESULT OpenFunctionWindow(std::string_view systemTag, std::string_view functionCall,
                                   FDT::FdtBool* result) override;
  plat::HRESULT CloseFunctionWindow(std::string_view invokeId, FDT::FdtBool* result) override;
  // IFdtAuditTrail
  bool OpenTransaction(std::string_view systemTag) override;
  void RecordEvent(std::string_view systemTag, std::string_view eventDocument) override;
  bool CloseTransaction(std::string_view systemTag) override;

 private:
  struct Hosted {
    std::string tag;
    plat::ComPtr<plat::Unknown> instance;
    bool locked = false;
    int held = 0;
  };
  Hosted* find(std::string_view systemTag);
  const Hosted* find(std::string_view systemTag) const;
  void record(std::initializer_list<std::string_view> parts);

  std::string schemaFolder_;
  FrameScript script_;
  std::vector<Hosted> hosted_;
  std::vector<std::string> calls_;
};

}  // namespace FdtFrame
