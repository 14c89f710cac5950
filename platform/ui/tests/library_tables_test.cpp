// A library's string tables, menus, accelerator tables, toolbars and image lists cut from its
// bitmaps, found by instance and number; 0 for what it does not have.
#include <string>

#include "platform/ui/tests/common_control_fixture.h"

namespace {

using namespace plat;
using control_fixture::CommonControlTest;
using control_fixture::kLibrary;

// Menus that do not fit their table (refused by menuResource at compile time).
constexpr MenuTemplateItem kSeparatorWithText[] = {{"-", 0, MF_SEPARATOR}};
constexpr MenuTemplateItem kOwnerDrawn[] = {{"", 1, MF_OWNERDRAW}};
constexpr MenuTemplateItem kPopupWithCommand[] = {{"P", 5, MF_POPUP}};
constexpr MenuTemplateItem kLevel8[] = {{"leaf", 1}};
constexpr MenuTemplateItem kLevel7[] = {{"7", 0, MF_POPUP, kLevel8}};
constexpr MenuTemplateItem kLevel6[] = {{"6", 0, MF_POPUP, kLevel7}};
constexpr MenuTemplateItem kLevel5[] = {{"5", 0, MF_POPUP, kLevel6}};
constexpr MenuTemplateItem kLevel4[] = {{"4", 0, MF_POPUP, kLevel5}};
constexpr MenuTemplateItem kLevel3[] = {{"3", 0, MF_POPUP, kLevel4}};
constexpr MenuTemplateItem kLevel2[] = {{"2", 0, MF_POPUP, kLevel3}};
constexpr MenuTemplateItem kLevel1[] = {{"1", 0, MF_POPUP, kLevel2}};
constexpr MenuTemplateItem kLevel0[] = {{"0", 0, MF_POPUP, kLevel1}};
static_assert(menuTemplateFits(control_fixture::kMainMenu));
static_assert(menuTemplateFits(MenuTemplate{kLevel1}), "eight levels");
static_assert(!menuTemplateFits(MenuTemplate{kLevel0}), "nine levels");
static_assert(!menuTemplateFits(MenuTemplate{kSeparatorWithText}));
static_assert(!menuTemplateFits(MenuTemplate{kOwnerDrawn}));
static_assert(!menuTemplateFits(MenuTemplate{kPopupWithCommand}));

TEST_F(CommonControlTest, LoadStringCopiesTheTextOfANumberCutToTheBuffer) {
  struct Case {
    HINSTANCE instance;
    std::uint32_t number;
    int size;
    std::string text;
  };
  const Case cases[] = {
      {kLibrary, 1, 64, "Open the file"},
      {kLibrary, 3, 64, "from the second table"},
      {kLibrary, 32773, 64, "Contents of the help"},
      {kLibrary, 1, 4, "Ope"},
      {kLibrary, 2, 64,
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {kLibrary, 2, 4, "Gr"},  // the "ü" does not fit whole
      {kLibrary, 2, 5, "Gr\xC3\xBC"},
      {kLibrary, 1, 1, ""},
      {kLibrary, 99, 64, ""},
      {0x4444, 1, 64, ""},
      {0, 1, 64, ""},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_EQ(LoadString(c.instance, c.number, buffer, c.size), static_cast<int>(c.text.size()))
        << c.number << " in " << c.size;
    EXPECT_EQ(std::string(buffer), c.text) << c.number << " in " << c.size;
  }
  char one[4];
  EXPECT_EQ(LoadString(kLibrary, 1, one, 0), 0);
  EXPECT_EQ(LoadString(kLibrary, 1, nullptr, 10), 0);
  EXPECT_EQ(findStringResource(kLibrary, 1), std::optional<std::string_view>("Open the file"));
  EXPECT_EQ(findStringResource(kLibrary, 4), std::nullopt);
}

TEST_F(CommonControlTest, AnImageListIsCutFromABitmapResourceWithItsMaskColourTransparent) {
  const HIMAGELIST list = ImageList_LoadImage(kLibrary, 203, 16, 8, control_fixture::kOlive);
  ASSERT_NE(list, 0u);
  EXPECT_EQ(ImageList_GetImageCount(list), 4) << "72 pixels: four of 16, the rest left out";
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);
  struct Pixel {
    int image, x, y;
    std::uint32_t argb;
  };
  for (const Pixel& p :
       {Pixel{0, 0, 0, 0x00008080u}, Pixel{0, 7, 7, 0xFF000000u}, Pixel{1, 7, 7, 0xFFFFFFFFu},
        Pixel{2, 7, 7, 0xFFFFFF00u}, Pixel{3, 7, 7, 0xFF000080u}, Pixel{3, 15, 15, 0x00008080u}})
    EXPECT_EQ(ui::imageListImage(list, p.image)->at(p.x, p.y), p.argb) << p.image;
  ImageList_Destroy(list);
  const HIMAGELIST opaque = ImageList_LoadImage(kLibrary, 129, 16, 1, CLR_NONE);
  EXPECT_EQ(ImageList_GetImageCount(opaque), 3);
  EXPECT_EQ(ui::imageListImage(opaque, 0)->at(0, 0), 0xFF00FFFFu) << "no mask colour";
  ImageList_Destroy(opaque);
  EXPECT_EQ(ImageList_LoadImage(kLibrary, 999, 16, 1, CLR_NONE), 0u);
  EXPECT_EQ(ImageList_LoadImage(0x4444, 203, 16, 1, CLR_NONE), 0u);
  EXPECT_EQ(ImageList_LoadImage(kLibrary, 203, 0, 1, CLR_NONE), 0u);
  EXPECT_EQ(ImageList_LoadImage(kLibrary, 203, 100, 1, CLR_NONE), 0u);
}

TEST_F(CommonControlTest, ToolbarAndAcceleratorResourcesAreFoundByNumber) {
  const ToolbarTemplate* toolbar = findToolbarResource(kLibrary, 206);
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->bitmap, 203u);
  EXPECT_EQ(toolbar->imageWidth, 16);
  EXPECT_EQ(std::vector<std::uint16_t>(toolbar->commands.begin(), toolbar->commands.end()),
            (std::vector<std::uint16_t>{101, 102, 0, 103}));
  const AcceleratorTable* keys = findAcceleratorResource(kLibrary, 205);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->entries.size(), 2u);
  EXPECT_EQ(findMenuResource(kLibrary, 210), &control_fixture::kMainMenu);
  EXPECT_EQ(findToolbarResource(kLibrary, 205), nullptr) << "a number of another kind";
  EXPECT_EQ(findAcceleratorResource(0x4444, 205), nullptr);
  EXPECT_EQ(findMenuResource(kLibrary, 999), nullptr);
}

}  // namespace
