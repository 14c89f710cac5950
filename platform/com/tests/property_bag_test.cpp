#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "testing/error_of.h"

namespace {

using plat::ComPtr;
using plat::HRESULT;
using plat::PropertyBag;
using plat::Variant;

// A persistable object: a label and a child of its own kind, saved through a property bag.
struct INode : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5B7F0C21-3E4A-4C8D-9A61-2F0E8D4C7B10}",
                       "{5B7F0C21-3E4A-4C8D-9A61-2F0E8D4C7B11}");
  virtual std::string& label() = 0;
  virtual Variant& child() = 0;
};

class Node final : public plat::Implements<INode, plat::IPersistPropertyBag> {
 public:
  std::string& label() override { return label_; }
  Variant& child() override { return child_; }
  HRESULT GetClassID(plat::Clsid* c) override {
    *c = INode::clsid;
    return plat::S_OK;
  }
  HRESULT InitNew() override { return plat::S_OK; }
  HRESULT Load(plat::IPropertyBag* bag) override {
    Variant v;
    if (HRESULT h = bag->Read("Label", &v); plat::failed(h)) return h;
    label_ = v.str();
    return bag->Read("Child", &child_);
  }
  HRESULT Save(plat::IPropertyBag* bag, bool, bool) override {
    if (HRESULT h = bag->Write("Label", Variant(label_)); plat::failed(h)) return h;
    return bag->Write("Child", child_);
  }

 private:
  std::string label_;
  Variant child_ = Variant::unknown(nullptr);
};

class PropertyBagImage : public ::testing::Test {
 protected:
  void SetUp() override { plat::addClass(plat::classEntry<Node>("Node", "BagTests.Node")); }
  void TearDown() override { plat::removeClass(INode::clsid); }

  static ComPtr<Node> node(std::string label, const Variant& child = Variant::unknown(nullptr)) {
    ComPtr<Node> n = plat::makeObject<Node>();
    n->label() = std::move(label);
    n->child() = child;
    return n;
  }
  static ComPtr<PropertyBag> reloaded(const PropertyBag& bag) {
    ComPtr<PropertyBag> again = plat::makePropertyBag();
    again->loadImage(bag.image());
    return again;
  }
};

const std::string kNulAndDagger = std::string("a\0b", 3) + "\xE2\x80\xA0";

TEST_F(PropertyBagImage, EveryStoredTypeRoundTrips) {
  plat::Decimal dec;
  dec.scale = 3;
  dec.negative = true;
  dec.hi = 7;
  dec.lo = 123456789;
  const std::uint8_t raw[] = {0, 0xFF, 0x10};
  const struct {
    const char* name;
    Variant value;
  } cases[] = {
      {"I1", Variant(std::int8_t{-5})},
      {"UI1", Variant(std::uint8_t{250})},
      {"I2", Variant(std::int16_t{-32768})},
      {"UI2", Variant(std::uint16_t{65535})},
      {"I4", Variant(std::int32_t{-2147483647 - 1})},
      {"UI4", Variant(std::uint32_t{4000000000u})},
      {"I8", Variant(-9000000000000LL)},
      {"UI8", Variant(18000000000000000000ULL)},
      {"R4", Variant(1.5f)},
      {"R8", Variant(-0.1)},
      {"Currency", Variant::currency(-123456789)},
      {"Date", Variant::date(45000.75)},
      {"True", Variant(true)},
      {"False", Variant(false)},
      {"RawBool", Variant::fromBoolRaw(5)},
      {"Empty", Variant()},
      {"Null", Variant::null()},
      {"Error", Variant::missing()},
      {"Decimal", Variant(dec)},
      {"Text", Variant(kNulAndDagger)},
      {"EmptyText", Variant("")},
      {"NullText", Variant::nullString()},
      {"Bytes", Variant::bytes(raw, 3)},
      {"NoBytes", Variant::bytes(nullptr, 0, 1)},
  };
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  for (const auto& c : cases) ASSERT_EQ(bag->Write(c.name, c.value), plat::S_OK) << c.name;
  ComPtr<PropertyBag> again = reloaded(*bag);
  ASSERT_EQ(again->names(), bag->names());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Variant v;
    ASSERT_EQ(again->Read(c.name, &v), plat::S_OK);
    ASSERT_EQ(v.vt(), c.value.vt());
    if (v.isArray()) {
      const plat::SafeArray &a = v.array(), &b = c.value.array();
      EXPECT_EQ(a.lower(), b.lower());
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a.bytes()[i], b.bytes()[i]);
    } else {
      EXPECT_TRUE(v.identical(c.value));
      EXPECT_EQ(v.isNullString(), c.value.isNullString());
    }
  }
  EXPECT_EQ(again->image(), bag->image());
}

// The image in a block of its own holds the bytes of the image: every byte of the layout laid
// down, also those of a nested object's bag, of texts and of the numbers of each size.
TEST_F(PropertyBagImage, TheImageBlockHoldsTheImageBytes) {
  ComPtr<Node> inner = node("inner");
  ComPtr<Node> outer = node("outer", Variant::dispatch(ComPtr<plat::Unknown>(inner->identity())));
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  const Variant values[] = {Variant(std::int8_t{-5}),
                            Variant(std::int16_t{-2}),
                            Variant(std::int32_t{-7}),
                            Variant(-9000000000000LL),
                            Variant(1.5f),
                            Variant(-0.1),
                            Variant::date(45000.75),
                            Variant(true),
                            Variant(kNulAndDagger),
                            Variant::nullString(),
                            Variant(),
                            Variant::null()};
  int n = 0;
  for (const Variant& v : values) ASSERT_EQ(bag->Write("V" + std::to_string(++n), v), plat::S_OK);
  ASSERT_EQ(bag->Write("Tree", Variant::unknown(ComPtr<plat::Unknown>(outer->identity()))),
            plat::S_OK);
  ASSERT_EQ(bag->Write("Nothing", Variant::dispatch(nullptr)), plat::S_OK);
  const std::vector<std::uint8_t> image = bag->image();
  const PropertyBag::ImageBlock block = bag->imageBlock();
  ASSERT_EQ(block.size, image.size());
  EXPECT_EQ(std::vector<std::uint8_t>(block.bytes.get(), block.bytes.get() + block.size), image);
  EXPECT_EQ(PropertyBag().imageBlock().size, plat::kBagImageHeaderSize);
}

TEST_F(PropertyBagImage, NestedObjectsComeBackAsNewObjectsOfTheirClass) {
  ComPtr<Node> inner = node("inner");
  ComPtr<Node> outer = node("outer", Variant::dispatch(ComPtr<plat::Unknown>(inner->identity())));
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  ASSERT_EQ(bag->Write("Tree", Variant::unknown(ComPtr<plat::Unknown>(outer->identity()))),
            plat::S_OK);
  // The bag saved the object when it was written: later changes do not reach the image.
  outer->label() = "changed";

  ComPtr<PropertyBag> again = reloaded(*bag);
  Variant v;
  ASSERT_EQ(again->Read("Tree", &v), plat::S_OK);
  ASSERT_EQ(v.vt(), plat::VT_UNKNOWN);
  ComPtr<INode> got = plat::query<INode>(v.objectPtr());
  ASSERT_TRUE(got);
  EXPECT_FALSE(plat::sameObject(got.get(), outer.get()));
  EXPECT_EQ(got->label(), "outer");
  ASSERT_EQ(got->child().vt(), plat::VT_DISPATCH);
  ComPtr<INode> child = plat::query<INode>(got->child().objectPtr());
  ASSERT_TRUE(child);
  EXPECT_EQ(child->label(), "inner");
  EXPECT_EQ(child->child().objectPtr(), nullptr);

  // An object handed in to Read is loaded in place.
  ComPtr<Node> target = node("before");
  Variant into = Variant::unknown(ComPtr<plat::Unknown>(target->identity()));
  ASSERT_EQ(again->Read("Tree", &into), plat::S_OK);
  EXPECT_TRUE(plat::sameObject(into.objectPtr(), target.get()));
  EXPECT_EQ(target->label(), "outer");
}

TEST_F(PropertyBagImage, NamesIgnoreAsciiCaseAndKeepTheirFirstPlace) {
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  bag->Write("Alpha", Variant(std::int32_t{1}));
  bag->Write("beta", Variant(std::int32_t{2}));
  bag->Write("ALPHA", Variant("one"));
  EXPECT_EQ(bag->names(), (std::vector<std::string>{"Alpha", "beta"}));
  Variant v;
  ASSERT_EQ(reloaded(*bag)->Read("alpha", &v), plat::S_OK);
  EXPECT_EQ(v.str(), "one");
  EXPECT_EQ(bag->Read("gamma", &v), plat::E_INVALIDARG);
  EXPECT_EQ(bag->Read("beta", nullptr), plat::E_POINTER);
}

// Thousands of names, as a saved instance writes them: each is found by any spelling of its
// case, in the bag and in its image, a name written again in another case keeps its entry, and
// a name the bag lacks is not found however close it is to one it holds.
TEST_F(PropertyBagImage, ManyNamesAreEachFoundByAnyCaseAndKeepTheirOrder) {
  constexpr int kNames = 3000;
  auto name = [](int n) { return "Item_Data" + std::to_string(n); };
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  for (int n = 0; n < kNames; ++n) ASSERT_EQ(bag->Write(name(n), Variant(n)), plat::S_OK);
  for (int n = 0; n < kNames; n += 3)
    ASSERT_EQ(bag->Write(plat::toUpperAscii(name(n)), Variant(-n)), plat::S_OK);
  ASSERT_EQ(bag->count(), static_cast<std::size_t>(kNames));
  ComPtr<PropertyBag> again = reloaded(*bag);
  const std::vector<std::string> names = again->names();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kNames));
  for (int n = 0; n < kNames; ++n) {
    SCOPED_TRACE(name(n));
    EXPECT_EQ(names[static_cast<std::size_t>(n)], name(n));
    for (PropertyBag* b : {bag.get(), again.get()}) {
      Variant v;
      ASSERT_EQ(b->Read(plat::toLowerAscii(name(n)), &v), plat::S_OK);
      EXPECT_EQ(v.toI4(), n % 3 == 0 ? -n : n);
      EXPECT_TRUE(b->contains(plat::toUpperAscii(name(n))));
    }
  }
  for (int n = kNames - 1; n >= 0; n -= 7) {  // against the order they were written in
    Variant back;
    ASSERT_EQ(again->Read(plat::toUpperAscii(name(n)), &back), plat::S_OK);
    EXPECT_EQ(back.toI4(), n % 3 == 0 ? -n : n);
  }
  Variant v;
  EXPECT_EQ(again->Read(name(kNames), &v), plat::E_INVALIDARG);
  EXPECT_EQ(again->Read("Item_Data", &v), plat::E_INVALIDARG);
  EXPECT_FALSE(again->contains(name(0) + " "));
  again->clear();
  EXPECT_FALSE(again->contains(name(1)));
  EXPECT_EQ(again->Read(name(1), &v), plat::E_INVALIDARG);
}

// A name of any length is found with any one of its letters in the other case, in the bag and
// in its image; a name that differs only where folding changes nothing (a bit of a non-letter,
// as '@' and '`', '[' and '{', or a byte beyond ASCII) is another name.
TEST_F(PropertyBagImage, NamesOfAnyLengthAreFoundWithAnyLetterInTheOtherCase) {
  // Letters, and non-letters one case bit away from one another, at every place.
  const std::string pattern = "aB@z[Q`{\xC4\xE4_9m^~Y";
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name.push_back(pattern[i % pattern.size()]);
    SCOPED_TRACE(length);
    ComPtr<PropertyBag> bag = plat::makePropertyBag();
    ASSERT_EQ(bag->Write(name, Variant(std::int32_t{7})), plat::S_OK);
    const ComPtr<PropertyBag> again = reloaded(*bag);
    for (std::size_t at = 0; at < length; ++at) {
      SCOPED_TRACE(at);
      std::string other = name;
      other[at] = static_cast<char>(other[at] ^ 0x20);
      const bool letter = (name[at] | 0x20) >= 'a' && (name[at] | 0x20) <= 'z';
      for (PropertyBag* b : {bag.get(), again.get()}) {
        Variant v;
        EXPECT_EQ(b->contains(other), letter);
        ASSERT_EQ(b->Read(other, &v), letter ? plat::S_OK : plat::E_INVALIDARG);
        if (letter) EXPECT_EQ(v.toI4(), 7);
      }
      ASSERT_EQ(bag->Write(other, Variant(std::int32_t{8})), plat::S_OK);
      EXPECT_EQ(bag->count(), letter ? 1u : 2u);
      EXPECT_EQ(bag->names().front(), name) << "the first spelling stays";
      Variant v;
      ASSERT_EQ(bag->Read(name, &v), plat::S_OK);
      EXPECT_EQ(v.toI4(), letter ? 8 : 7);
      bag = reloaded(*again);
    }
  }
}

// A bag given room first (too little, just enough, far more) holds, finds and writes what a
// bag grown entry by entry does: the same image, and each name found by any case.
TEST_F(PropertyBagImage, ABagGivenRoomFirstHoldsWhatAGrownBagHolds) {
  constexpr int kNames = 1500;
  auto name = [](int n) { return "FDTDATA_NAME" + std::to_string(n); };
  auto filled = [&](ComPtr<PropertyBag> bag) {
    for (int n = 0; n < kNames; ++n) EXPECT_EQ(bag->Write(name(n), Variant(name(n))), plat::S_OK);
    for (int n = 0; n < kNames; n += 5)
      EXPECT_EQ(bag->Write(plat::toLowerAscii(name(n)), Variant(n)), plat::S_OK);
    return bag;
  };
  const ComPtr<PropertyBag> grown = filled(plat::makePropertyBag());
  const struct {
    std::size_t entries, nameBytes;
  } rooms[] = {{0, 0}, {10, 40}, {kNames, grown->nameBytes()}, {4 * kNames, 100000}};
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.entries);
    ComPtr<PropertyBag> bag = plat::makePropertyBag();
    bag->reserve(room.entries, room.nameBytes);
    EXPECT_EQ(bag->count(), 0u);
    filled(bag);
    EXPECT_EQ(bag->count(), grown->count());
    EXPECT_EQ(bag->nameBytes(), grown->nameBytes());
    EXPECT_EQ(bag->image(), grown->image());
    for (int n = 0; n < kNames; n += 7) {
      Variant v;
      ASSERT_EQ(bag->Read(plat::toUpperAscii(name(n)), &v), plat::S_OK);
      EXPECT_EQ(v.toText(), n % 5 == 0 ? std::to_string(n) : name(n));
    }
    EXPECT_FALSE(bag->contains(name(kNames)));
  }
}

// A name written again takes the new content whatever the old one was: a value, an object or
// Nothing, and a value written from the bag's own entry.
TEST_F(PropertyBagImage, ANameWrittenAgainHoldsOnlyItsNewContent) {
  const Variant object = Variant::unknown(ComPtr<plat::Unknown>(node("kept")->identity()));
  const Variant nothing = Variant::dispatch(nullptr);
  const Variant text("text");
  const Variant bytes = Variant::bytes(reinterpret_cast<const std::uint8_t*>("\1\2\3"), 3, 1);
  const Variant contents[] = {text, bytes, object, nothing, Variant(std::int16_t{7})};
  for (const Variant& first : contents) {
    for (const Variant& second : contents) {
      SCOPED_TRACE(first.vt() * 100 + second.vt());
      ComPtr<PropertyBag> bag = plat::makePropertyBag();
      ASSERT_EQ(bag->Write("Before", Variant(std::int32_t{1})), plat::S_OK);
      ASSERT_EQ(bag->Write("Name", first), plat::S_OK);
      ASSERT_EQ(bag->Write("NAME", second), plat::S_OK);
      EXPECT_EQ(bag->names(), (std::vector<std::string>{"Before", "Name"}));
      const ComPtr<PropertyBag> again = reloaded(*bag);
      for (PropertyBag* b : {bag.get(), again.get()}) {
        Variant v;
        ASSERT_EQ(b->Read("name", &v), plat::S_OK);
        ASSERT_EQ(v.vt(), second.vt());
        if (second.isObject()) {
          ComPtr<INode> got = plat::query<INode>(v.objectPtr());
          EXPECT_EQ(got != nullptr, second.objectPtr() != nullptr);
          if (got) EXPECT_EQ(got->label(), "kept");
        } else if (second.vt() == bytes.vt()) {
          ASSERT_EQ(v.array().size(), 3u);
          EXPECT_EQ(v.array().lower(), 1);
          EXPECT_EQ(v.array().bytes()[2], 3);
        } else {
          EXPECT_EQ(plat::compare(v, second, 0), plat::VarCmp::Eq);
        }
      }
    }
  }
  // A value read from the bag and written back under its own name stays as it was.
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  ASSERT_EQ(bag->Write("Name", text), plat::S_OK);
  Variant v;
  ASSERT_EQ(bag->Read("Name", &v), plat::S_OK);
  ASSERT_EQ(bag->Write("Name", v), plat::S_OK);
  ASSERT_EQ(reloaded(*bag)->Read("Name", &v), plat::S_OK);
  EXPECT_EQ(v.str(), "text");
}

TEST_F(PropertyBagImage, ValuesTheImageCannotHoldAreRefusedWhenWritten) {
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  bag->Write("Kept", Variant(std::int32_t{1}));
  const Variant refused[] = {
      Variant::array(plat::VT_I4, 0, 2), Variant::array2(plat::VT_UI1, 0, 2, 0, 2),
      Variant::unknown(plat::makePropertyBag()),  // an object that cannot save itself
  };
  for (const Variant& v : refused) {
    SCOPED_TRACE(plat::vtName(v.vt()));
    EXPECT_EQ(bag->Write("Kept", v), plat::DISP_E_BADVARTYPE);
    EXPECT_EQ(bag->Write("New", v), plat::DISP_E_BADVARTYPE);
  }
  EXPECT_EQ(bag->names(), std::vector<std::string>{"Kept"});
  Variant v;
  bag->Read("Kept", &v);
  EXPECT_EQ(v.toI4(), 1);
}

// A valid image with one entry of each kind a damaged image can break.
std::vector<std::uint8_t> sampleImage() {
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  const std::uint8_t raw[] = {1, 2, 3};
  bag->Write("Text", Variant(kNulAndDagger));
  bag->Write("Bytes", Variant::bytes(raw, 3));
  bag->Write("Number", Variant(2.5));
  return bag->image();
}

void expectRefused(std::vector<std::uint8_t> image, plat::HRESULT expected, const char* what) {
  SCOPED_TRACE(what);
  ComPtr<PropertyBag> bag = plat::makePropertyBag();
  bag->Write("Kept", Variant(std::int32_t{42}));
  const std::vector<std::uint8_t> before = bag->image();
  plat::ComError e = testing_support::raised([&] { bag->loadImage(image); });
  EXPECT_EQ(e.hresult(), expected);
  EXPECT_FALSE(e.description().empty());
  EXPECT_EQ(bag->image(), before);
}

TEST_F(PropertyBagImage, DamagedImagesAreRefusedAndLeaveTheBagAsItWas) {
  const std::vector<std::uint8_t> good = sampleImage();
  ASSERT_NO_THROW(plat::makePropertyBag()->loadImage(good));
  for (std::size_t n = 0; n < good.size(); ++n)
    expectRefused({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)},
                  plat::STG_E_DOCFILECORRUPT, ("cut at " + std::to_string(n)).c_str());

  auto changed = [&](std::size_t at, std::uint8_t to) {
    std::vector<std::uint8_t> b = good;
    b[at] = to;
    return b;
  };
  std::vector<std::uint8_t> trailing = good;
  trailing.push_back(0);
  expectRefused(trailing, plat::STG_E_DOCFILECORRUPT, "a byte after the last entry");
  expectRefused(changed(0, 'W'), plat::STG_E_DOCFILECORRUPT, "another magic");
  expectRefused(changed(4, 2), plat::STG_E_UNKNOWN, "another version");
  expectRefused(changed(10, 4), plat::STG_E_DOCFILECORRUPT, "one entry more than it holds");
  // The first entry's type follows its 4-byte name length and the 4 name bytes "Text".
  expectRefused(changed(22, 0x99), plat::STG_E_DOCFILECORRUPT, "an unknown type");
  EXPECT_NE(testing_support::raised([&] { plat::makePropertyBag()->loadImage(changed(22, 0x99)); })
                .description()
                .find("unknown variant type 153"),
            std::string::npos);
  // A repeated name: the second of "Text" and "Texu" renamed "Text" in the image.
  ComPtr<PropertyBag> twice = plat::makePropertyBag();
  twice->Write("Text", Variant(std::int32_t{1}));
  twice->Write("Texu", Variant(std::int32_t{2}));
  std::vector<std::uint8_t> repeated = twice->image();
  repeated[14 + 4 + 4 + 2 + 4 + 4 + 3] = 't';
  expectRefused(repeated, plat::STG_E_DOCFILECORRUPT, "a repeated name");
}

TEST_F(PropertyBagImage, DeeplyNestedImagesAreRefused) {
  // Each level is an object entry whose state is the level below.
  std::vector<std::uint8_t> image;
  ComPtr<PropertyBag> leaf = plat::makePropertyBag();
  image = leaf->image();
  for (int depth = 0; depth <= plat::kMaxBagNesting; ++depth) {
    std::vector<std::uint8_t> outer = {'V', 'X', 'P', 'B', 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    const std::uint8_t entry[] = {1, 0, 0, 0, 'o', plat::VT_UNKNOWN, 0, 1};
    outer.insert(outer.end(), std::begin(entry), std::end(entry));
    outer.insert(outer.end(), 16, 0x11);  // a class identifier
    outer.insert(outer.end(), image.begin(), image.end());
    const std::uint32_t rest = static_cast<std::uint32_t>(outer.size() - 10);
    for (int i = 0; i < 4; ++i) outer[6 + i] = static_cast<std::uint8_t>(rest >> (8 * i));
    image = std::move(outer);
  }
  expectRefused(image, plat::STG_E_DOCFILECORRUPT, "nested too deeply");
}

TEST_F(PropertyBagImage, AStorageKeepsTheObjectInItsContentsStream) {
  ComPtr<Node> saved =
      node("kept", Variant::unknown(ComPtr<plat::Unknown>(node("child")->identity())));
  ComPtr<plat::MemoryStorage> storage = plat::makeMemoryStorage();
  ASSERT_EQ(plat::saveThroughBag(saved.get(), storage.get(), true), plat::S_OK);
  EXPECT_EQ(storage->streamNames(), std::vector<std::string>{"Contents"});

  ComPtr<Node> loaded = node("");
  ASSERT_EQ(plat::loadThroughBag(loaded.get(), storage.get()), plat::S_OK);
  EXPECT_EQ(loaded->label(), "kept");
  EXPECT_EQ(plat::query<INode>(loaded->child().objectPtr())->label(), "child");

  ASSERT_EQ(storage->DestroyElement("CONTENTS"), plat::S_OK);
  EXPECT_EQ(plat::loadThroughBag(loaded.get(), storage.get()), plat::STG_E_FILENOTFOUND);
}

TEST_F(PropertyBagImage, AStreamHoldsImagesOneAfterTheOther) {
  ComPtr<plat::MemoryStream> stream = plat::makeMemoryStream();
  ASSERT_EQ(plat::saveThroughBag(node("first").get(), stream.get(), true), plat::S_OK);
  ASSERT_EQ(plat::saveThroughBag(node("second").get(), stream.get(), true), plat::S_OK);
  stream->Seek(0, plat::SeekOrigin::Set, nullptr);
  ComPtr<Node> a = node(""), b = node("");
  ASSERT_EQ(plat::loadThroughBag(a.get(), stream.get()), plat::S_OK);
  ASSERT_EQ(plat::loadThroughBag(b.get(), stream.get()), plat::S_OK);
  EXPECT_EQ(a->label(), "first");
  EXPECT_EQ(b->label(), "second");

  // An image whose stated length runs past the end of the stream is refused.
  std::vector<std::uint8_t> cut = stream->bytes();
  cut.resize(cut.size() - 1);
  ComPtr<plat::MemoryStream> shorter = plat::makeMemoryStream(cut);
  ASSERT_EQ(plat::loadThroughBag(a.get(), shorter.get()), plat::S_OK);
  EXPECT_EQ(plat::loadThroughBag(b.get(), shorter.get()), plat::STG_E_DOCFILECORRUPT);
}

// A stream of another make over a stream in memory: read through its members.
class ForwardingStream final : public plat::Implements<plat::IStream> {
 public:
  explicit ForwardingStream(ComPtr<plat::MemoryStream> to) : to_(std::move(to)) {}
  HRESULT Read(void* b, std::uint32_t n, std::uint32_t* r) override { return to_->Read(b, n, r); }
  HRESULT Write(const void* b, std::uint32_t n, std::uint32_t* w) override {
    return to_->Write(b, n, w);
  }
  HRESULT Seek(std::int64_t m, plat::SeekOrigin o, std::uint64_t* p) override {
    return to_->Seek(m, o, p);
  }
  HRESULT SetSize(std::uint64_t n) override { return to_->SetSize(n); }
  HRESULT GetSize(std::uint64_t* n) override { return to_->GetSize(n); }

 private:
  ComPtr<plat::MemoryStream> to_;
};

// A stream in memory is read where its bytes are: what loads, what is refused and why, and
// where the position is left are what a stream of another make over the same bytes gives.
TEST_F(PropertyBagImage, AStreamInMemoryLoadsAsAnyOtherStream) {
  ComPtr<PropertyBag> source = plat::makePropertyBag();
  source->Write("Alpha", Variant("one"));
  source->Write("Beta", Variant(std::int32_t{2}));
  const std::vector<std::uint8_t> good = source->image();
  auto changed = [&](std::size_t at, std::uint8_t to) {
    std::vector<std::uint8_t> b = good;
    b[at] = to;
    return b;
  };
  const std::vector<std::uint8_t> three = {1, 2, 3};
  auto joined = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::int64_t start;
  } cases[] = {
      {"an image and bytes after it", joined(good, three), 0},
      {"an image after other bytes", joined(three, good), 3},
      {"two images", joined(good, good), static_cast<std::int64_t>(good.size())},
      {"nothing", {}, 0},
      {"beyond the end", good, static_cast<std::int64_t>(good.size()) + 5},
      {"less than a head", std::vector<std::uint8_t>(good.begin(), good.begin() + 7), 0},
      {"another magic", changed(0, 'W'), 0},
      {"another version", changed(4, 9), 0},
      {"a length past the end", std::vector<std::uint8_t>(good.begin(), good.end() - 1), 0},
      {"a type it does not know", changed(14 + 4 + 5, 0x77), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<plat::MemoryStream> memory = plat::makeMemoryStream(c.bytes);
    ComPtr<plat::IStream> other =
        plat::makeObject<ForwardingStream>(plat::makeMemoryStream(c.bytes));
    ComPtr<PropertyBag> inPlace = plat::makePropertyBag(), read = plat::makePropertyBag();
    for (PropertyBag* b : {inPlace.get(), read.get()}) b->Write("Kept", Variant("as it was"));
    ASSERT_EQ(memory->Seek(c.start, plat::SeekOrigin::Set, nullptr), plat::S_OK);
    ASSERT_EQ(other->Seek(c.start, plat::SeekOrigin::Set, nullptr), plat::S_OK);
    const auto fromMemory =
        testing_support::errorRaisedBy([&] { inPlace->loadImage(memory.get()); });
    const auto fromOther = testing_support::errorRaisedBy([&] { read->loadImage(other.get()); });
    ASSERT_EQ(fromMemory.has_value(), fromOther.has_value());
    if (fromMemory) {
      EXPECT_EQ(fromMemory->number(), fromOther->number());
      EXPECT_EQ(fromMemory->description(), fromOther->description());
    }
    EXPECT_EQ(inPlace->image(), read->image());
    std::uint64_t memoryAt = 0, otherAt = 0;
    memory->Seek(0, plat::SeekOrigin::Current, &memoryAt);
    other->Seek(0, plat::SeekOrigin::Current, &otherAt);
    EXPECT_EQ(memoryAt, otherAt);
  }
}

}  // namespace
