// What a saved data set keeps of a password, checked from outside the library: the stored
// image looked at as bytes and through the `strings` program, the key file looked at on disk,
// and the image loaded by a new instance into its models. A password is known by its name or by
// its type; a key file that cannot be had keeps the password out and the frame is told; images
// of earlier saves (the value in the clear, the earlier protected form) load and are written
// sealed at the next save.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/com/streams.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "testing/business_object_probe.h"
#include "testing/temp_folder.h"

namespace business_object_tests {
namespace {

const std::string kSavedItem = "VXR\u2020";
// The form a save writes, and the earlier one (4711 under the earlier default key text).
const std::string kSealed("\0Protected.B:", 13);
const std::string kEarlierOf4711 =
    std::string("\0Protected.A:", 13) + "chnbihbnciaocfgjhpmojmgeloge";

// Every way a byte search or `strings` finds a number in a file: its digits (one byte or two a
// character, both byte orders), and its binary forms as a 16-, 32- and 64-bit integer and as a
// single and a double, in both byte orders. The number tested (51966, 0xCAFE) has bytes no
// letter, length or name of an image holds by chance.
std::vector<std::string> formsOf(std::int32_t n) {
  const std::string digits = std::to_string(n);
  std::string wideLow, wideHigh;
  for (char c : digits) {
    wideLow += c, wideLow += '\0';
    wideHigh += '\0', wideHigh += c;
  }
  std::vector<std::string> forms{digits, wideLow, wideHigh};
  auto binary = [&](const void* p, std::size_t size) {
    std::string low(static_cast<const char*>(p), size);
    forms.push_back(low);
    forms.emplace_back(low.rbegin(), low.rend());
  };
  const auto i16 = static_cast<std::int16_t>(n);
  const auto i64 = static_cast<std::int64_t>(n);
  const auto f = static_cast<float>(n);
  const auto d = static_cast<double>(n);
  binary(&i16, sizeof i16);
  binary(&n, sizeof n);
  binary(&i64, sizeof i64);
  binary(&f, sizeof f);
  binary(&d, sizeof d);
  return forms;
}

bool imageHolds(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// What `strings` finds in the file: runs of 3 or more characters of one byte and of two bytes
// in either byte order.
std::string stringsOf(const std::string& file) {
  std::string found;
  for (const char* encoding : {"s", "l", "b"}) {
    const std::string command = std::string("strings -a -n 3 -e ") + encoding + " '" + file + "'";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) {
      ADD_FAILURE() << "cannot run " << command;
      continue;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), out)) > 0;)
      found.append(buffer.data(), n);
    EXPECT_EQ(::pclose(out), 0) << command;
  }
  return found;
}

class SavedSecrets : public BusinessObjectTest {
 protected:
  SavedSecrets() { useKeyFile(keyFile); }
  static void useKeyFile(const std::string& path) {
    plat::registry().createKey(std::string(kLibraryKeyPath)).setString("SecretKeyFile", path);
  }
  // A configured instance with the online variable set and available.
  ComPtr<clsFDT12BusinessObject> withOnline(std::string_view name, const Variant& value) {
    auto bo = configured();
    auto online = bo->OnlineComponentsObject();
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    online->DDKernel()->GetVariable(d.get());
    online->DDWorkerDB()->WriteValue(d.get(), value);
    online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
    return bo;
  }
  static std::vector<std::uint8_t> streamImage(clsFDT12BusinessObject* bo) {
    auto stream = plat::makeMemoryStream();
    EXPECT_EQ(plat::query<plat::IPersistStreamInit>(bo)->Save(stream.get(), true), plat::S_OK);
    return stream->bytes();
  }
  // A new instance loaded from the stream image and configured, with its online model.
  ComPtr<clsFDT12BusinessObject> loaded(const std::vector<std::uint8_t>& bytes) {
    frame->remove(kTag);
    auto bo = newObject();
    auto stream = plat::makeMemoryStream(bytes);
    EXPECT_EQ(plat::query<plat::IPersistStreamInit>(bo)->Load(stream.get()), plat::S_OK);
    frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->Config(kOperator, &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    EXPECT_TRUE(bo->OnlineComponentsObject());
    return bo;
  }
  static Variant stored(clsFDT12BusinessObject* bo, std::string_view name) {
    auto item = VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo),
                                                  kSavedItem + std::string(name));
    return item ? item->data() : Variant();
  }
  // The password available, as a save after an upload keeps it, and a value beside it.
  static ComPtr<plat::PropertyBag> bagWith(const Variant& password) {
    return versionOneBag({}, {{kSavedItem + "password", password},
                              {kSavedItem + "password\u2020Attrs\u2020", Variant("Avai\u20201")},
                              {kSavedItem + "damping", Variant(2.5)}});
  }

  testing_support::TempFolder folder;
  std::string keyFile = folder.path() + "/config/stored-secrets.key";
};

// The check of the stored image from outside: the key file is its owner's alone, no form of the
// password's digits is in the image, and a new instance loads the same number.
TEST_F(SavedSecrets, TheImageHoldsNoFormOfThePasswordAndLoadsToTheSameNumber) {
  auto bo = withOnline("password", Variant(std::int32_t{51966}));
  const std::vector<std::uint8_t> bytes = streamImage(bo.get());
  ASSERT_FALSE(bytes.empty());

  struct stat key {};
  ASSERT_EQ(::stat(keyFile.c_str(), &key), 0) << "the save made the key file";
  EXPECT_EQ(key.st_mode & 07777, 0600u);
  EXPECT_EQ(key.st_uid, ::geteuid());
  EXPECT_EQ(key.st_size, 32);

  const std::string file = folder.path() + "/saved.bin";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const std::string strings = stringsOf(file);
  EXPECT_NE(strings.find("VXRHCRVTestDriver"), std::string::npos) << "strings reads the image";
  for (const std::string& form : formsOf(51966)) {
    EXPECT_FALSE(imageHolds(bytes, form)) << "a byte search finds 51966";
    if (form.find('\0') == std::string::npos)
      EXPECT_EQ(strings.find(form), std::string::npos) << "strings finds 51966";
  }
  EXPECT_TRUE(stored(bo.get(), "password").str().starts_with(kSealed));

  auto again = loaded(bytes);
  EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*again).get(), "password").toI4(), 51966);
}

// A variable is a secret by its type as well as by its name: a password-typed variable of a
// name that says nothing is sealed.
TEST_F(SavedSecrets, APasswordTypedVariableOfAnyNameIsSealed) {
  auto bo = configured();
  auto online = bo->OnlineComponentsObject();
  ComPtr<_CVariable> code = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize("access_code", ddoKVariableDef);
  code->Definition(d.get());
  code->TypeInfo()->Kind(ddvTPassword);
  code->TypeInfo()->Size(8);
  code->Value(Variant("S3CRET-4711"));
  code->Available(true);
  online->DDWorkerDB()->AddObject(code->MakeObject().get());
  const std::vector<std::uint8_t> bytes = streamImage(bo.get());
  ASSERT_TRUE(stored(bo.get(), "access_code").isString()) << "the variable is saved";
  EXPECT_TRUE(stored(bo.get(), "access_code").str().starts_with(kSealed));
  EXPECT_FALSE(imageHolds(bytes, "S3CRET"));
  EXPECT_FALSE(imageHolds(bytes, "4711"));
}

// A key file that can be neither read nor made: the password is not stored (nor its
// attributes), the frame hears which and why, and everything else is saved.
TEST_F(SavedSecrets, WithoutAKeyFileThePasswordIsLeftOutAndTheSaveSaysSo) {
  std::ofstream(folder.path() + "/plain") << "a file where the key's folder would be";
  const std::string unusable = folder.path() + "/plain/stored-secrets.key";
  useKeyFile(unusable);
  auto bo = withOnline("password", Variant(std::int32_t{51966}));
  auto online = bo->OnlineComponentsObject();
  write(online.get(), "damping", Variant(4.25));
  auto d = create<_CDefinition>();
  d->Initialize("damping", ddoKVariableDef);
  online->DDWorkerDB()->SetVariableAvailable(d.get(), true);
  frame->clearCalls();
  const std::vector<std::uint8_t> bytes = streamImage(bo.get());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(imageHolds(bytes, "51966"));
  EXPECT_TRUE(stored(bo.get(), "password").isEmpty());
  EXPECT_FALSE(VXRHCRVH__000Vav::FindPersistItem(BusinessObjectProbe::OnlineItemList(*bo),
                                                 kSavedItem + "password\u2020Attrs\u2020"));
  EXPECT_EQ(stored(bo.get(), "damping").toR8(), 4.25);
  const std::string told = "OnErrorMessage DTM1 The saved data set holds no value of password: ";
  const auto message = std::find_if(frame->calls().begin(), frame->calls().end(),
                                    [&](const std::string& c) { return c.starts_with(told); });
  ASSERT_NE(message, frame->calls().end()) << "the frame is told";
  EXPECT_NE(message->find(folder.path() + "/plain"), std::string::npos) << *message;
  EXPECT_TRUE(message->ends_with("Everything else was saved.")) << *message;

  useKeyFile(keyFile);
  auto again = loaded(bytes);
  EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*again).get(), "damping").toR8(), 4.25);
}

// An image of an earlier save loads, with the password in the clear or in the earlier form,
// and the next save writes it sealed: before the instance has its models and after.
TEST_F(SavedSecrets, EarlierImagesLoadAndTheNextSaveSealsThePassword) {
  const struct Case {
    const char* name;
    Variant password;
  } cases[] = {{"in the clear", Variant(std::int32_t{4711})},
               {"in the earlier form", Variant(kEarlierOf4711)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> earlier = bagWith(c.password)->image();
    Variant buffer = Variant::bytes(earlier.data(), earlier.size());
    auto unmade = newObject();
    ASSERT_EQ(unmade->SetPersistentData(&buffer), plat::S_OK);
    const std::vector<std::uint8_t> resaved = image(unmade.get());
    ASSERT_FALSE(resaved.empty());
    EXPECT_FALSE(imageHolds(resaved, "4711"));
    EXPECT_FALSE(imageHolds(resaved, kEarlierOf4711));

    auto bo = loaded(earlier);
    EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*bo).get(), "password").toI4(), 4711);
    const std::vector<std::uint8_t> saved = streamImage(bo.get());
    EXPECT_FALSE(imageHolds(saved, "4711"));
    EXPECT_FALSE(imageHolds(saved, kEarlierOf4711));
    ASSERT_TRUE(stored(bo.get(), "password").isString()) << "the password is saved";
    EXPECT_TRUE(stored(bo.get(), "password").str().starts_with(kSealed));
    EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*loaded(resaved)).get(), "password").toI4(),
              4711);
    EXPECT_EQ(value(BusinessObjectProbe::OnlineModel(*loaded(saved)).get(), "password").toI4(),
              4711);
  }
}

}  // namespace
}  // namespace business_object_tests
