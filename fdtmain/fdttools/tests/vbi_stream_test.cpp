// The variant stream's layout and its reading of foreign or damaged streams.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "interfaces/fdttools/fdt_tools.h"
#include "platform/com/classes.h"
#include "testing/registered_servers.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using Bytes = std::vector<std::uint8_t>;

class VariantStream : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{"VXRFDTTools"}};
  ComPtr<VXRFDTTools::IVBIStream> tool_ =
      plat::createObject<VXRFDTTools::IVBIStream>("VXRFDTTools.VBIStream");

  static Bytes bytesOf(const Variant& v) {
    const plat::SafeArray& a = v.array();
    EXPECT_EQ(a.lower(), 0);
    return Bytes(a.bytes(), a.bytes() + a.size());
  }
  static Bytes header() {
    Bytes b = {52, 0, 0, 0};
    for (char c : std::string_view("VXRFDT12Tools.Stream V0.0")) {
      b.push_back(static_cast<std::uint8_t>(c));
      b.push_back(0);
    }
    b.insert(b.end(), {0, 0});
    return b;
  }
  Bytes read(const Bytes& stream, std::uint64_t position, plat::HRESULT expected = plat::S_OK) {
    ComPtr<plat::MemoryStream> s = plat::makeMemoryStream(stream);
    s->Seek(static_cast<std::int64_t>(position), plat::SeekOrigin::Set, nullptr);
    Variant out = Variant("untouched");
    EXPECT_EQ(tool_->Read(s.get(), &out), expected);
    return out.isArray() ? bytesOf(out) : Bytes{0xEE};
  }
};

TEST_F(VariantStream, WritesTheHeaderTheLengthAndTheBytes) {
  const struct {
    Bytes image;
    std::size_t size;
  } cases[] = {{{}, 60}, {{1, 2, 3}, 63}};
  for (const auto& c : cases) {
    ComPtr<plat::MemoryStream> s = plat::makeMemoryStream();
    ASSERT_EQ(tool_->Write(s.get(), Variant::bytes(c.image.data(), c.image.size())), plat::S_OK);
    ASSERT_EQ(s->bytes().size(), c.size);
    Bytes expected = header();
    const auto n = static_cast<std::uint8_t>(c.image.size());
    expected.insert(expected.end(), {n, 0, 0, 0});
    expected.insert(expected.end(), c.image.begin(), c.image.end());
    EXPECT_EQ(s->bytes(), expected);
    EXPECT_EQ(read(s->bytes(), 0), c.image);
  }
}

TEST_F(VariantStream, ReadsFromTheStreamsPositionAfterOtherData) {
  Bytes stream = {9, 9, 9};
  const Bytes image = {7, 8};
  ComPtr<plat::MemoryStream> s = plat::makeMemoryStream(stream);
  s->Seek(0, plat::SeekOrigin::End, nullptr);
  ASSERT_EQ(tool_->Write(s.get(), Variant::bytes(image.data(), image.size())), plat::S_OK);
  EXPECT_EQ(read(s->bytes(), 3), image);
}

TEST_F(VariantStream, AStreamWithoutTheHeaderIsReadWholeFromItsFirstByte) {
  Bytes caseChanged = header();
  caseChanged[4] = 'v';  // "vXRFDT12Tools..."
  caseChanged.insert(caseChanged.end(), {1, 0, 0, 0, 5});
  const Bytes cases[] = {
      {1, 2, 3, 4, 5, 6, 7},
      caseChanged,
      {0, 0, 0, 0, 0xAB},        // a count of 0 gives no text
      {0xFF, 0xFF, 0xFF, 0xFF},  // a count of 4 GiB is read as data, not allocated
      {},
  };
  for (const Bytes& stream : cases) {
    EXPECT_EQ(read(stream, stream.size() / 2), stream);
  }
}

TEST_F(VariantStream, AStatedLengthBeyondTheStreamIsRefused) {
  Bytes stream = header();
  stream.insert(stream.end(), {4, 0, 0, 0, 1, 2, 3});
  EXPECT_EQ(read(stream, 0, plat::E_FAIL), Bytes{0xEE});
  stream.push_back(4);
  EXPECT_EQ(read(stream, 0), (Bytes{1, 2, 3, 4}));
  // A header whose length cannot be read gives an empty image.
  EXPECT_EQ(read(header(), 0), Bytes{});
  Bytes huge = header();
  huge.insert(huge.end(), {0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(read(huge, 0, plat::E_FAIL), Bytes{0xEE});
}

TEST_F(VariantStream, WriteRefusesWhatIsNoOneDimensionalByteArray) {
  const Variant refused[] = {Variant("text"), Variant::array(plat::VT_I4, 0, 2),
                             Variant::array2(plat::VT_UI1, 0, 2, 0, 2), Variant()};
  for (const Variant& v : refused) {
    ComPtr<plat::MemoryStream> s = plat::makeMemoryStream();
    EXPECT_EQ(tool_->Write(s.get(), v), plat::E_FAIL) << plat::vtName(v.vt());
    EXPECT_EQ(s->bytes(), header());
  }
  EXPECT_EQ(tool_->Write(nullptr, Variant::bytes(nullptr, 0)), plat::S_OK);
  EXPECT_EQ(tool_->Write(nullptr, Variant("text")), plat::E_FAIL);
  Variant out;
  EXPECT_EQ(tool_->Read(nullptr, &out), plat::E_FAIL);
}

TEST_F(VariantStream, LateBoundCallsWriteAndReadTheSameLayout) {
  ComPtr<plat::MemoryStream> s = plat::makeMemoryStream();
  const Bytes image = {4, 5};
  const Variant stream = Variant::unknown(ComPtr<plat::Unknown>(s.get()));
  plat::callByName(tool_.get(), "Write", {stream, Variant::bytes(image.data(), image.size())});
  EXPECT_EQ(s->bytes().size(), 62u);
  s->Seek(0, plat::SeekOrigin::Set, nullptr);
  Variant out;
  plat::callByName(tool_.get(), "Read", {stream, Variant::byRef(&out)});
  EXPECT_EQ(bytesOf(out), image);
}

}  // namespace
