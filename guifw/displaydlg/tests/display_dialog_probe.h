// What the display dialog's tests, fuzz entries and benchmark read of its controls list, its
// parked controls, its content's size, its bars, its settings and its menu-item records, which
// the dialog never hands out.
#pragma once

#include <string>
#include <vector>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"

namespace CRVH__000DtmDisplayDlgCtrl {

struct DisplayDialogProbe {
  // The controls list: an entry per built item in item order, null while parked.
  static const std::vector<CDisplayDlgControl::Hosted*>& controls(const CDisplayDlgControl& m) {
    return m.list_;
  }
  static const std::multimap<std::string, CDisplayDlgControl::Hosted*, std::less<>>& parked(
      const CDisplayDlgControl& m) {
    return m.parked_;
  }
  static std::int32_t contentWidth(const CDisplayDlgControl& m) { return m.contentWidth_; }
  static std::int32_t contentHeight(const CDisplayDlgControl& m) { return m.contentHeight_; }
  static bool horizontalBar(const CDisplayDlgControl& m) { return m.hBar_; }
  static bool verticalBar(const CDisplayDlgControl& m) { return m.vBar_; }
  static std::int32_t horizontalPosition(const CDisplayDlgControl& m) { return m.hPos_; }
  static std::int32_t verticalPosition(const CDisplayDlgControl& m) { return m.vPos_; }
  static std::int32_t maxValueUnitWidth(const CDisplayDlgControl& m) {
    return m.maxValueUnitWidth_;
  }
  static bool displayConfirmation(const CDisplayDlgControl& m) { return m.displayConfirmation_; }
  // The menu-item records' identifiers, in order.
  static std::vector<std::string> menuRecordIds(const CDisplayDlgControl& m) {
    std::vector<std::string> out;
    for (const CDisplayDlgControl::MenuRecord& r : m.menuRecords_) out.push_back(r.id);
    return out;
  }
};

}  // namespace CRVH__000DtmDisplayDlgCtrl
