// Initialize: the polling-address and tag variables, by name or from the commands 6 and 13, and
// the connection menu written into the worker database.
#include "testing/test_comm_wrapper_fixture.h"

namespace VXRHartLibTest {
namespace {

using namespace testing_support::testcomm;

class Initialize : public WrapperTest {
 protected:
  Initialize() {
    model->workerDB(db);
    addVariable("__VXR__OnlineMode", Variant(7));
    addVariable("__VXR__DTMOnlineState", Variant(7));
  }
  std::int32_t valueOf(std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    return db->ReadObject(d.get())->MakeVariable()->Value().toI4();
  }

  void addVariable(std::string_view name, Variant value) {
    auto v = variable(name, ddvTUnsigned, 1);
    v->Value(value);
    db->AddObject(v->MakeObject().get());
    kernel->variable(std::string(name), v);
  }
  // A command of the number whose first transaction has the items, stored and known by name.
  void addCommand(std::string_view name, std::int16_t number,
                  const std::vector<ComPtr<_CDataItem>>& request,
                  const std::vector<ComPtr<_CDataItem>>& reply) {
    auto c = create<_CCommand>();
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKCommandDef);
    c->Definition(d.get());
    c->Number(number);
    auto t = transaction(request, reply);
    t->TNo(1);
    c->Transactions()->Add(t.get());
    db->AddObject(c->MakeObject().get());
    kernel->commands[std::string(name)] = c;
  }
  std::vector<std::string> menuItems() {
    auto d = create<_CDefinition>();
    d->Initialize(VXRHartLib::kDefaultCommunicationMenu, ddoKMenuDef);
    ComPtr<_CObject> o = db->ReadObject(d.get());
    std::vector<std::string> names;
    if (!o) return names;
    ComPtr<_CMenuItemList> items = o->MakeMenu()->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      names.push_back(items->Item(Variant(i))->Definition()->Name());
    return names;
  }
  std::vector<std::string> evaluationErrors() {
    std::vector<std::string> texts;
    for (const auto& c : gui->callsOf("EvaluationError")) texts.push_back(c.text);
    return texts;
  }

  ComPtr<ListWorkerDB> db = plat::makeObject<ListWorkerDB>();
};

TEST_F(Initialize, TakesTheVariablesByName) {
  addVariable("polling_address", Variant(3));
  addVariable("tag", Variant("LT-101"));
  wrapper->Initialize();
  EXPECT_EQ(menuItems(),
            (std::vector<std::string>{"tag", "polling_address", "__VXR__DynAvailTime"}));
  EXPECT_TRUE(evaluationErrors().empty());
  std::int32_t polling = 0;
  std::string tag, longAddress;
  wrapper->Emulate(true);
  wrapper->GetAddressInformation(polling, tag, longAddress);
  EXPECT_EQ(polling, 3);
  EXPECT_EQ(tag, "LT-101");
  EXPECT_EQ(longAddress, "");
}

TEST_F(Initialize, TakesTheItemsOfCommandsSixAndThirteenWithoutThem) {
  addVariable("new_address", Variant(4));
  addVariable("tag_of_13", Variant("T13"));
  auto rc = variable("response_code", ddvTUnsigned, 1);
  auto ds = variable("device_status", ddvTUnsigned, 1);
  addCommand("write_polling_address", 6, {item(variable("new_address", ddvTUnsigned, 1))}, {});
  addCommand("read_tag", 13, {}, {item(rc), item(ds), item(variable("tag_of_13", ddvTASCII, 8))});
  wrapper->Initialize();
  EXPECT_EQ(menuItems(),
            (std::vector<std::string>{"tag_of_13", "new_address", "__VXR__DynAvailTime"}));
  EXPECT_TRUE(evaluationErrors().empty());
}

TEST_F(Initialize, ReportsWhatItCannotFind) {
  wrapper->Initialize();
  EXPECT_EQ(evaluationErrors(),
            (std::vector<std::string>{"No variable for HART polling address found!",
                                      "No variable for HART tag found!"}));
  EXPECT_EQ(menuItems(), (std::vector<std::string>{"__VXR__DynAvailTime"}));
  auto d = create<_CDefinition>();
  d->Initialize(VXRHartLib::kDefaultCommunicationMenu, ddoKMenuDef);
  EXPECT_EQ(VXRHartLib::languagePart(db->ReadObject(d.get())->MakeMenu()->Label(), "en"),
            "Communication");
  // Emulation was on while the menu was made, and is off again.
  EXPECT_FALSE(wrapper->Emulate());
  EXPECT_EQ(valueOf("__VXR__OnlineMode"), 1);
  EXPECT_EQ(valueOf("__VXR__DTMOnlineState"), 100);
  wrapper->Emulate(true);
  EXPECT_EQ(valueOf("__VXR__OnlineMode"), 0);
  EXPECT_EQ(valueOf("__VXR__DTMOnlineState"), 0);
}

}  // namespace
}  // namespace VXRHartLibTest
