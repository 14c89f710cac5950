// A secret's value in the persisted data set: its protected form (every type a password may
// have, read back the same; no character of the value in the form; a damaged form, another key
// or a key file that cannot be had refused), the key file made once for its owner alone, the
// earlier form still read, and the business object's image through both of its faces, loaded by
// a new instance, with values stored earlier in the clear and images that must be refused.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/com/streams.h"
#include "stdlib/fdt12/protected_value.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "testing/business_object_probe.h"
#include "testing/temp_folder.h"

namespace business_object_tests {
namespace {

namespace PV = VXRHCRVH__000Vav::ProtectedValue;
const std::string kItemPrefix = "VXR\u2020";

bool holds(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// 4711 as the earlier form kept it under the default key text.
const std::string kEarlier4711 = std::string(PV::kMixedTag) + "chnbihbnciaocfgjhpmojmgeloge";

// Keys over a key file in a folder of the test's own (not made yet).
struct OwnKeys {
  testing_support::TempFolder folder;
  std::string file = folder.path() + "/keys/stored-secrets.key";
  PV::SecretKeys keys{file, std::string(PV::kEarlierDefaultKey)};
};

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
  OwnKeys own;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> form = PV::protectValue(c.value, own.keys);
    ASSERT_TRUE(form) << own.keys.why();
    EXPECT_TRUE(form->starts_with(PV::kSealedTag));
    EXPECT_EQ(form->find(c.text), std::string::npos) << *form;
    EXPECT_TRUE(
        std::none_of(form->begin(), form->end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    const auto back = PV::revealValue(Variant(*form), own.keys, "item");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->vt(), c.value.vt());
    EXPECT_EQ(plat::compare(*back, c.value), plat::VarCmp::Eq);
    // Every value gets a nonce of its own: the same value twice gives two forms.
    EXPECT_NE(PV::protectValue(c.value, own.keys), form);
  }
  EXPECT_FALSE(PV::revealValue(Variant(std::int32_t{4711}), own.keys, "item").has_value());
  EXPECT_FALSE(PV::revealValue(Variant("4711"), own.keys, "item").has_value());
  EXPECT_FALSE(PV::protects(Variant()));
  EXPECT_FALSE(PV::protects(Variant::null()));
  EXPECT_FALSE(PV::protects(Variant(kEarlier4711)));
}

TEST(ProtectedValue, ADamagedFormOrAnotherKeyIsRefusedNeverReadWrong) {
  OwnKeys own, other;
  const std::string form = *PV::protectValue(Variant(std::int32_t{4711}), own.keys);
  std::string flipped = form;
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'a' ? 'b' : 'a';
  std::string earlierFlipped = kEarlier4711;
  earlierFlipped.back() = earlierFlipped.back() == 'a' ? 'b' : 'a';
  ASSERT_TRUE(PV::protectValue(Variant(1), other.keys));  // the other key file is made
  const struct Case {
    const char* name;
    std::string stored;
    PV::SecretKeys* keys;
  } cases[] = {
      {"another key file", form, &other.keys},
      {"a letter changed", flipped, &own.keys},
      {"a letter out of range", form.substr(0, form.size() - 1) + "z", &own.keys},
      {"one letter less", form.substr(0, form.size() - 1), &own.keys},
      {"the body cut short", form.substr(0, PV::kSealedTag.size() + 6), &own.keys},
      {"the tag alone", std::string(PV::kSealedTag), &own.keys},
      {"the earlier form with a letter changed", earlierFlipped, &own.keys},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::ComError e = testing_support::raised(
        [&] { PV::revealValue(Variant(c.stored), *c.keys, "VXRsingleStorage___EnteredPassword"); });
    EXPECT_EQ(e.number(), PV::kProtectedValueUnreadable);
    EXPECT_EQ(e.description(),
              "The stored value of VXRsingleStorage___EnteredPassword cannot be read back: it is "
              "damaged or was stored under another key.");
  }
}

TEST(ProtectedValue, TheEarlierFormStillReadsUnderItsKeyText) {
  OwnKeys own;
  const auto back = PV::revealValue(Variant(kEarlier4711), own.keys, "password");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->vt(), plat::VT_I4);
  EXPECT_EQ(back->toI4(), 4711);
  EXPECT_TRUE(PV::isEarlierForm(Variant(kEarlier4711)));
  PV::SecretKeys otherText(own.file, "another key text");
  EXPECT_EQ(testing_support::errorOf(
                [&] { PV::revealValue(Variant(kEarlier4711), otherText, "password"); }),
            PV::kProtectedValueUnreadable);
  EXPECT_FALSE(std::filesystem::exists(own.file)) << "reading the earlier form makes no key file";
}

// The key file is made at the first seal, in a folder of its own, readable by its owner alone,
// and every later set of keys of that file seals and opens with the same key.
TEST(ProtectedValue, TheKeyFileIsMadeOnceForItsOwnerAlone) {
  OwnKeys own;
  EXPECT_FALSE(std::filesystem::exists(own.file));
  const std::string form = *PV::protectValue(Variant(std::int32_t{4711}), own.keys);
  struct stat file {
  }, folder{};
  ASSERT_EQ(::stat(own.file.c_str(), &file), 0);
  ASSERT_EQ(::stat((own.folder.path() + "/keys").c_str(), &folder), 0);
  EXPECT_EQ(file.st_mode & 07777, 0600u);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  EXPECT_EQ(file.st_size, static_cast<off_t>(PV::kKeySize));
  std::ifstream in(own.file, std::ios::binary);
  const std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PV::SecretKeys again(own.file, "");
  EXPECT_EQ(PV::revealValue(Variant(form), again, "item")->toI4(), 4711);
  (void)PV::protectValue(Variant(1), again);
  std::ifstream after(own.file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()),
            key)
      << "the key is made once";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own.folder.path() + "/keys"),
                          std::filesystem::directory_iterator()),
            1)
      << "nothing is left beside the key file";
}

// A key file that can be neither read nor made seals nothing and says why; a sealed form whose
// key file is missing is refused, naming the file, and no key file is made for it.
TEST(ProtectedValue, AKeyFileThatCannotBeHadSealsNothingAndSaysWhy) {
  testing_support::TempFolder folder;
  const std::string base = folder.path();
  std::ofstream(base + "/plain") << "a file, no folder";
  std::ofstream(base + "/short.key") << "too short";
  ::chmod((base + "/short.key").c_str(), 0600);
  std::ofstream(base + "/open.key", std::ios::binary) << std::string(PV::kKeySize, 'k');
  ::chmod((base + "/open.key").c_str(), 0644);
  const struct Case {
    const char* name;
    std::string file;
    std::string why;
  } cases[] = {
      {"its folder is a file", base + "/plain/stored-secrets.key",
       "the key file " + base + "/plain/stored-secrets.key cannot be read: "},
      {"no key in it", base + "/short.key",
       "the key file " + base + "/short.key does not hold a key"},
      {"others may read it", base + "/open.key",
       "the key file " + base + "/open.key may be read or written by others than its owner"},
      {"no absolute path", "stored-secrets.key",
       "the key file stored-secrets.key is no absolute path"},
      {"no path at all", "", "no key file is known (no home folder)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PV::SecretKeys keys(c.file, std::string(PV::kEarlierDefaultKey));
    EXPECT_FALSE(PV::protectValue(Variant(std::int32_t{4711}), keys));
    EXPECT_TRUE(keys.why().starts_with(c.why)) << keys.why();
  }
  OwnKeys made;
  const std::string form = *PV::protectValue(Variant(std::int32_t{4711}), made.keys);
  PV::SecretKeys missing(base + "/missing/stored-secrets.key", "");
  const plat::ComError e =
      testing_support::raised([&] { PV::revealValue(Variant(form), missing, "password"); });
  EXPECT_EQ(e.number(), PV::kProtectedValueUnreadable);
  EXPECT_TRUE(
      e.description().starts_with("The stored value of password cannot be read back: the "
                                  "key file " +
                                  base + "/missing/stored-secrets.key cannot be read"))
      << e.description();
  EXPECT_FALSE(std::filesystem::exists(base + "/missing"));
}

// The test driver's password variable on the online data set, uploaded with 4711; the key file
// in a folder of the test's own.
class SecretStorage : public BusinessObjectTest {
 protected:
  SecretStorage() {
    plat::registry()
        .createKey(std::string(kLibraryKeyPath))
        .setString(PV::kKeyFileSetting, keyFile);
  }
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
    return versionOneBag({}, {{kItemPrefix + "password", password}});
  }
  static Variant storedPassword(clsFDT12BusinessObject* bo) {
    auto item = VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo),
                                                  kItemPrefix + "password");
    return item ? item->data() : Variant();
  }
  Variant revealed(const Variant& stored) {
    PV::SecretKeys keys(keyFile, std::string(PV::kEarlierDefaultKey));
    return PV::revealValue(stored, keys, "password").value_or(Variant());
  }

  testing_support::TempFolder folder;
  std::string keyFile = folder.path() + "/stored-secrets.key";
};

TEST_F(SecretStorage, BothFacesKeepThePasswordOutOfTheImageAndANewInstanceReadsItBack) {
  auto bo = withPassword(Variant(std::int32_t{4711}));
  const auto bytes = image(bo.get());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(holds(bytes, "4711"));
  const Variant stored = storedPassword(bo.get());
  ASSERT_TRUE(stored.isString());
  EXPECT_TRUE(stored.str().starts_with(PV::kSealedTag));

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
    EXPECT_EQ(revealed(storedPassword(loaded)).toI4(), 4711);
    // Saved again before its models exist: still the protected form.
    EXPECT_FALSE(holds(image(loaded), "4711"));
  }
}

TEST_F(SecretStorage, APasswordStoredInTheClearStillLoads) {
  auto bo = newObject();
  bo->Class_ReadProperties(bagWith(Variant(std::int32_t{4711})).get());
  EXPECT_EQ(storedPassword(bo.get()).toI4(), 4711);
}

TEST_F(SecretStorage, ADamagedFormAnotherKeyOrAMissingKeyFileRefusesTheImageAndChangesNothing) {
  std::string form;
  {
    PV::SecretKeys keys(keyFile, "");
    form = *PV::protectValue(Variant(std::int32_t{4711}), keys);
  }
  std::string damaged = form;
  damaged.back() = damaged.back() == 'a' ? 'b' : 'a';
  testing_support::TempFolder elsewhere;
  const std::string otherFile = elsewhere.path() + "/other.key";
  {
    PV::SecretKeys other(otherFile, "");
    ASSERT_TRUE(PV::protectValue(Variant(1), other));
  }
  const struct Case {
    const char* name;
    std::string stored;
    std::string keyFile;
  } cases[] = {
      {"damaged", damaged, keyFile},
      {"another key file set", form, otherFile},
      {"the key file missing", form, elsewhere.path() + "/none.key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::registry()
        .createKey(std::string(kLibraryKeyPath))
        .setString(PV::kKeyFileSetting, c.keyFile);
    auto bo = newObject();
    bo->Class_ReadProperties(bagWith(Variant("kept")).get());
    const plat::ComError e = testing_support::raised(
        [&] { bo->Class_ReadProperties(bagWith(Variant(c.stored)).get()); });
    EXPECT_EQ(e.number(), PV::kProtectedValueUnreadable);
    EXPECT_EQ(storedPassword(bo.get()).toText(), "kept");
  }
}

}  // namespace
}  // namespace business_object_tests
