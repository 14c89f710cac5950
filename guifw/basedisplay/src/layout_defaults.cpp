// The process-wide layout values, limits and special-value texts of the framework's controls.
#include "guifw/basedisplay/ckw_dtm_base.h"

#include <algorithm>

#include "interfaces/guifw/display_contract.h"

namespace CRVH__000DtmBaseDisplayCtrl {

namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;

std::int32_t CKWDtmBase::m_sDistanceLabelControl = lib::DISTANCE_LABELCONTROL;
std::int32_t CKWDtmBase::m_sDistanceControlIcon = lib::DISTANCE_CONTROLICON;
std::int32_t CKWDtmBase::m_sDistanceIconUnit = lib::DISTANCE_ICONUNIT;
std::int32_t CKWDtmBase::m_sDefIcondx = 1;

const std::string_view CKWDtmBase::ccNaN = "IEEE: NOT A NUMBER";
const std::string_view CKWDtmBase::ccInfinitePlus = "IEEE: +INFINITE";
const std::string_view CKWDtmBase::ccInfiniteMinus = "IEEE: -INFINITE";
const std::string_view CKWDtmBase::ccInfinitePlusShort = "+INF";
const std::string_view CKWDtmBase::ccInfiniteMinusShort = "-INF";
const std::string_view CKWDtmBase::ccFDTUserLevel = "__VXR__FDTUserLevel";
const std::string_view CKWDtmBase::ccVXRDataSetLockState = "__VXR__DATASETLOCKSTATE";
const std::string_view CKWDtmBase::ccVXRDisabledFunctionIDs = "__VXR__DISABLEDFUNCTIONIDS";

CKWDtmBase::CKWDtmBase(std::string_view, int, int) {}
CKWDtmBase::~CKWDtmBase() = default;
CKWDtmBase& CKWDtmBase::operator=(const CKWDtmBase&) = default;

void CKWDtmBase::SetDefDistances(std::int32_t labelControl, std::int32_t controlIcon,
                                 std::int32_t iconUnit) {
  m_sDistanceLabelControl = std::max(m_sDistanceLabelControl, labelControl);
  m_sDistanceControlIcon = std::max(m_sDistanceControlIcon, controlIcon);
  m_sDistanceIconUnit = std::max(m_sDistanceIconUnit, iconUnit);
}

std::int32_t CKWDtmBase::GetDefDistanceLabelControl() { return m_sDistanceLabelControl; }
std::int32_t CKWDtmBase::GetDefDistanceControlIcon() { return m_sDistanceControlIcon; }
std::int32_t CKWDtmBase::GetDefDistanceIconUnit() { return m_sDistanceIconUnit; }
std::int32_t CKWDtmBase::GetDefIcondx() { return m_sDefIcondx; }

void CKWDtmBase::SetDefIcondx(std::int32_t width) { m_sDefIcondx = std::max(m_sDefIcondx, width); }

int CKWDtmBase::isNaN(std::string_view value, std::string* replacement) {
  std::string_view text;
  int answer = 0;
  if (value.find('#') != std::string_view::npos || value.starts_with("1.$")) {
    answer = 1;
    if (value.find("#INF") != std::string_view::npos)
      text = value.starts_with('-') ? ccInfiniteMinus : ccInfinitePlus;
    else
      text = ccNaN;
  }
  if (replacement) replacement->assign(text);
  return answer;
}

}  // namespace CRVH__000DtmBaseDisplayCtrl
