#include "runtime/loomcast/src/dd_tokenizer.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/errors/errors.h"
#include "platform/fileio/fileio.h"

namespace LoomcastLib {

namespace {

constexpr const char* kTokenizerSource = "LoomcastLib.DDSourceTokenizer";

bool isSeparator(char c) {
  auto u = static_cast<unsigned char>(c);
  return u <= 32 || u >= 128;
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

DDSourceTokenizer::~DDSourceTokenizer() {
  if (copy_) {
    restore();
  } else {
    close();
  }
}

void DDSourceTokenizer::reset() {
  line_.clear();
  pos_ = 0;
  token_.clear();
  pending_.clear();
  next_ = 0;
}

bool DDSourceTokenizer::open(const std::string& name, bool copy) {
  close();
  reset();
  // A FIFO or device is no source (a FIFO would block the open; a folder opens and fails at
  // its first read); a copy is made only of a file that may be replaced.
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
  if (copy && plat::mayReplace(name) != 0) return false;
  in_.open(name, std::ios::in | std::ios::binary);
  if (!in_.is_open()) return false;
  if (copy) {
    std::string copyFile = copyName(name);
    std::remove(copyFile.c_str());
    out_.open(copyFile, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) {
      in_.close();
      std::remove(copyFile.c_str());
      return false;
    }
    copy_ = true;
  }
  name_ = name;
  return true;
}

bool DDSourceTokenizer::close() {
  bool ok = true;
  if (copy_) {
    try {
      // Complete the copy: what is still unread goes over as it stands.
      write(pending_);
      write(token_);
      write(std::string_view(line_).substr(pos_));
      std::string line;
      while (std::getline(in_, line)) {
        write(line);
        if (!in_.eof()) write("\n");
      }
      if (in_.bad()) ok = false;
      out_.flush();
    } catch (const plat::ComError&) {
      ok = false;
    }
    out_.close();
    if (out_.fail()) ok = false;
    std::string copyFile = copyName(name_);
    if (ok)
      ok = plat::replaceFileWith(name_, copyFile) == 0;
    else
      std::remove(copyFile.c_str());
  }
  if (in_.is_open()) in_.close();
  if (out_.is_open()) out_.close();
  in_.clear();
  out_.clear();
  copy_ = false;
  name_.clear();
  reset();
  return ok;
}

void DDSourceTokenizer::restore() {
  if (!copy_ || name_.empty()) return;
  out_.close();
  in_.close();
  in_.clear();
  out_.clear();
  std::remove(copyName(name_).c_str());
  copy_ = false;
  name_.clear();
  reset();
}

void DDSourceTokenizer::write(std::string_view s) {
  if (!copy_ || s.empty()) return;
  if (!out_.write(s.data(), static_cast<std::streamsize>(s.size())))
    plat::raiseError(plat::rt::PathFileAccess, kTokenizerSource,
                     "Cannot write \"" + copyName(name_) + "\"");
}

// Control characters other than tab and line ends go to the copy as blanks; bytes above 127
// separate tokens too, but they are letters of the file's code page and are copied as they are.
void DDSourceTokenizer::skipSeparators() {
  while (pos_ < line_.size() && isSeparator(line_[pos_])) {
    char& c = line_[pos_];
    if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    pending_ += c;
    ++pos_;
  }
}

bool DDSourceTokenizer::readLine() {
  if (!in_.is_open()) return false;
  if (!std::getline(in_, line_)) {
    if (in_.bad())
      plat::raiseError(plat::rt::PathFileAccess, kTokenizerSource, "Cannot read \"" + name_ + "\"");
    line_.clear();
    pos_ = 0;
    return false;
  }
  line_ += '\n';
  pos_ = 0;
  return true;
}

std::string DDSourceTokenizer::rawToken() {
  write(pending_);
  pending_.clear();
  skipSeparators();
  write(token_);
  token_.clear();
  while (pos_ >= line_.size()) {
    if (!readLine()) {
      // The end: the last separators go to the copy as well.
      write(pending_);
      pending_.clear();
      next_ = 0;
      return {};
    }
    write(pending_);
    pending_.clear();
    skipSeparators();
    if (pos_ < line_.size() && line_[pos_] == '#') {
      // A preprocessor line, copied whole with the blanks before it.
      write(pending_);
      pending_.clear();
      write(std::string_view(line_).substr(pos_));
      line_.clear();
      pos_ = 0;
    }
  }
  std::size_t start = pos_, end = pos_ + 1;
  char c = line_[start];
  if (c == '"') {
    while (end < line_.size()) {
      if (line_[end] == '\\') {
        end += 2;
        continue;
      }
      if (line_[end++] == '"') break;
    }
    if (end > line_.size()) end = line_.size();
  } else if (isWordChar(c)) {
    while (end < line_.size() && isWordChar(line_[end])) ++end;
  }
  token_.assign(line_, start, end - start);
  pos_ = end;
  next_ = pos_ < line_.size() ? line_[pos_] : 0;
  return token_;
}

std::string DDSourceTokenizer::token() {
  int depth = 0;  // braced bodies being skipped
  for (;;) {
    std::string t = rawToken();
    if (t.empty()) return t;
    if (t == "/" && next_ == '*') {
      for (;;) {
        std::string u = rawToken();
        if (u.empty()) return u;
        if (u == "*" && next_ == '/') {
          rawToken();
          break;
        }
      }
      continue;
    }
    if (t == "/" && next_ == '/') {
      write(pending_);
      write(token_);
      write(std::string_view(line_).substr(pos_));
      pending_.clear();
      token_.clear();
      line_.clear();
      pos_ = 0;
      continue;
    }
    if (t == "{") {
      ++depth;
      continue;
    }
    if (depth > 0) {
      if (t == "}") --depth;
      continue;
    }
    return t;
  }
}

}  // namespace LoomcastLib
