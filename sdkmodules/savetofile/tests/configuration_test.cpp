// The initialisation string: items, keys, values and the answer, as a table of strings.
#include <gtest/gtest.h>

#include <string>

#include "sdkmodules/savetofile/src/configuration.h"

namespace save_to_file_tests {
namespace {

using TKCRVSaveToFile::clsConfiguration;

struct ParceCase {
  const char* text;
  bool answer;
  bool online;
  const char* bo;
  const char* controls;
  const char* menu;
};

TEST(SaveConfiguration, ParceTakesTheFourExactKeysOfTheItems) {
  constexpr ParceCase kCases[] = {
      {"", false, false, "", "", ""},
      {"IsOnline=1|BO_ID=B|control_menu=C|menu=M", true, true, "B", "C", "M"},
      // any order, blanks around keys and values, "||" as one separator
      {" menu = M ||  BO_ID= B|control_menu =C |IsOnline= 1 ", true, true, "B", "C", "M"},
      // a value other than exactly "1" is offline but present
      {"IsOnline=0|BO_ID=B|control_menu=C|menu=M", true, false, "B", "C", "M"},
      {"IsOnline=true|BO_ID=B|control_menu=C|menu=M", true, false, "B", "C", "M"},
      {"IsOnline=yes|BO_ID=B|control_menu=C|menu=M", true, false, "B", "C", "M"},
      // keys in another case are ignored
      {"isonline=1|BO_ID=B|control_menu=C|Menu=M", false, false, "B", "C", ""},
      // the text between the first and a second "=" is the value
      {"IsOnline=1|BO_ID=B|control_menu=C|menu=M=N", true, true, "B", "C", "M"},
      // a later key replaces the earlier
      {"IsOnline=1|BO_ID=B|BO_ID=X|control_menu=C|menu=M", true, true, "X", "C", "M"},
      // an empty value counts as missing; an item without "=" is ignored
      {"IsOnline=1|BO_ID=B|control_menu=C|menu=", false, true, "B", "C", ""},
      {"IsOnline=1|BO_ID=B|control_menu=C|menu", false, true, "B", "C", ""},
      {"IsOnline=1|BO_ID=B|control_menu=C|other=M", false, true, "B", "C", ""},
  };
  for (const ParceCase& c : kCases) {
    SCOPED_TRACE(c.text);
    clsConfiguration config;
    EXPECT_EQ(config.Parce(c.text), c.answer);
    EXPECT_EQ(config.IsOnline, c.online);
    EXPECT_EQ(config.BO_ID, c.bo);
    EXPECT_EQ(config.Menu_Validity_Controls, c.controls);
    EXPECT_EQ(config.Menu_List, c.menu);
  }
}

TEST(SaveConfiguration, ACallKeepsWhatAnEarlierCallTookForKeysItLacks) {
  clsConfiguration config;
  EXPECT_FALSE(config.Parce("IsOnline=1|BO_ID=B"));
  EXPECT_TRUE(config.Parce("control_menu=C|menu=M"));
  EXPECT_TRUE(config.IsOnline);
  EXPECT_EQ(config.BO_ID, "B");
  EXPECT_FALSE(config.Parce("menu=")) << "an empty value empties the kept one";
  EXPECT_EQ(config.Menu_List, "");
}

}  // namespace
}  // namespace save_to_file_tests
