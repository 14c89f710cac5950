// The entry object's persisted properties: the business object's image as text, the stream,
// property-bag and storage forms, the data kept where no business object takes it, and the
// import/export header.
#include <functional>

#include "fdtmain/tests/entry_fixture.h"
#include "platform/automation/codepage.h"

namespace entry_tests {
namespace {

using testing_support::DtmScript;
using testing_support::ScopedDtmClass;
using Bytes = std::vector<std::uint8_t>;
using Calls = std::vector<std::string>;

// Builds the bytes of the persisted forms.
struct ByteWriter {
  Bytes bytes;
  ByteWriter& u16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  ByteWriter& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v)).u16(v >> 16); }
  // A counted text: nullopt is a null text.
  ByteWriter& text(const std::optional<std::u16string>& t) {
    if (!t) return u32(0);
    u32(static_cast<std::uint32_t>(t->size() * 2 + 2));
    for (char16_t c : *t) u16(c);
    return u16(0);
  }
  ByteWriter& number(std::int32_t v) { return u16(3).u32(static_cast<std::uint32_t>(v)); }
  ByteWriter& textValue(const std::optional<std::u16string>& t) { return u16(8).text(t); }
};

std::string utf8(std::u16string_view s) { return plat::utf16ToUtf8(s); }

ComPtr<plat::MemoryStream> streamOf(const Bytes& b) { return plat::makeMemoryStream(b); }

class EntryPersistence : public EntryFixture {
 protected:
  EntryPersistence() { addFamily("CORVANE", "CORVANE", "LibA", {"DT1"}); }

  // A new instance of DT1 with its business object.
  ComPtr<IFDT12BO> configured() {
    ComPtr<IFDT12BO> entry = newEntry();
    FdtBool result = kFalse;
    EXPECT_EQ(initNew(entry, "DT1", &result), plat::S_OK);
    return entry;
  }
  static Bytes saved(const ComPtr<IFDT12BO>& entry, HRESULT expected = plat::S_OK) {
    auto stream = plat::makeMemoryStream();
    EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->Save(stream.get(), true), expected);
    return stream->bytes();
  }
  static ComPtr<IFDT12BO> loaded(const Bytes& bytes, HRESULT expected = plat::S_OK) {
    ComPtr<IFDT12BO> entry = newEntry();
    EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->Load(streamOf(bytes).get()), expected);
    return entry;
  }
  static OptionalText data(const ComPtr<IFDT12BO>& entry) {
    OptionalText t;
    EXPECT_EQ(entry->get_InternalDtmData(&t), plat::S_OK);
    return t;
  }
  static std::pair<std::int32_t, std::int32_t> versions(const ComPtr<IFDT12BO>& entry) {
    std::int32_t major = -1, minor = -1;
    EXPECT_EQ(entry->get_MajorVersion(&major), plat::S_OK);
    EXPECT_EQ(entry->get_MinorVersion(&minor), plat::S_OK);
    return {major, minor};
  }
  static std::string parameters(const ComPtr<IFDT12BO>& entry) {
    std::string doc;
    EXPECT_EQ(as<FDT::IDtmParameter>(entry)->GetParameters("FDT", &doc), plat::S_OK);
    return doc;
  }

  ScopedDtmClass library_{"LibA.clsFDT12BusinessObject"};
};

// ---- the persisted-data text ---------------------------------------------------------------

struct ImageCase {
  Bytes image;
  std::u16string text;
};

TEST_F(EntryPersistence, EncodesTheImageOneCharacterPerByteAndBack) {
  const ImageCase cases[] = {
      {{0x00, 0xA5, 0xFF}, u"\u4004\u4004\u45A4\u4FF4"},
      {{0x12, 0x34}, u"\u4004\u4214\u4434"},
      {{}, u"\u4004"},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(testing_support::hexOf(c.image));
    library_.script().image = c.image;
    ComPtr<IFDT12BO> entry = configured();
    EXPECT_EQ(data(entry), utf8(c.text));
  }
  ComPtr<IFDT12BO> entry = configured();
  library_.clearCalls();
  // The first character is skipped whatever it holds, and the constant bits are ignored.
  for (std::u16string_view text : {u"\u4004\u4214\u4434", u"X\u4214\u4434", u"\u4004\u5214\uF434"})
    EXPECT_EQ(entry->put_InternalDtmData(utf8(text)), plat::S_OK);
  EXPECT_EQ(library_.calls(), (Calls{"SetPersistentData 12 34", "SetPersistentData 12 34",
                                     "SetPersistentData 12 34"}));
}

TEST_F(EntryPersistence, AnswersOneCharacterWithoutBusinessObject) {
  ComPtr<IFDT12BO> entry = newEntry();
  const OptionalText text = data(entry);
  ASSERT_TRUE(text);
  EXPECT_EQ(plat::utf8ToUtf16(*text).size(), 1u);
  EXPECT_EQ(library_.created(), 0);
}

TEST_F(EntryPersistence, ATextShorterThanTwoCharactersResetsTheEntryObject) {
  for (std::u16string_view text : {u"", u"\u4004", u"Z"}) {
    ComPtr<IFDT12BO> entry = configured();
    EXPECT_EQ(library_.alive(), 1);
    EXPECT_EQ(entry->put_InternalDtmData(utf8(text)), plat::S_OK);
    EXPECT_EQ(library_.alive(), 0);
    EXPECT_EQ(className(entry), "");
    EXPECT_EQ(subDeviceType(entry), "");
    // No business object any more, and InitNew of a type no family serves now succeeds.
    FdtBool result = kTrue;
    EXPECT_EQ(initNew(entry, "DT9", &result), plat::S_OK);
    EXPECT_EQ(result, kFalse);
  }
}

// ---- the stream form -----------------------------------------------------------------------

TEST_F(EntryPersistence, SavesTheStreamFormPropertyByProperty) {
  ComPtr<IFDT12BO> entry = newEntry();
  entry->put_MajorVersion(0x01020304);
  entry->put_MinorVersion(-1);
  entry->put_SubDeviceType(std::string(""));
  ByteWriter expected;
  expected.u32(0x300)
      .number(0x01020304)
      .number(-1)
      .textValue(std::nullopt)
      .textValue(u"")
      .textValue(u"\u4004");
  EXPECT_EQ(saved(entry), expected.bytes);
  // Null and empty texts come back as such.
  ComPtr<IFDT12BO> back = loaded(expected.bytes);
  EXPECT_EQ(className(back), std::nullopt);
  EXPECT_EQ(subDeviceType(back), "");
  EXPECT_EQ(versions(back), std::pair(0x01020304, -1));
}

// The business object's image in the stream form is its persisted-data text, whatever bytes it
// holds and however long it is; the property read and the property bag give the same text.
TEST_F(EntryPersistence, SavesTheBusinessObjectsImageAsItsTextInEveryForm) {
  Bytes everyByte(256), long_(70001);
  for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 0; i < long_.size(); ++i)
    long_[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 8));
  const Bytes images[] = {{}, {0x00}, {0x0F, 0xF0, 0x80, 0x7F}, everyByte, long_};
  for (const Bytes& image : images) {
    SCOPED_TRACE(image.size());
    std::u16string text(1, u'\u4004');
    for (std::uint8_t b : image)
      text.push_back(static_cast<char16_t>(0x4004 | (b & 0xF0) | ((b & 0x0F) << 8)));
    library_.script().image = image;
    ComPtr<IFDT12BO> entry = configured();
    ByteWriter expected;
    expected.u32(0x300)
        .number(0)
        .number(0)
        .textValue(u"LibA.clsFDT12BusinessObject")
        .textValue(u"DT1")
        .textValue(text);
    EXPECT_EQ(saved(entry), expected.bytes);
    EXPECT_EQ(data(entry), utf8(text));
    auto bag = plat::makePropertyBag();
    EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Save(bag.get(), true, true), plat::S_OK);
    plat::Variant v;
    bag->Read("InternalDtmData", &v);
    EXPECT_EQ(v.str(), utf8(text));
  }
}

struct VersionCase {
  std::uint32_t version;
  HRESULT answer;
};

TEST_F(EntryPersistence, RefusesAStreamOfANewerFormat) {
  const VersionCase cases[] = {{0x300, plat::S_OK}, {0x200, plat::S_OK}, {0x301, plat::E_FAIL}};
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.version);
    ByteWriter w;
    w.u32(c.version).number(7).number(8).textValue(u"X").textValue(u"DT9").textValue(u"\u4004");
    ComPtr<IFDT12BO> entry = loaded(w.bytes, c.answer);
    EXPECT_EQ(versions(entry).first, c.answer == plat::S_OK ? 7 : 0);
    EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->IsDirty(),
              c.answer == plat::S_OK ? plat::S_FALSE : plat::S_OK);
  }
}

struct BadStreamCase {
  const char* name;
  Bytes bytes;
  std::int32_t major;  // what was assigned before the failure
};

TEST_F(EntryPersistence, StopsAtTheFirstBadValueKeepingWhatWasAssigned) {
  const BadStreamCase cases[] = {
      {"no version", {0x00, 0x03}, 0},
      {"a short number", ByteWriter().u32(0x300).u16(3).u16(5).bytes, 0},
      {"an unknown type", ByteWriter().u32(0x300).number(5).u16(5).u32(0).bytes, 5},
      {"a text beyond the stream",
       ByteWriter().u32(0x300).number(5).number(6).u16(8).u32(400).bytes, 5},
      {"an odd text count",
       ByteWriter().u32(0x300).number(5).number(6).u16(8).u32(3).u16(0).u16(0).bytes, 5},
      {"a number where the version is a text", ByteWriter().u32(0x300).textValue(u"five").bytes, 0},
  };
  for (const BadStreamCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IFDT12BO> entry = newEntry();
    EXPECT_NE(as<plat::IPersistStreamInit>(entry)->Load(streamOf(c.bytes).get()), plat::S_OK);
    EXPECT_EQ(versions(entry).first, c.major);
    EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->IsDirty(), plat::S_OK);
  }
  EXPECT_EQ(library_.created(), 0);
}

// The result codes stay those above; the error record beside them says why, in words a frame
// can show.
TEST_F(EntryPersistence, AStreamThatDoesNotLoadLeavesARecordSayingWhy) {
  const std::pair<Bytes, std::string> cases[] = {
      {{0x00, 0x03}, "The data is too short to be a saved DTM state"},
      {ByteWriter().u32(0x74206F6E).bytes, "The data is not a saved DTM state"},
      {ByteWriter().u32(0x301).number(5).bytes,
       "The saved DTM state was written by a newer version (format 0x301; this version reads "
       "formats up to 0x300)"},
      {ByteWriter().u32(0x300).u16(3).u16(5).bytes,
       "The saved DTM state is cut short: it ends inside MajorVersion"},
      {ByteWriter().u32(0x300).number(5).number(6).u16(8).u32(400).bytes,
       "The saved DTM state is cut short: it ends inside FDTClassName"},
      {ByteWriter().u32(0x300).number(5).u16(5).u32(0).bytes,
       "The saved DTM state is damaged: MinorVersion does not read"},
      {ByteWriter().u32(0x300).number(5).number(6).u16(8).u32(3).u16(0).u16(0).bytes,
       "The saved DTM state is damaged: FDTClassName does not read"},
  };
  for (const auto& [bytes, why] : cases) {
    SCOPED_TRACE(why);
    plat::clearErrorInfo();
    const HRESULT h = as<plat::IPersistStreamInit>(newEntry())->Load(streamOf(bytes).get());
    EXPECT_TRUE(plat::failed(h));
    const std::optional<plat::ComError> record = plat::takeErrorInfo();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->hresult(), h);
    EXPECT_EQ(record->description(), why);
  }
}

TEST_F(EntryPersistence, ASavedInstanceReloadsIntoANewEntryObjectWithTheSameParameters) {
  library_.script().image = {0x01, 0x02, 0xFE};
  ComPtr<IFDT12BO> entry = configured();
  const std::string before = parameters(entry);
  const Bytes bytes = saved(entry);

  library_.script().image = {};
  library_.clearCalls();
  ComPtr<IFDT12BO> back = loaded(bytes);
  EXPECT_EQ(parameters(back), before);
  EXPECT_EQ(className(back), "LibA.clsFDT12BusinessObject");
  EXPECT_EQ(subDeviceType(back), "DT1");
  EXPECT_EQ(library_.calls(), (Calls{"SetPersistentData 01 02 FE", "GetParameters"}));
  // An attached business object may always have changed.
  EXPECT_EQ(as<plat::IPersistStreamInit>(back)->IsDirty(), plat::S_OK);
}

// An image the business object refuses fails every road that hands it over with the business
// object's error, and leaves the entry object as it was: a business object made for the load
// goes again, the properties read before the image are put back.
TEST_F(EntryPersistence, ARefusedImageFailsTheLoadWithTheBusinessObjectsErrorChangingNothing) {
  library_.script().image = {0x01, 0x02, 0xFE};
  const Bytes stored = saved(configured());
  auto bagOf = [&](const Bytes& bytes) {
    ComPtr<IFDT12BO> source = loaded(bytes);
    auto bag = plat::makePropertyBag();
    EXPECT_EQ(as<plat::IPersistPropertyBag>(source)->Save(bag.get(), true, true), plat::S_OK);
    return bag;
  };
  const auto storedBag = bagOf(stored);
  library_.script().imageRefused = true;

  using Road = std::function<HRESULT(const ComPtr<IFDT12BO>&)>;
  const std::pair<const char*, Road> roads[] = {
      {"stream",
       [&](const ComPtr<IFDT12BO>& e) {
         return as<plat::IPersistStreamInit>(e)->Load(streamOf(stored).get());
       }},
      {"property bag",
       [&](const ComPtr<IFDT12BO>& e) {
         return as<plat::IPersistPropertyBag>(e)->Load(storedBag.get());
       }},
      {"storage",
       [&](const ComPtr<IFDT12BO>& e) {
         auto storage = plat::makeMemoryStorage();
         ComPtr<plat::IStream> contents;
         storage->CreateStream("Contents", contents.put());
         const Bytes& b = stored;
         std::uint32_t written = 0;
         contents->Write(b.data(), static_cast<std::uint32_t>(b.size()), &written);
         contents->Seek(0, plat::SeekOrigin::Set, nullptr);
         return as<plat::IPersistStorage>(e)->Load(storage.get());
       }},
  };
  for (const auto& [road, load] : roads) {
    SCOPED_TRACE(road);
    // A stored instance loaded into a new entry object.
    ComPtr<IFDT12BO> fresh = newEntry();
    fresh->put_MajorVersion(9);
    plat::takeErrorInfo();
    EXPECT_EQ(load(fresh), testing_support::kImageRefused);
    const std::optional<plat::ComError> info = plat::takeErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description(), "Cannot read persistent data.");
    EXPECT_EQ(versions(fresh), std::pair(9, 0));
    EXPECT_EQ(className(fresh), std::nullopt);
    EXPECT_EQ(subDeviceType(fresh), std::nullopt);
    EXPECT_EQ(library_.alive(), 0) << "the business object made for the load is gone";
    EXPECT_EQ(as<plat::IPersistStreamInit>(fresh)->IsDirty(), plat::S_OK);

    // A running instance keeps its business object and what it holds.
    library_.script().image = {0xAA};
    ComPtr<IFDT12BO> running = configured();
    running->put_MajorVersion(2);
    const std::string before = parameters(running);
    EXPECT_EQ(load(running), testing_support::kImageRefused);
    EXPECT_EQ(versions(running), std::pair(2, 0));
    EXPECT_EQ(className(running), "LibA.clsFDT12BusinessObject");
    EXPECT_EQ(subDeviceType(running), "DT1");
    EXPECT_EQ(library_.alive(), 1);
    EXPECT_EQ(parameters(running), before);
  }
  // The property itself, set by a frame.
  ComPtr<IFDT12BO> running = configured();
  EXPECT_EQ(running->put_InternalDtmData(utf8(u"\u4004\u4214\u4434")),
            testing_support::kImageRefused);
  EXPECT_EQ(data(running), utf8(u"\u4004\u4AA4")) << "the business object's own image";
}

// ---- property bag and storage --------------------------------------------------------------

TEST_F(EntryPersistence, APropertyBagWithoutDataLoadsTheOtherPropertiesOnly) {
  auto bag = plat::makePropertyBag();
  bag->Write("MajorVersion", plat::Variant(std::int32_t{3}));
  bag->Write("MinorVersion", plat::Variant("4"));
  bag->Write("FDTClassName", plat::Variant("LibA.clsFDT12BusinessObject"));
  bag->Write("SubDeviceType", plat::Variant("DT1"));
  ComPtr<IFDT12BO> entry = newEntry();
  EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Load(bag.get()), plat::S_OK);
  EXPECT_EQ(versions(entry), std::pair(3, 4));
  EXPECT_EQ(className(entry), "LibA.clsFDT12BusinessObject");
  EXPECT_EQ(subDeviceType(entry), "DT1");
  EXPECT_EQ(library_.created(), 0);
}

TEST_F(EntryPersistence, APropertyBagHoldsEveryPropertyUnderItsName) {
  library_.script().image = {0x12, 0x34};
  ComPtr<IFDT12BO> entry = configured();
  auto bag = plat::makePropertyBag();
  EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Save(bag.get(), true, true), plat::S_OK);
  EXPECT_EQ(bag->names(), (Calls{"MajorVersion", "MinorVersion", "FDTClassName", "SubDeviceType",
                                 "InternalDtmData"}));
  plat::Variant v;
  bag->Read("InternalDtmData", &v);
  EXPECT_EQ(v.str(), utf8(u"\u4004\u4214\u4434"));
  EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Save(nullptr, true, true), plat::E_POINTER);
}

TEST_F(EntryPersistence, AStorageHoldsTheStreamFormInContents) {
  library_.script().image = {0x12, 0x34};
  ComPtr<IFDT12BO> entry = configured();
  auto storage = plat::makeMemoryStorage();
  EXPECT_EQ(as<plat::IPersistStorage>(entry)->Save(storage.get(), true), plat::S_OK);
  EXPECT_EQ(storage->streamNames(), Calls{"Contents"});
  ComPtr<plat::IStream> contents;
  storage->OpenStream("Contents", contents.put());
  std::uint64_t size = 0;
  contents->GetSize(&size);
  EXPECT_EQ(size, saved(entry).size());

  library_.clearCalls();
  ComPtr<IFDT12BO> back = newEntry();
  EXPECT_EQ(as<plat::IPersistStorage>(back)->Load(storage.get()), plat::S_OK);
  EXPECT_EQ(library_.calls(), Calls{"SetPersistentData 12 34"});
  EXPECT_EQ(as<plat::IPersistStorage>(back)->IsDirty(), plat::S_OK);
  EXPECT_EQ(as<plat::IPersistStorage>(newEntry())->Load(plat::makeMemoryStorage().get()),
            plat::STG_E_FILENOTFOUND);
}

// ---- data kept where no business object takes it ------------------------------------------

TEST_F(EntryPersistence, DataLoadedWithoutItsLibraryIsSavedBackByteForByte) {
  ByteWriter w;
  w.u32(0x300)
      .number(1)
      .number(2)
      .textValue(u"Missing.clsFDT12BusinessObject")
      .textValue(u"DT7")
      .textValue(u"\u4004\u4214\u4434\u45A4");
  ComPtr<IFDT12BO> entry = loaded(w.bytes);
  EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->IsDirty(), plat::S_FALSE);
  EXPECT_EQ(saved(entry), w.bytes);
  auto bag = plat::makePropertyBag();
  EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Save(bag.get(), true, true), plat::S_OK);
  plat::Variant v;
  bag->Read("InternalDtmData", &v);
  EXPECT_EQ(v.str(), utf8(u"\u4004\u4214\u4434\u45A4"));
}

TEST_F(EntryPersistence, AnImageTheBusinessObjectCannotGiveFailsTheSave) {
  for (bool notBytes : {false, true}) {
    SCOPED_TRACE(notBytes ? "a text instead of bytes" : "a failed call");
    library_.script().imageFails = !notBytes;
    library_.script().imageNotBytes = notBytes;
    ComPtr<IFDT12BO> entry = configured();
    OptionalText text = std::string("caller's");
    EXPECT_EQ(entry->get_InternalDtmData(&text), plat::E_FAIL);
    // The stream holds the four properties before it and nothing of the data.
    ByteWriter before;
    before.u32(0x300)
        .number(0)
        .number(0)
        .textValue(u"LibA.clsFDT12BusinessObject")
        .textValue(u"DT1");
    EXPECT_EQ(saved(entry, plat::E_FAIL), before.bytes);
    auto bag = plat::makePropertyBag();
    EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Save(bag.get(), true, true), plat::E_FAIL);
    EXPECT_EQ(bag->names(),
              (Calls{"MajorVersion", "MinorVersion", "FDTClassName", "SubDeviceType"}));
  }
}

TEST_F(EntryPersistence, IsDirtyUntilLoadedAndWhileABusinessObjectIsAttached) {
  ComPtr<IFDT12BO> entry = newEntry();
  EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->IsDirty(), plat::S_OK);
  EXPECT_EQ(as<plat::IPersistStorage>(entry)->IsDirty(), plat::S_OK);
  auto bag = plat::makePropertyBag();
  EXPECT_EQ(as<plat::IPersistPropertyBag>(entry)->Load(bag.get()), plat::S_OK);
  EXPECT_EQ(as<plat::IPersistStreamInit>(entry)->IsDirty(), plat::S_FALSE);
  EXPECT_EQ(as<plat::IPersistStorage>(entry)->IsDirty(), plat::S_FALSE);
  EXPECT_EQ(as<plat::IPersistStreamInit>(configured())->IsDirty(), plat::S_OK);
}

// ---- import and export ---------------------------------------------------------------------

TEST_F(EntryPersistence, ExportsItsHeaderBeforeTheBusinessObjectsDataAndImportsItBack) {
  library_.script().image = {0xAB, 0xCD};
  ComPtr<IFDT12BO> source = configured();
  source->put_MajorVersion(2);
  source->put_MinorVersion(5);
  auto stream = plat::makeMemoryStream();
  FdtBool result = kFalse;
  EXPECT_EQ(as<FDT::IDtmImportExport>(source)->Export(stream.get(), &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  ByteWriter expected;
  expected.u32(2).u32(5).text(u"DT1").text(u"LibA.clsFDT12BusinessObject");
  expected.u32(2);  // the business object's data: its count and bytes
  expected.bytes.push_back(0xAB);
  expected.bytes.push_back(0xCD);
  EXPECT_EQ(stream->bytes(), expected.bytes);

  library_.script().image = {};
  library_.clearCalls();
  ComPtr<IFDT12BO> target = newEntry();
  stream->Seek(0, plat::SeekOrigin::Set, nullptr);
  EXPECT_EQ(as<FDT::IDtmImportExport>(target)->Import(stream.get(), &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  EXPECT_EQ(versions(target), std::pair(2, 5));
  EXPECT_EQ(subDeviceType(target), "DT1");
  EXPECT_EQ(className(target), "LibA.clsFDT12BusinessObject");
  EXPECT_EQ(library_.calls(), Calls{"Import"});
  EXPECT_EQ(parameters(target), parameters(source));
  EXPECT_EQ(as<plat::IPersistStreamInit>(target)->IsDirty(), plat::S_OK);
}

TEST_F(EntryPersistence, ExportWithoutBusinessObjectWritesTheHeaderOnly) {
  ComPtr<IFDT12BO> entry = newEntry();
  entry->put_SubDeviceType(std::string(""));
  auto stream = plat::makeMemoryStream();
  FdtBool result = kTrue;
  EXPECT_EQ(as<FDT::IDtmImportExport>(entry)->Export(stream.get(), &result), plat::S_OK);
  EXPECT_EQ(result, kFalse);
  EXPECT_EQ(stream->bytes(), ByteWriter().u32(0).u32(0).text(u"").text(std::nullopt).bytes);
  EXPECT_EQ(as<FDT::IDtmImportExport>(entry)->Export(nullptr, &result), plat::S_OK);
  EXPECT_EQ(as<FDT::IDtmImportExport>(entry)->Export(stream.get(), nullptr), plat::E_POINTER);
}

constexpr const char* kCut = "The export is cut short: it ends inside its header";
constexpr const char* kPassesTheEnd =
    "The data is not an export of this DTM, or it is cut short: a text of its header passes its "
    "end";

struct BadHeaderCase {
  const char* name;
  Bytes bytes;
  OptionalText subDeviceType;  // as the failed import leaves it
  const char* why = kCut;      // what the error record says
};

TEST_F(EntryPersistence, AnImportHeaderCutShortOrTooLongEndsTheImport) {
  const BadHeaderCase cases[] = {
      {"cut in the versions", ByteWriter().u32(1).u16(0).bytes, "before"},
      {"a text count beyond the stream", ByteWriter().u32(1).u32(2).u32(0x7FFFFFF0).bytes,
       std::nullopt, kPassesTheEnd},
      {"a text cut short", ByteWriter().u32(1).u32(2).u32(8).u16('D').bytes, std::nullopt,
       kPassesTheEnd},
      {"no class name", ByteWriter().u32(1).u32(2).text(u"DT1").bytes, "DT1"},
      {"an odd text count", ByteWriter().u32(1).u32(2).u32(3).u16(0).u16(0).bytes, std::nullopt,
       "The data is not an export of this DTM: its header does not read"},
  };
  for (const BadHeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IFDT12BO> entry = newEntry();
    entry->put_SubDeviceType(std::string("before"));
    FdtBool result = kTrue;
    plat::clearErrorInfo();
    EXPECT_EQ(as<FDT::IDtmImportExport>(entry)->Import(streamOf(c.bytes).get(), &result),
              plat::E_FAIL);
    EXPECT_EQ(result, kFalse);
    EXPECT_EQ(subDeviceType(entry), c.subDeviceType);
    // The error record beside the code says why.
    const std::optional<plat::ComError> record = plat::takeErrorInfo();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->description(), c.why);
  }
  EXPECT_EQ(library_.created(), 0);
}

}  // namespace
}  // namespace entry_tests
