// The control library's window-system helpers.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/win.h"
#include "stdctrl/support/ctrl_api32_helpers.h"
#include "testing/temp_folder.h"

using namespace VXRHCRVH__000Ctrl;

TEST(CtrlGuidHex, WritesFourWordsInUpperCaseWithoutLeadingZeros) {
  struct Case {
    plat::Guid guid;
    std::string_view text;
  };
  const Case cases[] = {
      {plat::Guid{0x1F, 0, 0, {0xD5, 0xC4, 0xB3, 0xA2, 0x07, 0, 0, 0}}, "1F-0-A2B3C4D5-7"},
      {plat::Guid{0xFFFFFFFF, 0x1234, 0xABCD, {0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}},
       "FFFFFFFF-ABCD1234-80000000-FFFFFFFF"},
      {plat::Guid{}, "0-0-0-0"},
      {plat::guid("{0000000A-000B-000C-0102-030405060708}"), "A-C000B-4030201-8070605"},
  };
  for (const Case& c : cases) EXPECT_EQ(API32Helpers::GuidHex(c.guid), c.text);

  const std::string first = API32Helpers::NewGuidHex(), second = API32Helpers::NewGuidHex();
  const std::regex shape("[0-9A-F]{1,8}(-[0-9A-F]{1,8}){3}");
  EXPECT_TRUE(std::regex_match(first, shape)) << first;
  EXPECT_TRUE(std::regex_match(second, shape)) << second;
  EXPECT_NE(first, second);
}

TEST(CtrlShellOpen, StartsTheOpenerWithThePathAsOneArgument) {
  testing_support::TempFolder folder;
  const std::string record = folder / "opened.txt";
  // The opener writes how many arguments it got and the last one.
  plat::setDocumentOpener(
      {"/bin/sh", "-c", "printf '%s|%s' \"$#\" \"$1\" > '" + record + "'", "opener"});
  const std::string path = folder.make("a file; with 'quotes' & $(signs).txt");
  EXPECT_TRUE(API32Helpers::ShellOpen(path));
  int status = 0;
  ASSERT_GT(::waitpid(-1, &status, 0), 0);
  std::ifstream in(record);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1|" + path);

  plat::setDocumentOpener({folder / "no-such-opener"});
  EXPECT_FALSE(API32Helpers::ShellOpen(path));
  plat::setDocumentOpener({});
}

TEST(CtrlSetTopMost, SetsAndClearsTheTopmostStateAnsweringZeroWhenClearing) {
  plat::RegisterClass({"CtrlTopMostTest", plat::DefWindowProc});
  plat::HWND h = plat::CreateWindowEx(0, "CtrlTopMostTest", "", plat::WS_POPUP, 5, 6, 30, 20, 0);
  plat::RECT before;
  plat::GetWindowRect(h, &before);
  struct Case {
    bool topMost;
    std::int32_t answer;
    bool styled;
  };
  const Case cases[] = {{true, 1, true}, {true, 1, true}, {false, 0, false}, {false, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(API32Helpers::SetTopMost(h, c.topMost), c.answer);
    EXPECT_EQ((plat::GetWindowLongPtr(h, plat::GWL_EXSTYLE) & plat::WS_EX_TOPMOST) != 0, c.styled);
    plat::RECT after;
    plat::GetWindowRect(h, &after);
    EXPECT_EQ(after, before) << "place and size unchanged";
  }
  plat::DestroyWindow(h);
  EXPECT_EQ(API32Helpers::SetTopMost(h, true), 0) << "no window";
}

TEST(CtrlTempFile, ReplacesTheExtensionOfAUniqueName) {
  testing_support::TempFolder folder;
  const std::string emf = modBitmapSup::GetTempFile(folder.path(), "EMF");
  const std::string bmp = modBitmapSup::GetTempFile(folder.path(), "BMP");
  for (const std::string& name : {emf, bmp}) {
    EXPECT_TRUE(std::string_view(name).starts_with(folder.path() + "/VXR")) << name;
    // The unique name's own (empty) file is left where the name call made it.
    EXPECT_TRUE(plat::fileExists(name.substr(0, name.rfind('.')) + ".tmp")) << name;
  }
  EXPECT_TRUE(std::string_view(emf).ends_with(".EMF")) << emf;
  EXPECT_TRUE(std::string_view(bmp).ends_with(".BMP")) << bmp;
  EXPECT_NE(emf.substr(0, emf.rfind('.')), bmp.substr(0, bmp.rfind('.')));
  EXPECT_EQ(modBitmapSup::GetTempFile(folder / "missing", "EMF"), ".EMF");
  EXPECT_EQ(modBitmapSup::GetTempDir(), plat::tempFolder());
}

TEST(CtrlBitmapSupport, FillsWhiteAndMakesPicturesOfBitmaps) {
  plat::HDC dc = plat::CreateCompatibleDC(0);
  plat::HBITMAP black = plat::CreateCompatibleBitmap(dc, 4, 3);
  plat::SelectObject(dc, black);
  modBitmapSup::FillWhiteRect(dc, 1, 1, 2, 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(plat::GetPixel(dc, x, y), y == 1 && (x == 1 || x == 2) ? 0xFFFFFFu : 0u)
          << x << "," << y;
  plat::DeleteDC(dc);

  std::uint32_t* bits = nullptr;
  plat::HBITMAP bitmap = plat::CreateDIBSection(2, 1, &bits);
  bits[0] = 0x123456;
  bits[1] = 0xABCDEF;
  plat::ComPtr<plat::IPicture> picture = modBitmapSup::BitmapToPicture(bitmap, 0);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Type(), plat::PictureType::Bitmap);
  std::shared_ptr<const plat::Pixmap> pixels = plat::picturePixels(picture.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 2);
  EXPECT_EQ(pixels->pixels[0] & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(pixels->pixels[1] & 0xFFFFFF, 0xABCDEFu);
  EXPECT_FALSE(plat::bitmapImage(bitmap)) << "the picture took the bitmap over";
  EXPECT_FALSE(modBitmapSup::BitmapToPicture(bitmap, 0));
}
