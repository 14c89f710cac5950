// The type converter as the display dialog meets it: registered, created by its ProgID, naming
// the control of every data type and handling and refusing what lies outside their ranges.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "interfaces/guifw/type_converter.h"
#include "platform/com/classes.h"
#include "testing/registered_servers.h"

namespace {

using KWTypeConverter::IKWTypeConverter;

constexpr const char* kStatic = "CRVH__000Gui.StaticDisplayCtrl";
constexpr const char* kEdit = "CRVH__000Gui.EditDisplayCtrl";
constexpr const char* kEnum = "CRVH__000Gui.EnumDisplayCtrl";

class TypeConverterTest : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{{"KWTypeConverter"}};
  plat::ComPtr<IKWTypeConverter> converter =
      plat::createObject<IKWTypeConverter>("CRVH__000Gui.KWTypeConverter");
};

TEST_F(TypeConverterTest, NamesTheControlOfEveryDataTypeAndHandling) {
  ASSERT_TRUE(converter);
  // Data types from..to: the control read-only, and with each of the other three handlings.
  struct Types {
    int from, to;
    const char* readOnly;
    const char* otherwise;
  };
  const Types rows[] = {
      {0, 0, kStatic, kEdit},    // unknown
      {1, 11, kStatic, kEdit},   // numbers
      {12, 19, kEnum, kEnum},    // enumerations, bit enumerations
      {20, 27, kStatic, kEdit},  // dates, times, index, bit string, texts
      {28, 28, "CRVH__000Gui.ButtonDisplayCtrl", "CRVH__000Gui.ButtonDisplayCtrl"},
      {29, 29, "CRVH__000Gui.ImageCtrl", "CRVH__000Gui.ImageCtrl"},
      {30, 30, "CRVH__000Gui.ModuleCtrl", "CRVH__000Gui.ModuleCtrl"},
      {31, 32, "", ""},          // empty field, new column: no window
      {33, 42, kStatic, kEdit},  // not unique, fixed point, password
  };
  std::array<int, 43> seen{};
  for (const Types& t : rows)
    for (int type = t.from; type <= t.to; ++type) {
      ++seen[static_cast<std::size_t>(type)];
      for (int handling = 0; handling <= 3; ++handling) {
        std::string progId = "?";
        ASSERT_EQ(converter->GetControlProgID(type, handling, &progId), plat::S_OK)
            << type << "/" << handling;
        EXPECT_EQ(progId, handling == 0 ? t.readOnly : t.otherwise) << type << "/" << handling;
      }
    }
  for (int type = 0; type < 43; ++type) EXPECT_EQ(seen[static_cast<std::size_t>(type)], 1) << type;
}

TEST_F(TypeConverterTest, RefusesWhatLiesOutsideTheRangesAndWritesNothing) {
  ASSERT_TRUE(converter);
  struct Case {
    int type, handling;
  };
  for (const Case c : {Case{-1, 0}, Case{43, 1}, Case{1, 4}, Case{12, -1}, Case{31, 4}}) {
    std::string progId = "untouched";
    EXPECT_EQ(converter->GetControlProgID(c.type, c.handling, &progId), plat::E_INVALIDARG)
        << c.type << "/" << c.handling;
    EXPECT_EQ(progId, "untouched");
  }
  EXPECT_EQ(converter->GetControlProgID(1, 1, nullptr), plat::E_POINTER);
}

}  // namespace
