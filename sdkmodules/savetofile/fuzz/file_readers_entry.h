// The fuzz entry of the save-to-file module's file readers, shared by the fuzz program (`make
// fuzz`) and the replay of its corpus in the tests: the bytes written as the localisation file
// "VadadeLoc.Xml" of a data folder and read by ReadLabels, then the labels and value texts of a
// few names asked; and the same bytes written as the variable lists "Varlist_online.xml" and
// "Varlist_offline.xml", each read by ReadVariables and its names handed out to the end.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"

namespace save_to_file_fuzz {

// A folder of the process's own, gone when the process ends.
class ReaderFolder {
 public:
  ReaderFolder() {
    std::error_code failed;
    std::string pattern = (std::filesystem::temp_directory_path(failed) / "stf_readers_XXXXXX");
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern + "/";
  }
  ~ReaderFolder() {
    std::error_code failed;
    std::filesystem::remove_all(path_, failed);
  }
  ReaderFolder(const ReaderFolder&) = delete;
  ReaderFolder& operator=(const ReaderFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ + std::string(name), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string path_;
};

inline void fileReadersEntry(const std::uint8_t* data, std::size_t size) {
  static const ReaderFolder folder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folder.write(TKCRVSaveToFile::kLocalisationFile, bytes);
  folder.write("Varlist_online.xml", bytes);
  folder.write("Varlist_offline.xml", bytes);

  TKCRVSaveToFile::clsXmlParameters parameters;
  parameters.DataPath = folder.path();
  parameters.LanguageID = "de";
  if (parameters.ReadLabels()) {
    // Names of the shipped files and of the seeds, as enumerations and bit enumerations.
    for (std::string_view name : {"tag", "level_units", "v", "", "\""}) {
      parameters.GetLabel(name);
      for (std::int32_t type : {13, 17, 19, 6})
        for (std::int32_t value : {0, 1, 5, 45})
          parameters.ParceValueInt(name, plat::Variant(value), type, "en", plat::Variant());
    }
  }
  for (const bool online : {true, false}) {
    if (!parameters.ReadVariables(online)) continue;
    // Every name once at most, and the 16-bit share ends the walk after 328 names.
    std::size_t handedOut = 0;
    for (std::string name = parameters.GetFirstVariable(); !name.empty();
         name = parameters.GetNextVariable())
      if (++handedOut > size + 400) std::abort();
  }
}

}  // namespace save_to_file_fuzz
