// Packages of the tests' own: gzip-compressed tar archives written member by member with
// libarchive, so that a test can make any member an archive may hold (links, devices, paths
// that leave the folder) and then cut or damage the bytes.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace installer_tests {

// The product of the tests' packages.
inline constexpr const char* kTestProduct = "{11111111-2222-3333-4444-555555555555}";

// The names of a folder's entries.
inline std::set<std::string> namesIn(const std::string& folderPath) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folderPath))
    names.insert(e.path().filename().string());
  return names;
}

struct Member {
  enum class Kind { File, Folder, Symlink, HardLink, Fifo };
  std::string path;
  std::string data;
  Kind kind = Kind::File;
  int mode = 0644;
  std::string link;  // the target of a link
};

inline Member file(std::string path, std::string data, int mode = 0644) {
  return Member{std::move(path), std::move(data), Member::Kind::File, mode, {}};
}
inline Member folder(std::string path, int mode = 0755) {
  return Member{std::move(path), {}, Member::Kind::Folder, mode, {}};
}

// A package database of one product (Package.xml), with the rows given in between.
inline std::string database(const std::string& productCode = kTestProduct,
                            const std::string& installDir = "/nonexistent/default",
                            const std::string& rows = {}) {
  return "<?xml version=\"1.0\"?>\n<Package>\n"
         "  <Property Name=\"ProductName\" Value=\"Test product\"/>\n"
         "  <Property Name=\"ProductVersion\" Value=\"1.0\"/>\n"
         "  <Property Name=\"ProductCode\" Value=\"" +
         productCode +
         "\"/>\n"
         "  <Property Name=\"ProductLanguage\" Value=\"1033\"/>\n"
         "  <Property Name=\"INSTALLDIR\" Value=\"" +
         installDir + "\"/>\n" + rows + "</Package>\n";
}

// The bytes of the archive of the members, gzip-compressed unless plain.
inline std::string archiveBytes(const std::vector<Member>& members, bool plain = false) {
  std::string out;
  struct archive* a = archive_write_new();
  if (!plain) archive_write_add_filter_gzip(a);
  archive_write_set_format_pax_restricted(a);
  archive_write_set_bytes_in_last_block(a, 1);  // the stream alone, no padding after it
  archive_write_open(
      a, &out, nullptr,
      [](struct archive*, void* target, const void* buf, size_t n) -> la_ssize_t {
        static_cast<std::string*>(target)->append(static_cast<const char*>(buf), n);
        return static_cast<la_ssize_t>(n);
      },
      nullptr);
  for (const Member& m : members) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, m.path.c_str());
    archive_entry_set_perm(e, static_cast<mode_t>(m.mode));
    switch (m.kind) {
      case Member::Kind::File:
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_size(e, static_cast<la_int64_t>(m.data.size()));
        break;
      case Member::Kind::Folder: archive_entry_set_filetype(e, AE_IFDIR); break;
      case Member::Kind::Symlink:
        archive_entry_set_filetype(e, AE_IFLNK);
        archive_entry_set_symlink(e, m.link.c_str());
        break;
      case Member::Kind::HardLink:
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_hardlink(e, m.link.c_str());
        break;
      case Member::Kind::Fifo: archive_entry_set_filetype(e, AE_IFIFO); break;
    }
    archive_write_header(a, e);
    if (!m.data.empty()) archive_write_data(a, m.data.data(), m.data.size());
    archive_entry_free(e);
  }
  archive_write_close(a);
  archive_write_free(a);
  return out;
}

// The bytes gzip-compressed (one member, as a package's stream).
inline std::string gzipBytes(const std::string& bytes) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A plain tar archive whose first member's header states another size (checksum made good),
// compressed: the member's data then disagrees with its header.
inline std::string withFirstSizeChanged(const std::vector<Member>& members, long delta) {
  std::string tar = archiveBytes(members, true);
  // A pax-restricted archive writes plain ustar headers for plain members: size at 124.
  const long size = std::stol(tar.substr(124, 11), nullptr, 8) + delta;
  char field[13];
  std::snprintf(field, sizeof field, "%011lo", size);
  tar.replace(124, 11, field, 11);
  tar.replace(148, 8, "        ");
  unsigned sum = 0;
  for (int i = 0; i < 512; ++i) sum += static_cast<unsigned char>(tar[static_cast<std::size_t>(i)]);
  char check[9];
  std::snprintf(check, sizeof check, "%06o", sum);
  tar.replace(148, 7, check, 7);
  tar[155] = ' ';
  return gzipBytes(tar);
}

// Writes the package into the folder; answers its path.
inline std::string writePackage(const testing_support::TempFolder& folder, const std::string& name,
                                const std::vector<Member>& members) {
  return folder.make(name, archiveBytes(members));
}

}  // namespace installer_tests
