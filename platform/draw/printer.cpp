// The PDF printer.
#include "platform/draw/printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/draw/image_picture.h"
#include "platform/draw/pdf_document.h"
#include "platform/fileio/fileio.h"
#include "platform/registry/registry.h"

namespace plat {

namespace {

constexpr std::int32_t kA4WidthPixels = 794, kA4HeightPixels = 1123;

std::int32_t pixels(std::int32_t twips) { return MulDiv(twips, 1, kTwipsPerPixel); }

bool noPrinter() {
  const auto flag = registry().readDword(kPrinterSettingsKey, "NoDefaultPrinter");
  return flag && *flag != 0;
}

std::string printFolder() {
  if (auto folder = registry().readString(kPrinterSettingsKey, "PrintFolder");
      folder && !folder->empty())
    return *folder;
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::requirePrinter() {
  if (noPrinter())
    raiseError(kErrNoPrinter, "Printer",
               "Problem getting printer information from the system. Make sure the printer is "
               "set up correctly.");
}

std::string Printer::DeviceName() {
  requirePrinter();
  return "PDF";
}

void Printer::Orientation(int orientation) {
  if (orientation != 1 && orientation != 2) raiseError(380, "Printer", "Invalid property value");
  orientation_ = orientation;
}

std::int32_t Printer::Width() const {
  return (orientation_ == 2 ? kA4HeightPixels : kA4WidthPixels) * kTwipsPerPixel;
}
std::int32_t Printer::Height() const {
  return (orientation_ == 2 ? kA4WidthPixels : kA4HeightPixels) * kTwipsPerPixel;
}

Canvas& Printer::page() {
  requirePrinter();
  if (!pageStarted_) {
    pages_.push_back(std::make_unique<Canvas>(Width() / kTwipsPerPixel, Height() / kTwipsPerPixel));
    pageStarted_ = true;
  }
  return *pages_.back();
}

void Printer::PaintPicture(IPicture* picture, std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height) {
  Canvas& c = page();
  auto image = picturePixels(picture);
  if (!image) raiseError(kErrInvalidPicture, "Printer", "Invalid picture");
  const RECT dest{pixels(x), pixels(y), pixels(x + width), pixels(y + height)};
  c.drawImage(dest, std::move(image), {0, 0, picture->Width(), picture->Height()});
}

void Printer::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   COLORREF color) {
  Canvas& c = page();
  c.setPen({resolveColor(color), 1, PS_SOLID});
  c.line({pixels(x1), pixels(y1)}, {pixels(x2), pixels(y2)});
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::Print(std::string_view text) {
  Canvas& c = page();
  c.setFont(Font);
  c.setBkMode(TRANSPARENT);
  c.textOut({pixels(CurrentX), pixels(CurrentY)}, text);
  CurrentY += c.textExtent(text).cy * kTwipsPerPixel;
  CurrentX = 0;
}

void Printer::NewPage() {
  requirePrinter();
  page();
  pageStarted_ = false;
  CurrentX = CurrentY = 0;
}

void Printer::KillDoc() {
  pages_.clear();
  pageStarted_ = false;
  CurrentX = CurrentY = 0;
}

void Printer::EndDoc() {
  requirePrinter();
  std::vector<std::unique_ptr<Canvas>> pages = std::move(pages_);
  KillDoc();
  if (pages.empty()) return;
  namespace fs = std::filesystem;
  // The temporary file beside the one it becomes.
  const fs::path folder =
      DocumentFile.empty() ? fs::path(printFolder()) : fs::absolute(DocumentFile).parent_path();
  std::string temp = (folder / ".print-XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) raiseError(75, "Printer", "Path/File access error");
  // A printed document is a file of the user's as any other saved one: the temporary file's
  // owner-only mode gives way to the user's umask.
  ::fchmod(fd, static_cast<mode_t>(newFileMode()));
  ::close(fd);
  PdfDocument doc(temp);
  for (const auto& p : pages) doc.addPage(*p);
  if (!doc.finish()) {
    ::unlink(temp.c_str());
    raiseError(75, "Printer", "Path/File access error");
  }
  if (!DocumentFile.empty()) {
    // The chosen file takes the document's place in one step, keeping an older file's mode.
    const std::string target = fs::absolute(DocumentFile).string();
    if (replaceFileWith(target, temp) == 0) {
      lastDocument_ = target;
      return;
    }
    raiseError(75, "Printer", "Path/File access error");
  }
  // The first free name: link() never replaces an existing file.
  for (int n = 1; n < 10000; ++n) {
    const std::string name = n == 1 ? "Document.pdf" : "Document (" + std::to_string(n) + ").pdf";
    const std::string target = (folder / name).string();
    if (::link(temp.c_str(), target.c_str()) == 0) {
      ::unlink(temp.c_str());
      lastDocument_ = target;
      return;
    }
    if (errno != EEXIST) break;
  }
  ::unlink(temp.c_str());
  raiseError(75, "Printer", "Path/File access error");
}

std::string printFileProposal(std::string_view tag, std::string_view title) {
  std::string name;
  for (std::string_view part : {tag, title}) {
    // A tag's blanks (its field's fill) are no part of the name.
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    for (char c : part)
      name += c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '_' : c;
  }
  if (name.empty()) name = "Document";
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return (folder / (name + ".pdf")).string();
}

}  // namespace plat
