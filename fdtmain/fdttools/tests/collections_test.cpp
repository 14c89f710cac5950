// The variant and channel collections, created through the registry as the library creates
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/fdttools/fdt_tools.h"
#include "platform/com/classes.h"
#include "testing/registered_servers.h"

namespace {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using namespace VXRFDTTools;

class Channel final : public plat::Implements<FDT::IFdtChannel> {
 public:
  explicit Channel(std::string path) : path_(std::move(path)) {}
  HRESULT GetChannelParameters(std::string_view, std::string_view, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT SetChannelParameters(std::string_view, std::string_view, std::string_view,
                               FDT::FdtBool*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetChannelPath(std::string* result) override {
    *result = path_;
    return plat::S_OK;
  }

 private:
  std::string path_;
};

class Collections : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{"VXRFDTTools"}};
  ComPtr<IVariantCollection> list_ =
      plat::createObject<IVariantCollection>("VXRFDTTools.VariantCollection");

  HRESULT add(const Variant& value, const Variant& key = Variant::missing()) {
    return list_->Add(&value, &key);
  }
  Variant item(const Variant& key, HRESULT expected = plat::S_OK) {
    Variant out;
    EXPECT_EQ(list_->Item(&key, &out), expected);
    return out;
  }
  std::int32_t count() {
    std::int32_t n = -1;
    EXPECT_EQ(list_->Count(&n), plat::S_OK);
    return n;
  }
  std::vector<std::string> enumerated(ComPtr<plat::IEnumVariant> e) {
    std::vector<std::string> out;
    Variant v;
    std::uint32_t got = 0;
    while (e->Next(1, &v, &got) == plat::S_OK && got == 1) out.push_back(v.toText());
    return out;
  }
};

TEST_F(Collections, TextKeysIgnoreCaseAndStayDistinctBeyondIt) {
  ASSERT_EQ(add(Variant("first"), Variant("Key")), plat::S_OK);
  EXPECT_EQ(add(Variant("second"), Variant("KEY")), plat::E_INVALIDARG);
  EXPECT_EQ(count(), 1);
  for (const char* k : {"Key", "KEY", "key"}) EXPECT_EQ(item(Variant(k)).str(), "first") << k;
  // Keys that one code page would fold onto each other stay apart.
  ASSERT_EQ(add(Variant("alpha"), Variant("\xCE\xB1")), plat::S_OK);     // U+03B1
  ASSERT_EQ(add(Variant("cyrillic"), Variant("\xD0\xB0")), plat::S_OK);  // U+0430
  ASSERT_EQ(add(Variant("dagger"), Variant("\xE2\x80\xA0")), plat::S_OK);
  EXPECT_EQ(item(Variant("\xCE\x91")).str(), "alpha");  // U+0391, its capital
  EXPECT_EQ(item(Variant("\xD0\x90")).str(), "cyrillic");
  EXPECT_EQ(item(Variant("?"), plat::E_FAIL).vt(), plat::VT_EMPTY);
}

TEST_F(Collections, PositionsCountFromOneAndDigitTextsAreKeys) {
  for (const char* v : {"a", "b", "c"}) ASSERT_EQ(add(Variant(v)), plat::S_OK);
  ASSERT_EQ(add(Variant("keyed"), Variant("2")), plat::S_OK);
  EXPECT_EQ(item(Variant(std::int32_t{1})).str(), "a");
  EXPECT_EQ(item(Variant(2.0)).str(), "b");
  EXPECT_EQ(item(Variant("2")).str(), "keyed");
  for (const Variant& bad : {Variant(std::int32_t{0}), Variant(std::int32_t{-1}),
                             Variant(std::int32_t{5}), Variant::null()})
    item(bad, plat::E_FAIL);

  const Variant two(std::int16_t{2});
  ASSERT_EQ(list_->Remove(&two), plat::S_OK);
  EXPECT_EQ(item(Variant(std::int32_t{2})).str(), "c");
  FDT::FdtBool found = 1;
  const Variant gone("nothing");
  EXPECT_EQ(list_->Exists(&gone, &found), plat::S_OK);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(list_->Remove(&gone), plat::E_FAIL);
  EXPECT_EQ(list_->Exists(&two, &found), plat::S_OK);
  EXPECT_EQ(found, -1);
}

TEST_F(Collections, AddRefusesKeysOfOtherTypesAndNullArguments) {
  for (const Variant& key : {Variant(std::int32_t{7}), Variant(), Variant::null(), Variant(1.5)})
    EXPECT_EQ(add(Variant("x"), key), plat::E_INVALIDARG) << plat::vtName(key.vt());
  EXPECT_EQ(count(), 0);
  const Variant v("x");
  EXPECT_EQ(list_->Add(nullptr, &v), plat::E_POINTER);
  EXPECT_EQ(list_->Add(&v, nullptr), plat::E_POINTER);
  EXPECT_EQ(list_->Item(&v, nullptr), plat::E_POINTER);
  EXPECT_EQ(list_->Count(nullptr), plat::E_POINTER);
  EXPECT_EQ(list_->Exists(&v, nullptr), plat::E_POINTER);
}

TEST_F(Collections, ByReferenceValuesAreStoredAsTheirValue) {
  Variant target("before");
  const Variant ref = Variant::byRef(&target);
  ASSERT_EQ(add(ref, Variant("k")), plat::S_OK);
  target = Variant("after");
  EXPECT_EQ(item(Variant("k")).str(), "before");
  const Variant key("k");
  ASSERT_EQ(list_->putItem(&key, &ref), plat::S_OK);
  target = Variant("later");
  EXPECT_EQ(item(key).str(), "after");
  EXPECT_FALSE(item(key).isByRef());
}

TEST_F(Collections, AnEnumeratorKeepsTheValuesOfItsMoment) {
  for (const char* v : {"a", "b"}) add(Variant(v));
  ComPtr<plat::IEnumVariant> e;
  ASSERT_EQ(list_->NewEnum(e.put()), plat::S_OK);
  ASSERT_EQ(list_->RemoveAll(), plat::S_OK);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(enumerated(e), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Collections, LateBoundCallsReachTheSameMembers) {
  plat::callByName(list_.get(), "Add", {Variant("v1"), Variant("K1")});
  plat::callByName(list_.get(), "Add", {Variant("v2")});
  EXPECT_EQ(plat::getProperty(list_.get(), "Count").toI4(), 2);
  EXPECT_EQ(plat::getProperty(list_.get(), "Item", {Variant("k1")}).str(), "v1");
  EXPECT_EQ(plat::invokeById(list_.get(), kDispExists, plat::DISPATCH_METHOD, {Variant("K1")})
                .boolValue(),
            -1);
  EXPECT_EQ(enumerated(plat::enumeratorOf(list_.get())), (std::vector<std::string>{"v1", "v2"}));
  plat::DispId id = 0;
  ASSERT_EQ(list_->GetIDsOfNames("RemoveAll", &id), plat::S_OK);
  EXPECT_EQ(id, kDispRemoveAll);
}

TEST_F(Collections, ChannelCollectionHandsOutChannelsOrNull) {
  ComPtr<IChannelCollection> channels =
      plat::createObject<IChannelCollection>("VXRFDTTools.ChannelCollection");
  ComPtr<Channel> pv = plat::makeObject<Channel>("FDT\\PV");
  const Variant key("PV");
  ASSERT_EQ(channels->Add(pv.get(), &key), plat::S_OK);
  ASSERT_EQ(channels->Add(plat::makeObject<Channel>("FDT\\SV").get(), &key), plat::E_INVALIDARG);

  ComPtr<FDT::IFdtChannelCollection> asFdt = plat::query<FDT::IFdtChannelCollection>(channels);
  ASSERT_TRUE(asFdt);
  ComPtr<FDT::IFdtChannel> got;
  const Variant first(std::int32_t{1});
  ASSERT_EQ(asFdt->Item(&first, got.put()), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(got.get(), pv.get()));
  std::int32_t n = 0;
  ASSERT_EQ(asFdt->Count(&n), plat::S_OK);
  EXPECT_EQ(n, 1);

  // A value that is no channel answers S_OK with null, through the inner list's put.
  ComPtr<IVariantCollection> other =
      plat::createObject<IVariantCollection>("VXRFDTTools.VariantCollection");
  plat::invokeById(channels.get(), kDispItem, plat::DISPATCH_PROPERTYPUT,
                   {Variant("pv"), Variant::dispatch(ComPtr<plat::Unknown>(other.get()))});
  ASSERT_EQ(channels->Item(&key, got.put()), plat::S_OK);
  EXPECT_FALSE(got);
  EXPECT_EQ(channels->Item(&key, nullptr), plat::E_POINTER);
  const Variant none("SV");
  EXPECT_EQ(channels->Item(&none, got.put()), plat::E_FAIL);

  // Late bound, Item answers the channel as a dispatch value.
  ASSERT_EQ(channels->putrefItem(&key, pv.get()), plat::S_OK);
  Variant v = plat::getProperty(channels.get(), "Item", {Variant("pv")});
  EXPECT_EQ(v.vt(), plat::VT_DISPATCH);
  EXPECT_TRUE(plat::sameObject(v.objectPtr(), pv.get()));
}

}  // namespace
