// The business object's property bag: loading both layouts into item lists, applying them to a
// model, saving with its side effects, and the round trips through the byte image.
#include <algorithm>
#include <functional>
#include "platform/automation/text.h"
#include "platform/com/streams.h"
#include "platform/win/win.h"
#include "stdlib/fdt12/fuzz/persistent_data_fuzz.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/hostdata/data_set_state.h"

#include "testing/business_object_probe.h"
#include "testing/corpus_replay.h"
#include "testing/locales.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

const std::string kP = "VXR\u2020";
const std::string kAttrs = "\u2020Attrs\u2020";
const std::string kEmptyMarker("\0Empty", 6);
const std::string kNullMarker("\0Null", 5);

std::string attributes(std::initializer_list<std::string_view> fields) {
  std::string text;
  for (std::string_view f : fields) text.append(f).push_back('\0');
  return text;
}

ComPtr<clsFDT12BusinessObject> loaded(plat::PropertyBag* bag) {
  auto bo = plat::makeObject<clsFDT12BusinessObject>();
  bo->Class_ReadProperties(bag);
  return bo;
}

TEST(BusinessObjectBag, EmptyBagLoadsAsVersionZero) {
  auto bo = loaded(plat::makePropertyBag().get());
  EXPECT_EQ(BusinessObjectProbe::OfflineItemList(*bo).Count(), 0);
  EXPECT_EQ(BusinessObjectProbe::OnlineItemList(*bo).Count(), 0);
  EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "");
  EXPECT_EQ(BusinessObjectProbe::PersistedDataSetStateValue(*bo), 1);
  EXPECT_EQ(bo->DtmState(), 3);
}

TEST(BusinessObjectBag, VersionZeroBagWithNestedItemsSurvivesItsImage) {
  auto item = [](std::string name, Variant data) {
    auto i = plat::makeObject<VXRHCRVH__000Vav::clsFDT12PersistData>();
    i->Name(name);
    i->data(data);
    return Variant::dispatch(plat::query<plat::Unknown>(i));
  };
  auto bag = plat::makePropertyBag();
  bag->Write("VXRCLASS", Variant("VXRHCRVTestDriver"));
  bag->Write("FDTDATA1", item(kP + "tag", Variant("OLD")));
  bag->Write("FDTDATA2", item(kP + "damping", Variant(1.5)));
  bag->Write("FDTDATA4", item(kP + "limit", Variant(3.0)));  // after a gap: never read
  bag->Write("FDTONLINEDATA1", item(kP + "pv", Variant(7.25)));
  bag->Write("__VXR__DATASETSTATE", Variant(std::int32_t{2}));
  auto copy = plat::makePropertyBag();
  copy->loadImage(bag->image());

  auto bo = loaded(copy.get());
  EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "VXRHCRVTestDriver");
  EXPECT_EQ(BusinessObjectProbe::PersistedDataSetStateValue(*bo), 2);
  ASSERT_EQ(BusinessObjectProbe::OfflineItemList(*bo).Count(), 2);
  EXPECT_EQ(
      VXRHCRVH__000Vav::PersistItemAt(BusinessObjectProbe::OfflineItemList(*bo), 2)->data().toR8(),
      1.5);
  ASSERT_EQ(BusinessObjectProbe::OnlineItemList(*bo).Count(), 1);
  EXPECT_EQ(VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo), kP + "PV")
                ->data()
                .toR8(),
            7.25)
      << "names compare without regard to case";
}

TEST(BusinessObjectBag, UnknownVersionFailsAndKeepsWhatWasLoaded) {
  auto bo = loaded(versionOneBag({{"TAGNAME", Variant("T1")}}).get());
  auto bag = versionOneBag({});
  bag->Write("VXRCLASS", Variant("Other"));
  bag->Write("PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION", Variant(std::int16_t{2}));
  const plat::ComError e = testing_support::raised([&] { bo->Class_ReadProperties(bag.get()); });
  EXPECT_EQ(e.number(), VXRHCRVH__000Vav::kPersistentDataVersionUnknown);
  EXPECT_EQ(e.source(), "VAZIruze Intern");
  EXPECT_EQ(e.description(), "Unknown persistent data stream version. ");
  EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "VXRHCRVTestDriver");
  EXPECT_EQ(BusinessObjectProbe::OfflineItemList(*bo).Count(), 1);
}

TEST(BusinessObjectBag, UnreadableItemFailsWithoutTakingAnythingOver) {
  using Items = std::vector<std::pair<std::string, Variant>>;
  auto absentSecond = [] {
    auto bag = versionOneBag({{"A", Variant(1)}});
    bag->Write("FDTDATA_COUNT", Variant(std::int32_t{3}));
    bag->Write("FDTDATA_NAME3", Variant("C"));
    bag->Write("FDTDATA_TYPE3", Variant(std::int32_t{3}));
    bag->Write("FDTDATA_DATA3", Variant(3));
    return bag;
  };
  auto tooMany = [] {
    auto bag = versionOneBag({{"A", Variant(1)}});
    bag->Write("FDTDATA_COUNT", Variant(std::int32_t{40000}));
    return bag;
  };
  auto withoutData = [] {
    auto bag = versionOneBag({{"A", Variant(1)}});
    bag->Write("FDTDATA_COUNT", Variant(std::int32_t{2}));
    bag->Write("FDTDATA_NAME2", Variant("B"));
    return bag;
  };
  const std::vector<std::pair<const char*, std::function<ComPtr<plat::PropertyBag>()>>> bags = {
      {"blank name",
       [] {
         return versionOneBag(Items{{"A", Variant(1)}, {"   ", Variant(2)}, {"C", Variant(3)}});
       }},
      {"absent name", absentSecond},
      {"duplicate name",
       [] {
         return versionOneBag(Items{{"A", Variant(1)}, {"a", Variant(2)}});
       }},
      {"count above 32767", tooMany},
      {"absent data", withoutData},
      {"online blank name",
       [] {
         return versionOneBag(Items{{"A", Variant(1)}}, Items{{"", Variant(2)}});
       }},
  };
  for (const auto& [what, make] : bags) {
    SCOPED_TRACE(what);
    auto bo = loaded(versionOneBag({{"KEEP", Variant(0)}}).get());
    auto bag = make();
    const plat::ComError e = testing_support::raised([&] { bo->Class_ReadProperties(bag.get()); });
    EXPECT_EQ(e.number(), VXRHCRVH__000Vav::kPersistentDataUnreadable);
    EXPECT_EQ(e.source(), "VAZIruze Intern");
    EXPECT_EQ(e.description(), "Cannot read persistent data.");
    EXPECT_THAT(itemNames(BusinessObjectProbe::OfflineItemList(*bo)), ElementsAre("KEEP"));
  }
}

TEST(BusinessObjectBag, OfflineNamesAreTrimmedOnlineNamesKeptAsStored) {
  auto bo = loaded(
      versionOneBag({{"  " + kP + "tag ", Variant("x")}}, {{"  " + kP + "tag ", Variant("y")}})
          .get());
  EXPECT_THAT(itemNames(BusinessObjectProbe::OfflineItemList(*bo)), ElementsAre(kP + "tag"));
  EXPECT_THAT(itemNames(BusinessObjectProbe::OnlineItemList(*bo)), ElementsAre("  " + kP + "tag "));
}

// The keys of a list's items carry the item's number in decimal: lists whose last number
// gains a digit load every item in order, and a loaded instance saved again writes the keys
// as they were read.
TEST(BusinessObjectBag, ItemKeysCountInDecimalAcrossEveryNewDigit) {
  for (const std::size_t count : {1u, 9u, 10u, 11u, 99u, 100u, 101u, 999u, 1000u, 1001u}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<std::string, Variant>> offline, online;
    for (std::size_t n = 1; n <= count; ++n) {
      offline.emplace_back(kP + "off" + std::to_string(n), Variant(static_cast<std::int32_t>(n)));
      if (n <= 12) online.emplace_back(kP + "on" + std::to_string(n), Variant(std::to_string(n)));
    }
    auto bag = versionOneBag(offline, online);
    auto bo = loaded(bag.get());
    std::vector<std::string> expected;
    for (const auto& item : offline) expected.push_back(item.first);
    ASSERT_EQ(itemNames(BusinessObjectProbe::OfflineItemList(*bo)), expected);
    ASSERT_EQ(BusinessObjectProbe::OnlineItemList(*bo).Count(),
              static_cast<std::int32_t>(online.size()));
    EXPECT_EQ(BusinessObjectProbe::OfflineItemList(*bo).items().back().data.toI4(),
              static_cast<std::int32_t>(count));

    auto saved = plat::makePropertyBag();
    bo->Class_WriteProperties(saved.get());
    auto listKeys = [](const plat::PropertyBag& b) {
      std::vector<std::string> keys;
      for (const std::string& name : b.names())
        if (name.starts_with("FDT")) keys.push_back(name);
      return keys;
    };
    EXPECT_EQ(listKeys(*saved), listKeys(*bag));
  }
}

// An item list finds each name by any case of its letters (beyond ASCII too), refuses a name
// it holds with 457 and is then as it was, and hands out its items in the order they came.
TEST(PersistItems, NamesAreUniqueWithoutRegardToCaseAndARefusedNameChangesNothing) {
  VXRHCRVH__000Vav::PersistItemList list;
  std::vector<std::string> names;
  for (int n = 0; n < 500; ++n) {
    names.push_back(kP + "var_" + std::to_string(n) + kAttrs);
    list.add(names.back(), Variant(n));
  }
  const std::string umlaut = "\xC3\x84rger";  // A with diaeresis
  list.add(umlaut, Variant("u"));
  list.add("POLLADDRESS", Variant(std::int32_t{3}));
  names.insert(names.end(), {umlaut, "POLLADDRESS"});
  const std::string refused[] = {kP + "VAR_7" + kAttrs, "\xC3\xA4RGER", "PollAddress"};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(testing_support::errorOf([&] { list.add(name, Variant(1)); }), 457);
    ASSERT_EQ(list.Count(), 502);
    ASSERT_NE(list.find(name), nullptr);
  }
  EXPECT_EQ(itemNames(list), names);
  EXPECT_EQ(list.find(kP + "Var_499" + kAttrs)->data.toI4(), 499);
  EXPECT_EQ(list.find("\xC3\xA4rger")->name, umlaut);
  EXPECT_EQ(list.find(kP + "var_5"), nullptr);
  EXPECT_EQ(list.find(""), nullptr);
  EXPECT_EQ(VXRHCRVH__000Vav::FindPersistItem(list, "polladdress")->data().toI4(), 3);
  EXPECT_EQ(VXRHCRVH__000Vav::FindPersistItem(list, "TAGNAME"), nullptr);
  EXPECT_EQ(testing_support::errorOf([&] { VXRHCRVH__000Vav::PersistItemAt(list, 503); }), 9);
  EXPECT_EQ(testing_support::errorOf([&] { VXRHCRVH__000Vav::PersistItemAt(list, 0); }), 9);
}

// A name added with the hash its caller kept is found, and refused again, as one the list
// hashed itself: by any case of its letters, beyond ASCII too.
TEST(PersistItems, NamesAddedWithTheirKeptHashAreFoundAsAnyOther) {
  const std::string names[] = {kP + "damping", kP + "damping" + kAttrs, "\xC3\x84rger",
                               "POLLADDRESS", kP + std::string(40, 'x')};
  VXRHCRVH__000Vav::PersistItemList kept, hashed;
  for (const std::string& name : names) {
    kept.addNamedBy(Variant(name), Variant(name), VXRHCRVH__000Vav::PersistItemList::hashOf(name));
    hashed.addNamedBy(Variant(name), Variant(name));
  }
  const std::string asked[] = {kP + "DAMPING", kP + "Damping" + kAttrs, "\xC3\xA4RGER",
                               "polladdress", kP + std::string(40, 'X')};
  for (std::size_t i = 0; i < std::size(asked); ++i) {
    SCOPED_TRACE(asked[i]);
    ASSERT_NE(kept.find(asked[i]), nullptr);
    EXPECT_EQ(kept.find(asked[i])->data.toText(), names[i]);
    EXPECT_EQ(hashed.find(asked[i])->data.toText(), names[i]);
    EXPECT_EQ(testing_support::errorOf([&] {
                kept.addNamedBy(Variant(asked[i]), Variant(1),
                                VXRHCRVH__000Vav::PersistItemList::hashOf(asked[i]));
              }),
              457);
  }
  EXPECT_EQ(itemNames(kept), itemNames(hashed));
}

// The hash a list files a name under is plat::LCaseHash's, for names of any length with a
// character beyond ASCII (one of two bytes with a case of its own, one of three, a byte that
// leads none) at any place, so a caller's kept hash finds what the list hashed itself.
TEST(PersistItems, TheListsHashIsTheLCaseHashOfTheName) {
  const std::string insides[] = {"\xC3\x84", "\xC3\xA4", "\xE2\x80\xA0", "\xC0", "\xC1\xBF", "Q"};
  for (const std::string& inside : insides) {
    for (std::size_t length = 0; length <= 24; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        std::string name(length, 'x');
        for (std::size_t i = 0; i < length; i += 3) name[i] = 'M';
        name.insert(at, inside);
        SCOPED_TRACE(testing::PrintToString(name));
        ASSERT_EQ(VXRHCRVH__000Vav::PersistItemList::hashOf(name),
                  static_cast<std::uint32_t>(plat::LCaseHash{}(name)));
      }
    }
  }
}

TEST_F(BusinessObjectTest, LoadedEntriesAreAppliedWhenTheModelsAreBuilt) {
  const std::string dampingAttrs =
      attributes({"Avai\u20201", "TBWr\u20200", "Unit\u2020mm", "ErrC\u20200", "ErrT\u2020"});
  auto bag = versionOneBag(
      {{"POLLADDRESS", Variant(std::int32_t{7})},
       {"TAGNAME", Variant("LOADED")},
       {kP + "damping", Variant(2.5)},
       {kP + "damping" + kAttrs, Variant(dampingAttrs)},
       {kP + "tag", Variant("Empty")},
       {kP + "method_log", Variant(kEmptyMarker)},
       {kP + "limit", Variant(kNullMarker)},
       {kP + "no_such_variable", Variant(1)},
       {kP + "DB\u2020SynchronizedFlag", Variant("1")}},
      {{kP + "damping", Variant(4.5)},
       {kP + "damping" + kAttrs, Variant(attributes({"Avai\u20201", "ErrC\u202012x",
                                                     "ErrT\u2020bad", "DATE\u202045000,5"}))}});
  auto bo = newObject();
  const std::vector<std::uint8_t> bytes = bag->image();
  Variant buffer = Variant::bytes(bytes.data(), bytes.size());
  ASSERT_EQ(bo->SetPersistentData(&buffer), plat::S_OK);
  EXPECT_FALSE(BusinessObjectProbe::OfflineModel(*bo)) << "a load builds no model";
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  ASSERT_NE(ok, 0);

  auto* offline = BusinessObjectProbe::OfflineModel(*bo).get();
  auto damping = variable(offline, "damping");
  EXPECT_EQ(damping->Value().toR8(), 2.5);
  EXPECT_TRUE(damping->GetAvailablePlain());
  EXPECT_FALSE(damping->ToBeWritten());
  EXPECT_EQ(damping->VariableUnit(), "mm");
  EXPECT_NE(damping->LastSetTime(), 45000.5) << "offline entries carry no time";
  EXPECT_EQ(value(offline, "tag").toText(), "LOADED")
      << "the saved address is applied after the variable entries";
  EXPECT_TRUE(variable(offline, "method_log")->GetValuePlain().isEmpty());
  EXPECT_TRUE(variable(offline, "limit")->GetValuePlain().isEmpty())
      << "a variable keeps a null as empty";
  std::int32_t poll = 0;
  std::string tag, longAddress;
  offline->HARTComm()->GetAddressInformation(poll, tag, longAddress);
  EXPECT_EQ(poll, 7);
  EXPECT_EQ(tag, "LOADED");

  auto online = bo->OnlineComponentsObject();
  auto onlineDamping = variable(online.get(), "damping");
  EXPECT_EQ(onlineDamping->Value().toR8(), 4.5);
  EXPECT_EQ(onlineDamping->LastSetTime(), 45000.5) << "a day number written with \",\" reads";
  EXPECT_EQ(onlineDamping->ErrorCode(), 12);
  EXPECT_EQ(onlineDamping->ErrorText(), "bad");
}

TEST_F(BusinessObjectTest, TextEmptyWithoutTheMarkerLoadsAsAValue) {
  auto bag = versionOneBag({{kP + "tag", Variant("Empty")}}, {});
  auto bo = newObject();
  const std::vector<std::uint8_t> bytes = bag->image();
  Variant buffer = Variant::bytes(bytes.data(), bytes.size());
  ASSERT_EQ(bo->SetPersistentData(&buffer), plat::S_OK);
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "tag").toText(), "Empty")
      << "the text without U+0000 is a value";
}

// ---- saving -----------------------------------------------------------------------------------

TEST_F(BusinessObjectTest, SaveWritesAddressMenuVariablesHostVariablesAndTheFlagInOrder) {
  auto bo = configured();
  const auto bytes = image(bo.get());
  std::vector<std::string> expected{"POLLADDRESS", "TAGNAME"};
  for (std::string_view v :
       {"tag", "mode", "damping", "limit", "pv", "__VXR__DynAvailTime", "__VXR__StaticAvailTime",
        "__VXR__RefreshOnConnect", "__VXR__BUSCATEGORY"}) {
    expected.push_back(kP + std::string(v));
    expected.push_back(kP + std::string(v) + kAttrs);
  }
  expected.push_back(kP + "DB\u2020SynchronizedFlag");
  EXPECT_EQ(itemNames(BusinessObjectProbe::OfflineItemList(*bo)), expected);

  auto bag = plat::makePropertyBag();
  bag->loadImage(bytes);
  EXPECT_THAT(bag->names(),
              ::testing::IsSupersetOf({"__VXR__DATASETSTATE", "VXRCLASS",
                                       "PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION",
                                       "FDTDATA_COUNT", "FDTONLINEDATA_COUNT"}));
  EXPECT_EQ(bag->names().front(), "__VXR__DATASETSTATE");
  Variant v;
  bag->Read("FDTONLINEDATA_COUNT", &v);
  EXPECT_EQ(v.toI4(), BusinessObjectProbe::OnlineItemList(*bo).Count());
  EXPECT_EQ(VXRHCRVH__000Vav::modFDTDataModel::GetStorageState(
                BusinessObjectProbe::OfflineModel(*bo).get()),
            1);
  bool parameterChanged = false;
  for (const std::string& c : frame->calls())
    if (c.starts_with("OnParameterChanged DTM1 <")) parameterChanged = true;
  EXPECT_TRUE(parameterChanged);
}

TEST_F(BusinessObjectTest, UploadMenuListingTheRefreshTimeSavesItOnceBeforeTheStaticTime) {
  auto bo = configured();
  auto definition = [](std::string_view name, auto kind) {
    auto d = create<_CDefinition>();
    d->Initialize(name, kind);
    return d;
  };
  auto menu = BusinessObjectProbe::OfflineModel(*bo)->DDKernelExtension()->GetMenu(
      definition("upload_menu", ddoKMenuDef).get());
  ASSERT_TRUE(menu);
  auto items = create<_CMenuItemList>();
  for (std::string_view name : {"tag", "__VXR__DynAvailTime", "mode", "damping", "limit", "pv"}) {
    auto item = create<_CMenuItem>();
    item->Definition(definition(name, ddoKVariableDef).get());
    items->Add(item.get());
  }
  menu->Items(items.get());
  auto db = BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB();
  auto stored = db->ReadObject(definition("upload_menu", ddoKMenuDef).get());
  ASSERT_TRUE(stored);
  stored->UntypedObject(menu.get());
  db->WriteObject(stored.get());
  ASSERT_EQ(BusinessObjectProbe::OfflineModel(*bo)
                ->DDKernelExtension()
                ->GetMenu(definition("upload_menu", ddoKMenuDef).get())
                ->Items()
                ->Count(),
            6)
      << "the kernel answers the changed menu";

  const auto bytes = image(bo.get());
  std::vector<std::string> expected{"POLLADDRESS", "TAGNAME"};
  for (std::string_view v :
       {"tag", "mode", "damping", "limit", "pv", "__VXR__DynAvailTime", "__VXR__StaticAvailTime",
        "__VXR__RefreshOnConnect", "__VXR__BUSCATEGORY"}) {
    expected.push_back(kP + std::string(v));
    expected.push_back(kP + std::string(v) + kAttrs);
  }
  expected.push_back(kP + "DB\u2020SynchronizedFlag");
  EXPECT_EQ(itemNames(BusinessObjectProbe::OfflineItemList(*bo)), expected);
}

TEST_F(BusinessObjectTest, OnlineSetHoldsAvailableNonLocalVariablesWithTheirTime) {
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  for (std::string_view name : {"damping", "local_counter"}) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    online->DDKernel()->GetVariable(d.get());  // the kernel works out its class
    online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  }
  image(bo.get());
  const auto names = itemNames(BusinessObjectProbe::OnlineItemList(*bo));
  EXPECT_THAT(names, ::testing::Contains(kP + "damping"));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(kP + "local_counter")));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(kP + "limit")));
  auto onlineAttrs = VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo),
                                                       kP + "damping" + kAttrs);
  auto offlineAttrs = VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OfflineItemList(*bo),
                                                        kP + "damping" + kAttrs);
  EXPECT_NE(onlineAttrs->data().toText().find("DATE\u2020"), std::string::npos);
  EXPECT_EQ(offlineAttrs->data().toText().find("DATE\u2020"), std::string::npos);
}

// An offline entry shows the availability a copy would answer at the save, its expiry
// included; the save stores nothing of it.
TEST_F(BusinessObjectTest, OfflineEntriesShowAnAvailabilityThatRanOutAndStoreNothingOfIt) {
  auto bo = configured();
  auto model = BusinessObjectProbe::OfflineModel(*bo);
  // Every variable's availability runs out a second after it was set.
  write(model.get(), "__VXR__StaticAvailTime", Variant(1.0));
  write(model.get(), "__VXR__DynAvailTime", Variant(1.0));
  auto setAvailable = [&](std::string_view name) {
    auto v = variable(model.get(), name);
    ASSERT_TRUE(v) << name;
    v->Available(true);
    model->DDWorkerDB()->WriteObject(v->MakeObject().get());
  };
  setAvailable("damping");
  clock->advance(2000);
  setAvailable("limit");
  image(bo.get());
  for (auto [name, shown] : {std::pair{"damping", "0"}, std::pair{"limit", "1"}}) {
    SCOPED_TRACE(name);
    const std::string attributes =
        VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OfflineItemList(*bo),
                                          kP + name + kAttrs)
            ->data()
            .toText();
    EXPECT_NE(attributes.find(std::string("Avai\u2020") + shown + '\0'), std::string::npos)
        << attributes;
    EXPECT_TRUE(variable(model.get(), name)->GetAvailablePlain())
        << "the stored availability is left as it was";
  }
}

// Each save's entries show the variables as they are then: a value, unit and error changed
// since the last save, and back again, and the same variable of another instance in between.
TEST_F(BusinessObjectTest, EntriesSavedAgainShowTheVariablesAsTheyAreThen) {
  auto first = configured();
  auto second = configured();
  auto set = [&](clsFDT12BusinessObject* bo, double value, std::string_view unit, std::int32_t code,
                 std::string_view text) {
    auto model = BusinessObjectProbe::OfflineModel(*bo);
    write(model.get(), "damping", Variant(value));
    auto v = variable(model.get(), "damping");
    v->VariableUnit(unit);
    v->ErrorCode(code);
    v->ErrorText(text);
    model->DDWorkerDB()->WriteObject(v->MakeObject().get());
  };
  auto saved = [&](clsFDT12BusinessObject* bo) {
    image(bo);
    const auto value = VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OfflineItemList(*bo),
                                                         kP + "damping");
    const auto attributes = VXRHCRVH__000Vav::FindPersistItem(
        BusinessObjectProbe::OfflineItemList(*bo), kP + "damping" + kAttrs);
    return std::pair{value->data().toR8(), attributes->data().toText()};
  };
  struct Step {
    clsFDT12BusinessObject* bo;
    double value;
    const char* unit;
    std::int32_t code;
    const char* text;
  } steps[] = {{first.get(), 1.5, "s", 0, ""},     {first.get(), 1.5, "s", 0, ""},
               {first.get(), 2.5, "ms", 3, "bad"}, {second.get(), 7.0, "min", 0, ""},
               {first.get(), 2.5, "ms", 3, "bad"}, {first.get(), 1.5, "s", 0, ""},
               {second.get(), 7.0, "min", 0, "ok"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.value) + " " + s.unit + " " + s.text);
    set(s.bo, s.value, s.unit, s.code, s.text);
    const auto [value, attributes] = saved(s.bo);
    EXPECT_EQ(value, s.value);
    const std::string fields[] = {std::string("Unit\u2020") + s.unit + '\0',
                                  "ErrC\u2020" + std::to_string(s.code) + '\0',
                                  std::string("ErrT\u2020") + s.text + '\0'};
    for (const std::string& field : fields)
      EXPECT_NE(attributes.find(field), std::string::npos) << attributes;
  }
}

// The attribute entries of one variable in both lists, saved again after each of its fields
// changed in turn and back: every entry shows the fields as they are at that save, whatever the
// other list or the save before wrote.
TEST_F(BusinessObjectTest, AttributeEntriesSavedAgainShowEachFieldAsItIsThen) {
  auto bo = configured();
  auto offline = BusinessObjectProbe::OfflineModel(*bo);
  auto online = bo->OnlineComponentsObject();
  auto d = create<_CDefinition>();
  d->Initialize("damping", ddoKVariableDef);
  online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  struct Fields {
    bool available, toBeWritten;
    const char* unit;
    std::int32_t code;
    const char* text;
    double date;
    const char* dateText;
  } steps[] = {
      {true, false, "s", 0, "", 45000.25, "45000.25"},
      {true, false, "s", 0, "", 45000.25, "45000.25"},
      {false, false, "s", 0, "", 45000.25, "45000.25"},
      {true, true, "s", 0, "", 45000.25, "45000.25"},
      {true, false, "ms", 0, "", 45000.25, "45000.25"},
      {true, false, "s", 7, "", 45000.25, "45000.25"},
      {true, false, "s", 0, "bad", 45000.25, "45000.25"},
      {true, false, "s", 0, "", 45000.5, "45000.5"},
      {true, false, "s", 0, "", 45000.25, "45000.25"},
  };
  for (const Fields& f : steps) {
    SCOPED_TRACE(std::string(f.available ? "available " : "") + (f.toBeWritten ? "due " : "") +
                 f.unit + " " + std::to_string(f.code) + " " + f.text + " " + f.dateText);
    clock->setNow(f.date);  // a write sets the time
    for (VXRHartComps::IDDComponents* model : {offline.get(), online.get()}) {
      auto v = variable(model, "damping");
      v->Available(model == offline.get() ? f.available : true);
      v->ToBeWritten(f.toBeWritten);
      v->VariableUnit(f.unit);
      v->ErrorCode(f.code);
      v->ErrorText(f.text);
      model->DDWorkerDB()->WriteObject(v->MakeObject().get());
    }
    image(bo.get());
    const std::string common[] = {
        std::string("TBWr\u2020") + (f.toBeWritten ? "1" : "0"), std::string("Unit\u2020") + f.unit,
        "ErrC\u2020" + std::to_string(f.code), std::string("ErrT\u2020") + f.text};
    const std::string offlineShown = std::string("Avai\u2020") + (f.available ? "1" : "0");
    EXPECT_EQ(VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OfflineItemList(*bo),
                                                kP + "damping" + kAttrs)
                  ->data()
                  .toText(),
              attributes({offlineShown, common[0], common[1], common[2], common[3]}));
    EXPECT_EQ(VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo),
                                                kP + "damping" + kAttrs)
                  ->data()
                  .toText(),
              attributes({"Avai\u20201", common[0], common[1], common[2], common[3],
                          std::string("DATE\u2020") + f.dateText}));
  }
}

TEST_F(BusinessObjectTest, DayNumberIsWrittenWithAPointUnderAnyLocale) {
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  auto d = create<_CDefinition>();
  d->Initialize("damping", ddoKVariableDef);
  online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  clock->setNow(45000.25);
  write(online.get(), "damping", Variant(1.0));
  plat::LocaleScope german(testing_support::germanLocale());
  image(bo.get());
  const std::string text = VXRHCRVH__000Vav::FindPersistItem(
                               BusinessObjectProbe::OnlineItemList(*bo), kP + "damping" + kAttrs)
                               ->data()
                               .toText();
  EXPECT_NE(text.find(std::string("DATE\u202045000.25") + '\0'), std::string::npos) << text;
}

TEST_F(BusinessObjectTest, AuditAtSaveReportsEachVariableOnceUntilItChanges) {
  setSetting(kDriverKeyPath, "AuditTrailMode", 2);
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  for (std::string_view name : {"damping", "tag"}) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    online->DDKernel()->GetVariable(d.get());
    online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  }
  // The events of one save: the variables reported between the transaction's ends.
  auto reported = [&] {
    std::vector<std::string> names;
    const auto& calls = frame->calls();
    EXPECT_FALSE(calls.empty());
    bool open = false, closed = false;
    for (const std::string& c : calls) {
      if (c == "OpenTransaction DTM1") open = true;
      if (c == "CloseTransaction DTM1") closed = open;
      if (c.starts_with("RecordEvent DTM1 ")) {
        EXPECT_TRUE(open && !closed);
        for (std::string_view n : {"damping", "tag"})
          if (c.find(std::string("\"") + std::string(n) + "\"") != std::string::npos)
            names.emplace_back(n);
      }
    }
    EXPECT_TRUE(closed);
    frame->clearCalls();
    return names;
  };
  frame->clearCalls();
  image(bo.get());
  EXPECT_THAT(reported(), ::testing::UnorderedElementsAre("damping", "tag"));
  image(bo.get());
  EXPECT_THAT(reported(), ::testing::IsEmpty());
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(9.5));
  image(bo.get());
  EXPECT_THAT(reported(), ElementsAre("damping"));
}

// ---- round trips --------------------------------------------------------------------------------

TEST_F(BusinessObjectTest, SdkManagerThatFailsToGiveItsDataIsSavedAsEmpty) {
  ScopedSdkManager sdk;
  auto bo = configured();
  auto* manager = dynamic_cast<testing_support::RecordingSdkManager*>(bo->SdkManager().get());
  ASSERT_TRUE(manager);
  manager->persistentData(Variant("never given"));
  manager->persistentDataFailure(plat::E_FAIL);
  const auto bytes = image(bo.get());
  ASSERT_FALSE(bytes.empty()) << "the save still succeeds";
  auto bag = plat::makePropertyBag();
  bag->loadImage(bytes);
  Variant data(std::int32_t{1});
  ASSERT_EQ(bag->Read("SDKManagerPersistent", &data), plat::S_OK) << "the key is written";
  EXPECT_TRUE(data.isEmpty());
  Variant count;
  ASSERT_EQ(bag->Read("FDTDATA_COUNT", &count), plat::S_OK) << "the item lists as ever";
  EXPECT_GT(count.toI4(), 0);
}

TEST_F(BusinessObjectTest, SavedValuesComeBackInANewInstance) {
  auto bo = configured();
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "tag", Variant("TT-101"));
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(3.5));
  const auto bytes = image(bo.get());

  auto copy = newObject();
  Variant buffer = Variant::bytes(bytes.data(), bytes.size());
  ASSERT_EQ(copy->SetPersistentData(&buffer), plat::S_OK);
  EXPECT_EQ(image(copy.get()), bytes) << "saved again before Config: the same bag";
  FDT::FdtBool ok = 0;
  ASSERT_EQ(copy->Environment("DTM2", frame.get(), &ok), plat::S_OK);
  ASSERT_EQ(copy->Config(kOperator, &ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*copy).get(), "tag").toText(), "TT-101");
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*copy).get(), "damping").toR8(), 3.5);
  EXPECT_EQ(itemNames(BusinessObjectProbe::OfflineItemList(*copy)),
            itemNames(BusinessObjectProbe::OfflineItemList(*bo)));
}

// A frame that keeps the instance through its stream or property-bag face (the entry object
// offers only what its business object offers) gets the same bag back in a new instance.
TEST_F(BusinessObjectTest, StreamAndPropertyBagFacesSaveAndLoadTheSameBag) {
  auto bo = configured();
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(3.5));
  const auto bytes = image(bo.get());

  auto asStream = plat::query<plat::IPersistStreamInit>(bo);
  ASSERT_TRUE(asStream);
  EXPECT_EQ(asStream->IsDirty(), plat::S_OK);
  plat::Clsid clsid{};
  ASSERT_EQ(asStream->GetClassID(&clsid), plat::S_OK);
  EXPECT_EQ(clsid, VXRHCRVH__000Vav::_clsFDT12BusinessObject::clsid);
  auto stream = plat::makeMemoryStream();
  ASSERT_EQ(asStream->Save(stream.get(), true), plat::S_OK);
  const std::uint8_t trailer[] = {0xEE};
  std::uint32_t written = 0;
  ASSERT_EQ(stream->Write(trailer, 1, &written), plat::S_OK);
  ASSERT_EQ(stream->Seek(0, plat::SeekOrigin::Set, nullptr), plat::S_OK);
  auto fromStream = newObject();
  ASSERT_EQ(plat::query<plat::IPersistStreamInit>(fromStream)->Load(stream.get()), plat::S_OK);
  EXPECT_EQ(fromStream->DtmState(), 3);
  EXPECT_EQ(image(fromStream.get()), bytes);
  std::uint8_t next = 0;
  std::uint32_t read = 0;
  ASSERT_EQ(stream->Read(&next, 1, &read), plat::S_OK);
  EXPECT_EQ(next, 0xEE) << "the load leaves the stream right after the bag";

  auto bag = plat::makePropertyBag();
  auto asBag = plat::query<plat::IPersistPropertyBag>(bo);
  ASSERT_TRUE(asBag);
  ASSERT_EQ(asBag->Save(bag.get(), true, true), plat::S_OK);
  auto fromBag = newObject();
  ASSERT_EQ(plat::query<plat::IPersistPropertyBag>(fromBag)->Load(bag.get()), plat::S_OK);
  EXPECT_EQ(image(fromBag.get()), bytes);

  const std::uint8_t junk[] = {1, 2, 3};
  auto broken = plat::makeMemoryStream(junk);
  auto untouched = newObject();
  EXPECT_LT(plat::query<plat::IPersistStreamInit>(untouched)->Load(broken.get()), 0);
  EXPECT_EQ(BusinessObjectProbe::DriverName(*untouched), "");
}

// ---- images handed to an instance -----------------------------------------------------------

using Image = std::vector<std::uint8_t>;
using plat::HRESULT;

// The three members that take an image: the persistent data, the stream form and the property
// bag the frame has read the image into.
struct LoadingMember {
  const char* name;
  HRESULT (*load)(clsFDT12BusinessObject* bo, const Image& image);
};
const LoadingMember kLoadingMembers[] = {
    {"SetPersistentData",
     [](clsFDT12BusinessObject* bo, const Image& image) {
       Variant buffer = Variant::bytes(image.data(), image.size());
       return bo->SetPersistentData(&buffer);
     }},
    {"IPersistStreamInit::Load",
     [](clsFDT12BusinessObject* bo, const Image& image) {
       auto stream = plat::makeMemoryStream(image);
       return plat::query<plat::IPersistStreamInit>(bo)->Load(stream.get());
     }},
    {"IPersistPropertyBag::Load",
     [](clsFDT12BusinessObject* bo, const Image& image) {
       // The frame hands over a bag it has read: an image no bag takes never reaches the member.
       auto bag = plat::makePropertyBag();
       try {
         bag->loadImage(image);
       } catch (const plat::ComError& e) {
         return e.hresult();
       }
       return plat::query<plat::IPersistPropertyBag>(bo)->Load(bag.get());
     }},
};

struct RefusedImage {
  const char* name;
  Image image;
};
// Images that are refused: the accepted one with two hundred bytes changed inside, a bag of a
// later layout and a bag whose item list cannot be read.
std::vector<RefusedImage> refusedImages(const Image& accepted) {
  Image damaged = accepted;
  for (std::size_t i = damaged.size() / 3; i < damaged.size() / 3 + 200 && i < damaged.size(); ++i)
    damaged[i] ^= 0x5A;
  auto laterLayout = versionOneBag({{"TAGNAME", Variant("LATER")}});
  laterLayout->Write("PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION",
                     Variant(std::int16_t{2}));
  auto unreadableItem = versionOneBag({{"A", Variant(1)}});
  unreadableItem->Write("FDTDATA_COUNT", Variant(std::int32_t{2}));
  return {{"two hundred bytes changed", damaged},
          {"a later layout", laterLayout->image()},
          {"an unreadable item", unreadableItem->image()}};
}

TEST_F(BusinessObjectTest, RefusedImageLeavesANewInstanceAsItWas) {
  std::vector<RefusedImage> refused =
      refusedImages(versionOneBag({{"TAGNAME", Variant("T")}})->image());
  refused.push_back({"five bytes", {1, 2, 3, 4, 5}});
  for (const LoadingMember& member : kLoadingMembers) {
    for (const RefusedImage& r : refused) {
      SCOPED_TRACE(std::string(member.name) + ", " + r.name);
      auto bo = newObject();
      EXPECT_LT(member.load(bo.get(), r.image), 0);
      EXPECT_EQ(bo->DtmState(), 1);
      EXPECT_EQ(BusinessObjectProbe::DriverName(*bo), "");
      EXPECT_EQ(BusinessObjectProbe::OfflineItemList(*bo).Count(), 0);
      EXPECT_EQ(image(bo.get()), image(newObject().get())) << "nothing loaded to save back";
    }
  }
}

// A frame may hand a running instance an image, its own or one that is refused: the instance
// stays as it was, running, and the frame's normal release still frees all of it.
class RunningInstanceImageTest : public BusinessObjectTest {
 protected:
  // A configured instance that is not kept by the fixture: the test releases it.
  ComPtr<clsFDT12BusinessObject> running() {
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->InitNew(deviceType("VXRHCRVTestDriver.DDDataModel"), &ok), plat::S_OK);
    EXPECT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    write(BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(3.5));
    return bo;
  }
  static std::string parameters(clsFDT12BusinessObject* bo) {
    std::string document;
    EXPECT_EQ(bo->GetParameters("FDT", &document), plat::S_OK);
    return document;
  }
  // Hands the image over and checks that nothing changed; then releases the instance as a
  // frame does and checks that the instance and its offline model are gone.
  void handOverAndRelease(ComPtr<clsFDT12BusinessObject> bo, const LoadingMember& member,
                          const Image& handed, bool accepted) {
    const Image own = image(bo.get());
    const std::string before = parameters(bo.get());
    ASSERT_FALSE(before.empty());
    const HRESULT answer = member.load(bo.get(), handed);
    if (accepted)
      EXPECT_EQ(answer, plat::S_OK);
    else
      EXPECT_LT(answer, 0);
    EXPECT_EQ(bo->DtmState(), 5);
    EXPECT_EQ(parameters(bo.get()), before);
    EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 3.5);
    EXPECT_EQ(image(bo.get()), own);

    const plat::WeakRef<FDT::IDtm> instance(static_cast<FDT::IDtm*>(bo.get()));
    const plat::WeakRef<VXRHartComps::IDDComponents> model(BusinessObjectProbe::OfflineModel(*bo));
    frame->clearCalls();
    FDT::FdtBool released = 0;
    EXPECT_EQ(bo->PrepareToRelease(&released), plat::S_OK);
    EXPECT_NE(released, 0);
    const auto prepared = [&] {
      return std::ranges::count(frame->calls(), std::string("OnPreparedToRelease DTM1")) == 1;
    };
    for (int i = 0; i < 100 && !prepared(); ++i) plat::pumpMessagesFor(300);
    EXPECT_TRUE(prepared());
    frame->remove(kTag);
    bo = nullptr;
    EXPECT_FALSE(instance.get()) << "the instance is freed";
    EXPECT_FALSE(model.get()) << "its offline model is freed";
  }
};

TEST_F(RunningInstanceImageTest, ItsOwnImageChangesNothing) {
  for (const LoadingMember& member : kLoadingMembers) {
    SCOPED_TRACE(member.name);
    auto bo = running();
    const Image own = image(bo.get());
    handOverAndRelease(std::move(bo), member, own, true);
  }
}

TEST_F(RunningInstanceImageTest, ARefusedImageChangesNothing) {
  for (const LoadingMember& member : kLoadingMembers) {
    const std::size_t kinds = refusedImages({}).size();
    for (std::size_t n = 0; n < kinds; ++n) {
      auto bo = running();
      const RefusedImage refused = refusedImages(image(bo.get()))[n];
      SCOPED_TRACE(std::string(member.name) + ", " + refused.name);
      handOverAndRelease(std::move(bo), member, refused.image, false);
    }
  }
}

TEST(BusinessObjectBag, CommittedCorpusLoadsWithoutHarm) {
  EXPECT_GT(testing_support::replayCorpus("stdlib/fdt12/tests/persistent_data_corpus",
                                          persistent_data_fuzz::setPersistentData),
            0u);
}

}  // namespace
}  // namespace business_object_tests
