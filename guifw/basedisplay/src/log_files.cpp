// The framework's log: process-wide list of files, the switch and the clock of the last line.
#include "guifw/basedisplay/logger.h"

#include <fstream>
#include <memory>
#include <vector>

#include "platform/automation/format.h"
#include "platform/sys/files.h"
#include "platform/win/clock.h"

namespace CRVH__000DtmBaseDisplayCtrl {
namespace {

struct LogFile {
  std::ofstream out;
  std::string path;
};

std::vector<std::unique_ptr<LogFile>>& logFiles() {
  static std::vector<std::unique_ptr<LogFile>> files;
  return files;
}

// Opens the file (truncated) as a new entry; a file that does not open keeps its entry.
int openLogFile(std::string_view path) {
  auto entry = std::make_unique<LogFile>();
  entry->path = std::string(path);
  entry->out.open(entry->path, std::ios::out | std::ios::trunc | std::ios::binary);
  auto& files = logFiles();
  files.push_back(std::move(entry));
  return static_cast<int>(files.size() - 1);
}

// The first bytes of a UTF-8 text that hold at most max characters.
std::string_view firstCharacters(std::string_view text, std::size_t max) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == max) return text.substr(0, i);
    ++chars;
  }
  return text;
}

std::size_t characterCount(std::string_view text) {
  std::size_t chars = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return chars;
}

// Formats the message behind the prefix into at most kMaxLine characters and writes it to
// file 0; a format the formatter refuses writes nothing.
void logFormatted(std::string_view prefix, std::string_view format, Logger::Args args) {
  if (!Logger::m_bActiveLog) return;
  std::string message;
  try {
    message = plat::cprintf(format, args.begin(), args.size());
  } catch (...) {
    return;
  }
  std::string line(prefix);
  line += firstCharacters(message, Logger::kMaxLine - characterCount(prefix));
  Logger::LogIt(line, 0);
}

const std::string kDefaultLogName = "gui.log";

}  // namespace

int Logger::m_bActiveLog = 0;
double Logger::m_clockLast = Logger::GetTicker();

Logger::Logger(std::string_view name, int fileIndex, int owner) {
  if (!m_bActiveLog) return;
  if (logFiles().empty()) openLogFile(plat::tempFolder() + kDefaultLogName);
  owner_ = owner;
  fileIndex_ = fileIndex;
  if (owner == 0) {
    name_ = characterCount(name) >= kMaxName ? std::string("msg too long") : std::string(name);
    LogIt(name_ + "->", fileIndex_);
  }
}

Logger::~Logger() {
  if (!m_bActiveLog || owner_ == 0) return;
  auto& files = logFiles();
  for (auto& f : files) f.reset();
  files.clear();
}

int Logger::initLog(std::string_view path) {
  if (!m_bActiveLog) return 0;
  const auto& files = logFiles();
  for (std::size_t i = 0; i < files.size(); ++i)
    if (files[i] && files[i]->path == path) return static_cast<int>(i);
  return openLogFile(path);
}

void Logger::LogIt(std::string_view text, int fileIndex) {
  auto& files = logFiles();
  const auto index = static_cast<unsigned>(fileIndex);
  if (!m_bActiveLog || files.empty() || index >= files.size() || !files[index]) return;
  const double t = GetTicker();
  std::string line;
  try {
    line = plat::cprintf("{%013.6f|%010.6f}", {plat::Variant(t), plat::Variant(t - m_clockLast)});
  } catch (...) {
  }
  line += text;
  LogFile& file = *files[index];
  if (file.out.is_open()) {
    file.out << line << "\r\n";
    file.out.flush();
  }
  m_clockLast = t;
}

double Logger::GetTicker() { return static_cast<double>(plat::currentClock().ticks()) / 1000.0; }

void Logger::LogIn(std::string_view format, Args args) { logFormatted("in :", format, args); }
void Logger::LogOut(std::string_view format, Args args) { logFormatted("out:", format, args); }
void Logger::LogSum(std::string_view format, Args args) { logFormatted("sum:", format, args); }
void Logger::Log(std::string_view format, Args args) { logFormatted({}, format, args); }

}  // namespace CRVH__000DtmBaseDisplayCtrl
