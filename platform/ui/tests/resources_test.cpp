// Library resources: a table found by instance, kind and number, and the bitmaps and cursors
// made from it.
#include "platform/draw/picture_files.h"
#include "platform/ui/tests/dialog_fixture.h"
#include "testing/temp_folder.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;
using dialog_fixture::kInstance;

// Templates that do not fit their table (refused by dialogResource at compile time).
constexpr DialogItem kNoClass[] = {{"", 1, "", 0, 0, 0, 0, 10, 10}};
constexpr DialogItem kNoProgId[] = {{kAxHostClass, 1, "", 0, 0, 0, 0, 10, 10}};
constexpr DialogItem kNegativeItem[] = {{"Edit", 1, "", 0, 0, 0, 0, -1, 10}};
static_assert(dialogTemplateFits(dialog_fixture::kRowDialog));
static_assert(!dialogTemplateFits(DialogTemplate{WS_CHILD, 0, 0, 0, -5, 10, {}, {}, {}}));
static_assert(!dialogTemplateFits(DialogTemplate{DS_SETFONT, 0, 0, 0, 5, 10, {}, {}, {}}),
              "DS_SETFONT without a face");
static_assert(!dialogTemplateFits(DialogTemplate{DS_SETFONT, 0, 0, 0, 5, 10, {"Face", 0}, {}, {}}),
              "a font of no size");
static_assert(!dialogTemplateFits(DialogTemplate{0, 0, 0, 0, 5, 10, {}, {}, kNoClass}));
static_assert(!dialogTemplateFits(DialogTemplate{0, 0, 0, 0, 5, 10, {}, {}, kNoProgId}));
static_assert(!dialogTemplateFits(DialogTemplate{0, 0, 0, 0, 5, 10, {}, {}, kNegativeItem}));

TEST_F(DialogTest, AResourceIsFoundByInstanceKindAndNumber) {
  struct Case {
    HINSTANCE instance;
    ResourceKind kind;
    std::uint32_t number;
    const void* expected;
  };
  const Case cases[] = {
      {kInstance, ResourceKind::Dialog, 102, &dialog_fixture::kRowDialog},
      {kInstance, ResourceKind::Bitmap, 231, &dialog_fixture::kSwatchImage},
      {kInstance, ResourceKind::Cursor, 249, &dialog_fixture::kArrowCursor},
      {kInstance, ResourceKind::Bitmap, 102, nullptr},  // a number of another kind
      {kInstance, ResourceKind::Dialog, 999, nullptr},
      {0x4444, ResourceKind::Dialog, 102, nullptr},
      {0, ResourceKind::Bitmap, 231, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findResource(c.instance, c.kind, c.number), c.expected)
        << c.instance << " " << static_cast<int>(c.kind) << " " << c.number;
  EXPECT_EQ(findDialogResource(kInstance, 103), &dialog_fixture::kCompositeDialog);
  EXPECT_EQ(findBitmapResource(kInstance, 999), nullptr);
  EXPECT_EQ(findCursorResource(0x4444, 249), nullptr);
}

TEST_F(DialogTest, ATableRegisteredAgainReplacesTheOneBeforeAndGoesWhenUnregistered) {
  constexpr HINSTANCE other = 0x6060;
  static constexpr ResourceEntry first[] = {bitmapResource(1, dialog_fixture::kSwatchImage)};
  static constexpr ResourceEntry second[] = {dialogResource(2, dialog_fixture::kRowDialog)};
  registerResources(other, first);
  EXPECT_NE(findBitmapResource(other, 1), nullptr);
  registerResources(other, second);
  EXPECT_EQ(findBitmapResource(other, 1), nullptr);
  EXPECT_NE(findDialogResource(other, 2), nullptr);
  unregisterResources(other);
  EXPECT_EQ(findDialogResource(other, 2), nullptr);
  EXPECT_NE(findDialogResource(kInstance, 102), nullptr) << "other instances keep theirs";
  const HINSTANCE mine =
      registerLibraryResources(reinterpret_cast<const void*>(&findResource), first);
  EXPECT_NE(mine, 0u);
  EXPECT_NE(findBitmapResource(mine, 1), nullptr) << "under the instance of the library";
  unregisterResources(mine);
}

// Two libraries linked into one program lie in one file: each keeps its own table, also where
// both use the same numbers, and a table registered again keeps its instance.
TEST_F(DialogTest, LibrariesInOneFileKeepTheirOwnResources) {
  static constexpr ResourceEntry first[] = {bitmapResource(7, dialog_fixture::kSwatchImage)};
  static constexpr ResourceEntry second[] = {dialogResource(7, dialog_fixture::kRowDialog)};
  const void* inThisFile = reinterpret_cast<const void*>(&findResource);
  const HINSTANCE a = registerLibraryResources(inThisFile, first);
  const HINSTANCE b = registerLibraryResources(inThisFile, second);
  EXPECT_NE(a, b);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(findBitmapResource(a, 7), &dialog_fixture::kSwatchImage);
  EXPECT_EQ(findDialogResource(a, 7), nullptr);
  EXPECT_EQ(findDialogResource(b, 7), &dialog_fixture::kRowDialog);
  EXPECT_EQ(findBitmapResource(b, 7), nullptr);
  EXPECT_EQ(registerLibraryResources(inThisFile, first), a);
  EXPECT_EQ(registerLibraryResources(inThisFile, second), b);
  EXPECT_EQ(findBitmapResource(a, 7), &dialog_fixture::kSwatchImage);
  unregisterResources(a);
  unregisterResources(b);
}

TEST_F(DialogTest, LoadBitmapAnswersANewBitmapOfTheTablesPixelsEachTime) {
  const HBITMAP a = LoadBitmap(kInstance, 231);
  const HBITMAP b = static_cast<HBITMAP>(LoadImage(kInstance, 231, IMAGE_BITMAP, 0, 0, 0));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(bitmapSize(a), (SIZE{4, 2}));
  const auto pixels = bitmapImage(a);
  EXPECT_EQ(pixels->at(0, 0) & 0xFFFFFF, 0xFF0000u) << "red, 0x00RRGGBB";
  EXPECT_EQ(pixels->at(1, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(pixels->at(3, 1) & 0xFFFFFF, 0x0000FFu) << "blue";
  const HBITMAP stretched = static_cast<HBITMAP>(LoadImage(kInstance, 231, IMAGE_BITMAP, 8, 6, 0));
  EXPECT_EQ(bitmapSize(stretched), (SIZE{8, 6}));
  EXPECT_EQ(bitmapImage(stretched)->at(1, 2) & 0xFFFFFF, 0xFF0000u);
  for (HBITMAP h : {a, b, stretched}) EXPECT_TRUE(DeleteObject(h));
  EXPECT_FALSE(DeleteObject(a)) << "freed";
  EXPECT_EQ(LoadBitmap(kInstance, 999), 0u);
  EXPECT_EQ(LoadBitmap(0x4444, 231), 0u);
  EXPECT_EQ(LoadImage(kInstance, 231, IMAGE_ICON, 0, 0, 0), 0u);
}

TEST_F(DialogTest, LoadImageReadsABitmapFile) {
  testing_support::TempFolder folder;
  Pixmap p{3, 2, {0xFF112233, 0xFF445566, 0xFF778899, 0xFF000000, 0xFFFFFFFF, 0xFF00FF00}};
  const std::vector<std::uint8_t> bytes = writeBmp(p);
  const std::string path = folder.make("swatch.bmp", std::string(bytes.begin(), bytes.end()));
  const HBITMAP h = static_cast<HBITMAP>(LoadImage(0, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(h, 0u);
  EXPECT_EQ(bitmapSize(h), (SIZE{3, 2}));
  EXPECT_EQ(bitmapImage(h)->at(1, 0) & 0xFFFFFF, 0x445566u);
  DeleteObject(h);
  EXPECT_EQ(LoadImage(0, folder / "missing.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), 0u);
  EXPECT_EQ(LoadImage(0, path, IMAGE_BITMAP, 0, 0, 0), 0u) << "a file only with LR_LOADFROMFILE";
}

TEST_F(DialogTest, LoadCursorAnswersOneHandleForAResource) {
  const HCURSOR c = LoadCursor(kInstance, 249);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(LoadCursor(kInstance, 249), c);
  EXPECT_EQ(static_cast<HCURSOR>(LoadImage(kInstance, 249, IMAGE_CURSOR, 0, 0, 0)), c);
  EXPECT_NE(c, IDC_ARROW);
  ASSERT_NE(cursorResourceOf(c), nullptr);
  EXPECT_EQ(cursorResourceOf(c)->hotSpot, (POINT{1, 1}));
  EXPECT_TRUE(DestroyCursor(c));
  EXPECT_EQ(LoadCursor(kInstance, 249), c) << "it stays for the process";
  EXPECT_EQ(LoadCursor(kInstance, 250), 0u);
  EXPECT_EQ(LoadCursor(0x4444, 249), 0u);
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), IDC_ARROW) << "the system's";
  EXPECT_EQ(cursorResourceOf(IDC_ARROW), nullptr);
  EXPECT_TRUE(DestroyCursor(IDC_ARROW));
  EXPECT_FALSE(DestroyCursor(7));
}

}  // namespace
