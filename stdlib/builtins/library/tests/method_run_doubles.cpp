#include "stdlib/builtins/library/tests/method_run_doubles.h"

#include "platform/com/classes.h"

namespace builtins_test {

// ---- data set -----------------------------------------------------------------------------

ComPtr<_CVariable> DataSet::stored(std::string_view name) {
  ComPtr<_CObject> o = store->ReadObject(definition(name, ddoKVariableDef).get());
  return o ? o->MakeVariable() : ComPtr<_CVariable>();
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
  const std::string prefix = std::to_string(Command->Number());
  ComPtr<IDDWorkerDB> store = db();
  auto write = [&](const std::string& name, std::uint8_t value) {
    ComPtr<_CDefinition> d = definition(name, ddoKVariableDef);
    store->WriteValue(d.get(), Variant(value));
    return store->ReadObject(d.get())->MakeVariable();
  };
  ComPtr<_CVariable> rc = write(prefix + "_rc", first), ds = write(prefix + "_ds", status[2]);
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
