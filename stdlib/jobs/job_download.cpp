// The download job: the offline data set written into the device.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/comm/download_audit.h"
#include "stdlib/jobs/job_phases.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using VXRHartComps::IDDWorkerDB;
using namespace VXRHartTypes;

namespace {

bool isVariableItem(_CMenuItem* item, ComPtr<_CDefinition>& d) {
  d = item->Definition();
  return d && d->Kind() == ddoKVariableDef;
}

ComPtr<_CVariable> stored(IDDWorkerDB* db, _CDefinition* d) {
  ComPtr<_CVariable> v;
  plat::ignoreErrors([&] {
    if (auto o = db->ReadObject(d)) v = o->MakeVariable();
  });
  return v;
}

bool hasWriteError(_CVariable* v) {
  return v->ErrorCode() != 0 && v->ErrorCode() != kBusyResponseCode;
}

constexpr std::string_view kCrLf = "\r\n";

// The refresh relations' order of writes by variable; a pair whose reverse is there too
// orders nothing (neither could go first).
void keepWriteOrder(CJobStatusClass& job,
                    const std::vector<std::pair<std::string, std::string>>& pairs) {
  job.WrittenBefore.clear();
  for (const auto& pair : pairs) job.WrittenBefore[pair.first].push_back(pair.second);
  const auto named = [](const std::string& name) {
    return [&name](const std::string& e) { return plat::equalsNoCaseAscii(e, name); };
  };
  const auto waits = [&](const std::string& later, const std::string& earlier) {
    auto it = job.WrittenBefore.find(later);
    return it != job.WrittenBefore.end() &&
           std::any_of(it->second.begin(), it->second.end(), named(earlier));
  };
  for (const auto& pair : pairs)
    if (waits(pair.second, pair.first)) {
      std::erase_if(job.WrittenBefore[pair.first], named(pair.second));
      std::erase_if(job.WrittenBefore[pair.second], named(pair.first));
    }
}

}  // namespace

// ---- start -------------------------------------------------------------------------------------

void JobPhases::DoStartDownload(Job& job) {
  if (job.JobStatus == jsCancelled) return;
  if (!IsGuiLocked()) LockGui(&job);
  if (requestsInProgress() >= 1) {
    progress(text(jtPreparingDownload), 0, true);
    return;
  }
  auto bo = business();
  if (!bo || !bo->BeginOnlineAction(job.InvokeID, oakDownload)) {
    job.JobStatus = jsFailed;
    return;
  }
  auto model = online();
  auto off = offline();
  if (!provider() || !model) {
    job.JobStatus = jsFailed;
    return;
  }
  progress(text(jtPreparingDownload), 0, true);
  ComPtr<_CHARTKernel> hartKernel;
  plat::ignoreErrors([&] { hartKernel = plat::query<_CHARTKernel>(model->DDKernel()); });
  if (hartKernel) {
    hartKernel->DisableRefreshRelations(e.settings_.disableDownloadRefresh);
    hartKernel->DisableUnitRelations(e.settings_.disableDownloadUnits);
  }
  if (!deviceChecked()) {
    hideProgress();
    job.JobStatus = jsFailed;
    return;
  }
  trace("Download Job: Prepare Start");
  auto db = model->DDWorkerDB();
  db->WriteValue(definition("__VXR__DynAvailTime", ddoKVariableDef).get(), Variant(-1.0));
  db->WriteValue(definition("__VXR__StaticAvailTime", ddoKVariableDef).get(), Variant(-1.0));
  guiOf(model)->StopCurrentEditing();
  if (off) guiOf(off.get())->StopCurrentEditing();
  db->SetVariableToBeWritten(nullptr, false);
  db->SetVariableAvailable(nullptr, false);
  if (!RunHookMethod("__VXR__init_download")) {
    job.JobStatus = jsFailed;
    return;
  }
  const bool force = DownloadMethodHas(32);
  const std::int32_t filter = e.lDownloadMethod & 31;
  ComPtr<_CDefinition> menuDef;
  auto offDb = off ? off->DDWorkerDB() : nullptr;
  if (offDb && e.bAllowDownloadMenu) {
    auto d = definition("download_variables", ddoKMenuDef);
    auto o = offDb->ReadObject(d.get());
    if (o && o->ObjectDefinition()->Kind() == ddoKMenuDef) menuDef = d;
  }
  if (!menuDef && offDb) {
    auto d = definition(uploadMenuName(), ddoKMenuDef);
    if (offDb->ReadObject(d.get())) menuDef = d;
  }
  // Whether the item's variable is to be written, by the to-be-written rule.
  auto applyRule = [&](_CVariable* v, _CMenuItem* item) {
    if (isLocal(v) || !v->Handling(ddvhTWrite) || item->Qualification(ddmiqTReadOnly) ||
        !v->Validity())
      v->ToBeWritten(false);
    else if (!v->ToBeWritten())
      v->ToBeWritten(v->GetAvailablePlain() || force);
  };
  if (menuDef) {
    auto menu = off->DDKernelExtension()->GetMenu(menuDef.get());
    auto items = menu->Items();
    const std::int32_t count = items->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      progress(text(jtPreparingDownload), CAsnycDataHandler::ScaleProgress(i - 1, count, 0, 8),
               true);
      auto item = items->Item(Variant(i));
      ComPtr<_CDefinition> d;
      if (!isVariableItem(item.get(), d)) continue;
      auto v = off->DDKernelExtension()->ReadVariable(d.get());
      if (!v) continue;
      v->ErrorCode(0);
      v->ErrorText("");
      applyRule(v.get(), item.get());
      db->WriteObject(v->MakeObject().get());
    }
  }
  if (!RunHookMethod("__VXR__pre_download")) {
    job.JobStatus = jsFailed;
    return;
  }
  if (e.settings_.useMenuDownloadOrder) db->SetVariableAvailable(nullptr, true);
  ComPtr<_CMenu> selection;
  if (menuDef) {
    auto menu = model->DDKernelExtension()->GetMenu(menuDef.get());
    if (menu) {
      selection = create<_CMenu>();
      selection->Items(create<_CMenuItemList>().get());
      auto items = menu->Items();
      const std::int32_t count = items->Count();
      for (std::int32_t i = 1; i <= count; ++i) {
        progress(text(jtPreparingDownload), CAsnycDataHandler::ScaleProgress(i - 1, count, 8, 15),
                 true);
        auto item = items->Item(Variant(i));
        ComPtr<_CDefinition> d;
        if (!isVariableItem(item.get(), d)) continue;
        auto v = model->DDKernelExtension()->GetVariable(d.get());
        if (!v) continue;
        const bool readOnly = item->Qualification(ddmiqTReadOnly);
        const bool selected = filter == 1   ? !readOnly
                              : filter == 2 ? v->Handling(ddvhTWrite) && !readOnly
                                            : true;
        if (!selected) continue;
        applyRule(v.get(), item.get());
        db->WriteObject(v->MakeObject().get());
        item->obj(v->MakeObject().get());
        selection->Items()->Add(item.get());
      }
    }
  }
  job.WrittenBefore.clear();
  if (hartKernel && selection) keepWriteOrder(job, hartKernel->RefreshWriteOrder());
  BuildCommandList(job, "__VXR__DownloadCommands");
  job.BusyAttempts = busyAttempts(model);
  job.WorkerObject = selection;
  if (job.JobStatus == jsQueued) job.JobStatus = jsStarted;
  if (e.auditTrail_ && (e.settings_.auditTrailMode == 1 || e.settings_.auditTrailMode == 2)) {
    if (e.settings_.auditTrailMode == 1 && hartKernel) hartKernel->DownloadInProgress(true);
    if (e.settings_.auditTrailMode == 2) AuditDownloadActive(true);
    e.auditTransactionOpen_ = e.auditTrail_->OpenTransaction(e.systemTag_);
    if (e.settings_.auditTrailMode == 2) AuditDownloadTransactionOpen(e.auditTransactionOpen_);
    if (e.auditTransactionOpen_ && e.xmlConverter_)
      e.auditTrail_->RecordEvent(e.systemTag_,
                                 e.xmlConverter_->xmlAUTFunctionEvents("Download started"));
  }
  trace("Download Job: Started");
  signal();
}

// ---- trigger -----------------------------------------------------------------------------------

ComPtr<_CVariable> JobPhases::nextInDefaultOrder(Job& job, std::int32_t& position) {
  auto model = online();
  auto kernel = model->DDKernelExtension();
  auto db = model->DDWorkerDB();
  auto items = job.WorkerObject->Items();
  const std::int32_t count = items->Count();
  for (bool secondPass = false;; secondPass = true) {
    position = 0;
    bool lastDeferred = false;
    for (std::int32_t i = 1; i <= count; ++i) {
      auto item = items->Item(Variant(i));
      ComPtr<_CDefinition> d;
      if (!isVariableItem(item.get(), d)) continue;
      auto v = kernel->GetVariable(d.get());
      if (!v) continue;
      if (job.JobErrors || (hasWriteError(v.get()) && v->GetAvailablePlain())) {
        if (v->ErrorCode() != 0) {
          job.JobErrors = true;
          v->ToBeWritten(false);
          db->SetVariableToBeWritten(d.get(), false);
        }
      } else {
        if (v->ToBeWritten() && !(v->Handling(ddvhTWrite) && v->Validity())) v->ToBeWritten(false);
        if (v->ToBeWritten()) {
          bool deferred = false;
          if (!secondPass)
            if (auto relations = v->Relations())
              for (std::int32_t r = 1; r <= relations->Count() && !deferred; ++r) {
                auto other = stored(db.get(), relations->Item(r).get());
                deferred = other && other->ErrorCode() == 0 && other->ToBeWritten();
              }
          if (!secondPass && !deferred)
            if (auto it = job.WrittenBefore.find(d->Name()); it != job.WrittenBefore.end())
              for (const std::string& name : it->second) {
                auto other = stored(db.get(), definition(name, ddoKVariableDef).get());
                deferred = other && other->ErrorCode() == 0 && other->ToBeWritten();
                if (deferred) break;
              }
          lastDeferred = deferred;
          if (!deferred) {
            job.CurrentTransaction = kernel->FindWriteCommand(d.get());
            if (job.CurrentTransaction) {
              job.CurrentObject = v->MakeObject();
              return v;
            }
            kernel->WriteVariable(d.get(), v->Value());
            if (auto again = stored(db.get(), d.get())) v = again;
          }
        }
        if (!v->ToBeWritten() && !v->Available()) {
          if (isLocal(v.get()) || !v->Handling(ddvhTRead)) {
            db->SetVariableAvailable(d.get(), true);
            v->Available(true);
          } else if (v->Validity()) {
            ComPtr<_CTransactionDef> t;
            plat::ignoreErrors([&] { t = kernel->FindReadCommand(d.get(), nullptr); });
            if (t) {
              job.CurrentTransaction = t;
              job.CurrentObject = v->MakeObject();
              return v;
            }
            v = kernel->ReadVariable(d.get());
          }
        }
      }
      if (v) item->obj(v->MakeObject().get());
      ++position;
    }
    if (!lastDeferred || secondPass) return nullptr;
  }
}

ComPtr<_CVariable> JobPhases::nextInMenuOrder(Job& job, std::int32_t& position) {
  auto model = online();
  auto kernel = model->DDKernelExtension();
  auto db = model->DDWorkerDB();
  auto items = job.WorkerObject->Items();
  const std::int32_t n = items->Count();
  while (job.JobSubStatus <= n) {
    position = job.JobSubStatus;
    bool ended = false;
    if (job.JobSubStatus > 0) {
      auto item = items->Item(Variant(job.JobSubStatus));
      ComPtr<_CDefinition> d;
      if (isVariableItem(item.get(), d))
        if (auto v = stored(db.get(), d.get())) {
          if (hasWriteError(v.get())) {
            job.JobErrors = true;
            if (!e.settings_.continueDownloadAfterError) {
              ended = true;
              v->ToBeWritten(false);
              db->SetVariableToBeWritten(d.get(), false);
            }
          }
          item->obj(v->MakeObject().get());
        }
    }
    if (ended) return nullptr;
    if (job.JobSubStatus >= n) return nullptr;
    job.JobSubStatus += 1;
    auto item = items->Item(Variant(job.JobSubStatus));
    ComPtr<_CDefinition> d;
    if (!isVariableItem(item.get(), d)) continue;
    auto v = stored(db.get(), d.get());
    if (!v) continue;
    if (v->ToBeWritten() && v->Validity() && v->Handling(ddvhTWrite) && !isLocal(v.get())) {
      if (auto relations = v->Relations())
        for (std::int32_t r = 1; r <= relations->Count(); ++r) {
          auto other = stored(db.get(), relations->Item(r).get());
          if (other && other->ErrorCode() == 0 && other->ToBeWritten())
            plat::ignoreErrors([&] {
              guiOf(model)->TraceObject()->TraceText(
                  -1, "Potential wrong download sort order detected: " + d->Name() +
                          " depends on " + other->Definition()->Name() +
                          " that was not yet written.");
            });
        }
      job.CurrentTransaction = kernel->FindWriteCommand(d.get());
      if (job.CurrentTransaction) {
        job.CurrentObject = v->MakeObject();
        return v;
      }
      kernel->WriteVariable(d.get(), v->Value());
    } else {
      v->ToBeWritten(false);
      item->obj(v->MakeObject().get());
    }
  }
  return nullptr;
}

bool JobPhases::DoTriggerDownload(Job& job) {
  auto model = online();
  if (!provider() || !model) {
    job.JobStatus = jsFailed;
    return false;
  }
  if (awaitingTransaction(job)) return true;
  if (job.JobStatus == jsCancelled) return false;
  if (job.JobStatus == jsStarted) job.JobStatus = jsRunning;
  if (emulating()) job.JobStatus = jsFailed;
  if (job.JobStatus == jsFailed) return false;
  trace("Download Job: Prepare Trigger");
  auto db = model->DDWorkerDB();
  auto menu = job.WorkerObject;
  if (job.CurrentTransaction) {
    if (handleRepeat(job)) return true;
    settleFailedReads(job);
    ComPtr<_CVariable> written;
    if (job.CurrentObject) {
      written = stored(db.get(), job.CurrentObject->ObjectDefinition().get());
      if (written && !e.settings_.continueDownloadAfterError && hasWriteError(written.get()))
        showVariableError(written.get());
    }
    if (lastResult() == VXRHartComps::BI_NO_DEVICE) {
      giveItemsObject(menu.get(), written.get());
      disconnect();
      return false;
    }
  }
  job.CurrentObject = nullptr;
  std::int32_t percent = 0;
  bool fromList = false;
  if (!job.WorkerData.empty()) {
    const auto count = static_cast<std::int32_t>(job.WorkerData.size());
    percent = CAsnycDataHandler::ScaleProgress(job.JobSubStatus + 1, count + 1, 15, 85);
    job.JobSubStatus += 1;
    if (job.JobSubStatus > count) {
      reloadItems(menu.get(), db.get());
      job.WorkerData.clear();
      job.JobSubStatus = 0;
    } else {
      job.CurrentTransaction = job.WorkerData[static_cast<std::size_t>(job.JobSubStatus - 1)];
      fromList = true;
    }
  }
  if (!fromList) {
    job.CurrentTransaction = nullptr;
    if (!menu) return false;
    std::int32_t i = 0;
    auto v =
        e.settings_.useMenuDownloadOrder ? nextInMenuOrder(job, i) : nextInDefaultOrder(job, i);
    if (!v) return false;
    percent = CAsnycDataHandler::ScaleProgress(i, menu->Items()->Count() + 1, 15, 85);
    job.LastJobAction = now();
  }
  if (!job.CurrentTransaction) return false;
  return sendChosen(job, "Download", jtDownloadData, percent);
}

// ---- end ---------------------------------------------------------------------------------------

std::string JobPhases::VariableDisplayName(ComPtr<_CVariable>& variable) {
  if (!variable->MakeObject()->AttributesAvailable())
    if (auto full = online()->DDKernel()->GetVariable(variable->Definition().get()))
      variable = full;
  std::string label = inLanguage(variable->Label());
  const auto first = label.find_first_not_of(' ');
  label = first == std::string::npos ? ""
                                     : label.substr(first, label.find_last_not_of(' ') - first + 1);
  return label.empty() ? variable->Definition()->Name() : label;
}

std::string JobPhases::NotWrittenReport(Job& job, std::int32_t reason) {
  if (!job.WorkerObject) return {};
  auto db = online()->DDWorkerDB();
  std::vector<std::string> entries;
  auto items = job.WorkerObject->Items();
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    auto item = items->Item(Variant(i));
    ComPtr<_CDefinition> d;
    if (item->Qualification(ddmiqTReadOnly) || !isVariableItem(item.get(), d)) continue;
    auto v = stored(db.get(), d.get());
    if (!v) continue;
    // A warning (error code 0 with a text) was written; busy (32) was not.
    if (v->ErrorCode() != 0) {
      const std::string reasonText = errorReason(v.get());
      entries.push_back(VariableDisplayName(v) + ", " + reasonText);
    } else if (v->ToBeWritten()) {
      entries.push_back(VariableDisplayName(v) +
                        (reason == 3 ? ", Cancel by User" : ", Communication Error"));
    }
  }
  if (entries.empty()) return {};
  std::string s = "One or more parameter values were not written to the device:";
  s.append(kCrLf).append("Parameter Name, Reason").append(kCrLf).append(kCrLf);
  for (const auto& entry : entries) s.append(kCrLf).append(entry);
  s.append(kCrLf).append(kCrLf).append("The device might be in a non-consistent state;");
  return s.append(kCrLf).append("please repeat the download.");
}

void JobPhases::SyncWrittenFlags(_CMenu* list) {
  if (!list) return;
  const bool flag = DownloadMethodHas(0x20);
  ComPtr<IDDWorkerDB> offDb, onDb;
  plat::ignoreErrors([&] { offDb = offline()->DDWorkerDB(); },
                     [&] { onDb = online()->DDWorkerDB(); });
  if (!offDb || !onDb) return;
  auto offGui = guiOf(offline().get());
  auto items = list->Items();
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    auto item = items->Item(Variant(i));
    ComPtr<_CDefinition> d;
    if (!isVariableItem(item.get(), d)) continue;
    auto off = stored(offDb.get(), d.get());
    auto on = stored(onDb.get(), d.get());
    if (!off || !on || on->ToBeWritten() || !off->ToBeWritten()) continue;
    offDb->SetVariableToBeWritten(d.get(), false);
    if (flag) offDb->SetVariableAvailable(d.get(), true);
    offGui->ShowObject(offDb->ReadObject(d.get()).get());
  }
}

void JobPhases::AuditDownloadFinished(Job& job) {
  if (!e.auditTrail_) return;
  const bool opened = e.settings_.auditTrailMode == 1   ? e.auditTransactionOpen_
                      : e.settings_.auditTrailMode == 2 ? AuditDownloadTransactionOpen()
                                                        : false;
  if (!opened || !e.xmlConverter_) return;
  const char* state = job.JobErrors                                               ? "error"
                      : job.JobStatus == jsFailed || job.JobStatus == jsCancelled ? "cancelled"
                                                                                  : "success";
  const std::string text = std::string("Download finished (") + state + ")";
  e.auditTrail_->RecordEvent(e.systemTag_, e.xmlConverter_->xmlAUTFunctionEvents(text));
  e.auditTrail_->CloseTransaction(e.systemTag_);
}

void JobPhases::InvalidateOnlineData(bool available) {
  ComPtr<IDDWorkerDB> db;
  plat::ignoreErrors([&] { db = online()->DDWorkerDB(); });
  if (!db) return;
  if (!plat::query<_CDDWorkerDB>(db)) {
    db->SetVariableAvailable(nullptr, false);
    return;
  }
  auto gui = guiOf(online());
  const auto variables = onlineVariables();
  for (const auto& [d, local] : variables)
    if (available || !local) db->SetVariableAvailable(d.get(), available);
  for (const auto& [d, local] : variables) gui->ShowObject(db->ReadObject(d.get()).get());
}

void JobPhases::SendDownloadFinished(Job& job, bool success) {
  ComPtr<FDT::IDtmEvents> frame;
  plat::ignoreErrors([&] { frame = plat::query<FDT::IDtmEvents>(provider()->ParentContainer()); });
  const std::string tag = e.systemTag_;
  auto finished = [&](bool ok) {
    plat::ignoreErrors([&] {
      if (e.container_) e.container_->OnDownloadFinished(tag, job.InvokeID, ok ? 1 : 0);
    });
  };
  if (e.settings_.continueDownloadAfterError) {
    if (job.JobErrors && frame) {
      if (!job.JobErrorText.empty()) frame->OnErrorMessage(tag, job.JobErrorText);
      frame->OnErrorMessage(tag, text(jtDownloadFailed));
    }
    return finished(!job.JobErrors);
  }
  if (!success && frame) {
    std::string message = text(jtDownloadFailed);
    if (!job.JobErrorText.empty()) message.append(kCrLf).append(job.JobErrorText);
    frame->OnErrorMessage(tag, message);
  }
  finished(success);
}

void JobPhases::DoEndDownload(Job& job) {
  if (job.JobStatus == jsFinished) return;
  setRelationSwitches(false, false, true);
  AuditDownloadActive(false);
  UnlockGui(&job);
  auto bo = business();
  auto end = [&](bool success) {
    if (bo) bo->EndOnlineAction(job.InvokeID, oakDownload, success);
  };
  ComPtr<IDDWorkerDB> onDb;
  plat::ignoreErrors([&] { onDb = online()->DDWorkerDB(); });
  auto clearOnlineFlags = [&] {
    if (onDb) onDb->SetVariableToBeWritten(nullptr, false);
  };
  const auto& s = e.settings_;
  if (job.JobStatus == jsCancelled) {
    if (s.continueDownloadAfterError) job.JobErrorText = NotWrittenReport(job, 3);
    SyncWrittenFlags(job.WorkerObject.get());
    hideProgress();
    end(false);
    clearOnlineFlags();
    if (s.refreshAfterDownload) InvalidateOnlineData(false);
    AuditDownloadFinished(job);
    if (s.continueDownloadAfterError && !job.JobErrorText.empty())
      plat::ignoreErrors([&] {
        if (e.container_) e.container_->OnErrorMessage(e.systemTag_, job.JobErrorText);
      });
    job.JobStatus = jsFinished;
    return;
  }
  ComPtr<_CMenu> menu = job.WorkerObject;
  ComPtr<IDDWorkerDB> offDb;
  plat::ignoreErrors([&] { offDb = offline()->DDWorkerDB(); });
  if (!menu || !offDb) {
    hideProgress();
    end(false);
    SendDownloadFinished(job, false);
    AuditDownloadFinished(job);
    clearOnlineFlags();
    if (s.refreshAfterDownload) InvalidateOnlineData(false);
    job.JobStatus = jsFinished;
    return;
  }
  trace("Download Job: Prepare Finish");
  if (!RunHookMethod("__VXR__post_download")) job.JobStatus = jsFailed;
  if (s.continueDownloadAfterError && job.JobErrors) job.JobErrorText = NotWrittenReport(job, 1);
  if (job.JobStatus != jsFailed) {
    auto offGui = guiOf(offline().get());
    auto items = menu->Items();
    const std::int32_t n = items->Count();
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      auto item = items->Item(Variant(i));
      ComPtr<_CDefinition> d;
      if (!isVariableItem(item.get(), d)) continue;
      ComPtr<_CVariable> v;
      plat::ignoreErrors([&] { v = item->obj()->MakeVariable(); });
      if (job.JobErrors)
        progress(text(jtDownloadData), 0, false);
      else
        progress(text(jtDownloadData), CAsnycDataHandler::ScaleProgress(k, n, 85, 100), true);
      ++k;
      if (!v) continue;
      if (v->Validity() && !isLocal(v.get()) && v->Handling(ddvhTWrite) &&
          !item->Qualification(ddmiqTReadOnly) && hasWriteError(v.get())) {
        if (!s.continueDownloadAfterError) showVariableError(v.get());
        job.JobErrors = true;
      }
      if (s.dontCopyDataAfterDownload) {
        offDb->WriteObject(item->obj().get());
        offGui->ShowObject(item->obj().get());
      } else {
        if (v->ErrorCode() == 0) offDb->SetVariableAvailable(d.get(), true);
        offDb->SetVariableToBeWritten(d.get(), false);
        offGui->ShowObject(offDb->ReadObject(d.get()).get());
      }
    }
  }
  if (!job.JobErrors || job.JobStatus == jsFailed) {
    SyncWrittenFlags(menu.get());
    if (onDb) {
      onDb->SetVariableToBeWritten(nullptr, false);
      onDb->SetVariableAvailable(nullptr, false);
    }
  }
  restoreAvailabilityTimes();
  job.JobErrors = job.JobErrors || job.JobStatus == jsFailed;
  RefreshAddressInformation();
  if (!job.JobErrors) ResetConfigurationChangedFlag();
  hideProgress();
  const bool success = !job.JobErrors;
  end(success);
  SendDownloadFinished(job, success);
  AuditDownloadFinished(job);
  job.JobStatus = jsFinished;
  trace("Download Job: Finished");
  if (s.refreshAfterDownload) InvalidateOnlineData(false);
}

}  // namespace VXRHCRVH__000Vav
