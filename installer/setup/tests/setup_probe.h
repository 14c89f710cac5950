// What the setup program's tests and fuzz entries read of the application and of the disk-set
// extractor, which the program itself never asks for: the application's state, its main and
// language windows and its extraction folder; the extractor's byte counts and volume number.
#pragma once

#include <cstdint>
#include <string>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/setup_application.h"

namespace Setup {

struct SetupProbe {
  static const SetupState& State(const SetupApplication& a) { return a.state_; }
  static plat::HWND MainWindow(const SetupApplication& a) { return a.state_.mainWindow; }
  static plat::HWND LanguageWindow(const SetupApplication& a) { return a.languages_.window(); }
  // The private extraction folder of disk-set mode (empty before it is made).
  static const std::string& ExtractionFolder(const SetupApplication& a) {
    return a.extractionFolder_;
  }

  // The bytes the file list names and the bytes extracted so far.
  static std::int64_t TotalSize(const DiskSetExtractor& e) { return e.total_; }
  static std::int64_t TotalDone(const DiskSetExtractor& e) { return e.done_; }
  // The number of the volume open last (0 before the first).
  static int VolumeNumber(const DiskSetExtractor& e) { return e.volumeNumber_; }
};

}  // namespace Setup
