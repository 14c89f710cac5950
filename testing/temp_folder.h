// A fresh folder of one test's own, for tests that read and write files.
//
// The folder is made under the test framework's temporary folder with a name no other test,
// thread or run can hold (mkdtemp), so tests running in parallel never meet and nothing left
// by an earlier run is seen. When the folder cannot be made the constructor throws, failing
// the test before it writes anywhere else. The folder is removed with everything in it when
// the object ends; a folder that cannot be removed fails the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string t = ::testing::TempDir() + "dtm_test_XXXXXX";
    if (!::mkdtemp(t.data()))
      throw std::system_error(errno, std::generic_category(), "cannot make a folder in " + t);
    path_ = t;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    if (ec) ADD_FAILURE() << "cannot remove " << path_ << ": " << ec.message();
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, without a trailing separator.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  // Writes a file (and the folders on its way) with the given bytes; answers its path.
  std::string make(const std::string& rel, const std::string& content = {}) const {
    const std::string p = *this / rel;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    write(p, content);
    return p;
  }
  // A file name not used before in this folder; the file is written when content is given.
  std::string file(const char* content = nullptr) {
    const std::string p = *this / ("file" + std::to_string(++files_));
    if (content) write(p, content);
    return p;
  }

  static void write(const std::string& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }
  // The bytes of a file, empty when it cannot be read.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
  }
  // True when the path itself is a symbolic link.
  static bool isLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  // The permission bits of the file (a link followed); 0 when it cannot be seen.
  static unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  }

 private:
  std::string path_;
  int files_ = 0;
};

}  // namespace testing_support
