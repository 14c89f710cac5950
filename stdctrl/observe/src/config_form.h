// The configuration dialog frmConfig of the observe page: one tab per bar whose variable is
// valid, each with the bar's range, colour and visibility and the variable's help text. One
// dialog serves the thread; closing it hides it.
//
// Contract:
// - Update rebuilds the tabs and records from the page's bars (hidden bars too, invalid
//   variables not), numbered from 1 in bar order, shows record 1 and translates the captions
//   (strings 4000 + the control's number in the page's language; a graphical button's as its
//   tooltip; the title and "OK" stay).
// - Numbers are shown in the user's locale with 15 significant digits; a field that is no number
//   keeps the record's number.
// - The tab click stores the fields and shows the selected record; the reset buttons write the
//   default range's end (CalcRange) into the field only; the colour button asks the colour
//   dialog from the current colour, a cancelled dialog keeps it.
// - SaveData stores the fields and hands every record to the bar of its name (a bar gone is
//   skipped), then lays the page out. OK saves and closes, Apply saves, Cancel closes.
// - An error of a bar or of CalcRange is shown in the library's error box; the dialog stays.
#pragma once

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/ui/form.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlObserve;

class frmConfig final : public plat::Form {
 public:
  struct Record {
    double min = 0, max = 0;
    bool visible = true;
    std::int32_t color = 0;
    std::string help, name;
    plat::ComPtr<VXRHartTypes::_CVariable> variable;
  };

  // The thread's one dialog.
  static frmConfig& instance();

  void Parent(ctrlObserve* page);
  void Update();
  void SaveData();
  // Update and the modal show; nothing when no tab would be shown.
  void ShowModal();

  const std::vector<Record>& records() const { return records_; }

 private:
  friend struct ConfigFormProbe;

  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;

  void LoadCaptions();
  void tabClick();
  void storeFields();
  void showRecord(std::int32_t index);
  void resetField(bool minimum);
  void chooseColor();
  void guarded(void (frmConfig::*step)());
  std::string text(std::string_view control);
  void text(std::string_view control, std::string_view value);

  plat::ComPtr<_ctrlObserve> parentFace_;
  ctrlObserve* parent_ = nullptr;
  std::vector<Record> records_;
  std::int32_t current_ = 0;
};

}  // namespace VXRHCRVH__000Ctrl
