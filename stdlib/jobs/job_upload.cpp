// The upload job: the device's parameters read into the online data set and copied into the
// offline one.
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/jobs/job_phases.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

// The item's variable as the item holds it; null when none.
ComPtr<_CVariable> itemVariable(_CMenuItem* item) {
  ComPtr<_CVariable> v;
  plat::ignoreErrors([&] {
    if (auto o = item->obj()) v = o->MakeVariable();
  });
  return v;
}

}  // namespace

void JobPhases::DoStartUpload(Job& job) {
  if (job.JobStatus == jsCancelled) return;
  std::int32_t loops = 0;
  plat::ignoreErrors([&] { loops = modEventDispatcher::GetActiveLoopsCount(); });
  if (loops > 0) return;
  auto bo = business();
  if (!bo || !bo->BeginOnlineAction(job.InvokeID, oakUpload)) {
    job.JobStatus = jsFailed;
    return;
  }
  auto model = online();
  if (!provider() || !model) {
    job.JobStatus = jsFailed;
    return;
  }
  trace("Upload Job: Prepare Start");
  progress(text(jtPreparingUpload), 0, true);
  if (!deviceChecked()) {
    hideProgress();
    job.JobStatus = jsFailed;
    return;
  }
  guiOf(model)->StopCurrentEditing();
  if (auto off = offline()) guiOf(off.get())->StopCurrentEditing();
  auto db = model->DDWorkerDB();
  db->WriteValue(definition("__VXR__DynAvailTime", ddoKVariableDef).get(), Variant(-1.0));
  db->WriteValue(definition("__VXR__StaticAvailTime", ddoKVariableDef).get(), Variant(-1.0));
  db->SetVariableToBeWritten(nullptr, false);
  db->SetVariableAvailable(nullptr, false);
  if (!RunHookMethod("__VXR__init_upload")) {
    job.JobStatus = jsFailed;
    return;
  }
  ComPtr<_CMenu> menu;
  auto menuDef = definition(uploadMenuName(), ddoKMenuDef);
  if (db->ReadObject(menuDef.get())) {
    menu = model->DDKernelExtension()->GetMenu(menuDef.get());
    auto items = menu->Items();
    const std::int32_t count = items->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      progress(text(jtPreparingUpload), CAsnycDataHandler::ScaleProgress(i - 1, count, 0, 15),
               true);
      auto item = items->Item(Variant(i));
      auto d = item->Definition();
      if (!d || d->Kind() != ddoKVariableDef) continue;
      auto object = db->ReadObject(d.get());
      if (!object) continue;
      auto v = object->MakeVariable();
      // An error the variable holds (from before the upload, or from a read the start's own
      // evaluation made, which leaves the variable counted as read) is cleared, and the
      // variable counts as unread again: the upload reads it itself, so that a failed read is
      // still a failure at the end and never a value the device sent.
      if (v->ErrorCode() != 0) {
        v->ErrorCode(0);
        v->ErrorText("");
        v->Available(false);
        db->WriteObject(v->MakeObject().get());
        db->SetVariableAvailable(d.get(), false);
        object = v->MakeObject();
      }
      item->obj(object.get());
    }
  }
  if (!RunHookMethod("__VXR__pre_upload")) {
    job.JobStatus = jsFailed;
    return;
  }
  BuildCommandList(job, "__VXR__UploadCommands");
  job.BusyAttempts = busyAttempts(model);
  job.WorkerObject = menu;
  if (job.JobStatus == jsQueued) job.JobStatus = jsStarted;
  LockGui(&job);
  plat::ignoreErrors([&] {
    auto kernel = plat::query<_CHARTKernel>(model->DDKernel());
    kernel->DisableRefreshRelations(e.settings_.disableUploadRefresh);
    kernel->DisableUnitRelations(e.settings_.disableUploadUnits);
  });
  trace("Upload Job: Start");
  signal();
}

bool JobPhases::DoTriggerUpload(Job& job) {
  auto model = online();
  if (!provider() || !model) {
    job.JobStatus = jsFailed;
    return false;
  }
  if (job.JobStatus == jsStarted) job.JobStatus = jsRunning;
  if (awaitingTransaction(job)) return true;
  if (job.JobStatus == jsCancelled) return false;
  // A device lost on the way ends the upload with what it sent: the end keeps the rest.
  if (emulating()) {
    if (!job.CurrentTransaction) job.JobStatus = jsFailed;
    job.JobErrors = true;
    return false;
  }
  if (job.JobStatus == jsFailed) return false;
  trace("Upload Job: Prepare Trigger");
  auto db = model->DDWorkerDB();
  auto kernel = model->DDKernelExtension();
  auto menu = job.WorkerObject;
  if (job.CurrentTransaction) {
    if (handleRepeat(job)) return true;
    settleFailedReads(job);
    ComPtr<_CVariable> read;
    if (job.CurrentObject) {
      plat::ignoreErrors([&] {
        auto o = db->ReadObject(job.CurrentObject->ObjectDefinition().get());
        if (o) read = o->MakeVariable();
      });
      if (read && !e.settings_.continueUploadAfterError && read->ErrorCode() != 0)
        showVariableError(read.get());
    }
    // The items of the variable just read hold it as the device sent it, so that the copy at
    // the end has it even when the data set changes meanwhile.
    giveItemsObject(menu.get(), read.get());
    if (lastResult() == VXRHartComps::BI_NO_DEVICE) {
      disconnect();
      return false;
    }
  }
  job.CurrentObject = nullptr;
  std::int32_t percent = 0;
  bool chosen = false;
  if (!job.WorkerData.empty()) {
    const auto n = job.JobSubStatus;
    const auto count = static_cast<std::int32_t>(job.WorkerData.size());
    percent = CAsnycDataHandler::ScaleProgress(n, count, 15, 85);
    job.JobSubStatus = n + 1;
    if (n + 1 > count) {
      reloadItems(menu.get(), db.get());
      job.WorkerData.clear();
      job.JobSubStatus = 0;
    } else {
      job.CurrentTransaction = job.WorkerData[static_cast<std::size_t>(n)];
      chosen = true;
    }
  }
  if (!chosen && job.WorkerData.empty() && menu) {
    auto items = menu->Items();
    const std::int32_t count = items->Count();
    // The model's kernel, fetched once, at the first item that asks it.
    ComPtr<VXRHartComps::IDDKernel> asked;
    for (std::int32_t i = 1; i <= count && !chosen; ++i) {
      auto item = items->Item(Variant(i));
      auto d = item->Definition();
      if (!d || d->Kind() != ddoKVariableDef) continue;
      if (!asked) asked = model->DDKernel();
      if (!asked->GetVariableValidity(d.get())) continue;
      if (auto held = itemVariable(item.get()); held && held->GetAvailablePlain()) continue;
      auto v = kernel->GetVariable(d.get());
      if (!v) continue;
      item->obj(v->MakeObject().get());
      if (v->ErrorCode() != 0 || v->Available() || !v->Validity()) continue;
      if (isLocal(v.get()) || !v->Handling(ddvhTRead)) {
        db->SetVariableAvailable(d.get(), true);
        v->Available(true);
        item->obj(v->MakeObject().get());
        continue;
      }
      job.CurrentTransaction = nullptr;
      ComPtr<_CTransactionDef> t;
      plat::ignoreErrors([&] { t = kernel->FindReadCommand(d.get(), nullptr); });
      if (t) {
        job.CurrentTransaction = t;
        job.CurrentObject = v->MakeObject();
        percent = CAsnycDataHandler::ScaleProgress(i - 1, count, 15, 85);
        chosen = true;
      } else {
        plat::ignoreErrors([&] { kernel->ReadVariable(d.get()); });
      }
    }
    if (!chosen) return false;
  }
  job.LastJobAction = now();
  if (!chosen) job.CurrentTransaction = nullptr;
  if (!job.CurrentTransaction) return false;
  return sendChosen(job, "Upload", jtUploadData, percent);
}

void JobPhases::SendUploadFinished(Job& job, bool success) {
  plat::ignoreErrors([&] {
    if (!success) {
      std::string message = text(jtUploadFailed);
      if (!job.JobErrorText.empty()) message += "\r\n" + job.JobErrorText;
      if (auto events = plat::query<FDT::IDtmEvents>(provider()->ParentContainer()))
        events->OnErrorMessage(provider()->systemTag(), message);
    }
  });
  plat::ignoreErrors([&] {
    if (e.container_) e.container_->OnUploadFinished(e.systemTag_, job.InvokeID, success ? 1 : 0);
  });
}

void JobPhases::DoEndUpload(Job& job) {
  if (job.JobStatus == jsFinished) return;
  plat::ignoreErrors([&] {
    auto kernel = plat::query<_CHARTKernel>(online()->DDKernel());
    kernel->DisableRefreshRelations(false);
    kernel->DisableUnitRelations(false);
  });
  UnlockGui(&job);
  auto bo = business();
  auto end = [&](bool success) {
    if (bo) bo->EndOnlineAction(job.InvokeID, oakUpload, success);
  };
  ComPtr<_CMenu> menu = job.WorkerObject;
  ComPtr<VXRHartComps::IDDWorkerDB> offDb;
  plat::ignoreErrors([&] { offDb = offline()->DDWorkerDB(); });
  if (!menu || !offDb) {
    end(false);
    if (job.JobStatus != jsCancelled) SendUploadFinished(job, false);
    return;
  }
  if (job.JobStatus == jsCancelled) {
    hideProgress();
    end(false);
    job.JobStatus = jsFinished;
    return;
  }
  if (job.JobStatus == jsFailed) {
    hideProgress();
    end(false);
    job.JobStatus = jsFinished;
    SendUploadFinished(job, false);
    return;
  }
  trace("Upload Job: Prepare Finish");
  if (!RunHookMethod("__VXR__post_upload")) job.JobStatus = jsFailed;
  auto offGui = guiOf(offline().get());
  auto items = menu->Items();
  const std::int32_t count = items->Count();
  bool copied = false;
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!job.JobErrors)
      progress(text(jtUploadData), CAsnycDataHandler::ScaleProgress(i - 1, count, 85, 100), true);
    else
      progress(text(jtUploadData), 0, false);
    auto item = items->Item(Variant(i));
    auto d = item->Definition();
    if (!d || d->Kind() != ddoKVariableDef) continue;
    auto v = itemVariable(item.get());
    if (!v) continue;
    const bool failed =
        v->Validity() && !isLocal(v.get()) && v->Handling(ddvhTRead) && v->ErrorCode() != 0;
    if (failed) {
      if (!e.settings_.continueUploadAfterError) showVariableError(v.get());
      job.JobErrors = true;
      // The failure names its first error.
      if (job.JobErrorText.empty()) job.JobErrorText = variableErrorText(v.get(), true);
    }
    // Only what the device delivered replaces the offline value.
    if (v->ErrorCode() != 0 || !v->Available()) continue;
    offDb->WriteObject(item->obj().get());
    offGui->ShowObject(item->obj().get());
    copied = true;
  }
  restoreAvailabilityTimes();
  if (job.JobStatus == jsFailed) job.JobErrors = true;
  RefreshAddressInformation();
  if (!job.JobErrors && job.JobStatus != jsFailed) ResetConfigurationChangedFlag();
  hideProgress();
  const bool success = job.JobStatus != jsFailed && !job.JobErrors;
  // A failed upload that brought some of the device's values leaves them beside values it did
  // not read: the data set is a modified one, never one with all its data loaded.
  if (!success && copied)
    plat::ignoreErrors([&] {
      modFDTDataModel::SetDataSetState(offline().get(), modFDTDataModel::kDataSetValidModified);
      modFDTDataModel::SetStorageState(offline().get(), 0);
    });
  end(success);
  SendUploadFinished(job, success);
  job.JobStatus = jsFinished;
  trace("Upload Job: Finished");
}

}  // namespace VXRHCRVH__000Vav
