// What every control of the GUI framework agrees on within one process, exported by the base
// display control library: the horizontal distances of a display row (label, value control,
// state icon, unit) and the width of the state icon, which only ever grow, so that a control
// that raises one raises it for every control made after it; the size limits of a display
// control; the texts that replace IEEE special values and the test that finds such a value in
// a formatted value text; the names of three host variables the generic frame observes.
// Everything runs on the frame's apartment thread: no locks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/basedisplay/basedisplay_api.h"

namespace CRVH__000DtmBaseDisplayCtrl {

class CRVH_BASEDISPLAY_API CKWDtmBase {
 public:
  // The class holds no instance data; its constructor, destructor and assignment have no
  // effect (the library makes one instance at load with an empty text, 0 and 1).
  CKWDtmBase(std::string_view text, int a, int b);
  ~CKWDtmBase();
  CKWDtmBase& operator=(const CKWDtmBase&);

  // Each distance takes the larger of its value and the argument in the same place.
  static void SetDefDistances(std::int32_t labelControl, std::int32_t controlIcon,
                              std::int32_t iconUnit);
  static std::int32_t GetDefDistanceLabelControl();
  static std::int32_t GetDefDistanceControlIcon();
  static std::int32_t GetDefDistanceIconUnit();
  static std::int32_t GetDefIcondx();
  // The icon width takes the larger of its value and the width.
  static void SetDefIcondx(std::int32_t width);

  // 1 when the value text is an IEEE special form ("#" anywhere, or "1.$" at its start) and
  // 0 otherwise. The replacement receives the text to show instead: ccInfiniteMinus for a
  // "#INF" that starts with "-", ccInfinitePlus for any other "#INF", else ccNaN; an empty text
  // when the answer is 0. Whatever it held before is dropped. Nothing is written through null.
  static int isNaN(std::string_view value, std::string* replacement);

  // The widest value control (a wider request is cut to it) and the least a control reports.
  static constexpr int ciMaxControlLength = 2000;
  static constexpr int ciMinControlLength = 80;
  static constexpr int ciMinLabelLength = 30;
  static constexpr int ciMinUnitLength = 0;
  static constexpr int ciMinControlHeight = 18;

  static const std::string_view ccNaN;
  static const std::string_view ccInfinitePlus;
  static const std::string_view ccInfiniteMinus;
  static const std::string_view ccInfinitePlusShort;
  static const std::string_view ccInfiniteMinusShort;
  static const std::string_view ccFDTUserLevel;
  static const std::string_view ccVXRDataSetLockState;
  static const std::string_view ccVXRDisabledFunctionIDs;

 private:
  static std::int32_t m_sDistanceLabelControl;
  static std::int32_t m_sDistanceControlIcon;
  static std::int32_t m_sDistanceIconUnit;
  static std::int32_t m_sDefIcondx;
};

}  // namespace CRVH__000DtmBaseDisplayCtrl
