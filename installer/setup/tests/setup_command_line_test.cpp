// Setup's command line: which parameters set which option, in one table.
#include <gtest/gtest.h>

#include "installer/setup/setup_options.h"

namespace {

using Setup::parseSetupCommandLine;
using Setup::SetupCommandLineInfo;

struct CommandLineCase {
  const char* what;
  std::vector<std::string> parameters;
  SetupCommandLineInfo expected;
};

SetupCommandLineInfo options(bool log, bool silent, bool extraSilent, std::string path = {},
                             std::string properties = {}, std::string refused = {}) {
  return SetupCommandLineInfo{
      log, silent, extraSilent, std::move(path), std::move(properties), std::move(refused)};
}

}  // namespace

TEST(SetupCommandLine, EachParameterSetsItsOption) {
  const std::string quoteRefused = "the install path holds a double quote or a control character";
  const std::string propertyRefused =
      "a property (wi:) holds a double quote or a control character";
  const CommandLineCase cases[] = {
      {"nothing", {}, options(false, false, false)},
      {"/S and s alike", {"/S"}, options(false, true, false)},
      {"s", {"s"}, options(false, true, false)},
      {"-s", {"-s"}, options(false, true, false)},
      {"es: silent and extra silent", {"/ES"}, options(false, true, true)},
      {"l", {"/l"}, options(true, false, false)},
      {"a path after /s", {"/s", "C:\\Target"}, options(false, true, false, "C:\\Target")},
      {"a path before /s is ignored", {"C:\\Target", "/s"}, options(false, true, false)},
      {"a later path replaces",
       {"/s", "/first", "/second"},
       options(false, true, false, "/second")},
      {"the path is kept as typed, with its case and blanks",
       {"-es", "/opt/My Tree"},
       options(false, true, true, "/opt/My Tree")},
      {"a property",
       {"wi:INSTALLLEVEL=3"},
       options(false, false, false, {}, "INSTALLLEVEL=\"3\" ")},
      {"a property without =", {"wi:FLAG"}, options(false, false, false, {}, "FLAG ")},
      {"a property in any case, quoted after its first =",
       {"/WI:A=b=c", "wi:Mixed=Case Value"},
       options(false, false, false, {}, "A=\"b=c\" Mixed=\"Case Value\" ")},
      {"a property is never the path",
       {"/s", "wi:X=1"},
       options(false, true, false, {}, "X=\"1\" ")},
      {"unknown words are ignored", {"/x", "/lv", "--s"}, options(false, false, false)},
      {"a path with a quote is refused",
       {"/s", "/tmp/a\" /x \"b"},
       options(false, true, false, "/tmp/a\" /x \"b", {}, quoteRefused)},
      {"a path with a control character is refused",
       {"/s", "/tmp/a\nb"},
       options(false, true, false, "/tmp/a\nb", {}, quoteRefused)},
      {"a replaced path counts no more",
       {"/s", "a\"b", "/good"},
       options(false, true, false, "/good")},
      {"an ignored parameter is no path", {"a\"b", "/s"}, options(false, true, false)},
      {"a property with a quote is refused",
       {"wi:X=\"1\""},
       options(false, false, false, {}, "X=\"\"1\"\" ", propertyRefused)},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parseSetupCommandLine(c.parameters), c.expected);
  }
}
