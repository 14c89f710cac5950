// Writes the default device help: one PDF page with the text of a file, laid out by the
// drawing layer. Usage: write_default_help TEXT_FILE PDF_FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/pdf_document.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_default_help TEXT_FILE PDF_FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "write_default_help: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  plat::Canvas page(794, 1123);  // A4 at 96 pixels an inch
  plat::RECT r{72, 72, 794 - 72, 1123 - 72};
  page.drawText(text, r, plat::DT_LEFT | plat::DT_WORDBREAK);
  plat::PdfDocument pdf(argv[2]);
  pdf.addPage(page);
  if (!pdf.finish()) {
    std::fprintf(stderr, "write_default_help: cannot write %s\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
