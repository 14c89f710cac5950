// The shared test helpers report what they are for: a call that should fail and does not
// shows as a failure, and a test's folder is its own and leaves nothing behind.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/errors/errors.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

using testing_support::errorOf;
using testing_support::raised;
using testing_support::TempFolder;

TEST(ErrorOf, AnswersTheNumberRaisedAndZeroForACallThatReturns) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::int32_t number;
  };
  const Case cases[] = {
      {"returns", [] {}, 0},
      {"raises", [] { plat::raiseError(plat::rt::Overflow); }, plat::rt::Overflow},
      {"raises a number beyond 16 bits", [] { plat::raiseError(70000); }, 70000},
      {"raises through a result code", [] { plat::check(plat::E_FAIL); }, plat::E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.number) << c.what;
}

TEST(ErrorOf, LetsOtherExceptionsThrough) {
  EXPECT_THROW(errorOf([] { throw std::runtime_error("not a COM error"); }), std::runtime_error);
  EXPECT_THROW(raised([] { throw std::logic_error("not a COM error"); }), std::logic_error);
}

TEST(Raised, AnswersTheWholeErrorAndFailsTheTestWhenNothingIsRaised) {
  const plat::ComError e = raised([] { plat::raiseError(457, "Src", "on purpose"); });
  EXPECT_EQ(e.number(), 457);
  EXPECT_EQ(e.source(), "Src");
  EXPECT_EQ(e.description(), "on purpose");
  EXPECT_NONFATAL_FAILURE(
      {
        const plat::ComError none = raised([] {});
        EXPECT_EQ(none.number(), 0);
      },
      "no error raised");
}

TEST(TempFolder, EachFolderIsFreshAndRemovedWithEverythingInIt) {
  namespace fs = std::filesystem;
  std::string first;
  {
    TempFolder a;
    TempFolder b;
    first = a.path();
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(fs::is_directory(a.path()));
    EXPECT_TRUE(fs::is_empty(a.path()));
    const std::string deep = a.make("x/y/z.txt", std::string("a\0b", 3));
    EXPECT_EQ(deep, a / "x/y/z.txt");
    EXPECT_EQ(TempFolder::read(deep), std::string("a\0b", 3));
    const std::string f1 = a.file(), f2 = a.file("text");
    EXPECT_NE(f1, f2);
    EXPECT_FALSE(TempFolder::exists(f1));  // named, not written
    EXPECT_EQ(TempFolder::read(f2), "text");
    EXPECT_EQ(TempFolder::read(a / "missing"), "");
  }
  EXPECT_FALSE(TempFolder::exists(first));
}

TEST(TempFolder, AFolderThatCannotBeMadeFailsAtOnce) {
  const char* before = std::getenv("TEST_TMPDIR");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("TEST_TMPDIR", "/no/such/parent/folder", 1);
  EXPECT_THROW({ TempFolder t; }, std::system_error);
  if (saved)
    ::setenv("TEST_TMPDIR", saved->c_str(), 1);
  else
    ::unsetenv("TEST_TMPDIR");
}

}  // namespace
