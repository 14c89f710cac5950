// The device's address information and identity: the texts of the identity report, the
// polling-address and tag variables found at initialisation with the connection menu, the
// address members, and the identity check of a connection on the emulated line.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "stdlib/comm/identity_texts.h"
#include "stdlib/comm/tests/channel_fixture.h"
#include "stdlib/comm/tests/comm_fixture.h"
#include "stdlib/infra/dd_constants.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
#include "testing/registry_values.h"

namespace comm_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using VXRHCRVH__000Vav::DeviceValueText;
using VXRHCRVH__000Vav::ExpectedValuesText;

constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
constexpr std::string_view kIpcCategory = "30BB6757-BCFF-4744-8C75-A89E0A4A354C";

// A numeric type's ranges: each a lower and an upper bound, either absent.
struct Range {
  std::optional<double> min, max;
};

void setRanges(_CType* t, const std::vector<Range>& ranges) {
  t->MaxRangeNo(static_cast<std::int16_t>(ranges.size()) - 1);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if (ranges[i].min) t->MinValues(index, Variant(*ranges[i].min));
    if (ranges[i].max) t->MaxValues(index, Variant(*ranges[i].max));
  }
}

struct Enumerator {
  std::int32_t value;
  std::string description;
};

void setEnumerators(_CType* t, const std::vector<Enumerator>& enumerators) {
  std::int32_t highest = 0;
  for (const auto& e : enumerators) highest = std::max(highest, e.value);
  t->MaxEnumIndex(highest);
  auto set = create<_CEnumeratorSet>();
  for (const auto& e : enumerators) {
    auto item = create<_CEnumerator>();
    item->Value(e.value);
    item->Description(e.description);
    set->Add(item.get());
  }
  t->EnumeratorSet(set.get());
}

TEST(IdentityTexts, ExpectedValuesFollowTheKindOfTheType) {
  struct Case {
    const char* what;
    enumDDVariableType kind;
    std::vector<Range> ranges;
    std::vector<Enumerator> enumerators;
    Variant value;
    std::string language;
    std::string expected;
  };
  const Case cases[] = {
      {"two ranges", ddvTUnsigned, {{0, 100}, {200, 300}}, {}, Variant(), "en", "0..100, 200..300"},
      {"lower bound only", ddvTInt, {{4, std::nullopt}}, {}, Variant(), "en", ">4"},
      {"upper bound only", ddvTFloat, {{std::nullopt, 9}}, {}, Variant(), "en", "9<"},
      {"a range without bounds adds nothing",
       ddvTDouble,
       {{std::nullopt, std::nullopt}, {1.5, 2.5}},
       {},
       Variant(),
       "en",
       "1.5..2.5"},
      {"no ranges", ddvTUnsigned, {}, {}, Variant(), "en", ""},
      {"enumerators in order",
       ddvTEnumerator,
       {},
       {{1, "One|de|Eins"}, {2, "Two|de|Zwei"}},
       Variant(),
       "en",
       "1 (One), 2 (Two)"},
      {"enumerators in German",
       ddvTEnumerator,
       {},
       {{1, "One|de|Eins"}, {2, "Two|de|Zwei"}},
       Variant(),
       "de",
       "1 (Eins), 2 (Zwei)"},
      {"no enumerators", ddvTEnumerator, {}, {}, Variant(), "en", ""},
      {"another kind: its value", ddvTASCII, {}, {}, Variant("PT-101"), "en", "PT-101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto v = variable("identity", c.kind, c.kind == ddvTASCII ? 8 : 1);
    if (!c.ranges.empty()) setRanges(v->TypeInfo().get(), c.ranges);
    if (!c.enumerators.empty()) setEnumerators(v->TypeInfo().get(), c.enumerators);
    if (!c.value.isEmpty()) v->Value(c.value);
    EXPECT_EQ(ExpectedValuesText(v.get(), c.language), c.expected);
  }
}

TEST(IdentityTexts, AnAllowedEnumeratedValueShowsItsNumberAndText) {
  auto v = variable("manufacturer_id", ddvTEnumerator, 1);
  setEnumerators(v->TypeInfo().get(), {{55, "Vexor|de|Vexor GmbH"}, {56, "Other"}});
  v->Value(Variant(55));
  EXPECT_EQ(DeviceValueText(v.get(), "en"), "55 (Vexor)");
  EXPECT_EQ(DeviceValueText(v.get(), "de"), "55 (Vexor GmbH)");
  auto n = variable("device_type", ddvTUnsigned, 1);
  n->Value(Variant(226));
  EXPECT_EQ(DeviceValueText(n.get(), "en"), "226");
}

// ---- the address variables, on a worker database the test fills --------------------------------

// A kernel that answers the variables and commands of its worker database (nothing for a name
// it lacks) and records the commands it is asked to execute.
class StoredKernel final : public testing_support::ScriptedKernel {
 public:
  explicit StoredKernel(ComPtr<VXRHartComps::IDDWorkerDB> db) : db_(std::move(db)) {}
  std::vector<std::int16_t> executed;
  std::function<void(std::int16_t)> onExecute;

  ComPtr<_CVariable> ReadVariable(_CDefinition* d) override { return GetVariable(d); }
  ComPtr<_CVariable> GetVariable(_CDefinition* d) override {
    ComPtr<_CObject> o = db_->ReadObject(d);
    return o ? o->MakeVariable() : nullptr;
  }
  ComPtr<_CCommand> GetSafeCommand(_CDefinition* d) override {
    ComPtr<_CObject> o = db_->ReadObject(d);
    return o ? o->MakeCommand() : nullptr;
  }
  void ExecuteCommand(_CCommand* c, std::int16_t) override {
    executed.push_back(c->Number());
    if (onExecute) onExecute(c->Number());
  }

 private:
  ComPtr<VXRHartComps::IDDWorkerDB> db_;
};

// A wrapper in a component model whose worker database the test fills: the stored kernel, a
// scripted GUI manager, and a parent channel that accepts every request once a device check
// is requested.
class AddressRig {
 public:
  AddressRig() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
    gui->LanguageID("en");
    model->workerDB(db);
    model->gui(gui);
    model->kernel(kernel);
    model->comm(comm);
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    hold(storedVariable("__VXR__OnlineMode", ddvTInt, 2, Variant(0)));
    // The host data's connection menu, which the wrapper's own replaces.
    auto menu = create<_CMenu>();
    menu->Definition(def("__VXR__connection_menu", ddoKMenuDef).get());
    db->AddObject(menu->MakeObject().get());
    comm->ComponentModel(model.get());
  }
  ~AddressRig() {
    useLongTag(false);
    comm->FDTCommunication(nullptr);
    comm->ComponentModel(nullptr);
    model->kernel(nullptr);
  }
  AddressRig(const AddressRig&) = delete;
  AddressRig& operator=(const AddressRig&) = delete;

  static void useLongTag(bool on) {
    plat::RegKey& key = plat::registry().createKey(kLibraryKey);
    if (on)
      testing_support::setDword(key, "UseLongTag", 1);
    else
      key.removeValue("UseLongTag");
  }
  ComPtr<_CVariable> hold(const ComPtr<_CVariable>& v) {
    db->AddObject(v->MakeObject().get());
    return stored(v->Definition()->Name());
  }
  ComPtr<_CVariable> stored(std::string_view name) {
    ComPtr<_CObject> o = db->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
  static ComPtr<_CVariable> storedVariable(std::string_view name, enumDDVariableType kind,
                                           std::int16_t size, const Variant& value) {
    auto v = variable(name, kind, size);
    v->Value(value);
    return v;
  }
  ComPtr<_CVariable> tag(std::string_view name, std::string_view value) {
    return hold(storedVariable(name, ddvTASCII, 8, Variant(std::string(value))));
  }
  // A command of one transaction whose request and reply items name these variables (the
  // reply after the two status items).
  void storeCommand(std::string_view name, std::int16_t number,
                    const std::vector<std::string>& request,
                    const std::vector<std::string>& reply) {
    auto c = create<_CCommand>();
    c->Definition(def(name, ddoKCommandDef).get());
    c->Number(number);
    std::vector<ComPtr<_CDataItem>> rq, rp = {constant(0), constant(0)};
    for (const auto& n : request) rq.push_back(ref(variable(n, ddvTUnsigned, 1)));
    for (const auto& n : reply) rp.push_back(ref(variable(n, ddvTASCII, 8)));
    auto set = create<_CTransactionSet>();
    set->Add(transaction(rq, rp).get());
    c->Transactions(set.get());
    db->AddObject(c->MakeObject().get());
  }
  void onIpcBus() {
    auto v = storedVariable("__VXR__BUSCATEGORY", ddvTEnumerator, 1, Variant(3));
    setEnumerators(v->TypeInfo().get(), {{3, std::string(kIpcCategory)}});
    hold(v);
  }
  // Connected on a channel that accepts the connect request; the device check is requested and
  // the wrapper talks to the device.
  void requestCheck() {
    hold(storedVariable("__VXR__DTMOnlineState", ddvTInt, 2, Variant(0)));
    comm->FDTCommunication(parent.get());
    ASSERT_EQ(comm->GetCheckState(), 0);
    comm->ChangeOnlineState(20);
    comm->ChangeOnlineState(21);
    ASSERT_EQ(comm->GetCheckState(), 2);
    comm->Emulate(false);
  }
  struct Address {
    std::int32_t polAddr = -1;
    std::string tag, longAddr = "unset";
  };
  Address address() {
    Address a;
    comm->GetAddressInformation(a.polAddr, a.tag, a.longAddr);
    return a;
  }
  std::vector<std::string> evaluationErrors() const {
    std::vector<std::string> out;
    for (const auto& c : gui->callsOf("EvaluationError")) out.push_back(c.text);
    return out;
  }
  ComPtr<_CMenu> connectionMenu() {
    ComPtr<_CObject> o = db->ReadObject(def("__VXR__connection_menu", ddoKMenuDef).get());
    return o ? o->MakeMenu() : nullptr;
  }
  std::vector<std::string> menuItems() {
    std::vector<std::string> out;
    if (ComPtr<_CMenu> m = connectionMenu()) {
      ComPtr<_CMenuItemList> items = m->Items();
      for (std::int32_t i = 1; i <= items->Count(); ++i)
        out.push_back(items->Item(Variant(i))->Definition()->Name());
    }
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  testing_support::ScopedManualClock clock;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<StoredKernel> kernel = plat::makeObject<StoredKernel>(db);
  ComPtr<CDDCommWrapper> comm = plat::makeObject<CDDCommWrapper>();
  ComPtr<channel_tests::ParentDouble> parent = plat::makeObject<channel_tests::ParentDouble>();
};

TEST(AddressInformation, PollingAddressComesFromItsVariableOrFromCommandSix) {
  struct Case {
    const char* what;
    std::function<void(AddressRig&)> describe;
    std::int32_t polAddr;
    std::string menuItem;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"the variable",
       [](AddressRig& r) {
         r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(7)));
         r.storeCommand("write_polling_address", 6, {"other_address"}, {});
       },
       7,
       "polling_address",
       {}},
      {"the first request item of command 6",
       [](AddressRig& r) {
         r.storeCommand("write_polling_address", 6, {"short_address", "mode"}, {});
         r.hold(AddressRig::storedVariable("short_address", ddvTUnsigned, 1, Variant(9)));
       },
       9,
       "short_address",
       {}},
      {"neither",
       [](AddressRig&) {},
       0,
       "polling_address",
       {"No variable for HART polling address found!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddressRig r;
    r.tag("tag", "PT-1");
    c.describe(r);
    r.comm->Initialize();
    EXPECT_TRUE(r.comm->Emulate());
    EXPECT_EQ(r.address().polAddr, c.polAddr);
    EXPECT_EQ(r.evaluationErrors(), c.errors);
    EXPECT_EQ(r.menuItems(), (std::vector<std::string>{"tag", c.menuItem, "__VXR__DynAvailTime"}));
    ASSERT_TRUE(r.connectionMenu());
    EXPECT_EQ(r.connectionMenu()->Label(), "Communication|de|Kommunikation|ru|Коммуникация");
  }
}

TEST(AddressInformation, TagComesFromItsVariableOrTheTagCommandBySetting) {
  struct Case {
    const char* what;
    bool longTag;
    std::function<void(AddressRig&)> describe;
    std::string tag, menuItem;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"the tag variable",
       false,
       [](AddressRig& r) {
         r.tag("tag", "SHORT");
         r.tag("longTag", "LONG");
       },
       "SHORT",
       "tag",
       {}},
      {"the long tag variable",
       true,
       [](AddressRig& r) {
         r.tag("tag", "SHORT");
         r.tag("longTag", "LONG");
       },
       "LONG",
       "longTag",
       {}},
      {"command 13 by name",
       false,
       [](AddressRig& r) {
         r.storeCommand("read_long_tag", 20, {}, {"long20"});
         r.storeCommand("read_tag_descriptor_date", 13, {}, {"tag13", "descriptor"});
         r.tag("tag13", "BY-13");
         r.tag("long20", "BY-20");
       },
       "BY-13",
       "tag13",
       {}},
      {"command 20 by name",
       true,
       [](AddressRig& r) {
         r.storeCommand("read_long_tag", 20, {}, {"long20"});
         r.storeCommand("read_tag_descriptor_date", 13, {}, {"tag13", "descriptor"});
         r.tag("tag13", "BY-13");
         r.tag("long20", "BY-20");
       },
       "BY-20",
       "long20",
       {}},
      {"a command by number when none has the name",
       false,
       [](AddressRig& r) {
         r.storeCommand("read_tag", 13, {}, {"numbered"});
         r.tag("numbered", "NUMBERED");
       },
       "NUMBERED",
       "numbered",
       {}},
      {"the last of several commands with the number",
       false,
       [](AddressRig& r) {
         r.storeCommand("first_tag_read", 13, {}, {"first"});
         r.storeCommand("another_command", 12, {}, {"other"});
         r.storeCommand("second_tag_read", 13, {}, {"second"});
         r.tag("first", "FIRST");
         r.tag("second", "SECOND");
       },
       "SECOND",
       "second",
       {}},
      {"the name before the number",
       false,
       [](AddressRig& r) {
         r.storeCommand("read_tag_descriptor_date", 13, {}, {"named"});
         r.storeCommand("second_tag_read", 13, {}, {"second"});
         r.tag("named", "NAMED");
         r.tag("second", "SECOND");
       },
       "NAMED",
       "named",
       {}},
      {"neither", false, [](AddressRig&) {}, "", "tag", {"No variable for HART tag found!"}},
      {"no long tag",
       true,
       [](AddressRig& r) { r.tag("tag", "SHORT"); },
       "",
       "longTag",
       {"No variable for HART tag found!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddressRig r;
    AddressRig::useLongTag(c.longTag);
    r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(0)));
    c.describe(r);
    r.comm->Initialize();
    EXPECT_EQ(r.evaluationErrors(), c.errors);
    EXPECT_EQ(r.menuItems(),
              (std::vector<std::string>{c.menuItem, "polling_address", "__VXR__DynAvailTime"}));
    EXPECT_EQ(r.address().tag, c.tag);
  }
}

TEST(AddressInformation, AnEmptyTagReadsAsEightBlanksNotToBeWrittenWhileEmulating) {
  AddressRig r;
  r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(3)));
  r.tag("tag", "");
  r.comm->Initialize();
  r.db->SetVariableToBeWritten(def("tag").get(), true);
  const AddressRig::Address a = r.address();
  EXPECT_EQ(a.polAddr, 3);
  EXPECT_EQ(a.tag, "        ");
  EXPECT_EQ(a.longAddr, "");
  EXPECT_EQ(r.stored("tag")->Value().toText(), "        ");
  EXPECT_FALSE(r.stored("tag")->ToBeWritten());
  EXPECT_TRUE(r.kernel->executed.empty());
}

TEST(AddressInformation, TakenOverAddressIsStoredWithoutToBeWrittenMarks) {
  AddressRig r;
  r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(3)));
  r.tag("tag", "OLD");
  r.comm->Initialize();
  r.db->SetVariableToBeWritten(def("polling_address").get(), true);
  r.db->SetVariableToBeWritten(def("tag").get(), true);
  ASSERT_TRUE(r.stored("tag")->ToBeWritten());
  r.comm->SetAddressInformation(12, "NEW TAG", "55226123");
  EXPECT_EQ(r.stored("polling_address")->Value().toI4(), 12);
  EXPECT_EQ(r.stored("tag")->Value().toText(), "NEW TAG");
  EXPECT_FALSE(r.stored("polling_address")->ToBeWritten());
  EXPECT_FALSE(r.stored("tag")->ToBeWritten());
  const AddressRig::Address a = r.address();
  EXPECT_EQ(a.polAddr, 12);
  EXPECT_EQ(a.tag, "NEW TAG");
  EXPECT_EQ(a.longAddr, "") << "the long address only comes with a connection";
}

// Talking to the device without a requested check: a tag that is not available is read with
// the tag command of the setting; on the IPC bus no tag command is ever sent.
TEST(AddressInformation, TagIsReadFromTheDeviceWithTheCommandOfTheSetting) {
  struct Case {
    const char* what;
    bool longTag, ipc, available;
    std::vector<std::int16_t> executed;
    std::string tag;
  };
  const Case cases[] = {
      {"short tag", false, false, false, {13}, "READ-13"},
      {"long tag", true, false, false, {20}, "READ-20"},
      {"available tag", false, false, true, {}, "KEPT"},
      {"IPC bus", false, true, false, {}, "KEPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddressRig r;
    AddressRig::useLongTag(c.longTag);
    if (c.ipc) r.onIpcBus();
    r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(2)));
    r.tag(c.longTag ? "longTag" : "tag", "KEPT");
    r.storeCommand("read_tag_descriptor_date", 13, {}, {"tag"});
    r.storeCommand("read_long_tag", 20, {}, {"longTag"});
    const auto tagDef = def(c.longTag ? "longTag" : "tag");
    r.kernel->onExecute = [&r, &tagDef](std::int16_t number) {
      r.db->WriteValue(tagDef.get(), Variant("READ-" + std::to_string(number)));
    };
    r.comm->Initialize();
    r.db->SetVariableAvailable(tagDef.get(), c.available);
    r.comm->Emulate(false);
    const AddressRig::Address a = r.address();
    EXPECT_EQ(r.kernel->executed, c.executed);
    EXPECT_EQ(a.tag, c.tag);
    EXPECT_EQ(a.polAddr, 2);
    EXPECT_TRUE(r.evaluationErrors().empty());
  }
}

TEST(AddressInformation, OnTheIpcBusTheTagIsTheVariableAloneWithoutACommand) {
  AddressRig r;
  r.onIpcBus();
  r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(0)));
  r.storeCommand("read_tag_descriptor_date", 13, {}, {"tag13"});
  r.tag("tag13", "BY-13");
  r.comm->Initialize();
  EXPECT_TRUE(r.evaluationErrors().empty()) << "no tag command is looked for";
  EXPECT_EQ(r.menuItems()[0], "tag");
  r.comm->Emulate(false);
  EXPECT_EQ(r.address().tag, "");
  EXPECT_TRUE(r.kernel->executed.empty());
}

// The identity read of a requested check, answered by the stored kernel: each identity item is
// judged by its value and its recursion mark; an item whose read failed (its error code) is not
// judged as differing, and the device is not taken: the prompt names the failed read.
TEST(IdentityJudgement, EachItemPassesOrFailsByItsValueErrorAndRecursion) {
  struct Case {
    const char* what;
    std::int32_t value;
    bool inRecursion;
    std::int32_t errorCode;
    std::string errorText;
    std::string prompt;  // "" for no message
  };
  const std::string mismatch =
      "The connected device does not match to the current DTM.\r\nCheck failed for follwing "
      "items:\r\n\tManufacturer:\r\n\t\tDEVICE: ";
  const Case cases[] = {
      {"an allowed value", 55, false, 0, "", ""},
      {"a value not allowed", 7, false, 0, "", mismatch + "7\r\n\t\tEXPECTED: 55 (Vexor) [!]"},
      {"a value not allowed in recursion", 7, true, 0, "", ""},
      {"an allowed value whose read failed", 55, false, 0x100000,
       "Command not implemented:", "Manufacturer: Command not implemented"},
      {"an error without a text", 55, false, 1, "", "Manufacturer: error 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddressRig r;
    r.storeCommand("read_unique_identifier", 0, {}, {"manufacturer_id", "product_code"});
    auto id = AddressRig::storedVariable("manufacturer_id", ddvTEnumerator, 1, Variant(c.value));
    setEnumerators(id->TypeInfo().get(), {{55, "Vexor|de|Vexor GmbH"}});
    id->Label("Manufacturer|de|Hersteller");
    id->InRecursion(c.inRecursion);
    id->ErrorCode(c.errorCode);
    id->ErrorText(c.errorText);
    r.hold(id);
    r.tag("product_code", "ANY");  // not an identity item: neither shown nor judged
    r.requestCheck();
    if (!c.prompt.empty()) r.gui->answer(VXRHartComps::BI_SUCCESS);
    EXPECT_EQ(r.comm->CheckConnection(), c.prompt.empty());
    EXPECT_EQ(r.kernel->executed, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(r.comm->GetCheckState(), c.prompt.empty() ? 4 : 5);
    if (c.prompt.empty()) {
      EXPECT_EQ(r.stored("__VXR__DTMOnlineState")->Value().toI4(), 100);
      EXPECT_TRUE(r.gui->messages().empty());
    } else {
      ASSERT_EQ(r.gui->messages().size(), 1u);
      EXPECT_EQ(r.gui->messages()[0].title, VXRHCRVH__000Vav::DDConstants::GetResString(1051));
      EXPECT_EQ(r.gui->messages()[0].prompt, c.prompt);
    }
  }
}

TEST(IdentityJudgement, ACommunicationErrorOfTheReadLosesTheDevice) {
  AddressRig r;
  r.hold(AddressRig::storedVariable("polling_address", ddvTUnsigned, 1, Variant(4)));
  r.storeCommand("read_unique_identifier", 0, {}, {"manufacturer_id"});
  auto id = AddressRig::storedVariable("manufacturer_id", ddvTEnumerator, 1, Variant(55));
  setEnumerators(id->TypeInfo().get(), {{55, "Vexor"}});
  id->ErrorCode(VXRHartComps::BI_NO_DEVICE);
  r.hold(id);
  r.comm->Initialize();
  r.requestCheck();
  r.gui->answer(VXRHartComps::BI_SUCCESS);
  AddressRig::Address a;
  r.comm->GetAddressInformation(a.polAddr, a.tag, a.longAddr);
  EXPECT_EQ(a.polAddr, -1) << "no outputs";
  EXPECT_EQ(a.longAddr, "unset");
  EXPECT_EQ(r.comm->GetCheckState(), 3) << "the check stays in progress";
  ASSERT_EQ(r.gui->messages().size(), 1u);
  EXPECT_EQ(r.gui->messages()[0].prompt, VXRHCRVH__000Vav::DDConstants::GetResString(21102));
  EXPECT_TRUE(r.comm->Emulate());
}

// ---- the identity check of a connection, on the emulated line ----------------------------------

class IdentityCheckTest : public CommTest {
 protected:
  IdentityCheckTest() {
    comm->ComponentModel(model.get());
    comm->SDKManager(static_cast<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost*>(sdk.get()));
  }
  ~IdentityCheckTest() override {
    comm->SDKManager(nullptr);
    comm->ComponentModel(nullptr);
  }
  // Gives an identity variable of the driver other ranges or enumerators.
  void retype(std::string_view name, const std::function<void(_CType*)>& change) {
    ComPtr<_CVariable> v = kernel->GetVariable(def(name).get());
    change(v->TypeInfo().get());
    db->WriteObject(v->MakeObject().get());
  }
  // Connected on the channel, the check requested and not yet run.
  void connectUnchecked() {
    comm->FDTCommunication(line.channel.get());
    ASSERT_TRUE(comm->Connect());
    plat::pumpMessagesFor(100);
    ASSERT_EQ(comm->GetCheckState(), 2);
    line.device.clearTranscript();
    statesBefore_ = sdk->onlineStates().size();
  }
  // The online states the SDK manager heard of since the connection.
  std::vector<std::int32_t> statesSinceConnected() const {
    const auto& all = sdk->onlineStates();
    return {all.begin() + static_cast<std::ptrdiff_t>(statesBefore_), all.end()};
  }
  std::size_t exchangesOf(std::uint16_t command) const {
    std::size_t n = 0;
    for (const auto& e : line.device.transcript())
      if (e.command == command) ++n;
    return n;
  }
  std::int32_t state() { return stored("__VXR__DTMOnlineState")->Value().toI4(); }

  ComPtr<testing_support::RecordingSdkManager> sdk =
      plat::makeObject<testing_support::RecordingSdkManager>();
  std::size_t statesBefore_ = 0;
};

TEST_F(IdentityCheckTest, AMatchingDeviceIsReadOnceWithCommandZeroAndConnected) {
  comm->Initialize();
  retype("device_type", [](_CType* t) { setRanges(t, {{0, 100}, {200, 300}}); });
  connectUnchecked();
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_GE(exchangesOf(0), 1u);
  EXPECT_EQ(comm->GetCheckState(), 4);
  EXPECT_EQ(state(), 100);
  EXPECT_FALSE(comm->Emulate());
  EXPECT_TRUE(gui->messages().empty());

  line.device.clearTranscript();
  std::int32_t polAddr = -1;
  std::string tag, longAddr;
  comm->GetAddressInformation(polAddr, tag, longAddr);
  EXPECT_EQ(exchangesOf(0), 0u) << "the check runs once per request";
  EXPECT_EQ(comm->GetCheckState(), 4);
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(exchangesOf(0), 0u);
}

TEST_F(IdentityCheckTest, AWrongDeviceIsReportedItemByItemAndEmulated) {
  comm->Initialize();
  retype("manufacturer_id", [](_CType* t) {
    setEnumerators(t, {{1, "Alpha|de|Alfa"}, {2, "Beta"}});
  });
  retype("device_type", [](_CType* t) { setRanges(t, {{0, 100}, {200, 300}}); });
  connectUnchecked();
  gui->answer(VXRHartComps::BI_SUCCESS);
  EXPECT_FALSE(comm->CheckConnection());
  EXPECT_EQ(comm->GetCheckState(), 5);
  EXPECT_TRUE(comm->Emulate());
  ASSERT_EQ(gui->messages().size(), 1u);
  const auto& m = gui->messages()[0];
  EXPECT_EQ(m.icon, VXRHartComps::ddmiCritical);
  EXPECT_EQ(m.title, VXRHCRVH__000Vav::DDConstants::GetResString(1051));
  EXPECT_EQ(m.prompt,
            "The connected device does not match to the current DTM.\r\nCheck failed for follwing "
            "items:\r\n\tmanufacturer_id:\r\n\t\tDEVICE: 55\r\n\t\tEXPECTED: 1 (Alpha), 2 (Beta) "
            "[!]\r\n\tdevice_type:\r\n\t\tDEVICE: 226\r\n\t\tEXPECTED: 0..100, 200..300");
  plat::pumpMessagesFor(100);
  EXPECT_EQ(statesSinceConnected(), (std::vector<std::int32_t>{3, 10, 11, 1}));
}

// The device refuses its identity read at the check: the failed command is named with its
// response code's text, no value is marked, and the device is not taken.
TEST_F(IdentityCheckTest, AnIdentityReadThatFailsIsNamedAsTheFailedCommand) {
  comm->Initialize();
  connectUnchecked();
  line.device.addFault({0, HartEmulator::FaultKind::ResponseCode, 64, 0, 1});
  gui->answer(VXRHartComps::BI_SUCCESS);
  EXPECT_FALSE(comm->CheckConnection());
  EXPECT_EQ(exchangesOf(0), 1u);
  EXPECT_EQ(comm->GetCheckState(), 5);
  EXPECT_TRUE(comm->Emulate());
  ASSERT_EQ(gui->messages().size(), 1u);
  EXPECT_EQ(gui->messages()[0].title, VXRHCRVH__000Vav::DDConstants::GetResString(1051));
  EXPECT_EQ(gui->messages()[0].prompt,
            "Command 0 (read_unique_identifier): Command not implemented");
}

TEST_F(IdentityCheckTest, AnItemThatCannotBeShownCountsAsAMismatch) {
  comm->Initialize();
  retype("manufacturer_id", [](_CType* t) { t->EnumeratorSet(nullptr); });
  connectUnchecked();
  gui->answer(VXRHartComps::BI_SUCCESS);
  EXPECT_FALSE(comm->CheckConnection());
  ASSERT_EQ(gui->messages().size(), 1u);
  EXPECT_EQ(gui->messages()[0].prompt,
            "The connected device does not match to the current DTM.\r\nCheck failed for follwing "
            "items:\r\n\tUnknown Error [!]\r\n\tdevice_type:\r\n\t\tDEVICE: 226");
}

TEST_F(IdentityCheckTest, InEmulatorModeTheCheckPassesWithoutCommandZero) {
  plat::RegKey& key =
      plat::registry().createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Emulator");
  testing_support::setDword(key, "Mode", 1);
  auto emulated = plat::makeObject<CDDCommWrapper>();
  key.removeValue("Mode");
  ASSERT_EQ(CommWrapperProbe::EmulatorMode(*emulated), 1);
  comm->ComponentModel(nullptr);
  model->comm(emulated);
  emulated->ComponentModel(model.get());
  emulated->FDTCommunication(line.channel.get());
  ASSERT_TRUE(emulated->Connect());
  plat::pumpMessagesFor(100);
  ASSERT_EQ(emulated->GetCheckState(), 2);
  EXPECT_TRUE(emulated->CheckConnection());
  EXPECT_EQ(emulated->GetCheckState(), 4);
  EXPECT_EQ(emulated->LastResult(), VXRHartComps::BI_SUCCESS);
  EXPECT_EQ(state(), 100);
  EXPECT_EQ(exchangesOf(0), 0u);
  emulated->FDTCommunication(nullptr);
  emulated->ComponentModel(nullptr);
  model->comm(comm);
}

}  // namespace
}  // namespace comm_tests
