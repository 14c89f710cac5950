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
      {"a folder at the root, with its trailing /",
       {"/s", "/pv/"},
       options(false, true, false, "/pv/")},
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
      {"a path with a quote is refused",
       {"/s", "/tmp/a\" /x \"b"},
       options(false, true, false, "/tmp/a\" /x \"b", {}, quoteRefused)},
      {"a path with a control character is refused",
       {"/s", "/tmp/a\nb"},
       options(false, true, false, "/tmp/a\nb", {}, quoteRefused)},
      {"a property with a quote is refused",
       {"wi:X=\"1\""},
       options(false, false, false, {}, "X=\"\"1\"\" ", propertyRefused)},
      {"a name of letters, digits, _ and . is taken",
       {"wi:_My.Prop2=a b", "wi:Flag_1"},
       options(false, false, false, {}, "_My.Prop2=\"a b\" Flag_1 ")},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parseSetupCommandLine(c.parameters), c.expected);
  }
}

// An option Setup does not know, or an argument beyond the one install path (a second path, a
// path without /s or /es, an empty one), refuses the whole command line, saying which and why:
// nothing is guessed. A word after "/" without a further "/" is an option, so a folder at the
// root is named with its trailing "/".
TEST(SetupCommandLine, AnUnknownOptionOrAnExtraArgumentIsRefused) {
  const struct {
    std::vector<std::string> parameters;
    const char* refused;
  } cases[] = {
      {{"/x"}, "the option \"/x\" is not one of Setup's"},
      {{"/bogus"}, "the option \"/bogus\" is not one of Setup's"},
      {{"/l", "-qn"}, "the option \"-qn\" is not one of Setup's"},
      {{"--s"}, "the option \"--s\" is not one of Setup's"},
      {{"/s", "/x"},
       "the option \"/x\" is not one of Setup's (a folder at the root is named "
       "with a trailing \"/\": \"/x/\")"},
      {{"/s", "/a", "extra"},
       "the option \"/a\" is not one of Setup's (a folder at the root is "
       "named with a trailing \"/\": \"/a/\")"},
      {{"/s", "/opt/a", "extra"},
       "the argument \"extra\" is one too many: Setup takes one "
       "install path"},
      {{"/s", "/first/", "/second/"},
       "the argument \"/second/\" is one too many: Setup takes "
       "one install path"},
      {{"C:\\Target", "/s"},
       "the argument \"C:\\Target\" is no option, and an install path "
       "is taken only after /s or /es"},
      {{"extra"},
       "the argument \"extra\" is no option, and an install path is taken only after "
       "/s or /es"},
      {{"/s", ""}, "an argument is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters.back());
    EXPECT_EQ(parseSetupCommandLine(c.parameters).refused, c.refused);
  }
  EXPECT_EQ(Setup::kSetupUsage, "usage: Setup [/l] [/s | /es [FOLDER]] [wi:NAME=VALUE ...]");
}

// A property's name stays one word of the installer's command line: a name that would split
// into more words, or be read as an option, refuses the whole command line.
TEST(SetupCommandLine, APropertyNameThatIsNotOneWordIsRefused) {
  const std::string nameRefused =
      "a property (wi:) name is not a word of letters, digits, \"_\" and \".\"";
  const std::vector<std::string> badNames = {
      "wi:/qn X=1",  // a blank: an option and another property
      "wi:A\tB=1",   // a tab (also a control character)
      "wi:/x",       // no "=": an option of the installer
      "wi:A B",      // no "=", two words
      "wi:=1",       // no name
      "wi:1ST=1",    // a digit first
      "wi:.A=1",     // a point first
      "wi:A-B=1",    // a character no name holds
      "wi:",         // nothing at all
  };
  for (const std::string& bad : badNames) {
    SCOPED_TRACE(bad);
    const SetupCommandLineInfo info = parseSetupCommandLine({"wi:GOOD=1", bad, "/s"});
    if (bad.find('\t') == std::string::npos)
      EXPECT_EQ(info.refused, nameRefused);
    else
      EXPECT_FALSE(info.refused.empty());
  }
  // The value may hold blanks and "=": it is quoted as one word.
  EXPECT_EQ(parseSetupCommandLine({"wi:A=x /qn B=1"}).refused, "");
}

// A relative install path counts from the working folder: its leading "." and ".." step from
// there (never above "/"); a ".." further in stays for the engine, which refuses it in words.
TEST(SetupCommandLine, ARelativeInstallPathIsResolvedAgainstTheWorkingFolder) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/opt/x", "/home/u", "/opt/x"},
      {"x", "/home/u", "/home/u/x"},
      {"My Tree/x", "/home/u/", "/home/u/My Tree/x"},
      {"./x/y", "/home/u", "/home/u/x/y"},
      {".//x", "/home/u", "/home/u/x"},
      {"../x", "/home/u", "/home/x"},
      {"../../../x", "/home/u", "/x"},
      {"..", "/home/u", "/home"},
      {".", "/home/u", "/home/u"},
      {"x/../y", "/home/u", "/home/u/x/../y"},
      {"x", "/", "/x"},
      {"", "/home/u", ""},
  };
  for (const auto& [path, working, resolved] : cases)
    EXPECT_EQ(Setup::resolvedInstallPath(path, working), resolved) << path << " in " << working;
}
