// The process-wide layout values of the framework's rows, which only grow, the limits and the
// recognition of IEEE special forms in value texts.
#include <gtest/gtest.h>

#include <string>

#include "guifw/basedisplay/ckw_dtm_base.h"
#include "interfaces/guifw/display_contract.h"

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;

namespace {

// Every raise in one test: the values belong to the process and never go down again.
TEST(LayoutDefaults, DistancesAndTheIconWidthStartAtTheContractsValuesAndOnlyGrow) {
  namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;
  EXPECT_EQ(CKWDtmBase::GetDefDistanceLabelControl(), lib::DISTANCE_LABELCONTROL);
  EXPECT_EQ(CKWDtmBase::GetDefDistanceControlIcon(), lib::DISTANCE_CONTROLICON);
  EXPECT_EQ(CKWDtmBase::GetDefDistanceIconUnit(), lib::DISTANCE_ICONUNIT);
  EXPECT_EQ(CKWDtmBase::GetDefIcondx(), 1);
  // An instance made and copied changes nothing, as the library's own made at load.
  {
    CKWDtmBase a("", 0, 1), b("x", 5, 6);
    a = b;
  }
  struct Raise {
    std::int32_t labelControl, controlIcon, iconUnit;
    std::int32_t wantLabelControl, wantControlIcon, wantIconUnit;
  };
  const Raise raises[] = {
      {5, 50, 0, 20, 50, 1},   // each in its own place; smaller ones change nothing
      {0, 0, 0, 20, 50, 1},    // nothing is ever lowered
      {20, 49, 1, 20, 50, 1},  // equal ones neither
      {21, 0, 7, 21, 50, 7},
  };
  for (const Raise& r : raises) {
    SCOPED_TRACE(testing::Message() << r.labelControl << " " << r.controlIcon << " " << r.iconUnit);
    CKWDtmBase::SetDefDistances(r.labelControl, r.controlIcon, r.iconUnit);
    EXPECT_EQ(CKWDtmBase::GetDefDistanceLabelControl(), r.wantLabelControl);
    EXPECT_EQ(CKWDtmBase::GetDefDistanceControlIcon(), r.wantControlIcon);
    EXPECT_EQ(CKWDtmBase::GetDefDistanceIconUnit(), r.wantIconUnit);
  }
  CKWDtmBase::SetDefIcondx(16);
  CKWDtmBase::SetDefIcondx(12);
  EXPECT_EQ(CKWDtmBase::GetDefIcondx(), 16);
  CKWDtmBase::SetDefIcondx(-3);
  EXPECT_EQ(CKWDtmBase::GetDefIcondx(), 16);
}

TEST(LayoutDefaults, LimitsAndTextsAreThoseEveryControlComparesWith) {
  EXPECT_EQ(CKWDtmBase::ciMaxControlLength, 2000);
  EXPECT_EQ(CKWDtmBase::ciMinControlLength, 80);
  EXPECT_EQ(CKWDtmBase::ciMinLabelLength, 30);
  EXPECT_EQ(CKWDtmBase::ciMinUnitLength, 0);
  EXPECT_EQ(CKWDtmBase::ciMinControlHeight, 18);
  EXPECT_EQ(CKWDtmBase::ccNaN, "IEEE: NOT A NUMBER");
  EXPECT_EQ(CKWDtmBase::ccInfinitePlus, "IEEE: +INFINITE");
  EXPECT_EQ(CKWDtmBase::ccInfiniteMinus, "IEEE: -INFINITE");
  EXPECT_EQ(CKWDtmBase::ccInfinitePlusShort, "+INF");
  EXPECT_EQ(CKWDtmBase::ccInfiniteMinusShort, "-INF");
  EXPECT_EQ(CKWDtmBase::ccFDTUserLevel, "__VXR__FDTUserLevel");
  EXPECT_EQ(CKWDtmBase::ccVXRDataSetLockState, "__VXR__DATASETLOCKSTATE");
  EXPECT_EQ(CKWDtmBase::ccVXRDisabledFunctionIDs, "__VXR__DISABLEDFUNCTIONIDS");
}

TEST(LayoutDefaults, SpecialFormsAreFoundByTheirMarksAndReplacedByTheirTexts) {
  struct Case {
    const char* value;
    int answer;
    std::string_view replacement;
  };
  const Case cases[] = {
      {"12.5", 0, ""},
      {"", 0, ""},
      {"-1.#INF", 1, CKWDtmBase::ccInfiniteMinus},
      {"1.#INF", 1, CKWDtmBase::ccInfinitePlus},
      {"+1.#INF", 1, CKWDtmBase::ccInfinitePlus},  // only a leading "-" is negative
      {"-1.#IND", 1, CKWDtmBase::ccNaN},
      {"1.#QNAN", 1, CKWDtmBase::ccNaN},
      {"abc#", 1, CKWDtmBase::ccNaN},     // "#" anywhere
      {"-1.#inf", 1, CKWDtmBase::ccNaN},  // "#INF" compares case-sensitively
      {"1.$x", 1, CKWDtmBase::ccNaN},
      {"x1.$", 0, ""},  // "1.$" counts only at the start
      {"1.$#INF", 1, CKWDtmBase::ccInfinitePlus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string replacement = "held before";
    EXPECT_EQ(CKWDtmBase::isNaN(c.value, &replacement), c.answer);
    EXPECT_EQ(replacement, c.replacement);
  }
  EXPECT_EQ(CKWDtmBase::isNaN("1.#INF", nullptr), 1) << "no replacement asked for";
}

}  // namespace
