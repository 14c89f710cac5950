// The state icon: the eighteen state pictures and the image list a library makes of them, what
// the icon paints over its static for a state, its text, and the list's life with the icons.
#include "guifw/base/state_icon.h"

#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::BaseLibraryInstance;
using GuiFrameworkBase::CStateIconCtrl;
using GuiFrameworkBase::LibraryShare;

constexpr std::uint32_t kCyan = 0x00FFFF, kYellow = 0xFFFF00, kBlue = 0x0000FF, kRed = 0xFF0000,
                        kWhite = 0xFFFFFF, kBlack = 0x000000, kLime = 0x00FF00, kSilver = 0xC0C0C0,
                        kGrey = 0x808080, kButtonFace = 0xC0C0C0;
// The bitmap of each index, in the order of the indexes.
constexpr std::uint32_t kBitmapOfIndex[] = {4200, 4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208,
                                            4209, 4217, 4216, 4213, 4215, 4214, 4210, 4211, 4212};

// A picture's pixels, 0x00RRGGBB.
std::vector<std::uint32_t> pictureOf(plat::HINSTANCE instance, std::uint32_t number) {
  const plat::HBITMAP bitmap = plat::LoadBitmap(instance, number);
  const auto image = plat::bitmapImage(bitmap);
  plat::DeleteObject(bitmap);
  std::vector<std::uint32_t> out;
  if (image)
    for (std::uint32_t p : image->pixels) out.push_back(p & 0xFFFFFF);
  return out;
}
int countOf(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}
// An image of the list as the picture it was cut from: transparent pixels as cyan.
std::vector<std::uint32_t> listImage(plat::HIMAGELIST list, int index) {
  std::vector<std::uint32_t> out;
  if (const auto image = plat::ui::imageListImage(list, index))
    for (std::uint32_t p : image->pixels) out.push_back((p >> 24) == 0 ? kCyan : p & 0xFFFFFF);
  return out;
}

// A shown host window with a 16 x 16 static at (10, 10) for an icon, on the harness.
class StateIconTest : public ::testing::Test {
 protected:
  StateIconTest() {
    host = shownRecorder({0, 0, 60, 40});
    icon = plat::CreateWindowEx(0, plat::kStaticClass, "", plat::WS_CHILD | plat::WS_VISIBLE, 10,
                                10, 16, 16, host);
    ui.pump();
  }
  ~StateIconTest() override { plat::DestroyWindow(host); }
  // The icon's pixels as the host shows them.
  std::vector<std::uint32_t> shownIcon() {
    ui.pump();
    const Rendered r = rendered(host);
    std::vector<std::uint32_t> out;
    for (int y = 10; y < 26; ++y)
      for (int x = 10; x < 26; ++x) out.push_back(r.at(x, y));
    return out;
  }
  void show(CStateIconCtrl& state, std::int32_t index) {
    EXPECT_EQ(state.SetState(index), index);
    plat::InvalidateRect(icon, nullptr);
    ui.pump();
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND host = 0;
  plat::HWND icon = 0;
};

TEST(StatePictures, EachIsSixteenPixelsSquareOnCyanWithTheColoursItsMeaningNames) {
  struct Case {
    std::uint32_t bitmap;
    std::vector<std::pair<std::uint32_t, int>> colours;  // colour, at least so many pixels
  };
  const Case cases[] = {
      {4200, {{kYellow, 80}, {kBlue, 12}}},               // question mark disc
      {4201, {{kRed, 80}, {kYellow, 12}}},                // lightning flash
      {4202, {{kBlue, 60}, {kWhite, 30}}},                // star
      {4203, {{kYellow, 10}, {kBlack, 20}, {kBlue, 8}}},  // i with a ring
      {4204, {{kYellow, 10}, {kBlack, 20}}},              // i
      {4205, {{kGrey, 40}}},                              // arrows
      {4206, {{kRed, 20}, {kBlue, 20}}},
      {4207, {{kRed, 20}, {kBlue, 20}}},
      {4208, {{kRed, 40}}},                   // exclamation mark
      {4209, {{kYellow, 40}, {kBlack, 20}}},  // warning triangle
      {4210, {{kBlue, 20}, {kRed, 20}}},      // frame over a sphere
      {4211, {{kBlack, 12}}},                 // three dots
      {4212, {{kBlue, 60}, {kRed, 30}}},      // red star
      {4213, {{kLime, 80}, {kWhite, 6}}},     // green sphere
      {4214, {{kRed, 80}, {kWhite, 6}}},
      {4215, {{kYellow, 80}, {kWhite, 6}}},
      {4216, {{kSilver, 80}, {kWhite, 6}}},
      {4217, {{kCyan, 256}}},  // blank
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> pixels = pictureOf(BaseLibraryInstance(), c.bitmap);
    ASSERT_EQ(pixels.size(), 256u) << c.bitmap;
    EXPECT_GE(countOf(pixels, kCyan), 40) << c.bitmap << ": a transparent border";
    for (const auto& [colour, least] : c.colours)
      EXPECT_GE(countOf(pixels, colour), least) << c.bitmap << " " << std::hex << colour;
  }
  EXPECT_EQ(countOf(pictureOf(BaseLibraryInstance(), 4211), kBlack), 12)
      << "three dots of four pixels";
  const auto lower = pictureOf(BaseLibraryInstance(), 4211);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(lower[y * 16 + x], kCyan) << "along the lower edge";
  EXPECT_NE(pictureOf(BaseLibraryInstance(), 4206), pictureOf(BaseLibraryInstance(), 4207))
      << "the colours exchanged";
}

TEST_F(StateIconTest, TheLibrarysListHoldsThePicturesInTheOrderOfTheStates) {
  LibraryShare share;
  CStateIconCtrl state(share);
  ASSERT_NE(share.stateImages, 0u);
  ASSERT_EQ(plat::ImageList_GetImageCount(share.stateImages), 18);
  int cx = 0, cy = 0;
  plat::ImageList_GetIconSize(share.stateImages, &cx, &cy);
  EXPECT_EQ((std::pair{cx, cy}), (std::pair{16, 16}));
  for (int index = 0; index < 18; ++index)
    EXPECT_EQ(listImage(share.stateImages, index),
              pictureOf(BaseLibraryInstance(), kBitmapOfIndex[index]))
        << index;
}

TEST_F(StateIconTest, TheIconPaintsItsStatesPictureOverTheStaticAndNothingWithoutOne) {
  LibraryShare share;
  CStateIconCtrl state(share);
  ASSERT_TRUE(state.SubclassWindow(icon));
  EXPECT_FALSE(state.SubclassWindow(icon)) << "attached once";
  const std::vector<std::uint32_t> face(256, kButtonFace);
  EXPECT_EQ(shownIcon(), face) << "no state yet: the static alone";
  show(state, 0);
  std::vector<std::uint32_t> question = pictureOf(BaseLibraryInstance(), 4200);
  std::replace(question.begin(), question.end(), kCyan, kButtonFace);
  EXPECT_EQ(shownIcon(), question) << "the question mark, transparent over the static";
  show(state, 12);
  EXPECT_GE(countOf(shownIcon(), kLime), 80) << "the green sphere";
  for (std::int32_t beyond : {18, 40, -1}) {
    show(state, beyond);
    EXPECT_EQ(shownIcon(), face) << beyond;
  }
}

TEST_F(StateIconTest, ItsTextNamesTheState) {
  LibraryShare share;
  CStateIconCtrl state(share);
  state.SubclassWindow(icon);
  struct Case {
    std::int32_t index;
    plat::WPARAM size;
    bool buffer;
    std::string text;
    plat::LRESULT answer;
  };
  const Case cases[] = {
      {12, 6, true, "state", 5},    {12, 20, true, "state(12)", 9}, {12, 10, true, "state(12)", 9},
      {12, 9, true, "state(12", 8}, {12, 1, true, "", 0},           {12, 0, true, "?", 0},
      {12, 20, false, "", 0},       {-1, 20, true, "state(-1)", 9}, {3, 20, true, "state(3)", 8},
  };
  for (const Case& c : cases) {
    state.SetState(c.index);
    char buffer[32] = "?";
    EXPECT_EQ(plat::SendMessage(icon, plat::WM_GETTEXT, c.size,
                                c.buffer ? reinterpret_cast<plat::LPARAM>(buffer) : 0),
              c.answer)
        << c.index << " " << c.size;
    if (c.buffer) EXPECT_EQ(std::string(buffer), c.text) << c.index << " " << c.size;
  }
  state.SetState(12);
  EXPECT_EQ(plat::SendMessage(icon, plat::WM_GETTEXTLENGTH), 9);
  EXPECT_EQ(CStateIconCtrl::FormatStateText(12), "state(12)");
}

TEST_F(StateIconTest, TheListGoesWithTheLibrarysLastIconAndComesAgainWithTheNext) {
  LibraryShare share;
  auto first = std::make_unique<CStateIconCtrl>(share);
  const plat::HIMAGELIST list = share.stateImages;
  auto second = std::make_unique<CStateIconCtrl>(share);
  EXPECT_EQ(share.stateImages, list) << "one list for the library";
  EXPECT_EQ(share.stateIcons, 2);
  first.reset();
  EXPECT_EQ(plat::ImageList_GetImageCount(list), 18) << "the second icon still shows it";
  second.reset();
  EXPECT_EQ(share.stateImages, 0u);
  EXPECT_EQ(plat::ImageList_GetImageCount(list), 0) << "destroyed";
  CStateIconCtrl again(share);
  ASSERT_NE(share.stateImages, 0u);
  EXPECT_EQ(plat::ImageList_GetImageCount(share.stateImages), 18);
  EXPECT_EQ(listImage(share.stateImages, 0), pictureOf(BaseLibraryInstance(), 4200));
}

TEST_F(StateIconTest, AMissingPictureShowsTheFirstAndAMissingFirstLeavesNoList) {
  constexpr plat::HINSTANCE kPartial = 0x71E4, kWithoutFirst = 0x71E5;
  const plat::ResourceEntry partial[] = {
      {plat::ResourceKind::Bitmap, 4200, plat::findBitmapResource(BaseLibraryInstance(), 4200)},
      {plat::ResourceKind::Bitmap, 4205, plat::findBitmapResource(BaseLibraryInstance(), 4205)},
  };
  const plat::ResourceEntry withoutFirst[] = {
      {plat::ResourceKind::Bitmap, 4205, plat::findBitmapResource(BaseLibraryInstance(), 4205)},
  };
  plat::registerResources(kPartial, partial);
  plat::registerResources(kWithoutFirst, withoutFirst);
  {
    LibraryShare share;
    share.resourceInstance = kPartial;
    CStateIconCtrl state(share);
    ASSERT_EQ(plat::ImageList_GetImageCount(share.stateImages), 18) << "every index kept";
    for (int index = 0; index < 18; ++index)
      EXPECT_EQ(listImage(share.stateImages, index),
                pictureOf(BaseLibraryInstance(), index == 5 ? 4205 : 4200))
          << index;
  }
  LibraryShare share;
  share.resourceInstance = kWithoutFirst;
  CStateIconCtrl state(share);
  EXPECT_EQ(share.stateImages, 0u);
  state.SubclassWindow(icon);
  show(state, 5);
  EXPECT_EQ(shownIcon(), std::vector<std::uint32_t>(256, kButtonFace)) << "no state is drawn";
  CStateIconCtrl second(share);
  EXPECT_EQ(share.stateImages, 0u) << "not made while an icon of the library is there";
  plat::unregisterResources(kPartial);
  plat::unregisterResources(kWithoutFirst);
}

}  // namespace
