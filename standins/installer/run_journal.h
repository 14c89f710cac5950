// A run's journal: every change a run makes of its target and beside it, written down as it
// goes, so that the run's own failure undoes exactly those changes, and so does the next run on
// the target when this one was killed before it could.
//
// - The journal of a target is one file in the product database's folder (installed_products.h),
//   named after the target's path ("<16 hex digits>.run"). A run opens it once it holds the
//   target's lock, so no two runs write it at once. Each change is a line appended as it is
//   made: a change that can be seen afterwards (a file moved, a folder made or removed, a mode
//   changed, the staging folder put in place) is written before it is made; a copy, after it is
//   whole, so that a copy cut short by a kill is never taken for the file it copies. A line cut
//   short is no change.
// - Undoing goes last change first, each only as far as it is still to be seen: a file goes back
//   where it was when it is where the change put it and its place is free (a copy replaces the
//   file it was made of), a folder the run made goes when it is empty, a folder it removed comes
//   back, a mode goes back, the tree put in place goes when it is still this product's. A run
//   folder (the staging and previous folders a run makes beside its target) is removed whole, but
//   not when a change after it could not be undone: it then holds what did not go back.
// - done() marks the point from which the run is finished: a journal that says so is not undone;
//   only its run folders are removed. The journal goes with the run's end.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MsiEngine {

struct TreeChange {
  enum class Kind {
    RunFolder,      // to: a folder the run made beside (or in) the target for its own work
    MadeAbove,      // to: a folder above the target the run made
    PlacedTree,     // from -> to: the staging folder became the target
    Moved,          // from -> to: a file moved
    CopiedAside,    // from -> to: a copy of the file from, whole
    MadeFolder,     // to: a folder of the tree the run made
    RemovedFolder,  // to: a folder of the tree the run removed; mode: its mode
    ChangedMode,    // to: a folder whose mode changed; mode: the mode before
  };
  Kind kind;
  std::string from, to;
  mode_t mode = 0;
};

// What a journal holds: the changes in the order made, and whether the run got to done().
struct JournalText {
  std::string target, productCode;
  std::vector<TreeChange> changes;
  bool done = false;
};

std::string journalText(const JournalText& journal);
// The journal as far as it reads: a line cut short or that does not read ends it. None for a
// text that is no journal.
std::optional<JournalText> readJournal(const std::string& text);

class RunJournal {
 public:
  // A new journal in the file (what was there is replaced); raises InstallError 1603 with the
  // reason when it cannot be written.
  RunJournal(std::string path, std::string target, std::string productCode);
  ~RunJournal();
  RunJournal(const RunJournal&) = delete;
  RunJournal& operator=(const RunJournal&) = delete;

  // Writes the change down and keeps it; raises InstallError 1603 when it cannot be written (a
  // change written before it is made is then not made).
  void add(TreeChange change);
  void done();
  const std::vector<TreeChange>& changes() const { return journal_.changes; }
  // The file goes (the run's end).
  void remove();

 private:
  void write(const std::string& text);

  std::string path_;
  JournalText journal_;
  int fd_ = -1;
};

// Undoes the changes, last first (see above); each step and what could not be undone goes to
// note. Answers whether everything was undone.
bool undoChanges(const std::vector<TreeChange>& changes, const std::string& productCode,
                 const std::function<void(const std::string&)>& note);

}  // namespace MsiEngine
