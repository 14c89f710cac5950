// The search for read and write commands: items of the reply or request, INFO and INDEX
// items, continuing after a previous result, and array elements reached through index items.
#include "stdlib/kernel/tests/kernel_fixture.h"

namespace kernel_tests {
namespace {

class SearchTest : public KernelTest {
 protected:
  void SetUp() override { initialize(); }
  ComPtr<_CTransactionDef> read(std::string_view name, _CTransactionDef* previous = nullptr) {
    return kernel->FindReadCommand(def(name).get(), previous);
  }
  std::int32_t number(_CTransactionDef* t) { return t ? t->Command()->Number() : -1; }
  std::int32_t value(std::string_view name) { return stored(name)->Value().toI4(); }
  // The variable of the request item of that name in the found transaction.
  ComPtr<_CVariable> boundIn(_CTransactionDef* t, std::string_view name) {
    ComPtr<_CTransaction> tr = t->Command()->Transactions()->FindItem(t->Number());
    ComPtr<_CDataItemList> request = tr->Request();
    for (std::int32_t i = 1; i <= request->Count(); ++i) {
      ComPtr<_CDataItem> item = request->Item(plat::Variant(i));
      if (item->Definition() && item->Definition()->Name() == name) return item->Variable();
    }
    return nullptr;
  }
  // The name of the reply item at a position of the found transaction.
  std::string replyName(_CTransactionDef* t, std::int32_t position) {
    ComPtr<_CTransaction> tr = t->Command()->Transactions()->FindItem(t->Number());
    return tr->Reply()->Item(plat::Variant(position))->Definition()->Name();
  }
};

TEST_F(SearchTest, FindsTheFirstCommandThatCarriesTheVariable) {
  struct Case {
    const char* name;
    std::int32_t read;
    std::int32_t write;
  };
  const Case cases[] = {{"tag", 13, 18},
                        {"mode", 130, 131},
                        {"pv", 1, -1},
                        {"pv_scaled", 132, -1},
                        {"password", -1, 150},
                        {"orphan", -1, -1},
                        // in command 140's reply, but as its request's INDEX item
                        {"trim_index", -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(number(read(c.name).get()), c.read);
    EXPECT_EQ(number(kernel->FindWriteCommand(def(c.name).get()).get()), c.write);
  }
}

TEST_F(SearchTest, TheResultCarriesACopyOfTheCommand) {
  ComPtr<_CTransactionDef> t = read("tag");
  ComPtr<_CCommand> storedCommand = kernel->GetCommand(def("read_tag", ddoKCommandDef).get());
  EXPECT_NE(t->Command().get(), storedCommand.get());
  EXPECT_EQ(t->Number(), 0);
  EXPECT_THAT(traceLines(), testing::Contains("TraceStack: > Prev = Nothing"));
}

TEST_F(SearchTest, ContinuesBehindAPreviousResult) {
  ComPtr<_CTransactionDef> first = read("pv");
  ComPtr<_CTransactionDef> second = read("pv", first.get());
  EXPECT_EQ(number(second.get()), 130);
  EXPECT_FALSE(read("pv", second.get()));
  // pv_unit stands in command 132's reply, but as INFO item of its request.
  EXPECT_FALSE(read("pv_unit", read("pv_unit").get()));
}

TEST_F(SearchTest, ACommandInRecursionIsNotUsedToRead) {
  db->SetCommandInRecursion(def("read_tag", ddoKCommandDef).get(), true);
  EXPECT_FALSE(read("tag"));
  db->SetCommandInRecursion(def("read_tag", ddoKCommandDef).get(), false);
}

TEST_F(SearchTest, AnArrayElementIsReadThroughItsIndexItem) {
  ComPtr<_CTransactionDef> t = read("trim_value_3");
  ASSERT_TRUE(t);
  EXPECT_EQ(number(t.get()), 140);
  EXPECT_EQ(value("trim_index"), 3);
  EXPECT_EQ(replyName(t.get(), 4), "trim_value_3");
  ASSERT_TRUE(boundIn(t.get(), "trim_index"));
  EXPECT_EQ(boundIn(t.get(), "trim_index")->Value().toI4(), 3);
}

TEST_F(SearchTest, AnElementInNestedCollectionsIsReached) {
  ComPtr<_CTransactionDef> t = read("trim_value_4");
  ASSERT_TRUE(t);
  EXPECT_EQ(value("trim_index"), 4);
  EXPECT_EQ(replyName(t.get(), 4), "trim_value_4");
}

TEST_F(SearchTest, EachSearchTakesTheMembersOfACollectionAsItStandsThen) {
  ASSERT_TRUE(read("trim_value_4"));  // element 4 through trim_extra and its inner collection
  db->WriteValue(def("trim_index").get(), plat::Variant(1));
  kernel->GetCollection(def("trim_extra", ddoKCollectionDef).get());
  // The inner collection, filled, now holds another member under VALUE.
  ComPtr<_CCollection> inner =
      kernel->GetCollection(def("trim_extra_inner", ddoKCollectionDef).get())->GetCopy();
  auto members = create<_CMemberSet>();
  auto member = create<_CMember>();
  member->Ident("VALUE");
  member->Definition(def("trim_value_2").get());
  members->Add(member.get());
  inner->Members(members.get());
  ComPtr<_CObject> filled = inner->MakeObject();
  filled->AttributesAvailable(true);
  db->WriteObject(filled.get());
  EXPECT_FALSE(read("trim_value_4"));
  EXPECT_EQ(value("trim_index"), 1);
}

TEST_F(SearchTest, ASecondIndexItemTakesAnotherElementStillToBeRead) {
  // The second index selects hist_1, which is available already.
  db->WriteValue(def("hist_index_b").get(), plat::Variant(1));
  db->SetVariableAvailable(def("hist_1").get(), true);
  db->SetVariableAvailable(def("hist_2").get(), true);
  ComPtr<_CTransactionDef> t = read("hist_3");
  ASSERT_TRUE(t);
  EXPECT_EQ(number(t.get()), 141);
  EXPECT_EQ(value("hist_index_a"), 3);
  // Not hist_1 or hist_2 (available) and not hist_3 (chosen for the first item): hist_4.
  EXPECT_EQ(value("hist_index_b"), 4);
  EXPECT_EQ(replyName(t.get(), 6), "hist_4");
}

TEST_F(SearchTest, AnIndexThatSelectsNoElementIsPassedOver) {
  db->WriteValue(def("hist_index_b").get(), plat::Variant(9));
  ComPtr<_CTransactionDef> t = read("hist_3");
  ASSERT_TRUE(t);
  EXPECT_EQ(value("hist_index_a"), 3);
  EXPECT_EQ(value("hist_index_b"), 9);
}

}  // namespace
}  // namespace kernel_tests
