// The file list of a disk set ("Files.id") as Setup reads it: the lines of one text file in a
// map from each line's key to the whole line, and the fields of such a line.
//
// Reading rules (Read):
// - The file is read as text: a carriage return before a line feed belongs to the line end.
//   Lines end at a line feed or the end of the file; empty lines are skipped. A line of more
//   than kMaxLineLength characters makes the file unreadable (it is not split).
// - The key of a line is its text before the first comma (the whole line without one) in upper
//   case; the value is the whole line. A later line with the same key replaces the earlier.
// - Read empties the map first. It answers false when the file cannot be opened, is no regular
//   file or cannot be read, or a line is too long (the map then holds the lines before it).
//   Nothing is reported to the user here.
// - Look-ups cut the key at its first comma and compare it in upper case.
//
// A line of the file list is "number,path,size": pathField is the text between the first and
// the second comma, unchanged; sizeField reads the text after the second comma as a decimal
// number (leading blanks and a sign, reading stops at the first other character; nothing
// readable is 0; the value saturates at the 64-bit limits).
//
// fileListRefusal names why a list must not be used, before anything is written: a line whose
// path is empty, absolute (a leading "\" or "/", or a drive letter and a colon), holds a ".."
// part or a control character. Every line counts: the clean-up deletes the file of every line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Setup {

inline constexpr std::size_t kMaxLineLength = 127'999;

class IniStorage {
 public:
  void SetFilePath(std::string path) { path_ = std::move(path); }
  bool Read();
  // Reads lines from a text already in memory, by the same rules.
  bool ReadText(std::string_view text);
  std::optional<std::string> Lookup(std::string_view key) const;
  // Walks every value in the map's own order (by key).
  void StartIteration() { next_ = map_.begin(); }
  bool GetNext(std::string& value);
  void Empty() { map_.clear(); }
  std::size_t size() const { return map_.size(); }
  const std::map<std::string, std::string>& entries() const { return map_; }

 private:
  std::string path_;
  std::map<std::string, std::string> map_;
  std::map<std::string, std::string>::const_iterator next_ = map_.end();
};

std::string_view pathField(std::string_view line);
std::int64_t sizeField(std::string_view line);

// Empty when every line may be used; otherwise the reason, naming the line's path.
std::string fileListRefusal(const IniStorage& list);

// The path of a list line as a relative path of this system: "\" becomes "/".
std::string localPath(std::string_view path);

}  // namespace Setup
