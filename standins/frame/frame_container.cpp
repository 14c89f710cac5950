#include "standins/frame/frame_container.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/draw/printer.h"
#include "platform/win/prompt.h"
#include "platform/xml/xml.h"
#include "standins/frame/documentation_print.h"

#ifndef FDT_FRAME_SCHEMA_DIR
#define FDT_FRAME_SCHEMA_DIR "schemas"
#endif

namespace FdtFrame {
namespace {

using FDT::FdtBool;

constexpr std::string_view kSource = "FdtFrame.FrameContainer";

FdtBool fdtBool(bool v) { return v ? plat::VARIANT_TRUE : plat::VARIANT_FALSE; }
std::string_view flag(FdtBool v) { return v ? "1" : "0"; }

}  // namespace

FrameContainer::FrameContainer(std::string schemaFolder) : schemaFolder_(std::move(schemaFolder)) {}

std::string FrameContainer::defaultSchemaFolder() {
  static const std::string folder = [] {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const std::filesystem::path installed = program.parent_path().parent_path() / "schemas";
      if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return std::string(FDT_FRAME_SCHEMA_DIR);
  }();
  return folder;
}

plat::HRESULT FrameContainer::QueryInterface(const plat::Iid& iid, void** out) {
  if (iid == FDT::IDtmEvents::iid && !script_.offersEvents) {
    if (out) *out = nullptr;
    return plat::E_NOINTERFACE;
  }
  return Implements::QueryInterface(iid, out);
}

void FrameContainer::record(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (const std::string_view p : parts) {
    if (!line.empty()) line.push_back(' ');
    line += p;
  }
  calls_.push_back(std::move(line));
}

FrameContainer::Hosted* FrameContainer::find(std::string_view systemTag) {
  for (Hosted& h : hosted_)
    if (h.tag == systemTag) return &h;
  return nullptr;
}

const FrameContainer::Hosted* FrameContainer::find(std::string_view systemTag) const {
  return const_cast<FrameContainer*>(this)->find(systemTag);
}

bool FrameContainer::host(std::string_view systemTag, plat::Unknown* instance) {
  if (systemTag.empty() || !instance)
    plat::raiseError(plat::E_INVALIDARG, std::string(kSource), "a DTM needs a system tag");
  Hosted* h = find(systemTag);
  if (!h) {
    h = &hosted_.emplace_back();
    h->tag = systemTag;
  }
  h->instance = plat::ComPtr<plat::Unknown>(instance);
  h->locked = false;
  h->held = 0;
  const auto dtm = plat::query<FDT::IDtm>(instance);
  if (!dtm) return true;
  FdtBool result = plat::VARIANT_FALSE;
  const plat::HRESULT hr =
      dtm->Environment(systemTag, static_cast<FDT::IFdtContainer*>(this), &result);
  return hr >= 0 && result != plat::VARIANT_FALSE;
}

bool FrameContainer::remove(std::string_view systemTag) {
  return std::erase_if(hosted_, [&](const Hosted& h) { return h.tag == systemTag; }) > 0;
}

plat::Unknown* FrameContainer::instance(std::string_view systemTag) const {
  const Hosted* h = find(systemTag);
  return h ? h->instance.get() : nullptr;
}

bool FrameContainer::locked(std::string_view systemTag) const {
  const Hosted* h = find(systemTag);
  return h && h->locked;
}

int FrameContainer::held(std::string_view systemTag) const {
  const Hosted* h = find(systemTag);
  return h ? h->held : 0;
}

// ---- IFdtContainer --------------------------------------------------------------------------

plat::HRESULT FrameContainer::SaveRequest(std::string_view systemTag, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"SaveRequest", systemTag});
  *result = fdtBool(script_.saveRequest);
  return plat::S_OK;
}

plat::HRESULT FrameContainer::LockDataSet(std::string_view systemTag, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"LockDataSet", systemTag});
  Hosted* h = find(systemTag);
  const bool granted = script_.lockDataSet && h;
  if (granted) h->locked = true;
  *result = fdtBool(granted);
  return plat::S_OK;
}

plat::HRESULT FrameContainer::UnlockDataSet(std::string_view systemTag, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"UnlockDataSet", systemTag});
  Hosted* h = find(systemTag);
  const bool granted = script_.unlockDataSet && h && h->locked;
  if (granted) h->locked = false;
  *result = fdtBool(granted);
  return plat::S_OK;
}

plat::HRESULT FrameContainer::GetXmlSchemaPath(std::string_view systemTag, std::string* result) {
  if (!result) return plat::E_POINTER;
  record({"GetXmlSchemaPath", systemTag});
  *result = schemaFolder_;
  return plat::S_OK;
}

// ---- IDtmEvents -----------------------------------------------------------------------------

plat::HRESULT FrameContainer::OnDownloadFinished(std::string_view systemTag,
                                                 std::string_view invokeId, FdtBool success) {
  record({"OnDownloadFinished", systemTag, invokeId, flag(success)});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnErrorMessage(std::string_view systemTag, std::string_view message) {
  record({"OnErrorMessage", systemTag, message});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnFunctionChanged(std::string_view systemTag) {
  record({"OnFunctionChanged", systemTag});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnOnlineStateChanged(std::string_view systemTag, FdtBool online) {
  record({"OnOnlineStateChanged", systemTag, flag(online)});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnParameterChanged(std::string_view systemTag,
                                                 std::string_view document) {
  record({"OnParameterChanged", systemTag, document});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnPreparedToRelease(std::string_view systemTag) {
  record({"OnPreparedToRelease", systemTag});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnPreparedToReleaseCommunication(std::string_view systemTag) {
  record({"OnPreparedToReleaseCommunication", systemTag});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnPrint(std::string_view systemTag, std::string_view functionCall) {
  record({"OnPrint", systemTag, functionCall});
  const Hosted* h = find(systemTag);
  if (!h) return plat::S_OK;
  // As a frame prints: the DTM's documentation of the function, on the printer.
  std::string failure;
  try {
    const auto documentation = plat::query<FDT::IDtmDocumentation>(h->instance);
    if (!documentation) throw std::runtime_error("the DTM offers no documentation");
    std::string document;
    const plat::HRESULT hr = documentation->GetDocumentation(functionCall, &document);
    if (plat::failed(hr))
      throw std::runtime_error("the DTM gave no documentation (" +
                               std::string(plat::errorText(hr)) + ")");
    if (document.empty()) throw std::runtime_error("the DTM gave no documentation");
    const PrintedDocumentation page(document, schemaFolder_);
    // The printer writes a PDF file: the print dialog asks for it, proposing one in the working
    // folder named after the instance's tag and the function, and the frame says where it went.
    plat::Prompt question;
    question.kind = plat::PromptKind::Printer;
    question.initial = plat::printFileProposal(systemTag, page.title());
    const plat::PromptAnswer answer = plat::userPrompt().ask(question);
    if (answer.button != plat::IDOK) {
      record({"PrintCancelled", systemTag});
      return plat::S_OK;
    }
    const std::string file = page.print(answer.text.empty() ? question.initial : answer.text);
    record({"Printed", systemTag, file});
    plat::Prompt told;
    told.title = "Print";
    told.text = "The page was printed to\r\n" + file;
    told.style = plat::MB_OK | plat::MB_ICONINFORMATION;
    plat::userPrompt().ask(told);
    return plat::S_OK;
  } catch (const plat::ComError& e) {
    failure = e.description();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  record({"PrintFailed", systemTag, failure});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnProgress(std::string_view systemTag, std::string_view title,
                                         std::int16_t value, FdtBool enabled) {
  const std::string number = std::to_string(value);
  record({"OnProgress", systemTag, title, number, flag(enabled)});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnUploadFinished(std::string_view systemTag,
                                               std::string_view invokeId, FdtBool success) {
  record({"OnUploadFinished", systemTag, invokeId, flag(success)});
  return plat::S_OK;
}

plat::HRESULT FrameContainer::OnInvokedFunctionFinished(std::string_view systemTag,
                                                        std::string_view invokeId,
                                                        FdtBool success) {
  record({"OnInvokedFunctionFinished", systemTag, invokeId, flag(success)});
  return plat::S_OK;
}

// ---- IDtmDialog -----------------------------------------------------------------------------

plat::HRESULT FrameContainer::UserDialog(std::string_view systemTag, std::string_view document,
                                         std::string* result) {
  if (!result) return plat::E_POINTER;
  record({"UserDialog", systemTag, document});
  if (script_.dialogAnswers.empty()) {
    *result = script_.defaultDialogAnswer;
  } else {
    *result = std::move(script_.dialogAnswers.front());
    script_.dialogAnswers.pop_front();
  }
  return plat::S_OK;
}

// ---- IFdtTopology ---------------------------------------------------------------------------

plat::HRESULT FrameContainer::GetDtmForSystemTag(std::string_view systemTag,
                                                 plat::Unknown** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  record({"GetDtmForSystemTag", systemTag});
  Hosted* h = find(systemTag);
  if (!h) return plat::E_INVALIDARG;
  ++h->held;
  *result = h->instance.get();
  (*result)->AddRef();
  return plat::S_OK;
}

plat::HRESULT FrameContainer::ReleaseDtmForSystemTag(std::string_view systemTag, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"ReleaseDtmForSystemTag", systemTag});
  Hosted* h = find(systemTag);
  const bool wasHeld = h && h->held > 0;
  if (wasHeld) --h->held;
  *result = fdtBool(wasHeld);
  return plat::S_OK;
}

// ---- IFdtPaths ------------------------------------------------------------------------------

plat::HRESULT FrameContainer::GetProjectRelatedPath(std::string_view systemTag,
                                                    std::string* result) {
  if (!result) return plat::E_POINTER;
  record({"GetProjectRelatedPath", systemTag});
  *result = script_.projectPath;
  return plat::S_OK;
}

plat::HRESULT FrameContainer::GetInstanceRelatedPath(std::string_view systemTag,
                                                     std::string* result) {
  if (!result) return plat::E_POINTER;
  record({"GetInstanceRelatedPath", systemTag});
  // The tag names a folder inside the project: never one elsewhere.
  if (!plat::isPlainFileName(systemTag)) return plat::E_INVALIDARG;
  *result = script_.projectPath + "/" + std::string(systemTag);
  return plat::S_OK;
}

// ---- IFdtFunctionWindows --------------------------------------------------------------------

plat::HRESULT FrameContainer::OpenFunctionWindow(std::string_view systemTag,
                                                 std::string_view functionCall, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"OpenFunctionWindow", systemTag, functionCall});
  *result = fdtBool(script_.openFunctionWindow);
  return plat::S_OK;
}

plat::HRESULT FrameContainer::CloseFunctionWindow(std::string_view invokeId, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  record({"CloseFunctionWindow", invokeId});
  *result = fdtBool(script_.closeFunctionWindow);
  return plat::S_OK;
}

// ---- IFdtAuditTrail -------------------------------------------------------------------------

bool FrameContainer::OpenTransaction(std::string_view systemTag) {
  record({"OpenTransaction", systemTag});
  return script_.openTransaction;
}

void FrameContainer::RecordEvent(std::string_view systemTag, std::string_view eventDocument) {
  record({"RecordEvent", systemTag, eventDocument});
}

bool FrameContainer::CloseTransaction(std::string_view systemTag) {
  record({"CloseTransaction", systemTag});
  return script_.closeTransaction;
}

}  // namespace FdtFrame
