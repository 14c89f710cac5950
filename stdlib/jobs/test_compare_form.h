// frmTestCompare: a developer's test window of the library whose buttons call the FDT
// interfaces of one DTM directly, one button a member, and show a few results. Nothing in the
// system opens it; whoever opens it hands it the DTM with Dtm.
//
// Contract:
// - systemTag (write) captions the form "System TAG is " and the text; the design caption is
//   "Form1".
// - Compare lists "Init Diagnosis Functions", "Compare current unit with " and Text1, "Done.",
//   "Comparing ....", "EQUAL" or "NOT EQUAL" (the answer of Compare), "Done.", "Release
//   Diagnosis Functions", "Done.", "Finished."; InitCompare's and ReleaseCompare's answers are
//   not shown. Verify lists "Start Verify process", "EQUAL" or "NOT EQUAL", "Finished.".
// - Get puts the "FDT" parameter document into Text2, Set hands Text2 back; Clear empties Text1
//   and List1. Online Compare, Device Status, Command1 (the channels) and Documentation (with
//   the library's "Func.XML" template, an empty text when there is none) show nothing.
// - Export writes the whole memory block of the exported stream to "person.dat" in the
//   library's folder; Import reads that file whole into a new memory stream for the DTM.
// - Dialog asks the DTM's offline model, through a new frame dialog provider in English, to
//   show one message with the offline "tag" (or "longTag" with the setting "UseLongTag") set to
//   "TAG" as its input variable.
// - Lock and Unlock tell the DTM the data set of system tag "3" was locked or unlocked.
// - No handler traps an error: a failing call ends it (what List1 and Text2 got stays) and the
//   error goes to the window layer's error report.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"
#include "platform/ui/form.h"

namespace VXRHCRVH__000Vav {

// The file Export writes and Import reads, in the library's folder.
inline constexpr std::string_view kTestCompareFile = "person.dat";
// The user text Lock and Unlock hand the DTM.
inline constexpr std::string_view kTestLockUser = "frmTestCompare";

class frmTestCompare final : public plat::Form {
 public:
  frmTestCompare();

  void systemTag(std::string_view text);
  // The DTM under test.
  void Dtm(plat::Unknown* dtm) { dtm_ = dtm; }
  // The full path of the exchange file.
  static std::string exchangeFile();

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;

  template <class I>
  plat::ComPtr<I> face() const;
  void addLine(std::string_view line);
  std::string text(std::string_view control);
  void text(std::string_view control, std::string_view value);

  void compare();
  void verify();
  void documentation();
  void exportData();
  void importData();
  void dialog();
  void lock(bool on);

  plat::ComPtr<plat::Unknown> dtm_;
  plat::ComPtr<plat::Unknown> modelProvider_;
};

}  // namespace VXRHCRVH__000Vav
