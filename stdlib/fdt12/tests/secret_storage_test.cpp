// A secret's value in the persisted data set: its protected form (every type a password may
// have, read back the same; no character of the value in the form; a damaged form or another
// key refused), and the business object's image through both of its faces, loaded by a new
// instance, with values stored earlier in the clear and images that must be refused.
#include <algorithm>
#include <string>

#include "platform/com/streams.h"
#include "stdlib/fdt12/protected_value.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"

namespace business_object_tests {
namespace {

namespace PV = VXRHCRVH__000Vav::ProtectedValue;
const std::string kItemPrefix = "VXR\u2020";

bool holds(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST(ProtectedValue, EveryTypeReadsBackTheSameWithoutItsCharacters) {
  const struct Case {
    const char* name;
    Variant value;
    std::string text;  // what must not show in the form
  } cases[] = {
      {"long", Variant(std::int32_t{4711}), "4711"},
      {"negative long", Variant(std::int32_t{-987654}), "987654"},
      {"integer", Variant(std::int16_t{31415}), "31415"},
      {"byte", Variant(std::uint8_t{200}), "200"},
      {"unsigned long", Variant(std::uint32_t{4000000000u}), "4000000000"},
      {"single", Variant(12.5f), "12.5"},
      {"double", Variant(0.1 + 0.2), "0.3"},
      {"text", Variant("hunter2"), "hunter"},
      {"truth", Variant(true), "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string form = PV::protectValue(c.value, PV::kDefaultKey);
    EXPECT_TRUE(form.starts_with(PV::kTag));
    EXPECT_EQ(form.find(c.text), std::string::npos) << form;
    EXPECT_TRUE(
        std::none_of(form.begin(), form.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    const auto back = PV::revealValue(Variant(form), PV::kDefaultKey, "item");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->vt(), c.value.vt());
    EXPECT_EQ(plat::compare(*back, c.value), plat::VarCmp::Eq);
    // Another key gives another form.
    EXPECT_NE(PV::protectValue(c.value, "another key"), form);
  }
  EXPECT_FALSE(PV::revealValue(Variant(std::int32_t{4711}), PV::kDefaultKey, "item").has_value());
  EXPECT_FALSE(PV::revealValue(Variant("4711"), PV::kDefaultKey, "item").has_value());
  EXPECT_FALSE(PV::protects(Variant()));
  EXPECT_FALSE(PV::protects(Variant::null()));
}

TEST(ProtectedValue, ADamagedFormOrAnotherKeyIsRefusedNeverReadWrong) {
  const std::string form = PV::protectValue(Variant(std::int32_t{4711}), PV::kDefaultKey);
  std::string flipped = form;
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'a' ? 'b' : 'a';
  const struct Case {
    const char* name;
    std::string stored;
    std::string_view key;
  } cases[] = {
      {"another key", form, "another key"},
      {"a letter changed", flipped, PV::kDefaultKey},
      {"a letter out of range", form.substr(0, form.size() - 1) + "z", PV::kDefaultKey},
      {"one letter less", form.substr(0, form.size() - 1), PV::kDefaultKey},
      {"the body cut short", form.substr(0, PV::kTag.size() + 6), PV::kDefaultKey},
      {"the tag alone", std::string(PV::kTag), PV::kDefaultKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::ComError e = testing_support::raised(
        [&] { PV::revealValue(Variant(c.stored), c.key, "VXRsingleStorage___EnteredPassword"); });
    EXPECT_EQ(e.number(), PV::kProtectedValueUnreadable);
    EXPECT_EQ(e.description(),
              "The stored value of VXRsingleStorage___EnteredPassword cannot be read back: it is "
              "damaged or was stored under another key.");
  }
}

// The test driver's password variable on the online data set, uploaded with 4711.
class SecretStorage : public BusinessObjectTest {
 protected:
  ComPtr<clsFDT12BusinessObject> withPassword(const Variant& password) {
    auto bo = configured();
    auto online = bo->OnlineComponentsObject();
    auto d = create<_CDefinition>();
    d->Initialize("password", ddoKVariableDef);
    online->DDKernel()->GetVariable(d.get());
    online->DDWorkerDB()->WriteValue(d.get(), password);
    online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
    return bo;
  }
  static ComPtr<plat::PropertyBag> bagWith(const Variant& password) {
    auto bag = plat::makePropertyBag();
    bag->Write("VXRCLASS", Variant("VXRHCRVTestDriver"));
    bag->Write("PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION", Variant(std::int16_t{1}));
    bag->Write("FDTDATA_COUNT", Variant(std::int32_t{0}));
    bag->Write("FDTONLINEDATA_COUNT", Variant(std::int32_t{1}));
    bag->Write("FDTONLINEDATA_NAME1", Variant(kItemPrefix + "password"));
    bag->Write("FDTONLINEDATA_TYPE1", Variant(std::int32_t{password.vt()}));
    bag->Write("FDTONLINEDATA_DATA1", password);
    return bag;
  }
  static Variant storedPassword(clsFDT12BusinessObject* bo) {
    auto item = VXRHCRVH__000Vav::FindPersistItem(bo->OnlineItemList(), kItemPrefix + "password");
    return item ? item->data() : Variant();
  }
};

TEST_F(SecretStorage, BothFacesKeepThePasswordOutOfTheImageAndANewInstanceReadsItBack) {
  auto bo = withPassword(Variant(std::int32_t{4711}));
  const auto bytes = image(bo.get());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(holds(bytes, "4711"));
  const Variant stored = storedPassword(bo.get());
  ASSERT_TRUE(stored.isString());
  EXPECT_TRUE(stored.str().starts_with(PV::kTag));

  // The stream face.
  auto stream = plat::makeMemoryStream();
  ASSERT_EQ(plat::query<plat::IPersistStreamInit>(bo)->Save(stream.get(), true), plat::S_OK);
  ASSERT_EQ(stream->Seek(0, plat::SeekOrigin::Set, nullptr), plat::S_OK);
  auto fromStream = newObject();
  ASSERT_EQ(plat::query<plat::IPersistStreamInit>(fromStream)->Load(stream.get()), plat::S_OK);
  // The property-bag face.
  auto bag = plat::makePropertyBag();
  ASSERT_EQ(plat::query<plat::IPersistPropertyBag>(bo)->Save(bag.get(), true, true), plat::S_OK);
  EXPECT_FALSE(holds(bag->image(), "4711"));
  auto fromBag = newObject();
  ASSERT_EQ(plat::query<plat::IPersistPropertyBag>(fromBag)->Load(bag.get()), plat::S_OK);

  for (auto* loaded : {fromStream.get(), fromBag.get()}) {
    const auto back = PV::revealValue(storedPassword(loaded), PV::kDefaultKey, "password");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toI4(), 4711);
    // Saved again before its models exist: still the protected form.
    EXPECT_FALSE(holds(image(loaded), "4711"));
  }
}

TEST_F(SecretStorage, APasswordStoredInTheClearStillLoads) {
  auto bo = newObject();
  bo->Class_ReadProperties(bagWith(Variant(std::int32_t{4711})).get());
  EXPECT_EQ(storedPassword(bo.get()).toI4(), 4711);
}

TEST_F(SecretStorage, ADamagedFormOrAnotherKeyRefusesTheImageAndChangesNothing) {
  const std::string form = PV::protectValue(Variant(std::int32_t{4711}), PV::kDefaultKey);
  std::string damaged = form;
  damaged.back() = damaged.back() == 'a' ? 'b' : 'a';
  const struct Case {
    const char* name;
    std::string stored;
    bool otherKey;
  } cases[] = {{"damaged", damaged, false}, {"another key set", form, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.otherKey)
      plat::registry().createKey(std::string(kLibraryKeyPath)).setString(PV::kKeySetting, "other");
    auto bo = newObject();
    bo->Class_ReadProperties(bagWith(Variant("kept")).get());
    const plat::ComError e = testing_support::raised(
        [&] { bo->Class_ReadProperties(bagWith(Variant(c.stored)).get()); });
    EXPECT_EQ(e.number(), PV::kProtectedValueUnreadable);
    EXPECT_EQ(storedPassword(bo.get()).toText(), "kept");
    plat::registry().deleteKey(kLibraryKeyPath);
  }
}

}  // namespace
}  // namespace business_object_tests
