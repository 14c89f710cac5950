#include "sdkmodules/savetofile/src/variables_reader.h"

#include <cmath>

#include "platform/errors/errors.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "sdkmodules/savetofile/src/trace.h"

namespace TKCRVSaveToFile {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

namespace {

constexpr std::string_view kReadingMessage = "Message.ReadingParameter";
constexpr std::string_view kProgressGap = "     ";

// The DTM's data folder with a separator, and its language.
struct DataFolder {
  std::string path;
  std::string language;
};
DataFolder dataFolderOf(sdk::ISDKManager* manager) {
  DataFolder folder;
  plat::ignoreErrors([&] {
    if (!manager) return;
    plat::ComPtr<sdk::ISDKDDInformation> information;
    plat::check(manager->get_DDInformation(information.put()));
    if (!information) return;
    std::string path;
    plat::check(information->get_DataPath(&path));
    folder.path = path + "\\";
    plat::check(information->get_LanguageIdentifier(&folder.language));
  });
  return folder;
}

}  // namespace

// ---- the record and the list ----------------------------------------------------------------

void clsVariable::OnGetVariable(std::string_view bstrVarName, const Variant& varValidity,
                                const Variant& varValue, std::string_view bstrUnit,
                                const Variant& vType, const Variant& varExtInfo) {
  VarName = std::string(bstrVarName);
  Validity = false;
  plat::ignoreErrors([&] { Validity = varValidity.deref().toBool(); });
  Value = varValue.deref();
  Unit = std::string(bstrUnit);
  varType = vType.deref();
  ExtInfo = varExtInfo.deref();
  isReady = true;
}

bool VariableList::add(std::string_view name) {
  if (index_.find(name) != index_.end()) return false;
  index_.emplace(std::string(name), items_.size());
  items_.emplace_back().Initialize(name);
  return true;
}

const clsVariable* VariableList::find(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? nullptr : &items_[it->second];
}

clsVariable* VariableList::find(std::string_view name) {
  const auto it = index_.find(name);
  return it == index_.end() ? nullptr : &items_[it->second];
}

// ---- the reader ------------------------------------------------------------------------------

clsVariablesReader::clsVariablesReader()
    : m_AsyncReader(std::make_unique<VXRAsynchronizer::AsynchronizerLink>(
          [this](plat::DispId event, const Variant&) { onAsyncEvent(event); })) {}

clsVariablesReader::~clsVariablesReader() = default;

void clsVariablesReader::Initialize(TKCRVSTFBOLibrary::IBO* BO, std::int32_t Handle,
                                    sdk::ISDKManager* SDKManager) {
  m_BO = BO;
  m_Handle = Handle;
  const DataFolder folder = dataFolderOf(SDKManager);
  m_Parameters = std::make_unique<clsXmlParameters>();
  m_Parameters->DataPath = folder.path;
  if (m_Parameters->ReadLabels()) m_Parameters->LanguageID = folder.language;
  m_Labels.DataPath = folder.path;
  m_Labels.ReadLabels();
  m_Labels.LanguageID = folder.language;
}

void clsVariablesReader::Deinitialize() {
  m_IsReading = false;
  m_Awaited = 0;
  m_BO = nullptr;
  m_Variables = VariableList();
  m_Labels = clsXmlLabels();
  if (m_AsyncReader) m_AsyncReader->reset();
  m_AsyncReader.reset();
  m_Parameters.reset();
  events_ = nullptr;
}

void clsVariablesReader::Clear() {
  m_Variables = VariableList();
  m_Position = 0;
  m_IsCancel = false;
  m_IsReading = false;
  waitForAnswer(false);
}

void clsVariablesReader::AddVariable(std::string_view VarName) {
  if (m_IsReading) return;
  m_Variables.add(VarName);
}

void clsVariablesReader::Cancel() {
  m_IsCancel = true;
  // A request still outstanding is not waited for: the next step ends the run.
  if (m_IsReading && m_Awaited != 0) {
    waitForAnswer(false);
    postStep();
  }
}

bool clsVariablesReader::Read(bool IsOnline) {
  if (m_IsReading) return false;
  m_Position = 1;
  m_IsOnline = IsOnline;
  m_IsReading = true;
  postStep();
  return true;
}

void clsVariablesReader::postStep() {
  if (m_AsyncReader && m_AsyncReader->object())
    plat::ignoreErrors(
        [&] { plat::check(m_AsyncReader->object()->AddSignal(Variant(std::int16_t{1}))); });
}

void clsVariablesReader::waitForAnswer(bool on) {
  if (!on) m_Awaited = 0;
  if (!m_AsyncReader || !m_AsyncReader->object()) return;
  const auto& asynchronizer = m_AsyncReader->object();
  plat::ignoreErrors([&] {
    plat::check(on ? asynchronizer->SetTimer(kAnswerWaitMs) : asynchronizer->KillTimer());
  });
}

void clsVariablesReader::onAsyncEvent(plat::DispId event) {
  if (event == VXRAsynchronizer::event::SignalEvent) {
    step();
  } else if (event == VXRAsynchronizer::event::TimerEvent) {
    // The answer did not come in time: the record stays unfilled and the run goes on.
    const bool waited = m_IsReading && m_Awaited != 0;
    waitForAnswer(false);
    if (!waited) return;
    mod_Logging::WriteTrace("clsVariablesReader: no answer, the next variable");
    ++m_Position;
    postStep();
  }
}

void clsVariablesReader::finish(bool result) {
  m_IsReading = false;
  waitForAnswer(false);
  if (events_) events_->OnReadFinish(result);
}

void clsVariablesReader::step() {
  if (!m_IsReading) return;
  if (m_IsCancel) return finish(false);
  if (m_Variables.size() == 0) return finish(false);
  if (static_cast<std::size_t>(m_Position) > m_Variables.size()) return finish(true);
  const std::string name = m_Variables[static_cast<std::size_t>(m_Position - 1)].VarName;
  plat::ignoreErrors([&] { reportProgress(name); });
  // The owner may have ended the run or cancelled it while it heard the progress.
  if (!m_IsReading) return;
  if (m_IsCancel) return postStep();
  m_Awaited = m_Position;
  waitForAnswer(true);
  const plat::ComPtr<TKCRVSTFBOLibrary::IBO> bo = m_BO;
  if (!bo) return;
  plat::ignoreErrors([&] {
    std::int32_t result = 0;
    plat::check(bo->GetVariableExt(m_Handle, m_IsOnline ? plat::VARIANT_TRUE : plat::VARIANT_FALSE,
                                   name, this, &result));
  });
}

void clsVariablesReader::reportProgress(const std::string& name) {
  const std::string text = m_Labels.GetLabel(kReadingMessage) + std::string(kProgressGap) +
                           (m_Parameters ? m_Parameters->GetLabel(name) : name);
  const double share =
      static_cast<double>(m_Position) / static_cast<double>(m_Variables.size()) * 100.0;
  const auto procent = static_cast<std::int16_t>(std::nearbyint(share));
  if (events_) events_->OnProgress(text, procent);
}

plat::HRESULT clsVariablesReader::OnGetVariable(std::string_view bstrVarName,
                                                const Variant& varValidity, const Variant& varValue,
                                                std::string_view bstrUnit, const Variant& varType,
                                                const Variant& varExtInfo) {
  return plat::boundary([&] {
    if (!m_IsReading) return;
    clsVariable* record = m_Variables.find(bstrVarName);
    if (!record) return;
    const auto position = static_cast<std::int32_t>(record - &m_Variables[0]) + 1;
    if (!record->isReady) {
      record->OnGetVariable(bstrVarName, varValidity, varValue, bstrUnit, varType, varExtInfo);
      // A late answer of a record the run went past is kept; only the awaited one moves on.
      if (position != m_Awaited) return;
      ++m_Position;
    } else if (m_Awaited == 0) {
      return;
    }
    waitForAnswer(false);
    postStep();
  });
}

}  // namespace TKCRVSaveToFile
