#include "stdlib/builtins/library/tests/method_run_doubles.h"

#include "platform/base/ascii.h"
#include "platform/com/classes.h"

namespace builtins_test {

namespace {

std::string nameOf(_CObject* o) { return o->ObjectDefinition()->Name(); }

}  // namespace

// ---- data set -----------------------------------------------------------------------------

std::ptrdiff_t DataSet::find(std::string_view name) const {
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (plat::equalsNoCaseAscii(nameOf(objects_[i].get()), name))
      return static_cast<std::ptrdiff_t>(i);
  return -1;
}

void DataSet::add(ComPtr<_CObject> o) {
  if (find(nameOf(o.get())) < 0) objects_.push_back(std::move(o));
}

ComPtr<_CVariable> DataSet::stored(std::string_view name) {
  const std::ptrdiff_t i = find(name);
  return i < 0 ? ComPtr<_CVariable>() : objects_[static_cast<std::size_t>(i)]->MakeVariable();
}

ComPtr<_CObject> DataSet::ReadObject(_CDefinition* Definition) {
  const std::ptrdiff_t i = find(Definition->Name());
  return i < 0 ? ComPtr<_CObject>() : objects_[static_cast<std::size_t>(i)]->GetCopy();
}

void DataSet::WriteObject(_CObject* DDObject) {
  log.push_back("WriteObject " + nameOf(DDObject));
  const std::ptrdiff_t i = find(nameOf(DDObject));
  if (i >= 0) objects_[static_cast<std::size_t>(i)] = DDObject->GetCopy();
}

ComPtr<_CObject> DataSet::Object(const Variant& Index) {
  const std::int32_t i = Index.toI4();
  if (i < 1 || i > Count()) plat::raiseError(plat::rt::SubscriptOutOfRange, "DataSet");
  return objects_[static_cast<std::size_t>(i - 1)]->GetCopy();
}

std::int32_t DataSet::FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) {
  for (std::int32_t i = Start; i <= Count(); ++i)
    if (objects_[static_cast<std::size_t>(i - 1)]->ObjectDefinition()->Kind() ==
        Kind.value_or(ddoKVariableDef))
      return i;
  return -1;
}

void DataSet::SetVariableAvailable(_CDefinition* Definition, bool NewValue) {
  log.push_back("SetVariableAvailable " + Definition->Name() + (NewValue ? " True" : " False"));
  if (auto v = stored(Definition->Name())) v->Available(NewValue);
}

void DataSet::SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) {
  if (auto v = stored(Definition->Name()))
    v->ToBeWritten(NewValue && v->Handling(ddvhTWrite) && !v->Class()->ClassInfo(ddvCLocal));
}

void DataSet::WriteValue(_CDefinition* Definition, const Variant& value) {
  log.push_back("WriteValue " + Definition->Name() + "=" + value.toText());
  auto v = stored(Definition->Name());
  if (!v) plat::raiseError(plat::rt::ObjectNotSet, "DataSet.WriteValue");
  v->Value(value);
  v->Available(true);
  v->ToBeWritten(v->Handling(ddvhTWrite) && !v->Class()->ClassInfo(ddvCLocal));
}

void DataSet::AddUnit(VXRHCRVH__000Vav::_CHartUnit* Unit) {
  for (std::int32_t code : units)
    if (code == Unit->code()) plat::raiseError(plat::rt::DuplicateKey, "DataSet.AddUnit");
  units.push_back(Unit->code());
  log.push_back("AddUnit " + Unit->Name());
}

ComPtr<_CVariable> DataSet::ReadVariableWithBackup(_CDefinition* Definition) {
  ComPtr<_CVariable> v = model_.get()->DDKernel()->ReadVariable(Definition);
  const std::string key = plat::toLowerAscii(Definition->Name());
  if (v && !backups_.count(key)) backups_[key] = v->GetCopy();
  return v;
}

std::vector<std::string> DataSet::names(const std::shared_ptr<plat::Collection>& list) const {
  std::vector<std::string> out;
  for (const Variant& item : list->Items())
    out.push_back(plat::query<_CDefinition>(item.object())->Name());
  return out;
}

void DataSet::RestoreBackups(const std::shared_ptr<plat::Collection>& Definitions) {
  for (const std::string& name : names(Definitions)) {
    auto it = backups_.find(plat::toLowerAscii(name));
    if (it == backups_.end()) continue;
    ComPtr<_CVariable> now = stored(name);
    if (!now->Compare(it->second.get())) {
      if (now->ToBeWritten()) {
        now->SetFromObject(it->second.get());
        log.push_back("Restore " + name);
      }
      model_.get()->DDGUI()->ShowObject(now->MakeObject().get());
    }
    backups_.erase(it);
  }
}

void DataSet::CommitBackups(const std::shared_ptr<plat::Collection>& Definitions) {
  for (const std::string& name : names(Definitions)) {
    auto it = backups_.find(plat::toLowerAscii(name));
    if (it == backups_.end()) continue;
    log.push_back("Commit " + name);
    backups_.erase(it);
  }
}

// ---- kernel -------------------------------------------------------------------------------

ComPtr<_CVariable> DataSetKernel::ReadVariable(_CDefinition* Definition) {
  ComPtr<_CObject> o = db()->ReadObject(Definition);
  if (!o) plat::raiseError(plat::rt::ObjectNotSet, "DataSetKernel.ReadVariable");
  return o->MakeVariable();
}

ComPtr<_CCommand> DataSetKernel::GetSafeCommand(_CDefinition* Definition) {
  ComPtr<_CObject> o = db()->ReadObject(Definition);
  if (!o || o->ObjectDefinition()->Kind() != ddoKCommandDef) return {};
  return o->MakeCommand();
}

ComPtr<_CCommand> DataSetKernel::GetCommand(_CDefinition* Definition) {
  ComPtr<_CCommand> c = GetSafeCommand(Definition);
  if (!c) plat::raiseError(plat::rt::ObjectNotSet, "DataSetKernel.GetCommand");
  return c;
}

ComPtr<_CMethod> DataSetKernel::GetMethod(_CDefinition* Definition) {
  ComPtr<_CObject> o = db()->ReadObject(Definition);
  if (!o || o->ObjectDefinition()->Kind() != ddoKMethodDef) return {};
  return o->MakeMethod();
}

void DataSetKernel::ExecuteCommand(_CCommand* Command, std::int16_t Transaction) {
  sent.emplace_back(Command->Number(), Transaction);
  ComPtr<IDDCommWrapper> comm = ComponentModel()->HARTComm();
  comm->ExecuteCommand(Command->Number(), Command->Transactions()->FindItem(Transaction).get());
  const std::vector<std::uint8_t> status = comm->LastStatus();
  const std::uint8_t first = (status[1] & 0x80) ? status[1] : status[0];
  auto* data = dynamic_cast<DataSet*>(db().get());
  const std::string prefix = std::to_string(Command->Number());
  ComPtr<_CVariable> rc = data->stored(prefix + "_rc"), ds = data->stored(prefix + "_ds");
  rc->Value(Variant(first));
  ds->Value(Variant(status[2]));
  // Binds the reply's status items to the variables, as the kernel's decoding does.
  ComPtr<plat::IEnumVariant> e = Command->Transactions()->NewEnum();
  Variant item;
  std::uint32_t got = 0;
  while (e->Next(1, &item, &got) == plat::S_OK && got == 1) {
    auto t = plat::query<_CTransaction>(item.object());
    if (t->TNo() != Transaction) continue;
    t->Reply()->Item(Variant(1))->Variable(rc.get());
    t->Reply()->Item(Variant(2))->Variable(ds.get());
  }
}

// ---- GUI ----------------------------------------------------------------------------------

enumDDBuiltinResponses InputNotingGui::ShowUserMessage(
    std::int32_t& DisplayId, enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
    _CVariable* InputVar) {
  if (InputVar) {
    Input in;
    ComPtr<_CType> type = InputVar->TypeInfo();
    in.kind = type->Kind();
    plat::ignoreErrors([&] { in.size = type->Size(); });  // not every kind has a size
    in.value = InputVar->Value();
    if (in.kind == ddvTEnumerator)
      for (std::int32_t i = 0; i <= type->MaxEnumIndex(); ++i)
        if (ComPtr<_CEnumerator> e = type->Enumerators(i)) in.options.push_back(e->Description());
    inputs.push_back(std::move(in));
  }
  return inner_->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString, DelayTime, InputVar);
}

// ---- objects ------------------------------------------------------------------------------

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind, Variant value,
                            std::string_view label) {
  auto v = create<_CVariable>();
  v->Definition()->Initialize(name, ddoKVariableDef);
  v->TypeInfo()->Kind(kind);
  v->Handling(ddvhTRead, true);
  v->Handling(ddvhTWrite, true);
  v->Label(label);
  v->Value(value);
  v->Available(true);
  return v;
}

ComPtr<_CVariable> statusVariable(std::string_view name,
                                  std::vector<std::pair<std::int32_t, std::string>> bits) {
  auto v = variable(name, ddvTBitEnumerator, Variant(std::int32_t{0}));
  ComPtr<_CType> type = v->TypeInfo();
  type->MaxBitEnumIndex(static_cast<std::int32_t>(bits.size()));
  for (const auto& [value, description] : bits) {
    auto e = create<_CBitEnumerator>();
    e->Value(value);
    e->Description(description);
    type->BitEnumerators(value, e.get());
  }
  return v;
}

ComPtr<_CMethod> method(std::string_view name, std::string_view label, bool valid) {
  auto m = create<_CMethod>();
  m->Definition()->Initialize(name, ddoKMethodDef);
  m->Label(label);
  m->Validity(valid);
  return m;
}

ComPtr<_CCommand> command(std::int16_t number, std::vector<std::int16_t> transactions,
                          std::vector<std::pair<std::int16_t, std::string>> codes) {
  auto c = create<_CCommand>();
  c->Number(number);
  c->Definition()->Initialize("command_" + std::to_string(number), ddoKCommandDef);
  for (std::int16_t tno : transactions) {
    auto t = create<_CTransaction>();
    t->TNo(tno);
    auto reply = create<_CDataItemList>();
    for (const char* suffix : {"_rc", "_ds"}) {
      auto item = create<_CDataItem>();
      item->Initialize(dddiTDefinition);
      item->Definition(definition(std::to_string(number) + suffix, ddoKVariableDef).get());
      reply->Add(item.get());
    }
    t->Reply(reply.get());
    c->Transactions()->Add(t.get());
  }
  for (const auto& [value, description] : codes) {
    auto r = create<_CResponseCode>();
    r->Value(value);
    r->Description(description);
    c->ResponseCodes()->Add(r.get());
  }
  return c;
}

}  // namespace builtins_test
