// The extraction of a disk set: the file list "Files.id" and the volumes "Disk.1", "Disk.2" ...
// of the source folder, whose bytes are the listed files one after the other in the order of
// their entry numbers, cut anywhere. Each listed file is written below the extraction folder.
//
// Contract:
// - Extract (the start of an extraction): fails at once without an extraction folder; resets
//   the counts, reads the list from the source folder, refuses it (fails) when it cannot be
//   read or a line's path must not be used (ini_storage.h), sums the sizes and extracts.
//   Before it extracts it looks for a short volume: when the volumes up to the first missing
//   one hold fewer bytes than the list names and one of them is shorter than the longest (a
//   set's volumes are cut alike, the last one taking the rest), that volume, the first such,
//   is short: the volume callback asks for it by its number (prompt true) until the volumes
//   hold enough or it answers false, which fails the extraction. A set whose volumes are alike
//   but too few goes on: the missing volume is asked for when it is needed.
// - SumFileSizes adds the sizes of the entries 1, 2, ... up to the first missing number, in
//   64 bits. ExtractAll extracts those entries in order: the folders on the way to each target
//   are made first (CreateFolderChain), then ExtractFile; the first failure ends it. Afterwards
//   the list and the volumes must agree: bytes left in the last volume used, or a volume
//   after it, fail the extraction.
// - ExtractFile deletes the target (never a folder) and copies the size's bytes from the
//   volumes, opening the next volume whenever the current one has no bytes left; a size of 0
//   or below only deletes.
// - OpenNextVolume takes the next number; while its volume cannot be opened (as a regular
//   file) it asks the volume callback with prompt true: true tries again, false fails. Once
//   open, the callback is told the number with prompt false, and the volume's length is the
//   bytes left in it.
// - CopyVolumeRange appends count bytes from the offset of the volume to the target (created
//   when missing, never cut short) in blocks of kCopyBlock bytes. Before each block is written
//   the free space of the extraction folder must be greater than the block (else message 11 and
//   failure, also when it cannot be asked); a volume that ends early fails. After each block
//   the total-progress and then the disk-progress callback give the continue flag: a false one
//   stops the copy at the end of that block, and the copy then fails.
// - The callbacks run on the extracting thread; the message callback shows a message by its
//   string number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "installer/setup/ini_storage.h"
#include "installer/setup/setup_system.h"

namespace Setup {

inline constexpr std::int64_t kCopyBlock = 51'200;
inline constexpr std::int64_t kTempSpaceReserve = 100'000;

struct ExtractionCallbacks {
  std::function<bool(std::int64_t total, std::int64_t done)> totalProgress;
  std::function<bool(std::int64_t volumeSize, std::int64_t offset)> diskProgress;
  std::function<bool(int number, bool prompt)> volume;
  std::function<void(int messageId)> message;
};

class DiskSetExtractor {
 public:
  explicit DiskSetExtractor(FreeSpaceQuery freeSpace) : freeSpace_(std::move(freeSpace)) {}

  // Each folder is taken with exactly one trailing "/".
  void SetFolders(const std::string& source, const std::string& extraction);
  void SetCallbacks(ExtractionCallbacks callbacks) { callbacks_ = std::move(callbacks); }

  bool Extract();
  std::int64_t SumFileSizes();
  bool ExtractAll();
  bool ExtractFile(const std::string& target, std::int64_t size);
  bool OpenNextVolume();
  bool CopyVolumeRange(const std::string& volume, const std::string& target, std::int64_t offset,
                       std::int64_t count);

  IniStorage& FileList() { return list_; }
  // The system's words for the call that failed the extraction (a volume or a target that
  // could not be opened, a write refused: a full disk, the process's file-size limit); empty
  // when no call of the system failed.
  std::string SystemReason() const;
  std::string VolumePath(int number) const;

 private:
  friend struct SetupProbe;

  bool listAndVolumesAgree();
  bool shortVolumeReplaced();

  FreeSpaceQuery freeSpace_;
  ExtractionCallbacks callbacks_;
  IniStorage list_;
  std::string source_, extraction_;
  int volumeNumber_ = 0;
  std::string volumePath_;
  std::int64_t bytesLeft_ = 0, volumeSize_ = 0, offset_ = 0;
  std::int64_t total_ = 0, done_ = 0;
  int systemError_ = 0;  // the errno of the call that failed, 0 for none
};

// Reads the file list of a source folder and refuses it as Extract does (a refused list is
// emptied); false when it cannot be used.
bool readFileList(IniStorage& list, const std::string& sourceFolder);
// The sum of the sizes of the entries 1, 2, ... up to the first missing number (64 bits).
std::int64_t sumFileSizes(const IniStorage& list);
// Makes every folder along the path up to its last "/" (a folder path ends with one); true
// when the last one was made or was there. Leading blanks are skipped; an empty path fails.
// `made`, when given, gets each folder this call made (not those that were there), outermost
// first.
bool CreateFolderChain(std::string path, std::vector<std::string>* made = nullptr);
// Removes the folders, the last one first, each only when it is empty; failures are ignored.
void RemoveMadeFolders(const std::vector<std::string>& made);

// The clean-up of an extraction: deletes the file of every list entry below the folder (never
// a folder), then removes the folders of the entries' paths below it, deepest first, each only
// when empty. Failures are ignored.
void DeleteExtractedFiles(const IniStorage& list, const std::string& extractionFolder);
void RemoveExtractedFolders(const IniStorage& list, const std::string& extractionFolder);

// The free-space check before an extraction. askFolder shows the folder question (the
// temporary-folder dialog) with the current folder and answers the folder chosen, nothing for
// Exit; message shows a message by number. Answers false when the check fails (message 10 when
// the free space cannot be asked) or the user gives up. On success the folder may have been
// replaced by one chosen; `created` gets the folders the check made on the way to it
// (outermost first), which the caller removes with RemoveMadeFolders when it is done with the
// folder. A folder made for a choice that is not taken, or before the user gives up, is
// removed by the check itself.
bool EnsureTempSpace(std::string& folder, std::int64_t total, const FreeSpaceQuery& freeSpace,
                     const std::function<std::optional<std::string>(const std::string&)>& askFolder,
                     const std::function<void(int)>& message, std::vector<std::string>& created);

}  // namespace Setup
