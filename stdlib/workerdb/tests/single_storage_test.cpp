// Single-storage variables kept equal in the offline and the online worker database by one
// manager between two component models.
#include <gtest/gtest.h>

#include "platform/base/ascii.h"
#include "stdlib/workerdb/tests/store_fixture.h"
#include "testing/error_of.h"

namespace workerdb_tests {
namespace {

using testing_support::errorOf;

constexpr const char* kShared = "__VXR__VXRsingleStorage_RECONNECTRETRYNO";

// The two data sets of one DTM instance, connected as the business object connects them.
struct TwoModels {
  Model offline;
  Model online;
  ComPtr<VXRHCRVH__000Vav::_CDDSiStorManager> manager = VXRHCRVH__000Vav::newSiStorManager();

  TwoModels() {
    for (Model* m : {&offline, &online}) {
      m->add({.name = kShared, .value = plat::Variant(std::int32_t{3}), .local = true});
      m->add({.name = "RECONNECTRETRYNO", .value = plat::Variant(std::int32_t{3}), .local = true});
      m->add("menu", ddoKMenuDef);
    }
    offline.db->DBKind(0);
    online.db->DBKind(1);
    manager->Initialize(offline.container.get(), online.container.get());
    online.db->SingleStorageManager(manager.get());
    offline.db->SingleStorageManager(manager.get());
  }
};

TEST(SingleStorage, AWriteOnOneSideAppearsOnTheOtherOnce) {
  for (bool fromOnline : {true, false}) {
    SCOPED_TRACE(fromOnline ? "online" : "offline");
    TwoModels t;
    Model& from = fromOnline ? t.online : t.offline;
    Model& to = fromOnline ? t.offline : t.online;
    from.write(kShared, plat::Variant(std::int32_t{5}));
    from.write("RECONNECTRETRYNO", plat::Variant(std::int32_t{5}));
    EXPECT_EQ(to.var(kShared)->Value().toI4(), 5);
    EXPECT_EQ(to.var("RECONNECTRETRYNO")->Value().toI4(), 3);
    EXPECT_EQ(to.shown(), std::vector<std::string>{kShared});  // shown once, by the manager
    EXPECT_EQ(from.shown(), (std::vector<std::string>{kShared, "RECONNECTRETRYNO"}));  // no echo
  }
}

TEST(SingleStorage, WrittenObjectsCrossToo) {
  TwoModels t;
  ComPtr<_CObject> o = t.offline.store->ReadObject(def(kShared).get());
  o->MakeVariable()->Value(plat::Variant(std::int32_t{8}));
  t.offline.store->WriteObject(o.get());
  EXPECT_EQ(t.online.var(kShared)->Value().toI4(), 8);
  // Stored without passing it on: the online side does not send it back.
  EXPECT_EQ(t.offline.shown(), std::vector<std::string>{});
}

TEST(SingleStorage, NamesAreTakenFromTheOfflineSideWithCase) {
  TwoModels t;
  EXPECT_TRUE(t.manager->IsSingleStorageObject(def(kShared).get()));
  EXPECT_FALSE(t.manager->IsSingleStorageObject(def("RECONNECTRETRYNO").get()));
  EXPECT_FALSE(t.manager->IsSingleStorageObject(nullptr));
}

// The kept names are compared whatever the case of their letters; a name that lacks the mark
// in every case, or differs from a kept name in a byte, is none of them.
TEST(SingleStorage, NamesAreFoundWhateverTheCaseOfTheirLetters) {
  TwoModels t;
  const std::string shared(kShared);
  const struct {
    std::string name;
    bool found;
  } cases[] = {
      {shared, true},        {plat::toUpperAscii(shared), true}, {plat::toLowerAscii(shared), true},
      {shared + "x", false}, {shared.substr(1), false},          {"RECONNECTRETRYNO", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.manager->IsSingleStorageObject(def(c.name).get()), c.found) << c.name;
}

// An entry asks by its own name whether its object may be a shared one: wherever a definition
// whose name differs from the entry's in ASCII case at most is one, the name may be; a name
// without the mark in any case is not, nor any once the manager holds no names.
TEST(SingleStorage, AnEntrysNameAnswersForTheDefinitionsItStandsFor) {
  TwoModels t;
  const std::string shared(kShared);
  const struct {
    std::string name;
    bool may;
  } cases[] = {
      {shared, true},       {plat::toLowerAscii(shared), true},
      {shared + "x", true}, {"RECONNECTRETRYNO", false},
      {"", false},          {"Einheit_\xC3\xA4", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.manager->MayBeSingleStorageName(c.name), c.may);
    for (const std::string& spelt :
         {c.name, plat::toUpperAscii(c.name), plat::toLowerAscii(c.name)})
      if (t.manager->IsSingleStorageObject(def(spelt).get()))
        EXPECT_TRUE(t.manager->MayBeSingleStorageName(c.name)) << spelt;
  }
  t.manager->DisConnect();
  EXPECT_FALSE(t.manager->MayBeSingleStorageName(shared));
}

TEST(SingleStorage, UploadAndKernelWrites) {
  TwoModels t;
  t.manager->UploadVariableValue(def(kShared).get(), plat::Variant(std::int32_t{9}));
  EXPECT_EQ(t.offline.var(kShared)->Value().toI4(), 9);
  EXPECT_EQ(t.online.var(kShared)->Value().toI4(), 9);
  EXPECT_EQ(errorOf([&] {
              t.manager->UploadVariableValue(def("menu", ddoKMenuDef).get(), plat::Variant(1));
            }),
            0);
  t.manager->WriteVariableValue(2, def(kShared).get(), plat::Variant(std::int32_t{1}));
  t.manager->WriteVariableValue(1, def(kShared).get(), plat::Variant(std::int32_t{1}));
  EXPECT_TRUE(t.offline.kernel->calls.empty());
  EXPECT_EQ(t.online.kernel->calls,
            std::vector<std::string>{std::string("WriteVariable ") + kShared + " 1"});
}

TEST(SingleStorage, DisconnectedManagerFailsWithObjectNotSet) {
  TwoModels t;
  t.manager->DisConnect();
  EXPECT_FALSE(t.manager->IsSingleStorageObject(def(kShared).get()));
  EXPECT_EQ(
      errorOf([&] { t.manager->Update(0, t.offline.store->ReadObject(def(kShared).get()).get()); }),
      plat::rt::ObjectNotSet);
}

TEST(HartUnit, KeepsWhatItWasGiven) {
  ComPtr<VXRHCRVH__000Vav::_CHartUnit> u = VXRHCRVH__000Vav::newHartUnit();
  EXPECT_EQ(u->code(), 0);
  u->Initialize(12, 0.001, 0.5, "km|de|km", "kilometre");
  EXPECT_EQ(u->code(), 12);
  EXPECT_EQ(u->factor(), 0.001);
  EXPECT_EQ(u->offset(), 0.5);
  EXPECT_EQ(u->Name(), "km|de|km");
  EXPECT_EQ(u->Help(), "kilometre");
}

}  // namespace
}  // namespace workerdb_tests
