#include "ddtypes/tests/test_util.h"
#include "ddtypes/transaction_look.h"

using namespace ddtest;

TEST(Command, CheckedSettersRaiseWithTheirSourceAndDescription) {
  struct Case {
    const char* source;
    const char* description;
    std::function<void()> step;
  };
  auto cmd = create<_CCommand>();
  auto rc = create<_CResponseCode>();
  auto osc = create<_COutputStatusClass>();
  auto item = create<_CDataItem>();
  const Case cases[] = {
      {"Menu.Definition", "The Object has the wrong kind for that action!",
       [&] { cmd->Definition(def("x", ddoKMenuDef).get()); }},
      {"CCommand.Operation", "Operation type is out of range!",
       [&] { cmd->Operation(static_cast<enumDDCommandOperationType>(3)); }},
      {"CResponseCode.Kind", "The Kind is out of range!",
       [&] { rc->Kind(static_cast<enumDDResponseCodeType>(7)); }},
      {"CResponseCode.Kind", "The Kind is out of range!", [&] { rc->Kind(ddrcTUndefined); }},
      {"COutputStatusClass.Kind", "Index is out of range!",
       [&] { osc->Kind(static_cast<enumDDOutputStatusClass>(4)); }},
      {"CDataItem.Value", "The Object has the wrong kind for that action!", [&] { item->Value(); }},
      {"CDataItem.Value", "The Object has the wrong kind for that action!",
       [&] { item->Variable(); }},
      {"CDataItem.Initialize", "Index is out of range!", [&] { item->Initialize(dddiTUndefined); }},
      {"CDataItem.Initialize", "Index is out of range!",
       [&] { item->Initialize(static_cast<enumDDDataItemType>(2)); }},
  };
  for (const auto& c : cases) {
    auto e = raised(c.step);
    EXPECT_EQ(e.number(), plat::E_INVALIDARG) << c.source;
    EXPECT_EQ(e.source(), c.source);
    EXPECT_EQ(e.description(), c.description);
  }
  EXPECT_EQ(cmd->Operation(), ddcoTRead);
  EXPECT_EQ(rc->Kind(), ddrcTUndefined);
  item->Initialize(dddiTDefinition);
  EXPECT_EQ(raised([&] { item->Initialize(dddiTValue); }).description(),
            "Once a Kind is initialized, it must not be changed anymore!");
}

TEST(DataItem, BindsAVariableOnlyWithAMatchingDefinition) {
  auto v = create<_CVariable>();
  v->Definition()->Name("pv");
  auto item = create<_CDataItem>();
  item->Initialize(dddiTDefinition);
  auto e = raised([&] { item->Variable(v.get()); });
  EXPECT_EQ(e.source(), "CDataItem.Variable");
  EXPECT_EQ(e.description(), "No compatible Definition!");
  item->Definition(def("pv", ddoKVariableDef).get());
  item->Variable(v.get());
  EXPECT_EQ(item->Definition().get(), v->Definition().get());
  EXPECT_EQ(raised([&] { item->Definition(def("sv", ddoKVariableDef).get()); }).description(),
            "No compatible Definition!");
  // A copied item holds a copy of the variable.
  auto copy = item->GetCopy();
  EXPECT_NE(identity(copy->Variable()), identity(v));
  EXPECT_TRUE(copy->Compare(item.get()));
}

// SetFromObject initialises the item to the other's kind: an item of the definition kind holds
// a copy of the other's definition and variable, whatever it held before; an item set from
// itself holds what Initialize leaves, a new definition and no variable.
TEST(DataItem, SetFromObjectHoldsCopiesOfTheOthersDefinitionAndVariable) {
  auto bound = [] {
    auto v = create<_CVariable>();
    v->Definition()->Name("pv");
    auto item = create<_CDataItem>();
    item->Initialize(dddiTDefinition);
    item->Definition(v->Definition().get());
    item->Variable(v.get());
    return item;
  };
  auto source = bound();
  struct Case {
    const char* name;
    std::function<ComPtr<_CDataItem>()> target;
  };
  const Case cases[] = {
      {"a new item", [] { return create<_CDataItem>(); }},
      {"an item of another definition",
       [] {
         auto item = create<_CDataItem>();
         item->Initialize(dddiTDefinition);
         item->Definition(def("sv", ddoKVariableDef).get());
         return item;
       }},
      {"an item bound to another variable", bound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CDataItem> target = c.target();
    const ComPtr<_CDefinition> before =
        target->Kind() == dddiTDefinition ? target->Definition() : ComPtr<_CDefinition>();
    target->SetFromObject(source.get());
    EXPECT_TRUE(target->Compare(source.get()));
    EXPECT_EQ(target->Definition()->Name(), "pv");
    EXPECT_NE(identity(target->Definition()), identity(source->Definition()));
    EXPECT_NE(identity(target->Definition()), identity(before));
    EXPECT_NE(identity(target->Variable()), identity(source->Variable()));
    target->Definition()->Name("tv");
    EXPECT_EQ(source->Definition()->Name(), "pv");
    EXPECT_EQ(source->Variable()->Definition()->Name(), "pv");
  }
  auto self = bound();
  self->SetFromObject(self.get());
  EXPECT_EQ(self->Definition()->Kind(), ddoKUndefined);
  EXPECT_EQ(text(self->Definition()->ToString(1)), "Definition{Name:unknown}");
  EXPECT_FALSE(self->Variable());
}

TEST(Command, CopySharesTransactionsWhileATransactionCopyHoldsNewItems) {
  auto cmd = create<_CCommand>();
  cmd->Number(38);
  auto t = create<_CTransaction>();
  auto reply = create<_CDataItem>();
  reply->Initialize(dddiTValue);
  reply->Value(plat::Variant(1));
  t->Reply()->Add(reply.get());
  cmd->Transactions()->Add(t.get());

  auto copy = cmd->GetCopy();
  EXPECT_NE(copy->Transactions().get(), cmd->Transactions().get());
  EXPECT_EQ(enumerated(copy->Transactions()->NewEnum()), std::vector<plat::Unknown*>{identity(t)});
  EXPECT_TRUE(copy->Compare(cmd.get()));

  auto tcopy = t->GetCopy();
  tcopy->Reply()->Item(plat::Variant(1))->Value(plat::Variant(2));
  EXPECT_EQ(reply->Value().toI4(), 1);
  EXPECT_FALSE(tcopy->Compare(t.get()));

  // A constant item copies its value as it is, Null too.
  struct ValueCase {
    plat::Variant value;
  } values[] = {{plat::Variant(7)}, {plat::Variant::null()}, {plat::Variant()}};
  for (const auto& c : values) {
    auto item = create<_CDataItem>();
    item->Initialize(dddiTValue);
    item->Value(c.value);
    EXPECT_TRUE(item->GetCopy()->Compare(item.get())) << plat::vtName(c.value.vt());
  }
  auto nullItem = create<_CDataItem>(), oneItem = create<_CDataItem>();
  nullItem->Initialize(dddiTValue);
  nullItem->Value(plat::Variant::null());
  oneItem->Initialize(dddiTValue);
  oneItem->Value(plat::Variant(1));
  EXPECT_FALSE(nullItem->Compare(oneItem.get()));
  EXPECT_FALSE(oneItem->Compare(nullItem.get()));

  auto other = cmd->GetCopy();
  other->InRecursion(true);
  EXPECT_FALSE(other->Compare(cmd.get()));
}

TEST(Command, TextForms) {
  auto cmd = create<_CCommand>();
  EXPECT_EQ(text(cmd->ToString(1)), "COMMAND{Definition{Name:unknown}}");
  EXPECT_EQ(text(cmd->ToString(12)), "COMMAND{Definition{Name:unknown, Kind:1}}");
  EXPECT_EQ(
      text(cmd->ToString(13)),
      "COMMAND{Definition{Name:unknown, Kind:1}, Number:0, Transactions:TransactionSet{Count:0, Items: {}}, "
      "ResponseCodes:ResponseCodeSet{Count:0, Items: {}}}");
  EXPECT_TRUE(cmd->ToString(0).isEmpty());
  auto set = create<_CTransactionSet>();
  for (std::int16_t n : {0, 1}) {
    auto t = create<_CTransaction>();
    t->TNo(n);
    set->Add(t.get());
  }
  EXPECT_EQ(text(set->ToString(1)), "TransactionSet{Count:2}");
  EXPECT_EQ(text(set->ToString(2)),
            "TransactionSet{Count:2, Items: { Transaction{TNo:0} Transaction{TNo:1}}}");
  auto osc = create<_COutputStatusClass>();
  osc->Mode(ddosMode0, true);
  EXPECT_EQ(text(osc->ToString(2)), "OutputStatusClass{BESCHEIBUNG:10, Kind:0, Range:0}");
  auto d = create<_CTransactionDef>();
  EXPECT_EQ(text(d->ToString(1)), "TransactionDef{Number:0}");
}

// A command's sets are made when they are first asked for: a command whose sets were never
// asked for copies, compares and writes as one that made them empty, and a set stored (also
// none) is what a copy holds.
TEST(Command, SetsNotAskedForReadAsNewOnesAndStoredOnesTravelWithCopies) {
  auto untouched = create<_CCommand>();
  auto asked = create<_CCommand>();
  EXPECT_EQ(asked->Transactions()->Count(), 0);
  EXPECT_EQ(asked->ResponseCodes()->Count(), 0);
  EXPECT_EQ(identity(asked->Transactions()), identity(asked->Transactions()));
  EXPECT_TRUE(untouched->Compare(asked.get()));
  EXPECT_TRUE(asked->Compare(untouched.get()));
  EXPECT_EQ(text(untouched->GetCopy()->ToString(13)), text(asked->ToString(13)));

  auto filled = create<_CCommand>();
  auto t = create<_CTransaction>();
  t->TNo(3);
  filled->Transactions()->Add(t.get());
  EXPECT_FALSE(untouched->Compare(filled.get()));
  auto copy = create<_CCommand>();
  copy->SetFromObject(filled.get());
  EXPECT_EQ(copy->Transactions()->Count(), 1);
  EXPECT_NE(identity(copy->Transactions()), identity(filled->Transactions()));
  copy->SetFromObject(untouched.get());
  EXPECT_EQ(copy->Transactions()->Count(), 0);
  EXPECT_TRUE(copy->Compare(untouched.get()));

  auto none = create<_CCommand>();
  none->ResponseCodes(nullptr);
  EXPECT_FALSE(none->ResponseCodes());
  EXPECT_FALSE(none->GetCopy()->ResponseCodes());
}

// The look lends the stored transaction of the number itself, which answers what the copy
// FindItem hands out answers; a number the set does not hold lends nothing, where FindItem
// raises.
TEST(TransactionSet, ALookLendsTheStoredTransactionThatFindItemCopies) {
  auto set = create<_CTransactionSet>();
  for (std::int16_t tno : {1, 3}) {
    auto v = create<_CVariable>();
    v->Definition()->Initialize("pv", ddoKVariableDef);
    v->Value(plat::Variant(std::int32_t{10 + tno}));
    auto bound = create<_CDataItem>(), constant = create<_CDataItem>();
    bound->Initialize(dddiTDefinition);
    bound->Definition(v->Definition().get());
    bound->Variable(v.get());
    constant->Initialize(dddiTValue);
    constant->Value(plat::Variant(std::int32_t{tno}));
    auto t = create<_CTransaction>();
    t->TNo(tno);
    t->Reply()->Add(bound.get());
    t->Request()->Add(constant.get());
    set->Add(t.get());
  }
  const std::vector<plat::Unknown*> stored = enumerated(set->NewEnum());
  auto look = plat::query<IDDTransactionLook>(set);
  ASSERT_TRUE(look);
  for (std::int16_t tno : {1, 3}) {
    SCOPED_TRACE(tno);
    int looks = 0;
    EXPECT_TRUE(look->LookAtTransaction(tno, [&](_CTransaction& t) {
      ++looks;
      EXPECT_EQ(plat::query<plat::Unknown>(&t).get(), stored[tno == 1 ? 0 : 1]);
      EXPECT_TRUE(t.Compare(set->FindItem(tno).get()));
      EXPECT_EQ(t.Reply()->Item(plat::Variant(1))->Variable()->Value().toI4(), 10 + tno);
    }));
    EXPECT_EQ(looks, 1);
    readTransaction(set.get(), tno, [&](_CTransaction* t) {
      ++looks;
      EXPECT_EQ(plat::query<plat::Unknown>(t).get(), stored[tno == 1 ? 0 : 1]);
    });
    EXPECT_EQ(looks, 2);
  }
  EXPECT_FALSE(look->LookAtTransaction(2, [](_CTransaction&) { ADD_FAILURE(); }));
  const auto missing = raised([&] { set->FindItem(2); });
  const auto read = raised([&] { readTransaction(set.get(), 2, [](_CTransaction*) {}); });
  EXPECT_EQ(read.number(), missing.number());
  EXPECT_EQ(read.description(), missing.description());
}

// A transaction FindItem hands out is a copy of its own: a write through any of its parts reaches
// neither the stored transaction nor another copy, and a write into the stored one reaches none
// of the copies made before.
TEST(TransactionSet, FindItemCopiesKeepApartFromTheStoredTransactionAndEachOther) {
  auto v = create<_CVariable>();
  v->Definition()->Initialize("pv", ddoKVariableDef);
  v->Value(plat::Variant(std::int32_t{10}));
  auto bound = create<_CDataItem>(), constant = create<_CDataItem>();
  bound->Initialize(dddiTDefinition);
  bound->Definition(v->Definition().get());
  bound->Variable(v.get());
  constant->Initialize(dddiTValue);
  constant->Value(plat::Variant(std::int32_t{1}));
  auto code = create<_CResponseCode>();
  code->Value(5);
  auto stored = create<_CTransaction>();
  stored->TNo(2);
  stored->Reply()->Add(bound.get());
  stored->Request()->Add(constant.get());
  stored->ResponseCodes()->Add(code.get());
  auto set = create<_CTransactionSet>();
  set->Add(stored.get());
  const std::string before = text(stored->ToString(5));
  const ComPtr<_CTransaction> snapshot = stored->GetCopy();

  struct Write {
    const char* what;
    void (*write)(_CTransaction& t);
  } writes[] = {
      {"number", [](_CTransaction& t) { t.TNo(3); }},
      {"bound variable's value",
       [](_CTransaction& t) {
         t.Reply()->Item(plat::Variant(1))->Variable()->Value(plat::Variant(std::int32_t{99}));
       }},
      {"bound variable's name",
       [](_CTransaction& t) {
         t.Reply()->Item(plat::Variant(1))->Variable()->Definition()->Name("renamed");
       }},
      {"bound item's definition",
       [](_CTransaction& t) { t.Reply()->Item(plat::Variant(1))->Definition()->Name("other"); }},
      {"constant's value",
       [](_CTransaction& t) {
         t.Request()->Item(plat::Variant(1))->Value(plat::Variant(std::int32_t{7}));
       }},
      {"request added to",
       [](_CTransaction& t) {
         auto item = create<_CDataItem>();
         item->Initialize(dddiTValue);
         t.Request()->Add(item.get());
       }},
      {"reply set to none", [](_CTransaction& t) { t.Reply(nullptr); }},
      {"response codes added to",
       [](_CTransaction& t) {
         auto more = create<_CResponseCode>();
         more->Value(6);
         t.ResponseCodes()->Add(more.get());
       }},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    ComPtr<_CTransaction> written = set->FindItem(2);
    ComPtr<_CTransaction> other = set->FindItem(2);
    EXPECT_NE(identity(written), identity(stored));
    EXPECT_TRUE(written->Compare(stored.get()));
    EXPECT_EQ(text(written->ToString(5)), before);
    w.write(*written);
    EXPECT_FALSE(written->Compare(stored.get()));
    EXPECT_EQ(text(stored->ToString(5)), before);
    EXPECT_EQ(text(other->ToString(5)), before);
    EXPECT_TRUE(stored->Compare(snapshot.get()));
    EXPECT_TRUE(other->Compare(snapshot.get()));
    _CVariable* storedVariable = stored->Reply()->Item(plat::Variant(1))->Variable().get();
    EXPECT_EQ(storedVariable->Value().toI4(), 10);
    EXPECT_EQ(storedVariable->Definition()->Name(), "pv");

    // The reverse: a copy made before keeps what the stored transaction held then.
    ComPtr<_CTransaction> kept = set->FindItem(2);
    auto restored = stored->GetCopy();
    w.write(*stored);
    EXPECT_EQ(text(kept->ToString(5)), before);
    EXPECT_EQ(text(other->ToString(5)), before);
    EXPECT_TRUE(kept->Compare(snapshot.get()));
    EXPECT_TRUE(other->Compare(snapshot.get()));
    stored->SetFromObject(restored.get());
    EXPECT_EQ(text(stored->ToString(5)), before);
  }

  // A transaction whose lists and set were set to none copies none.
  auto bare = create<_CTransaction>();
  bare->TNo(4);
  bare->Request(nullptr);
  bare->Reply(nullptr);
  bare->ResponseCodes(nullptr);
  set->Add(bare.get());
  ComPtr<_CTransaction> copy = set->FindItem(4);
  EXPECT_EQ(copy->TNo(), 4);
  EXPECT_FALSE(copy->Request());
  EXPECT_FALSE(copy->Reply());
  EXPECT_FALSE(copy->ResponseCodes());
  EXPECT_TRUE(copy->Compare(bare.get()));
}
