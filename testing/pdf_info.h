// What the independent reader pdfinfo says of a PDF file (its pages, page size, producer), for
// the tests of what is printed.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace testing_support {

// pdfinfo's report of the file, or "" when it cannot read it.
inline std::string pdfInfo(const std::string& path) {
  std::string out;
  if (std::FILE* p = ::popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (::pclose(p) != 0) return "";
  }
  return out;
}

// The first page's size in points and the number of pages of a report (0 when it names none).
inline std::pair<double, double> pageSize(const std::string& info) {
  double w = 0, h = 0;
  const auto at = info.find("Page size:");
  if (at != std::string::npos) std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h);
  return {w, h};
}

inline int pageCount(const std::string& info) {
  int pages = 0;
  const auto at = info.find("Pages:");
  if (at != std::string::npos) std::sscanf(info.c_str() + at, "Pages: %d", &pages);
  return pages;
}

}  // namespace testing_support
