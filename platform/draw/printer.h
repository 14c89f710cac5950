// The printer: one device, "PDF", that writes each document as a PDF file into the print
// folder. Positions and sizes are in twips (15 a pixel, 1,440 an inch).
//
// Contract:
// - Settings (read when a document starts, and by DeviceName): the string PrintFolder under
//   kPrinterSettingsKey of the registry store names the folder (default: the temporary folder,
//   TMPDIR or /tmp); the DWORD NoDefaultPrinter, when not 0, says there is no printer: then
//   DeviceName and every drawing and page call raise 484 and no file is made.
// - Pages are A4, 11,906 x 16,838 twips portrait; Orientation 2 (landscape) swaps them. The
//   orientation set before anything is drawn on a page applies to that page, else to the next.
// - The drawing calls draw through a canvas of the page at 96 pixels an inch.
// - EndDoc writes the pages drawn (at least one) under a temporary name and then puts the file in
//   its place: at DocumentFile when one is set (the file the print dialog chose; an older file
//   of that name is replaced in one step, as platform/fileio replaces a file: it keeps the older
//   file's mode, and one the user may not write is refused), else under the first free name of
//   "Document.pdf", "Document (2).pdf", ... of the print folder, never overwriting one. A new
//   file gets the mode of any file the user saves (0666 less the umask). A failed print leaves
//   no new file and an older one as it was (75 "Path/File access error"). KillDoc drops the
//   document. A document with nothing drawn writes nothing.
// - printFileProposal is the file a print dialog proposes for a document of that title and tag:
//   "<tag> <title>.pdf" in the working folder, each without blanks at its ends and every
//   character that cannot stand in a file's name (a path separator, a control character) as
//   "_"; an empty part is left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/scale_modes.h"
#include "platform/win/picture.h"

namespace plat {

inline constexpr const char* kPrinterSettingsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\Printing";
inline constexpr std::int32_t kErrNoPrinter = 484;

class PLAT_API Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  std::string DeviceName();
  int Orientation() const { return orientation_; }
  void Orientation(int orientation);
  // The page's size in twips.
  std::int32_t Width() const;
  std::int32_t Height() const;
  std::int32_t CurrentX = 0;
  std::int32_t CurrentY = 0;
  FontSpec Font;
  // The file the next EndDoc writes (empty: a free name of the print folder).
  std::string DocumentFile;

  void PaintPicture(IPicture* picture, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height);
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF color = 0);
  // Text at CurrentX, CurrentY; CurrentY moves to the next line and CurrentX to 0.
  void Print(std::string_view text);
  void NewPage();
  void EndDoc();
  void KillDoc();

  // The file the last EndDoc wrote.
  const std::string& lastDocument() const { return lastDocument_; }

 private:
  Canvas& page();
  void requirePrinter();

  int orientation_ = 1;
  std::vector<std::unique_ptr<Canvas>> pages_;
  bool pageStarted_ = false;
  std::string lastDocument_;
};

PLAT_API std::string printFileProposal(std::string_view tag, std::string_view title);

}  // namespace plat
