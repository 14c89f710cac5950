// The device's address information and identity: the polling-address and tag variables found
// at initialisation, the connection menu, the address members, and the identity check of a
// requested connection check, which reads command 0 and compares each identity value with
// what the device description allows.
#include <algorithm>
#include <iterator>
#include <string>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/identity_texts.h"
#include "stdlib/comm/online_transitions.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/model_settings.h"
#include "stdlib/infra/online_state.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

constexpr std::string_view kIpcBusCategory = "30BB6757-BCFF-4744-8C75-A89E0A4A354C";
constexpr std::int32_t kWrongDeviceTitle = 1051;
constexpr std::int32_t kCommunicationMenuLabel = 1500;
constexpr std::int32_t kWrongDevicePrompt = 21100;
// The title of the message naming the reads of a device check that failed ("Command Error").
constexpr std::int32_t kFailedReadTitle = 1400;
constexpr std::uint32_t kCommunicationErrorBit = 0x80;

// The reply items of command 0 that are checked.
constexpr std::string_view kIdentityNames[] = {"manufacturer_id",    "device_type",
                                               "universal_revision", "transmitter_revision",
                                               "software_revision",  "hardware_revision"};
static_assert(std::size(kIdentityNames) == 6);

// The commands that read the tag, by the tag setting.
struct TagCommand {
  std::int16_t number;
  std::string_view name;
};
constexpr TagCommand kShortTagCommand{13, "read_tag_descriptor_date"};
constexpr TagCommand kLongTagCommand{20, "read_long_tag"};

// The pieces of the identity report.
constexpr std::string_view kItemHead = "\r\n\t";
constexpr std::string_view kDeviceLine = "\r\n\t\tDEVICE: ";
constexpr std::string_view kExpectedLine = "\r\n\t\tEXPECTED: ";
constexpr std::string_view kErrorMark = "\r\n\tUnknown Error";
constexpr std::string_view kFailureMark = " [!]";

using kernel::variableDef;

bool isIdentityName(std::string_view name) {
  return std::find(std::begin(kIdentityNames), std::end(kIdentityNames), name) !=
         std::end(kIdentityNames);
}

// The definition of an item of the command's first transaction, as a copy.
ComPtr<_CDefinition> firstTransactionItem(_CCommand* command, bool reply, std::int32_t index) {
  ComPtr<_CTransaction> t = kernel::required(command->Transactions())->Item(1);
  ComPtr<_CDataItemList> items =
      reply ? kernel::required(t)->Reply() : kernel::required(t)->Request();
  return kernel::required(kernel::required(items)->Item(Variant(index)))->Definition()->GetCopy();
}

// The value the worker database holds for a variable; raises when it holds none.
Variant storedValue(VXRHartComps::IDDWorkerDB* db, _CDefinition* d) {
  ComPtr<_CObject> o = kernel::required(db->ReadObject(d));
  return kernel::required(o->MakeVariable())->Value();
}

}  // namespace

// ---- finding the variables ---------------------------------------------------------------------

bool CDDCommWrapper::UseLongTag() {
  bool on = false;
  plat::ignoreErrors([&] {
    on = RegUtil::GetDriverSetting(model().get(), "UseLongTag", Variant(std::int32_t{0})).toI4() !=
         0;
  });
  return on;
}

bool CDDCommWrapper::OnIpcBus() {
  return plat::equalsNoCaseAscii(GetBusCategory(model().get()), kIpcBusCategory);
}

ComPtr<_CCommand> CDDCommWrapper::FindCommand(std::int16_t number, std::string_view name) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDKernel> k = kernel::required(m)->DDKernel();
  ComPtr<_CCommand> found;
  if (!name.empty()) found = k->GetSafeCommand(kernel::newDefinition(name, ddoKCommandDef).get());
  if (found) return found;
  // By number: of several commands with it, the last one in the worker database.
  ComPtr<VXRHartComps::IDDWorkerDB> db = m->DDWorkerDB();
  for (std::int32_t index = db->FindNextObject(1, ddoKCommandDef); index > 0;
       index = db->FindNextObject(index + 1, ddoKCommandDef)) {
    ComPtr<_CCommand> stored = db->Object(Variant(index))->MakeCommand();
    ComPtr<_CCommand> command = k->GetSafeCommand(stored->Definition().get());
    if (command && command->Number() == number) found = command;
  }
  return found;
}

void CDDCommWrapper::Initialize() {
  Emulate(true);
  m_CommunicationReference.clear();
  if (m_Asynchronizer) plat::check(m_Asynchronizer->SetTimer(kTimeoutTickMs), "CDDCommWrapper");
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDKernel> k = kernel::required(m)->DDKernel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = m->DDWorkerDB();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI();
  kernel::required(k);
  kernel::required(db);

  m_PollingAddressDef = variableDef("polling_address");
  if (db->ReadObject(m_PollingAddressDef.get())) {
    m_PolAddr = kernel::required(k->GetVariable(m_PollingAddressDef.get()))->Value().toI4();
  } else if (ComPtr<_CCommand> c = FindCommand(6, "write_polling_address")) {
    m_PollingAddressDef = firstTransactionItem(c.get(), false, 1);
    m_PolAddr = kernel::required(k->GetVariable(m_PollingAddressDef.get()))->Value().toI4();
  } else {
    if (gui) gui->EvaluationError("No variable for HART polling address found!");
    m_PolAddr = 0;
  }

  const bool longTag = UseLongTag();
  m_TagDef = variableDef(longTag ? "longTag" : "tag");
  if (!OnIpcBus()) {
    const TagCommand& tagCommand = longTag ? kLongTagCommand : kShortTagCommand;
    if (db->ReadObject(m_TagDef.get())) {
      m_TagName = kernel::required(k->GetVariable(m_TagDef.get()))->Value().toText();
    } else if (ComPtr<_CCommand> c = FindCommand(tagCommand.number, tagCommand.name)) {
      m_TagDef = firstTransactionItem(c.get(), true, 3);
      m_TagName = kernel::required(k->GetVariable(m_TagDef.get()))->Value().toText();
    } else {
      if (gui) gui->EvaluationError("No variable for HART tag found!");
      m_TagName.clear();
    }
  } else {
    m_TagName.clear();
    if (db->ReadObject(m_TagDef.get())) m_TagName = storedValue(db.get(), m_TagDef.get()).toText();
  }

  // The connection menu: tag, polling address and the dynamic availability time.
  auto menu = create<_CMenu>();
  menu->Label(DDConstants::GetResString(kCommunicationMenuLabel));
  menu->Definition(kernel::newDefinition(m_CommunicationMenu, ddoKMenuDef).get());
  ComPtr<_CMenuItemList> items = menu->Items();
  for (const ComPtr<_CDefinition>& d :
       {m_TagDef->GetCopy(), m_PollingAddressDef->GetCopy(), variableDef("__VXR__DynAvailTime")}) {
    auto item = create<_CMenuItem>();
    item->Definition(d.get());
    items->Add(item.get());
  }
  // It replaces a connection menu of the host data or the driver; without one it is added.
  if (db->ReadObject(menu->Definition().get()))
    db->WriteObject(menu->MakeObject().get());
  else
    db->AddObject(menu->MakeObject().get());
  Emulate(true);
}

// ---- reading and taking over the address information -------------------------------------------

void CDDCommWrapper::GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                                           std::string& LongAddr) {
  // An emulated online model starts from the offline values of the connection menu.
  const ComPtr<IFdtModelProvider> provider = m_ModelProvider.get();
  if (provider && m_Emulate) {
    ComPtr<VXRHartComps::IDDComponents> online = provider->OnlineComponentsObject();
    if (online && online->HARTComm().get() == static_cast<VXRHartComps::IDDCommWrapper*>(this))
      CopyConnectionMenuVariables(true);
  }
  ComPtr<VXRHartComps::IDDComponents> m = model();
  bool emulating = m_Emulate;
  plat::ignoreErrors([&] { emulating = m->HARTComm()->Emulate(); });
  if (emulating)
    readOfflineAddress();
  else if (!readDeviceAddress())
    return;
  PolAddr = m_PolAddr;
  TagName = m_TagName;
  LongAddr = m_LongAddr;
}

// While emulating: the values of the data set, each read on its own.
void CDDCommWrapper::readOfflineAddress() {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model()->DDWorkerDB();
  if (m_PollingAddressDef) {
    plat::ignoreErrors([&] {
      m_PolAddr = storedValue(db.get(), m_PollingAddressDef.get()).toI4();
      db->SetVariableAvailable(m_PollingAddressDef.get(), true);
    });
  }
  if (m_TagDef) {
    plat::ignoreErrors([&] {
      m_TagName = storedValue(db.get(), m_TagDef.get()).toText();
      if (!m_TagName.empty()) return;
      // An empty tag reads as eight blanks, which are no change of the user's.
      db->WriteValue(m_TagDef.get(), Variant("        "));
      db->SetVariableToBeWritten(m_TagDef.get(), false);
      m_TagName = storedValue(db.get(), m_TagDef.get()).toText();
    });
  }
}

// From the device, with the identity check when one was requested. False when the operation
// ends without its outputs (a lost or a wrong device).
bool CDDCommWrapper::readDeviceAddress() {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDKernel> k = m->DDKernel();
  ComPtr<_CDataItemList> identityReply;
  const std::int32_t failed = plat::ignoreErrors([&] {
    if (m_PollingAddressDef) {
      ComPtr<_CVariable> v = kernel::required(k->ReadVariable(m_PollingAddressDef.get()));
      if (!v->Available()) {
        v->Available(true);
        m->DDWorkerDB()->WriteObject(v->MakeObject().get());
        if (auto gui = m->DDGUI()) gui->ShowObject(v->MakeObject().get());
      }
      m_PolAddr = v->Value().toI4();
    }
    if (!SetCheckState(ccsCheckInProgress)) return;
    if (m_EmulatorMode != 0) {
      SetCheckState(ccsChecked);
      Emulate(false);
      m_LastResult = 0;
      return;
    }
    ComPtr<_CCommand> identify = kernel::required(FindCommand(0, "read_unique_identifier"));
    {
      m_IdentifyInProgress = true;
      m_RecordFailedReads = true;
      m_FailedReads.clear();
      struct Clear {
        bool& identifying;
        bool& recording;
        ~Clear() { identifying = recording = false; }
      } clear{m_IdentifyInProgress, m_RecordFailedReads};
      k->ExecuteCommand(identify.get(), 0);
    }
    identityReply = kernel::required(kernel::required(identify->Transactions())->Item(1))->Reply();
    kernel::required(identityReply);
  });
  if (failed) return true;
  if (identityReply && !checkIdentity(identityReply.get())) return false;
  plat::ignoreErrors([&] {
    if (OnIpcBus()) {
      m_TagName.clear();
      if (ComPtr<_CVariable> v = m_TagDef ? k->GetVariable(m_TagDef.get()) : nullptr)
        m_TagName = v->Value().toText();
    } else if (!m_Emulate && m_TagDef) {
      m_TagName = ReadTagValue().toText();
    }
  });
  return true;
}

// Compares the identity values command 0 has just read with what the device description
// allows. False when the device is lost or refused (the outputs are then not set).
//
// Only values that differ from what the description allows are marked as such. An identity
// value that was not read (its read failed) cannot be judged: it is left out of the report,
// the device is not taken, and the failed reads are named instead. Reads that failed while
// the identity was read (other commands its handling read) are reported with a device that
// is taken.
bool CDDCommWrapper::checkIdentity(_CDataItemList* reply) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDKernel> k = m->DDKernel();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI();
  const std::string language = gui ? gui->LanguageID() : std::string();
  std::string report;
  bool wrongDevice = false;
  bool unread = false;
  std::string unreadError;
  bool lost = false;
  const std::int32_t n = reply->Count();
  for (std::int32_t i = 3; i <= n && !lost; ++i) {
    std::string lines;
    bool failedItem = false;
    const std::int32_t error = plat::ignoreErrors([&] {
      ComPtr<_CDataItem> item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition || !isIdentityName(item->Definition()->Name())) return;
      ComPtr<_CVariable> var = kernel::required(k->ReadVariable(item->Definition().get()));
      if (static_cast<std::uint32_t>(var->ErrorCode()) & kCommunicationErrorBit) {
        lost = true;
        return;
      }
      if (var->ErrorCode() != 0) {
        unread = true;
        if (unreadError.empty())
          unreadError = GetLanguageText(var->Label()) + ": " + readError(var.get());
        return;
      }
      const std::string expected = ExpectedValuesText(var.get(), language);
      auto head = [&] {
        return std::string(kItemHead) + GetLanguageText(var->Label()) + ":" +
               std::string(kDeviceLine) + GetLanguageText(DeviceValueText(var.get(), language));
      };
      if (expected.empty()) {
        lines = head();
        return;
      }
      std::string built;
      if (plat::ignoreErrors([&] { built = head() + std::string(kExpectedLine) + expected; }))
        built = kErrorMark;
      lines = built;
      failedItem = !HasLegalValue(var.get()) && !var->InRecursion();
    });
    if (error) {
      lines += kErrorMark;
      failedItem = true;
    }
    if (failedItem) {
      wrongDevice = true;
      lines += kFailureMark;
    }
    report += lines;
  }
  std::vector<std::string> failedReads = takeFailedReads();
  if (lost) {
    ProcessOnlineState(osNoDevice);
    return false;
  }
  if (unread && failedReads.empty()) failedReads.push_back(unreadError);
  auto show = [&](std::int32_t title, const std::string& prompt) {
    if (!gui) return;
    std::int32_t id = 0;
    gui->ShowUserMessage(id, VXRHartComps::ddmiCritical, DDConstants::GetResString(title), prompt,
                         "", -1, nullptr);
    if (id > 0) gui->HideUserMessage(id);
  };
  // The failed reads as lines of their own, or each after the report's item head.
  auto lines = [&](bool asItems) {
    std::string text;
    for (const std::string& line : failedReads) {
      if (asItems)
        text += kItemHead;
      else if (!text.empty())
        text += "\r\n";
      text += line;
    }
    return text;
  };
  if (!wrongDevice && !unread) {
    SetCheckState(ccsChecked);
    Emulate(false);
    if (!failedReads.empty()) show(kFailedReadTitle, lines(false));
    return true;
  }
  SetCheckState(ccsWrongDevice);
  Emulate(true);
  ProcessOnlineState(osWrongDevice);
  if (wrongDevice)
    show(kWrongDeviceTitle,
         GetLanguageText(DDConstants::GetResString(kWrongDevicePrompt)) + report + lines(true));
  else
    show(kWrongDeviceTitle, lines(false));
  // Emulation switched off while the message was open: the device is taken after all.
  if (m_Emulate) return false;
  SetCheckState(ccsChecked);
  Emulate(false);
  return true;
}

std::string CDDCommWrapper::readError(_CVariable* variable) {
  // A response code's text is its description, ":" and its help: without a help it reads as
  // the description alone.
  std::string reason = GetLanguageText(variable->ErrorText());
  if (reason.size() > 1 && reason.back() == ':') reason.pop_back();
  if (reason.empty()) reason = "error " + std::to_string(variable->ErrorCode());
  return reason;
}

std::vector<std::string> CDDCommWrapper::takeFailedReads() {
  std::vector<std::string> lines;
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = model()->DDWorkerDB(); });
  std::vector<std::int16_t> named;
  for (const auto& read : m_FailedReads) {
    const std::int16_t number = read.first;
    const ComPtr<_CTransaction>& transaction = read.second;
    if (std::find(named.begin(), named.end(), number) != named.end()) continue;
    // The error the evaluation of its reply left on the reply's variables (a warning left
    // none: that read succeeded).
    std::string reason;
    plat::ignoreErrors([&] {
      ComPtr<_CDataItemList> items = transaction->Reply();
      for (std::int32_t i = 1; i <= items->Count() && reason.empty(); ++i) {
        ComPtr<_CDataItem> item = items->Item(Variant(i));
        if (item->Kind() != dddiTDefinition) continue;
        ComPtr<_CObject> o = db ? db->ReadObject(item->Definition().get()) : nullptr;
        ComPtr<_CVariable> v = o ? o->MakeVariable() : item->Variable();
        if (v && v->ErrorCode() != 0) reason = readError(v.get());
      }
    });
    if (reason.empty()) continue;
    std::string name;
    plat::ignoreErrors([&] {
      if (ComPtr<_CCommand> c = FindCommand(number, "")) name = c->Definition()->Name();
    });
    named.push_back(number);
    lines.push_back("Command " + std::to_string(number) + " (" + name + "): " + reason);
  }
  m_FailedReads.clear();
  return lines;
}

Variant CDDCommWrapper::ReadTagValue() {
  ComPtr<VXRHartComps::IDDKernel> k = model()->DDKernel();
  ComPtr<_CVariable> var = k->GetVariable(m_TagDef.get());
  if (var && var->Available()) return var->Value();
  plat::ignoreErrors([&] {
    const TagCommand& tagCommand = UseLongTag() ? kLongTagCommand : kShortTagCommand;
    if (ComPtr<_CCommand> c = FindCommand(tagCommand.number, tagCommand.name))
      k->ExecuteCommand(c.get(), c->Transactions()->Item(1)->TNo());
  });
  return kernel::required(k->ReadVariable(m_TagDef.get()))->Value();
}

void CDDCommWrapper::SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                                           std::string_view) {
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      m_PollingAddressDef || m_TagDef ? kernel::required(model())->DDWorkerDB() : nullptr;
  m_PolAddr = PolAddr;
  if (m_PollingAddressDef) {
    db->WriteValue(m_PollingAddressDef.get(), Variant(PolAddr));
    db->SetVariableToBeWritten(m_PollingAddressDef.get(), false);
  }
  m_TagName = TagName;
  if (m_TagDef) {
    db->WriteValue(m_TagDef.get(), Variant(m_TagName));
    db->SetVariableToBeWritten(m_TagDef.get(), false);
  }
  std::int32_t polAddr = 0;
  std::string tag, longAddr;
  GetAddressInformation(polAddr, tag, longAddr);
}

void CDDCommWrapper::RunDeviceCheck() {
  std::int32_t polAddr = 0;
  std::string tag, longAddr;
  GetAddressInformation(polAddr, tag, longAddr);
}

}  // namespace VXRHCRVH__000Vav
