#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/com/streams.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

using plat::ComPtr;
using plat::IStream;
using plat::SeekOrigin;

std::vector<std::uint8_t> readAll(IStream* s) {
  s->Seek(0, SeekOrigin::Set, nullptr);
  std::vector<std::uint8_t> out(64);
  std::uint32_t got = 0;
  EXPECT_EQ(s->Read(out.data(), static_cast<std::uint32_t>(out.size()), &got), plat::S_OK);
  out.resize(got);
  return out;
}

// The same behaviour from both kinds of stream.
void checkStreamBehaviour(IStream* s) {
  const std::uint8_t abc[] = {1, 2, 3};
  std::uint32_t n = 0;
  ASSERT_EQ(s->Write(abc, 3, &n), plat::S_OK);
  EXPECT_EQ(n, 3u);
  std::uint64_t pos = 0;
  // A seek past the end leaves a gap that reads as zeros once written after.
  ASSERT_EQ(s->Seek(2, SeekOrigin::End, &pos), plat::S_OK);
  EXPECT_EQ(pos, 5u);
  ASSERT_EQ(s->Write(abc, 1, nullptr), plat::S_OK);
  EXPECT_EQ(readAll(s), (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 1}));
  // A read at the end answers S_OK with nothing read.
  std::uint8_t buf[4];
  ASSERT_EQ(s->Read(buf, 4, &n), plat::S_OK);
  EXPECT_EQ(n, 0u);
  // A position before the start is refused and the position stays.
  EXPECT_EQ(s->Seek(-1, SeekOrigin::Set, &pos), plat::STG_E_INVALIDFUNCTION);
  EXPECT_EQ(s->Seek(0, SeekOrigin::Current, &pos), plat::S_OK);
  EXPECT_EQ(pos, 6u);
  EXPECT_EQ(plat::bytesLeft(s), 0u);
  ASSERT_EQ(s->SetSize(2), plat::S_OK);
  EXPECT_EQ(readAll(s), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(s->Read(nullptr, 1, &n), plat::E_POINTER);
}

TEST(Streams, MemoryAndFileStreamsBehaveAlike) {
  {
    SCOPED_TRACE("memory");
    checkStreamBehaviour(plat::makeMemoryStream().get());
  }
  {
    SCOPED_TRACE("file");
    testing_support::TempFolder dir;
    ComPtr<IStream> f = plat::openFileStream(dir.path() + "/s.bin", plat::FileStreamMode::Create);
    checkStreamBehaviour(f.get());
  }
}

// A write over a stream of four bytes: what lies inside is overwritten, what lies beyond is
// appended, a gap left by a seek past the end reads as zeros, and the position ends after it.
TEST(Streams, AMemoryStreamWriteOverwritesInsideAndAppendsTheRest) {
  struct Case {
    const char* what;
    std::int64_t at;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> after;
  };
  const Case cases[] = {
      {"inside", 1, {9, 8}, {1, 9, 8, 4}},
      {"up to the end", 2, {9, 8}, {1, 2, 9, 8}},
      {"across the end", 3, {9, 8, 7}, {1, 2, 3, 9, 8, 7}},
      {"at the end", 4, {9}, {1, 2, 3, 4, 9}},
      {"past the end", 6, {9, 8}, {1, 2, 3, 4, 0, 0, 9, 8}},
      {"more than the stream held", 0, std::vector<std::uint8_t>(40, 5),
       std::vector<std::uint8_t>(40, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IStream> s = plat::makeMemoryStream();
    const std::uint8_t start[] = {1, 2, 3, 4};
    ASSERT_EQ(s->Write(start, 4, nullptr), plat::S_OK);
    ASSERT_EQ(s->Seek(c.at, SeekOrigin::Set, nullptr), plat::S_OK);
    std::uint32_t n = 0;
    ASSERT_EQ(s->Write(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), &n), plat::S_OK);
    EXPECT_EQ(n, c.bytes.size());
    std::uint64_t pos = 0;
    ASSERT_EQ(s->Seek(0, SeekOrigin::Current, &pos), plat::S_OK);
    EXPECT_EQ(pos, static_cast<std::uint64_t>(c.at) + c.bytes.size());
    EXPECT_EQ(readAll(s.get()), c.after);
  }
}

TEST(Streams, FileStreamKeepsItsBytesAndRefusesWritesWhenReadOnly) {
  testing_support::TempFolder dir;
  const std::string path = dir.path() + "/data.bin";
  {
    ComPtr<IStream> f = plat::openFileStream(path, plat::FileStreamMode::Create);
    const std::uint8_t b[] = {9, 8, 7};
    ASSERT_EQ(f->Write(b, 3, nullptr), plat::S_OK);
  }
  ComPtr<IStream> r = plat::openFileStream(path, plat::FileStreamMode::Read);
  EXPECT_EQ(readAll(r.get()), (std::vector<std::uint8_t>{9, 8, 7}));
  const std::uint8_t b = 1;
  EXPECT_EQ(r->Write(&b, 1, nullptr), plat::STG_E_ACCESSDENIED);
  EXPECT_EQ(readAll(r.get()).size(), 3u);
  EXPECT_EQ(testing_support::errorOf([&] {
              plat::openFileStream(dir.path() + "/none.bin", plat::FileStreamMode::Read);
            }),
            plat::rt::FileNotFound);
}

}  // namespace
