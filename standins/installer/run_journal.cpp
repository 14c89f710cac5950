#include "standins/installer/run_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "standins/installer/engine_texts.h"
#include "standins/installer/installation.h"
#include "standins/installer/installed_products.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

namespace {

constexpr std::string_view kJournalHeader = "Journal=1";
constexpr std::string_view kJournalDone = "Done=";

struct ChangeName {
  TreeChange::Kind kind;
  std::string_view name;
};
constexpr std::array kChangeNames = {
    ChangeName{TreeChange::Kind::RunFolder, "RunFolder"},
    ChangeName{TreeChange::Kind::MadeAbove, "MadeAbove"},
    ChangeName{TreeChange::Kind::PlacedTree, "PlacedTree"},
    ChangeName{TreeChange::Kind::Moved, "Moved"},
    ChangeName{TreeChange::Kind::CopiedAside, "CopiedAside"},
    ChangeName{TreeChange::Kind::MadeFolder, "MadeFolder"},
    ChangeName{TreeChange::Kind::RemovedFolder, "RemovedFolder"},
    ChangeName{TreeChange::Kind::ChangedMode, "ChangedMode"},
};

std::string changeLine(const TreeChange& c) {
  std::string name;
  for (const ChangeName& k : kChangeNames)
    if (k.kind == c.kind) name = k.name;
  char mode[8];
  std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(c.mode & 07777));
  return name + "=" + escapedRecordValue(c.from) + "\t" + escapedRecordValue(c.to) + "\t" + mode +
         "\n";
}

std::optional<TreeChange> changeOf(std::string_view key, std::string_view value) {
  TreeChange c{};
  bool known = false;
  for (const ChangeName& k : kChangeNames)
    if (k.name == key) {
      c.kind = k.kind;
      known = true;
    }
  const std::size_t tab = value.find('\t'), modeTab = value.find('\t', tab + 1);
  if (!known || tab == std::string_view::npos || modeTab == std::string_view::npos)
    return std::nullopt;
  const std::optional<std::string> from = unescapedRecordValue(value.substr(0, tab));
  const std::optional<std::string> to =
      unescapedRecordValue(value.substr(tab + 1, modeTab - tab - 1));
  const std::string_view mode = value.substr(modeTab + 1);
  if (!from || !to || to->empty() || to->front() != '/' || mode.empty() || mode.size() > 4)
    return std::nullopt;
  for (const char d : mode) {
    if (d < '0' || d > '7') return std::nullopt;
    c.mode = static_cast<mode_t>(c.mode * 8 + static_cast<mode_t>(d - '0'));
  }
  c.from = *from;
  c.to = *to;
  return c;
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string journalErrnoText() { return std::strerror(errno); }

}  // namespace

std::string journalText(const JournalText& j) {
  std::string out = std::string(kJournalHeader) + "\n";
  out += "Target=" + escapedRecordValue(j.target) + "\n";
  out += "ProductCode=" + escapedRecordValue(j.productCode) + "\n";
  for (const TreeChange& c : j.changes) out += changeLine(c);
  if (j.done) out += std::string(kJournalDone) + "\n";
  return out;
}

std::optional<JournalText> readJournal(const std::string& text) {
  JournalText j;
  std::size_t start = 0, lineNumber = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // cut short: no change
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kJournalHeader) return std::nullopt;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) break;
    const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "Target" || key == "ProductCode") {
      const std::optional<std::string> v = unescapedRecordValue(value);
      if (!v) break;
      (key == "Target" ? j.target : j.productCode) = *v;
    } else if (line == kJournalDone) {
      j.done = true;
    } else if (std::optional<TreeChange> c = changeOf(key, value)) {
      j.changes.push_back(std::move(*c));
    } else {
      break;
    }
  }
  if (lineNumber == 0) return std::nullopt;
  return j;
}

RunJournal::RunJournal(std::string path, std::string target, std::string productCode)
    : path_(std::move(path)) {
  journal_.target = std::move(target);
  journal_.productCode = std::move(productCode);
  fd_ =
      ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) failWith(kInstallFailure, Reason::JournalNotMade, {path_, journalErrnoText()});
  write(journalText(journal_));
}

RunJournal::~RunJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void RunJournal::write(const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) failWith(kInstallFailure, Reason::JournalNotWritten, {path_, journalErrnoText()});
    done += static_cast<std::size_t>(n);
  }
}

void RunJournal::add(TreeChange change) {
  write(changeLine(change));
  journal_.changes.push_back(std::move(change));
}

void RunJournal::done() {
  write(std::string(kJournalDone) + "\n");
  journal_.done = true;
}

void RunJournal::remove() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
}

bool undoChanges(const std::vector<TreeChange>& changes, const std::string& productCode,
                 const std::function<void(const std::string&)>& note) {
  bool whole = true;
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    const TreeChange& c = *it;
    switch (c.kind) {
      case TreeChange::Kind::RunFolder:
        if (!pathExists(c.to)) break;
        if (!whole)
          note("What did not go back stays in " + c.to);
        else if (!removeTree(c.to))
          note("The run's folder " + c.to + " was not removed whole");
        break;
      case TreeChange::Kind::MadeAbove: break;  // the caller's, once the lock is let go
      case TreeChange::Kind::PlacedTree:
        // The tree is this run's only while the staging folder is gone and it holds the
        // product: then it was the staging folder.
        if (pathExists(c.from) || !pathExists(c.to) || installedProductIn(c.to) != productCode)
          break;
        if (!removeTree(c.to)) {
          note("The new tree " + c.to + " was not removed whole");
          whole = false;
        }
        break;
      case TreeChange::Kind::Moved:
        if (pathExists(c.from)) break;  // its place is taken: it stays where it was moved
        [[fallthrough]];
      case TreeChange::Kind::CopiedAside:  // the copy replaces the file it was made of
        if (!pathExists(c.to)) break;
        if (::rename(c.to.c_str(), c.from.c_str()) != 0) {
          note("The file " + c.to + " cannot go back to " + c.from + ": " + journalErrnoText());
          whole = false;
        }
        break;
      case TreeChange::Kind::MadeFolder: ::rmdir(c.to.c_str()); break;
      case TreeChange::Kind::RemovedFolder:
        if (!pathExists(c.to)) ::mkdir(c.to.c_str(), c.mode);
        break;
      case TreeChange::Kind::ChangedMode: ::chmod(c.to.c_str(), c.mode); break;
    }
  }
  return whole;
}

}  // namespace MsiEngine
