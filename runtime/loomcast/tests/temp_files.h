// Files of a test's own in the temporary folder, removed at the end.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

class TempFiles {
 public:
  ~TempFiles() {
    for (const std::string& f : files_) {
      std::remove(f.c_str());
      std::remove((f + "~").c_str());
    }
  }
  // A new file name, with the given content when it is not null.
  std::string file(const char* content = nullptr) {
    static std::atomic<int> n{0};
    std::string name = ::testing::TempDir() + "loomcast_" + std::to_string(::getpid()) + "_" +
                       std::to_string(n++) + ".ddl";
    files_.push_back(name);
    if (content) write(name, content);
    return name;
  }
  static void write(const std::string& name, const std::string& content) {
    std::ofstream out(name, std::ios::binary);
    out << content;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static bool exists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

 private:
  std::vector<std::string> files_;
};
