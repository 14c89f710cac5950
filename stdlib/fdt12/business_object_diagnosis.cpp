// The offline verification and compare, the online compare and the device status.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/win/win.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/locks.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/resource_util.h"
#include "stdlib/infra/xml_tester.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::HRESULT;
using plat::Variant;

namespace {

using detail::kBusinessObjectSource;
constexpr std::string_view kOfflineCompareMenu = "__VXR__OfflineCompareMenu";
constexpr std::string_view kOnlineCompareMenu = "__VXR__OnlineCompareMenu";
constexpr std::string_view kDeviceStatusVariable = "device_status";
constexpr std::string_view kDeviceStatusTemplate = "DtmOnlineDeviceStatus.xml";
constexpr std::int32_t kComparingTitle = 22002;

// The online compare's answers, in the order the call reads them.
enum CompareTemplate { templateComError, templateEqual, templateNotEqual };
constexpr std::array<std::string_view, 3> kCompareTemplates = {
    "DtmOnlineCompareComError.xml", "DtmOnlineCompareEqual.xml", "DtmOnlineCompareNotEqual.xml"};

// The status classes of a bit that rate it an error, and those that rate it a warning, in the
// order they are tested.
constexpr std::array<enumDDStatusOtherType, 6> kErrorClasses = {
    ddsoTCommError, ddsoTData, ddsoTHardware, ddsoTProcess, ddsoTSoftware, ddsoTUncorrectable};
constexpr std::array<enumDDStatusOtherType, 8> kWarningClasses = {
    ddsoTCorrectable,    ddsoTEvent, ddsoTIgnoreInHandheld, ddsoTMisc, ddsoTMode,
    ddsoTSelfCorrecting, ddsoTState, ddsoTSummary};
static_assert(kErrorClasses.size() + kWarningClasses.size() == 14,
              "every class but detail and more rates a bit");

constexpr std::array<std::string_view, 3> kSeverityFlags = {"ok", "warning", "error"};

// The names of the communication results that end a compare.
constexpr std::string_view communicationResultName(std::int32_t result) {
  switch (result) {
    case VXRHartComps::BI_ERROR: return "BI_ERROR";
    case VXRHartComps::BI_ABORT: return "BI_ABORT";
    case VXRHartComps::BI_NO_DEVICE: return "BI_NO_DEVICE";
    case VXRHartComps::BI_COMM_ERR: return "BI_COMM_ERR";
    default: return {};
  }
}
static_assert(communicationResultName(VXRHartComps::BI_SUCCESS).empty());

bool failedCommunication(std::int32_t result) { return !communicationResultName(result).empty(); }

// The DTM states in which the offline diagnosis works, and those of the online members.
constexpr std::int32_t kOfflineDiagnosisStates[] = {dtmStateConfigured,
                                                    dtmStateReleasingCommunication, dtmStateOnline,
                                                    dtmStateGoingOnline, dtmStateCommunicationSet};
constexpr std::int32_t kOnlineDiagnosisStates[] = {dtmStateCommunicationSet, dtmStateGoingOnline,
                                                   dtmStateOnline};

// The collected conditions of one status read and their severity, which only rises.
struct StatusCollection {
  std::string entries;
  std::size_t severity = 0;
  void rise(std::size_t s) {
    if (s > severity) severity = s;
  }
};

bool memberOfAny(_CStatusClass* status, std::span<const enumDDStatusOtherType> classes) {
  for (enumDDStatusOtherType c : classes)
    if (status->Other(c)) return true;
  return false;
}

using detail::accepted;
using detail::trueFalse;
using documents::required;

}  // namespace

// ---- the class interface --------------------------------------------------------------------

plat::ComPtr<plat::Unknown> clsFDT12BusinessObject::DiagnosisComponent() {
  return plat::query<plat::Unknown>(Diagnosis);
}

// ---- device status --------------------------------------------------------------------------

std::string clsFDT12BusinessObject::EnumeratorEntryXml(std::int32_t index, std::string_view name,
                                                       std::string_view descriptor) {
  return "<fdt:EnumeratorEntry index=\"" + std::to_string(index) + "\" name=\"" +
         documents::escaped(documents::languageText(name, LanguageCode)) + "\" descriptor=\"" +
         documents::escaped(documents::languageText(descriptor, LanguageCode)) + "\"/>";
}

plat::ComPtr<_CDefinition> clsFDT12BusinessObject::FindCommandDefinition(std::int16_t number) {
  ComPtr<IDDComponents> model = CreateComponentModel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = required(model.get())->DDWorkerDB();
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
  for (std::int32_t i = required(db.get())->FindNextObject(1, ddoKCommandDef); i != -1;
       i = db->FindNextObject(i + 1, ddoKCommandDef)) {
    ComPtr<_CCommand> stored = required(db->Object(Variant(i)).get())->MakeCommand();
    ComPtr<_CCommand> command =
        required(kernel.get())->GetSafeCommand(required(stored.get())->Definition().get());
    if (command && command->Number() == number) return command->Definition();
  }
  return {};
}

std::string clsFDT12BusinessObject::GetCurrentDeviceStatus(std::string& statusFlag) {
  StatusCollection status;
  auto addEntry = [&](std::int32_t index, std::string_view name, std::string_view descriptor) {
    status.entries += EnumeratorEntryXml(index, name, descriptor);
  };
  // The error and warning entries of a bit with status classes.
  auto rateBit = [&](_CBitEnumerator* bit, _CStatusClass* classes) {
    if (memberOfAny(classes, kErrorClasses)) {
      addEntry(bit->Value(), bit->Description(), bit->Help());
      status.rise(2);
    }
    if (memberOfAny(classes, kWarningClasses)) {
      addEntry(bit->Value(), bit->Description(), bit->Help());
      status.rise(1);
    }
  };

  auto definition = detail::variableDefinition(kDeviceStatusVariable);
  ComPtr<_CVariable> read;
  bool connected = false;
  if (OnlineComponents) {
    auto wrapper = plat::query<IFDTCommWrapper>(OnlineComponents->HARTComm());
    connected = wrapper && wrapper->CheckConnection();
  }
  if (connected) {
    OnlineComponents->DDWorkerDB()->SetVariableAvailable(definition.get(), false);
    plat::ignoreErrors(
        [&] { read = OnlineComponents->DDKernel()->ReadVariable(definition.get()); });
  }

  if (!read) {
    addEntry(0, "Error0000", "No Connection");
    status.rise(2);
  } else if (read->ErrorCode() != 0) {
    addEntry(read->ErrorCode(), "Error" + std::to_string(read->ErrorCode()), read->ErrorText());
    status.rise(2);
  } else {
    const std::int32_t value = read->Value().toI2();
    bool moreStatus = false;
    ComPtr<_CBitEnumeratorSet> bits = required(read->TypeInfo().get())->BitEnumeratorSet();
    for (std::int32_t n = 1, count = bits ? bits->Count() : 0; n <= count; ++n) {
      ComPtr<_CBitEnumerator> bit = bits->Item(n);
      if (!bit || (value & bit->Value()) != bit->Value()) continue;
      addEntry(bit->Value(), bit->Description(), bit->Description());
      ComPtr<_CStatusClass> classes = bit->Status();
      if (!classes) continue;
      rateBit(bit.get(), classes.get());
      if (classes->Other(ddsoTMore)) moreStatus = true;
      if (ComPtr<_COutputStatusClassSet> outputs = classes->Output())
        for (std::int32_t k = 1, m = outputs->Count(); k <= m; ++k)
          addEntry(bit->Value(), bit->Description(), bit->Help());
    }

    if (moreStatus) {
      ComPtr<_CDefinition> command48 = FindCommandDefinition(48);
      if (!command48) {
        OnlineComponents->DDGUI()->EvaluationError("Command 48 not found.");
      } else {
        ComPtr<VXRHartComps::IDDKernel> kernel = OnlineComponents->DDKernel();
        ComPtr<_CCommand> command = required(kernel->GetCommand(command48.get()).get());
        ComPtr<_CTransaction> transaction =
            required(required(command->Transactions().get())->Item(1).get());
        kernel->ExecuteCommand(command.get(), transaction->TNo());
        ComPtr<_CDataItemList> reply = required(transaction->Reply().get());
        ComPtr<VXRHartComps::IDDWorkerDB> db = OnlineComponents->DDWorkerDB();
        for (std::int32_t n = 3, count = reply->Count(); n <= count; ++n) {
          ComPtr<_CDataItem> item = reply->Item(n);
          if (!item || item->Kind() != dddiTDefinition) continue;
          ComPtr<_CDefinition> itemDefinition = item->Definition();
          if (!itemDefinition || itemDefinition->Kind() != ddoKVariableDef) continue;
          ComPtr<_CVariable> variable =
              required(required(db->ReadObject(itemDefinition.get()).get())->MakeVariable().get());
          ComPtr<_CType> type = variable->TypeInfo();
          if (!variable->GetAvailablePlain() || !type || type->Kind() != ddvTBitEnumerator)
            continue;
          const std::int32_t more = variable->Value().toI4();
          ComPtr<_CBitEnumeratorSet> moreBits = type->BitEnumeratorSet();
          for (std::int32_t k = 1, m = moreBits ? moreBits->Count() : 0; k <= m; ++k) {
            ComPtr<_CBitEnumerator> bit = moreBits->Item(k);
            if (!bit || (more & bit->Value()) != bit->Value()) continue;
            addEntry(bit->Value(), bit->Description(), bit->Description());
            if (ComPtr<_CStatusClass> classes = bit->Status()) rateBit(bit.get(), classes.get());
          }
        }
      }
    }
  }

  std::string result;
  if (!status.entries.empty())
    result = "<fdt:StatusInformation>" + status.entries + "</fdt:StatusInformation>";
  statusFlag = kSeverityFlags[status.severity];
  XmlTester->Test(result, "GetCurrentDeviceStatus result");
  return result;
}

HRESULT clsFDT12BusinessObject::GetDeviceStatus(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!accepted(kOnlineDiagnosisStates, DtmState_)) return;
    if (DtmState_ == dtmStateCommunicationSet) ConnectIfNotConnected();
    std::string flag;
    const std::string info = GetCurrentDeviceStatus(flag);
    if (flag.empty()) flag = "ok";
    CLockObject lock;
    if (OnlineComponents) lock.SetLock(OnlineComponents->DDGUI().get());
    std::string document = documents::readTemplate(kDeviceStatusTemplate);
    if (document.empty())
      plat::raiseError(plat::numberFromHresult(plat::E_FAIL), std::string(kBusinessObjectSource),
                       "Cannot load XML Template: " + std::string(kDeviceStatusTemplate));
    // The flag first: the status information (texts of the driver and the device) is not
    // searched for placeholders.
    documents::fill(document, "$(STATUS_FLAG)", flag);
    documents::fill(document, "$(STATUS_INFORMATION)", info);
    TraceFdtCall("IDtmOnlineDiagnosis_GetDeviceStatus\r\nresult: " + document);
    XmlTester->Test(document, "IDtmOnlineDiagnosis_GetDeviceStatus result");
    *result = document;
  });
}

// ---- offline verification and compare -------------------------------------------------------

std::string clsFDT12BusinessObject::uploadMenuName(VXRHartComps::IKernelInformation* information) {
  std::string name;
  plat::ignoreErrors([&] {
    if (information)
      name =
          ResourceUtil::StripBracketText(information->StdMenuEntry(VXRHartComps::UploadVariables));
  });
  return name;
}

plat::ComPtr<_CMenu> clsFDT12BusinessObject::GetCompareMenu(IDDComponents* model,
                                                            std::string_view name,
                                                            std::string_view uploadMenu) {
  ComPtr<_CMenu> menu;
  plat::ignoreErrors([&] {
    menu = model->DDKernel()->GetMenu(detail::variableDefinition(name, ddoKMenuDef).get());
  });
  if (menu) return menu;
  plat::ignoreErrors([&] {
    menu = model->DDKernelExtension()->GetMenu(
        detail::variableDefinition(uploadMenu, ddoKMenuDef).get());
  });
  return menu;
}

plat::ComPtr<_CMenu> clsFDT12BusinessObject::GetOfflineCompareMenu(IDDComponents* model) {
  return GetCompareMenu(model, kOfflineCompareMenu, uploadMenuName(GetKernelInformation().get()));
}

bool clsFDT12BusinessObject::refusedForObserver() {
  if (!IsObserverLevel()) return false;
  plat::ignoreErrors([&] {
    if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
      plat::check(events->OnErrorMessage(systemTag_, kUserRoleTooLowText));
  });
  return true;
}

HRESULT clsFDT12BusinessObject::InitCompare(std::string_view systemTag, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOfflineDiagnosisStates, DtmState_)) return;
    auto prepare = [&] {
      if (refusedForObserver() || Diagnosis) return false;
      ComPtr<FDT::IFdtTopology> topology;
      ComPtr<plat::Unknown> other;
      plat::ignoreErrors([&] {
        topology = plat::query<FDT::IFdtTopology>(ParentContainer_);
        if (topology) plat::check(topology->GetDtmForSystemTag(systemTag, other.put()));
      });
      if (!other) return false;
      // The frame has handed the other instance out: from here a refusal hands it back, so that
      // the frame does not keep it reserved for a compare that never comes.
      bool prepared = false;
      plat::ignoreErrors([&] {
        auto provider = plat::query<IFdtModelProvider>(other);
        if (!provider) return;
        ComPtr<IDDComponents> mine, theirs;
        ComPtr<_CMenu> myMenu, theirMenu;
        plat::ignoreErrors([&] {
          mine = CreateComponentModel();
          myMenu = GetOfflineCompareMenu(mine.get());
        });
        if (!myMenu) return;
        plat::ignoreErrors([&] {
          theirs = provider->OfflineComponentsObject();
          // The other instance's driver names its own upload menu.
          theirMenu = GetCompareMenu(theirs.get(), kOfflineCompareMenu,
                                     uploadMenuName(provider->InformationObject().get()));
        });
        if (!theirMenu) return;
        auto diagnosis = plat::makeObject<clsDiagnosis>();
        if (settings_.CompareShowErrorVariables)
          diagnosis->FrameEvents(plat::query<FDT::IDtmEvents>(ParentContainer_).get());
        diagnosis->InitCompare(systemTag, mine.get(), theirs.get(), myMenu.get(), theirMenu.get());
        Diagnosis = diagnosis;
        prepared = true;
      });
      if (!prepared) {
        FdtBool released = 0;
        plat::ignoreErrors([&] { topology->ReleaseDtmForSystemTag(systemTag, &released); });
      }
      return prepared;
    };
    const bool answer = prepare();
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtmDiagnosis_InitCompare\r\nsystemTag: " + std::string(systemTag) +
                 "\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::Compare(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOfflineDiagnosisStates, DtmState_)) return;
    const bool answer = !refusedForObserver() && Diagnosis && Diagnosis->Compare();
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtmDiagnosis_Compare\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::ReleaseCompare(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOfflineDiagnosisStates, DtmState_)) return;
    ComPtr<FDT::IFdtTopology> topology;
    plat::ignoreErrors([&] { topology = plat::query<FDT::IFdtTopology>(ParentContainer_); });
    bool answer = false;
    if (topology && Diagnosis) {
      FdtBool released = 0;
      plat::check(topology->ReleaseDtmForSystemTag(Diagnosis->systemTag(), &released));
      if (released) {
        Diagnosis->ReleaseCompare();
        Diagnosis = nullptr;
        answer = true;
      }
    }
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtmDiagnosis_ReleaseCompare\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::Verify(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOfflineDiagnosisStates, DtmState_)) return;
    auto verify = [&] {
      ComPtr<IDDComponents> model = CreateComponentModel();
      ComPtr<_CMenu> menu;
      plat::ignoreErrors([&] {
        menu = model->DDKernelExtension()->GetMenu(
            detail::variableDefinition(uploadMenuName(GetKernelInformation().get()), ddoKMenuDef)
                .get());
      });
      if (!menu) return false;
      ComPtr<FDT::IDtmEvents> events;
      plat::ignoreErrors([&] { events = plat::query<FDT::IDtmEvents>(ParentContainer_); });
      const std::int32_t mode = settings_.VerifyMode;
      if (mode == 2) return true;
      ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
      bool passed = true;
      ComPtr<_CMenuItemList> items = required(menu->Items().get());
      for (std::int32_t n = 1, count = items->Count(); n <= count; ++n) {
        ComPtr<_CMenuItem> item = required(items->Item(Variant(n)).get());
        ComPtr<_CDefinition> definition = required(item->Definition().get());
        if (definition->Kind() != ddoKVariableDef) continue;
        if (mode == 1 && item->Qualification(ddmiqTReadOnly)) continue;
        ComPtr<_CVariable> variable = required(kernel->GetVariable(definition.get()).get());
        const enumDDVariableType kind = required(variable->TypeInfo().get())->Kind();
        if (kind == ddvTUndefined) continue;
        if (mode == 1) {
          if (kind == ddvTDate || kind == ddvTTime || kind == ddvTDateAndTime) continue;
          if (!variable->Handling(ddvhTWrite) || !variable->Handling(ddvhTRead)) continue;
          ComPtr<_CVariableClass> classes = variable->Class();
          if (classes && (classes->ClassInfo(ddvCDynamic) || classes->ClassInfo(ddvCLocal)))
            continue;
        }
        if (!variable->Validity() || !variable->GetAvailablePlain()) continue;
        enumDDVariableType ownType = ddvTUndefined;
        if (variable->IsLegalValue(Variant::missing(), &ownType)) continue;
        if (!settings_.ShowInvalidVariables) return false;
        passed = false;
        plat::ignoreErrors([&] {
          if (events)
            plat::check(events->OnErrorMessage(
                systemTag_, "Variable : " + definition->Name() + " - HAS INVALID VALUE"));
        });
      }
      return passed;
    };
    const bool answer = verify();
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtmDiagnosis_Verify\r\nresult: " + trueFalse(answer));
  });
}

// ---- online compare -------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::Compare(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!accepted(kOnlineDiagnosisStates, DtmState_)) return;
    ComPtr<IDDComponents> online = required(CreateOnlineComponentModel().get());
    CLockObject lock;
    lock.SetLock(online->DDGUI().get());
    std::string templates[3];
    for (std::size_t i = 0; i < kCompareTemplates.size(); ++i) {
      templates[i] = documents::readTemplate(kCompareTemplates[i]);
      if (templates[i].empty())
        plat::raiseError(plat::numberFromHresult(plat::E_FAIL), std::string(kBusinessObjectSource),
                         "Cannot load XML Template: " + std::string(kCompareTemplates[i]));
    }
    if (DtmState_ == dtmStateCommunicationSet) ConnectIfNotConnected();
    if (JobEngine_->ConnectJobQueued()) {
      clsEventDispatcher dispatcher;
      while (JobEngine_ && JobEngine_->ConnectJobQueued()) {
        dispatcher.DoDispatch();
        plat::waitForMessages(10);
      }
    }
    ComPtr<FDT::IDtmEvents> events;
    plat::ignoreErrors([&] { events = plat::query<FDT::IDtmEvents>(ParentContainer_); });
    std::string answer;
    // A device that could not be connected (or whose connection the check of its identity
    // ended) is a failed communication too, whatever the last exchange's result says.
    ComPtr<VXRHartComps::IDDCommWrapper> comm = required(online->HARTComm().get());
    const auto channel = plat::query<IFDTCommWrapper>(comm);
    if (failedCommunication(comm->LastResult()) || (channel && !channel->CheckConnection()))
      answer = templates[templateComError];
    else
      answer = compareWithDevice(events.get(), templates);
    TraceFdtCall("IDtmOnlineDiagnosis_Compare\r\nresult: " + answer);
    XmlTester->Test(answer, "IDtmOnlineDiagnosis_Compare result");
    *result = answer;
  });
}

std::string clsFDT12BusinessObject::compareWithDevice(FDT::IDtmEvents* events,
                                                      const std::string templates[3]) {
  std::string flag;
  GetCurrentDeviceStatus(flag);
  ComPtr<IDDComponents> online = OnlineComponents;
  ComPtr<_CMenu> menu;
  plat::ignoreErrors([&] {
    menu = online->DDKernel()->GetMenu(
        detail::variableDefinition(kOnlineCompareMenu, ddoKMenuDef).get());
  });
  if (!menu)
    plat::ignoreErrors([&] {
      menu = online->DDKernel()->GetMenu(
          detail::variableDefinition(uploadMenuName(GetKernelInformation().get()), ddoKMenuDef)
              .get());
    });
  if (!menu) return templates[templateComError];

  const std::string title = StdCodeLibCompat::LangText(
      StdCodeLibCompat::ResStringVar(kComparingTitle).toText(), Variant(LanguageCode));
  // Without the frame's events there is nothing to report the progress to.
  auto progress = [&](std::int16_t percent, bool shown) {
    if (events) plat::check(events->OnProgress(systemTag_, title, percent, shown ? -1 : 0));
  };
  auto message = [&](const std::string& text) {
    if (events && settings_.CompareShowErrorVariables)
      plat::check(events->OnErrorMessage(systemTag_, text));
  };

  std::string answer = templates[templateEqual];
  progress(0, true);
  ComPtr<VXRHartComps::IDDKernel> onlineKernel = online->DDKernel();
  ComPtr<VXRHartComps::IDDKernel> offlineKernel = CreateComponentModel()->DDKernel();
  ComPtr<VXRHartComps::IDDCommWrapper> comm = online->HARTComm();
  ComPtr<_CMenuItemList> items = required(menu->Items().get());
  const std::int32_t count = items->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<_CDefinition> definition =
        required(required(items->Item(Variant(i)).get())->Definition().get());
    if (definition->Kind() == ddoKVariableDef) {
      ComPtr<_CVariable> device = required(onlineKernel->ReadVariable(definition.get()).get());
      // An unread value must not pass for an equal one: every failed result ends the walk.
      const std::int32_t last = comm->LastResult();
      if (failedCommunication(last)) {
        message("COMPARE FAILED (LAST COMM RESULT): " + std::string(communicationResultName(last)) +
                " [" + std::to_string(last) + "]");
        answer = templates[templateComError];
        break;
      }
      const std::int32_t code = device->ErrorCode();
      if ((code == VXRHartComps::BI_ABORT || code == VXRHartComps::BI_NO_DEVICE ||
           code == VXRHartComps::BI_COMM_ERR) &&
          !device->ErrorText().empty()) {
        message("COMPARE FAILED (VALUE): VARIABLE " + definition->Name() + " [" +
                device->ErrorText() + "]");
        answer = templates[templateComError];
        break;
      }
      ComPtr<_CVariable> stored = required(offlineKernel->GetVariable(definition.get()).get());
      ComPtr<_CVariableClass> classes = stored->Class();
      const bool compared =
          !(classes && (classes->ClassInfo(ddvCLocal) || classes->ClassInfo(ddvCDynamic)));
      std::string_view difference;
      if (compared) {
        if (device->Validity() && stored->Validity()) {
          if (plat::compare(device->Value(), stored->Value()) != plat::VarCmp::Eq)
            difference = "VALUE";
        } else if (device->Validity() != stored->Validity()) {
          difference = "VALIDITY";
        }
      }
      if (!difference.empty()) {
        std::string statusFlag;
        const std::string statusText = GetCurrentDeviceStatus(statusFlag);
        message("COMPARE FAILED (" + std::string(difference) + "): VARIABLE " + definition->Name());
        answer = templates[templateNotEqual];
        documents::fill(answer, "$(STATUS_INFORMATION)", statusText);
        break;
      }
    }
    progress(static_cast<std::int16_t>((i * 100 + 1) / (count + 1)), true);
  }
  progress(100, false);
  return answer;
}

}  // namespace VXRHCRVH__000Vav
