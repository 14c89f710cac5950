// Tokens of DD source and definition files, outside comments, preprocessor lines and braced
// bodies. In copy mode everything read is written to a new copy of the file, token by
// token, so that the owner can replace the current token before it is written; the copy
// takes the file's place only when it is complete, and the original stays untouched until
// then. A file that cannot be read, or a copy that cannot be written, raises 75 (path/file
// access) from the reading members; close() answers false instead.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace LoomcastLib {

class DDSourceTokenizer {
 public:
  DDSourceTokenizer() = default;
  ~DDSourceTokenizer();
  DDSourceTokenizer(const DDSourceTokenizer&) = delete;
  DDSourceTokenizer& operator=(const DDSourceTokenizer&) = delete;

  // Closes whatever is open, then opens the file for reading, or in copy mode. False for
  // a FIFO or device and, in copy mode, for a file that may not be replaced (see
  // platform/fileio/fileio.h: a read-only file is kept; a link is written through).
  bool open(const std::string& name, bool copy);
  // Closes; a copy is completed with the rest of the file and takes the file's place.
  // Answers false when a copy could not be completed (the file then stays as it was).
  bool close();
  // Drops a copy: the file stays as it was.
  void restore();

  bool isOpen() const { return in_.is_open(); }
  const std::string& fileName() const { return name_; }
  // The name the copy is written under until it is complete.
  static std::string copyName(const std::string& name) { return name + "~"; }

  // The next token of the text, comments and braces included; "" at the end.
  std::string rawToken();
  // The next token outside comments and braced bodies; "" at the end.
  std::string token();

  // The last token returned; in copy mode it is written at the next read, so a replacement
  // lands in the copy in its place.
  const std::string& current() const { return token_; }
  void replaceCurrent(std::string text) { token_ = std::move(text); }

 private:
  void reset();
  void write(std::string_view s);
  void skipSeparators();
  bool readLine();

  std::ifstream in_;
  std::ofstream out_;
  std::string name_;
  bool copy_ = false;
  std::string line_;
  std::size_t pos_ = 0;
  std::string token_;
  std::string pending_;
  char next_ = 0;
};

}  // namespace LoomcastLib
