#include "sdkmodules/savetofile/src/report_file.h"

#include "platform/automation/codepage.h"
#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"

namespace TKCRVSaveToFile {
namespace {

constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";

}  // namespace

std::string ProposedFileName(std::string_view message, std::string_view tag, double today) {
  std::string name(message);
  for (const char c : tag) {
    const auto byte = static_cast<unsigned char>(c);
    name +=
        byte < 0x20 || byte == 0x7F || kNotInFileNames.find(c) != std::string_view::npos ? '_' : c;
  }
  name += "_" + std::to_string(plat::Year(today)) + "-" + std::to_string(plat::Month(today)) + "-" +
          std::to_string(plat::Day(today)) + ".rtf";
  return name;
}

std::string ProposedFolder(std::string_view dataPath) {
  const std::size_t last = dataPath.find_last_of("\\/");
  return std::string(last == std::string_view::npos ? dataPath : dataPath.substr(0, last));
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
  const char separator = folder.find('/') != std::string_view::npos ? '/' : '\\';
  return std::string(folder) + separator + std::string(name);
}

bool WriteReportFile(std::string_view path, std::string_view rtf) {
  bool written = false;
  plat::ignoreErrors([&] {
    plat::writeFile(path, plat::utf8ToAnsi(std::string(rtf) + "\r\n"));
    written = true;
  });
  return written;
}

}  // namespace TKCRVSaveToFile
