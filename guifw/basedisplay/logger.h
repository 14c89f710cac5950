// The diagnostic log of the GUI framework: time-stamped lines in one or more text files,
// written only while the process-wide switch m_bActiveLog is on (it starts off, and no
// library of the system turns it on).
//
// - Log files are kept in a list in the order they were opened; file 0 is the default file
//   gui.log in the platform's temporary folder, opened by the first Logger made while logging
//   is on when no file is open yet, or the first file initLog opened. A file that cannot be
//   opened keeps its place; its lines are dropped.
// - A line is the stamp "{%013.6f|%010.6f}" of the clock in seconds and of the time since the
//   previous line, the text, CR LF; each line is flushed. Texts are UTF-8.
// - LogIn, LogOut, LogSum and Log format their arguments with the platform's C-printf and
//   write at most 511 characters ("in :", "out:", "sum:" or no prefix, then the message).
//   A format the formatter refuses writes nothing.
// - An owner Logger made while logging was on closes every file at its end; a non-owner
//   writes its name followed by "->" when made.
// Everything runs on the frame's apartment thread: no locks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "guifw/basedisplay/basedisplay_api.h"
#include "platform/automation/variant.h"

namespace CRVH__000DtmBaseDisplayCtrl {

class CRVH_BASEDISPLAY_API Logger {
 public:
  using Args = std::initializer_list<plat::Variant>;

  Logger(std::string_view name, int fileIndex = 0, int owner = 0);
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // The index of the file of that path, opened (and truncated) when it is not in the list;
  // 0 while logging is off.
  static int initLog(std::string_view path);
  // Writes one line to the file of that index.
  static void LogIt(std::string_view text, int fileIndex);
  // The clock in seconds.
  static double GetTicker();
  static void LogIn(std::string_view format, Args args = {});
  static void LogOut(std::string_view format, Args args = {});
  static void LogSum(std::string_view format, Args args = {});
  static void Log(std::string_view format, Args args = {});

  // The logging switch: nonzero turns logging on.
  static int m_bActiveLog;
  // The clock value of the previous line (seconds).
  static double m_clockLast;

  // The longest line the formatting members write, in characters.
  static constexpr std::size_t kMaxLine = 511;
  // A name of this many characters or more is stored as "msg too long".
  static constexpr std::size_t kMaxName = 1024;

 private:
  friend struct LoggerProbe;

  int owner_ = 0;
  std::string name_;
  int fileIndex_ = 0;
};

}  // namespace CRVH__000DtmBaseDisplayCtrl
