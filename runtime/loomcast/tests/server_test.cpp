// The server as its callers meet it: classes created by ProgID through the registry and
// called late-bound by DISPID or by name.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>

#include "platform/automation/locale.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/registry/registry.h"
#include "runtime/loomcast/loomcast.h"
#include "testing/error_of.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

using namespace plat;
using namespace LoomcastLib;
using testing_support::raised;
using testing_support::TempFolder;

namespace {

class LoomcastServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers({"LoomcastLib"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  static ComPtr<IDispatch> create(std::string_view progId) {
    ComPtr<IDispatch> d = createObject<IDispatch>(progId);
    EXPECT_TRUE(d);
    return d;
  }
  static Variant get(const ComPtr<IDispatch>& o, DispId id, std::vector<Variant> args = {}) {
    return invokeById(o.get(), id, DISPATCH_PROPERTYGET, std::move(args));
  }
  static void put(const ComPtr<IDispatch>& o, DispId id, std::vector<Variant> args) {
    invokeById(o.get(), id, DISPATCH_PROPERTYPUT, std::move(args));
  }
  static Variant call(const ComPtr<IDispatch>& o, DispId id, std::vector<Variant> args = {}) {
    return invokeById(o.get(), id, DISPATCH_METHOD, std::move(args));
  }
  static testing_support::RegisteredServers* servers_;
};
testing_support::RegisteredServers* LoomcastServer::servers_ = nullptr;

}  // namespace

TEST_F(LoomcastServer, RegistrationWritesUnversionedProgIdsAndUnregistrationKeepsTheClasses) {
  RegistryStore& r = registry();
  struct Row {
    const char* progId;
    Clsid clsid;
  } rows[] = {{"LoomcastLib.ByteStream", IByteStream::clsid},
              {"LoomcastLib.BitArray", IBitArray::clsid},
              {"LoomcastLib.HARTUnits", IHARTUnits::clsid},
              {"LoomcastLib.ImportScan", IImportScan::clsid},
              {"LoomcastLib.MessageLoop", IMessageLoop::clsid}};
  for (const Row& row : rows) {
    const std::string clsid = row.clsid.toString();
    EXPECT_EQ(r.readString(std::string("HKCR\\") + row.progId + "\\CLSID", ""), clsid)
        << row.progId;
    EXPECT_EQ(r.openKey(std::string("HKCR\\") + row.progId + ".1"), nullptr);
    EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid, ""), row.progId);
    auto server = r.readString("HKCR\\CLSID\\" + clsid + "\\InprocServer32", "");
    ASSERT_TRUE(server);
    EXPECT_NE(server->find("LoomcastLib.so"), std::string::npos);
  }
  EXPECT_TRUE(r.openKey("HKCR\\TypeLib\\" + kTypeLib.toString() + "\\0.4"));

  TempFolder folder;
  const std::string copy = folder / "copy.reg";
  TempFolder::write(copy, TempFolder::read(servers_->path()));
  ASSERT_EQ(
      testing_support::runDtmreg(copy, "unregister", {testing_support::libraryPath("LoomcastLib")}),
      0);
  RegistryStore after;
  after.loadFile(copy);
  EXPECT_EQ(after.openKey("HKCR\\TypeLib\\" + kTypeLib.toString()), nullptr);
  for (const Row& row : rows)
    EXPECT_TRUE(after.openKey("HKCR\\CLSID\\" + row.clsid.toString())) << row.progId;
  std::remove(copy.c_str());
}

TEST_F(LoomcastServer, AnswersThatItStaysLoaded) {
  EXPECT_EQ(testing_support::callServerEntry("LoomcastLib", "DllCanUnloadNow"),
            std::optional<HRESULT>(S_FALSE));
}

TEST_F(LoomcastServer, EveryClassAnswersItsDispatchInterface) {
  struct Row {
    const char* progId;
    Iid iid;
    const char* member;
    DispId id;
  } rows[] = {
      {"LoomcastLib.ByteStream", IByteStream::iid, "hexSTRING", dispid::HexString},
      {"LoomcastLib.BitArray", IBitArray::iid, "stringmask", dispid::StringMask},
      {"LoomcastLib.HARTUnits", IHARTUnits::iid, "RESCALEVALUE", dispid::ReScaleValue},
      {"LoomcastLib.ImportScan", IImportScan::iid, "findNextImport", dispid::FindNextImport},
      {"LoomcastLib.MessageLoop", IMessageLoop::iid, "getactiveloopscount",
       dispid::GetActiveLoopsCount}};
  for (const Row& row : rows) {
    ComPtr<IDispatch> d = create(row.progId);
    ComPtr<Unknown> own;
    ASSERT_EQ(d->QueryInterface(row.iid, own.putVoid()), S_OK) << row.progId;
    EXPECT_EQ(static_cast<void*>(own.get()), static_cast<void*>(d.get()));
    DispId id = -1;
    EXPECT_EQ(d->GetIDsOfNames(row.member, &id), S_OK);
    EXPECT_EQ(id, row.id);
    EXPECT_EQ(d->GetIDsOfNames("NoSuchMember", &id), DISP_E_UNKNOWNNAME);
  }
}

TEST_F(LoomcastServer, ByteStreamBuildsACommandRequestByDispid) {
  auto s = create("LoomcastLib.ByteStream");
  put(s, dispid::CompressedASCII, {Variant(-1), Variant(4), Variant("abcd")});
  put(s, dispid::Float, {Variant(-1), Variant(1.0f)});
  put(s, dispid::Unsigned, {Variant(-1), Variant(2), Variant(0x1234)});
  EXPECT_EQ(get(s, dispid::HexString, {Variant(0), Variant(-1)}).str(),
            "04 20 C4 3F 80 00 00 12 34");
  EXPECT_EQ(get(s, dispid::Length).toI4(), 9);
  EXPECT_EQ(get(s, dispid::CompressedASCII, {Variant(0), Variant(4)}).str(), "ABCD");
  EXPECT_EQ(get(s, dispid::Float, {Variant(3)}).vt(), VT_R4);
  EXPECT_EQ(get(s, dispid::Signed, {Variant(7), Variant(1)}).toI4(), 0x12);
  EXPECT_EQ(call(s, dispid::BitMaskToString, {Variant(5), Variant(4)}).str(), "1010");
  EXPECT_EQ(call(s, dispid::SHR, {Variant(-8), Variant(1)}).toI4(), -4);
  EXPECT_EQ(call(s, dispid::NOT, {Variant(0)}).toI4(), -1);
  EXPECT_EQ(callByName(s.get(), "and", {Variant(6), Variant(3)}).toI4(), 2);
  EXPECT_EQ(getProperty(s.get(), "MaskUnsigned", {Variant(7), Variant(2), Variant(0x0FF0)}).toI4(),
            0x41);

  ComError e = raised([&] { get(s, dispid::Unsigned, {Variant(8), Variant(2)}); });
  EXPECT_EQ(e.number(), kIndexOutOfRange);
  EXPECT_EQ(e.description(), "Index out of range!");
  EXPECT_EQ(raised([&] { put(s, dispid::Length, {Variant(-1)}); }).number(), kIndexOutOfRange);
  EXPECT_EQ(raised([&] { put(s, dispid::Length, {Variant(kMaxLength + 1)}); }).number(),
            kSizeLimit);
  EXPECT_EQ(get(s, dispid::Length).toI4(), 9);
}

TEST_F(LoomcastServer, HartNanTravelsBitExactThroughTheCalls) {
  auto a = create("LoomcastLib.ByteStream");
  put(a, dispid::HexString, {Variant(0), Variant(4), Variant("7F A0 00 00")});
  Variant nan = get(a, dispid::Float, {Variant(0)});
  ASSERT_EQ(nan.vt(), VT_R4);
  auto b = create("LoomcastLib.ByteStream");
  put(b, dispid::Float, {Variant(0), nan});
  EXPECT_EQ(get(b, dispid::HexString, {Variant(0), Variant(-1)}).str(), "7F A0 00 00");
  // A double argument is coerced.
  put(b, dispid::Float, {Variant(0), Variant(0.5)});
  EXPECT_EQ(get(b, dispid::HexString, {Variant(0), Variant(-1)}).str(), "3F 00 00 00");
}

TEST_F(LoomcastServer, ByteArrayReplacesAppendsAndRefusesOtherKinds) {
  auto s = create("LoomcastLib.ByteStream");
  Variant empty = get(s, dispid::ByteArray);
  ASSERT_TRUE(empty.isArray());
  EXPECT_EQ(empty.array().size(), 0u);
  const std::uint8_t bytes[] = {1, 2, 3};
  put(s, dispid::ByteArray, {Variant::bytes(bytes, 3, 5)});
  put(s, dispid::ByteArray, {Variant("A\xC3\xA9")});  // A and e-acute: their low bytes are appended
  EXPECT_EQ(get(s, dispid::HexString, {Variant(0), Variant(-1)}).str(), "01 02 03 41 E9");
  Variant got = get(s, dispid::ByteArray);
  ASSERT_EQ(got.vt(), VT_ARRAY | VT_UI1);
  EXPECT_EQ(got.array().lower(), 0);
  EXPECT_EQ(got.array().size(), 5u);
  Variant inner = Variant::bytes(bytes, 2);
  put(s, dispid::ByteArray, {Variant::byRef(&inner)});
  EXPECT_EQ(get(s, dispid::Length).toI4(), 2);

  // By name the property answers to its own identifier as well as to the default one.
  DispId byName = -1;
  ASSERT_EQ(s->GetIDsOfNames("bytearray", &byName), S_OK);
  EXPECT_EQ(byName, 1);
  EXPECT_EQ(getProperty(s.get(), "ByteArray").array().size(), 2u);
  put(s, byName, {Variant::bytes(bytes, 3)});
  EXPECT_EQ(get(s, dispid::ByteArray).array().size(), 3u);
  put(s, dispid::ByteArray, {Variant::bytes(bytes, 2)});

  std::string textRef = "x";
  const Variant bad[] = {Variant(5),
                         Variant(1.5),
                         Variant::array(VT_I4, 0, 2),
                         Variant::array2(VT_UI1, 0, 2, 0, 2),
                         Variant::byRef(&textRef),
                         Variant()};
  for (const Variant& v : bad)
    EXPECT_EQ(raised([&] { put(s, dispid::ByteArray, {v}); }).hresult(), E_INVALIDARG)
        << vtName(v.vt());
  EXPECT_EQ(get(s, dispid::HexString, {Variant(0), Variant(-1)}).str(), "01 02");
}

TEST_F(LoomcastServer, AsciiFieldsAreBytesOfTheAnsiCodePage) {
  auto s = create("LoomcastLib.ByteStream");
  put(s, dispid::ASCII,
      {Variant(0), Variant(6),
       Variant("Gr\xC3\xBC\xC3\x9F"
               "e")});
  EXPECT_EQ(get(s, dispid::HexString, {Variant(0), Variant(-1)}).str(), "47 72 FC DF 65 20");
  EXPECT_EQ(get(s, dispid::ASCII, {Variant(0), Variant(-1)}).str(),
            "Gr\xC3\xBC\xC3\x9F"
            "e ");
}

TEST_F(LoomcastServer, BitArrayThroughItsDefaultMember) {
  auto b = create("LoomcastLib.BitArray");
  EXPECT_EQ(get(b, dispid::ArraySize).toI4(), 8);
  put(b, dispid::ArraySize, {Variant(13)});
  put(b, dispid::At_, {Variant(12), Variant(true)});
  EXPECT_EQ(get(b, dispid::At, {Variant(12)}).boolValue(), VARIANT_TRUE);
  EXPECT_EQ(get(b, dispid::StringMask).str(), "0000000000001");
  auto c = create("LoomcastLib.BitArray");
  put(c, dispid::ArraySize, {Variant(13)});
  put(c, dispid::StringMask, {get(b, dispid::StringMask)});
  EXPECT_EQ(get(c, dispid::StringMask).str(), "0000000000001");
  EXPECT_EQ(raised([&] { get(b, dispid::At_, {Variant(13)}); }).number(), kIndexOutOfRange);
  EXPECT_EQ(raised([&] { put(b, dispid::ArraySize, {Variant(0x7FFFFFFF)}); }).number(), kSizeLimit);
  EXPECT_EQ(get(b, dispid::ArraySize).toI4(), 13);
}

TEST_F(LoomcastServer, HARTUnitsByDispid) {
  auto u = create("LoomcastLib.HARTUnits");
  EXPECT_NEAR(
      call(u, dispid::ReScaleValue, {Variant(100.0), Variant("degC"), Variant("degF")}).toR8(), 212,
      1e-9);
  EXPECT_DOUBLE_EQ(
      call(u, dispid::ReScaleValue, {Variant(1), Variant("|en|m|de|m"), Variant("|en|mm|de|mm")})
          .toR8(),
      1000);
  EXPECT_EQ(call(u, dispid::HARTUnitToInteger, {Variant(" degC ")}).toI4(), 32);
  EXPECT_EQ(call(u, dispid::IntegerToHARTUnit, {Variant(35)}).str(), "Kelvin");
  EXPECT_EQ(call(u, dispid::IntegerToHARTUnit, {Variant(254)}).str(), "");
}

TEST_F(LoomcastServer, ImportScanWritesItsOutParametersByReference) {
  TempFolder files;
  std::string def = files.file("MANUFACTURER 0x26 = ACME DEVICE_TYPE 1 = WIDGET\n");
  std::string dd = files.file(
      "MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 2, DD_REVISION 1\n"
      "IMPORT ACME WIDGET, DEVICE_REVISION 1, DD_REVISION 1 {}\n");
  auto s = create("LoomcastLib.ImportScan");
  EXPECT_EQ(call(s, dispid::VersionManagement, {Variant(vmFull)}).str(), "no file specified");
  put(s, dispid::DEFFile, {Variant(def)});
  put(s, dispid::DDFile, {Variant(dd)});
  EXPECT_EQ(get(s, dispid::DDFile).str(), dd);
  std::int32_t m = 0, d = 0, dr = 0, ddr = 0;
  auto refs = [&] {
    return std::vector<Variant>{Variant::byRef(&m), Variant::byRef(&d), Variant::byRef(&dr),
                                Variant::byRef(&ddr)};
  };
  EXPECT_EQ(call(s, dispid::FindFirstDevice, refs()).boolValue(), VARIANT_TRUE);
  EXPECT_EQ((std::vector<int>{m, d, dr, ddr}), (std::vector<int>{38, 1, 2, 1}));
  m = d = dr = ddr = 7;
  EXPECT_EQ(call(s, dispid::FindNextImport, refs()).boolValue(), VARIANT_TRUE);
  EXPECT_EQ((std::vector<int>{m, d, dr, ddr}), (std::vector<int>{38, 1, 1, 1}));
  EXPECT_EQ(call(s, dispid::FindNextImport, refs()).boolValue(), VARIANT_FALSE);
  EXPECT_EQ(
      call(s, dispid::VersionManagement, {Variant(vmTestOnly)}).str(),
      "Imported DD not found: MANUFACTURER ACME, DEVICE_TYPE WIDGET, DEVICE_REVISION 1, DD_REVISION 1\n");
}
