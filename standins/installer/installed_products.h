// The engine's own database of installed products: one record for each installation (a
// product in a folder), so that a removal or a reinstall finds the folder, what the engine put
// there and what it did not.
//
// - The database is a folder: the environment's MSI_STATE_FOLDER when it is set and not
//   empty, else /var/lib/msiexec for the superuser and $XDG_STATE_HOME/msiexec (without it
//   ~/.local/state/msiexec) for anyone else. It is made (0755) when the first record is
//   written.
// - A record is the file "<ProductCode>.<16 hex digits of the folder's path>.product", lines of
//   "Key=Value" (values with "%", control characters escaped as %XX): ProductCode,
//   ProductName, ProductVersion, ProductLanguage, Folder, FolderMade ("yes" when the engine
//   made the target folder), one MadeFolder line for each folder above it the engine made,
//   one Dir line for each folder of the tree (relative) and one File line for each file
//   ("File=<digest> <relative path>", the digest "-" for a file whose changes do not matter,
//   "kept" for a settings file the user had changed when it was last installed over, else
//   the settings file's settingsDigest below).
//   It is written whole into a new file that then takes the record's name, so a record is
//   never seen half written.
// - A record that does not read (damaged, or of another format) counts as none.
// - A removal that keeps files in the folder (the user's, settings they changed) leaves a
//   removal record, "<ProductCode>.<16 hex digits>.removed", of the same format: the folder,
//   whether the engine made it and the folders above it, and the files it kept. An install finds
//   in it that a folder holding only those is no stranger's.
// - A run's journal (run_journal.h) is the file "<16 hex digits>.run" of its target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MsiEngine {

struct InstalledFile {
  std::string path;    // relative to the folder
  std::string digest;  // "-" when not kept
  bool operator==(const InstalledFile&) const = default;
};

struct ProductRecord {
  std::string productCode, productName, productVersion, productLanguage;
  std::string folder;
  bool folderMade = false;
  std::vector<std::string> madeFolders;  // above the folder, outermost first
  std::vector<std::string> dirs;         // of the tree, relative, parents first
  std::vector<InstalledFile> files;
  bool operator==(const ProductRecord&) const = default;
};

// The database's folder of this process (see above).
std::string defaultProductDatabase();

class ProductDatabase {
 public:
  explicit ProductDatabase(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  // The file of the record of a product in a folder.
  std::string recordPath(const std::string& productCode, const std::string& folder) const;

  // The file of the removal record of a product in a folder, and of the journal of a run on a
  // target.
  std::string removalPath(const std::string& productCode, const std::string& folder) const;
  std::string journalPath(const std::string& target) const;

  std::optional<ProductRecord> find(const std::string& productCode,
                                    const std::string& folder) const;
  std::optional<ProductRecord> findRemoval(const std::string& productCode,
                                           const std::string& folder) const;
  // Every readable record of the product.
  std::vector<ProductRecord> findAll(const std::string& productCode) const;
  // Makes the database's folder (0755) when it is missing; raises InstallError 1603 with the
  // reason when it cannot.
  void makeFolder() const;
  // Raises InstallError 1603 with the reason when the record cannot be written.
  void write(const ProductRecord& record) const;
  void writeRemoval(const ProductRecord& record) const;
  // Removes the record; false when it exists and cannot be removed.
  bool remove(const std::string& productCode, const std::string& folder) const;
  bool removeRemoval(const std::string& productCode, const std::string& folder) const;

 private:
  std::optional<ProductRecord> readAt(const std::string& path, const std::string& productCode,
                                      const std::string& folder) const;
  void writeAt(const std::string& path, const ProductRecord& record) const;

  std::string folder_;
};

std::string recordText(const ProductRecord& record);
// A value as a record line holds it ("%", control characters as %XX), and back (none for text
// that is no such value).
std::string escapedRecordValue(const std::string& value);
std::optional<std::string> unescapedRecordValue(std::string_view value);
std::optional<ProductRecord> readRecord(const std::string& text);

// The digest a record keeps of a file's bytes ("<crc32>-<size>" in hex); empty when the file
// cannot be read.
std::string fileDigest(int folderFd, const std::string& path);
// The digest a record keeps of a settings file: its bytes' digest, but for a registry file
// (".reg", reading as one) that of its entries in a fixed order, so that the same keys and
// values written in another order (a registration run again) are the same settings.
std::string settingsDigest(int folderFd, const std::string& path);
// Whether a settings file is still what the recorded digest says: its settings digest, or (a
// record an earlier engine wrote) its bytes' digest.
bool settingsUnchanged(int folderFd, const std::string& path, const std::string& digest);

}  // namespace MsiEngine
