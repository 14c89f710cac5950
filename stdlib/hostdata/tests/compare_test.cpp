// The compare of two data sets, item by item in both directions.
#include "stdlib/hostdata/diagnosis.h"
#include "stdlib/hostdata/tests/document_fixture.h"

using namespace document_tests;
using VXRHCRVH__000Vav::clsDiagnosis;

namespace {

class DataSetCompare : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    makeModel();
    first_ = model_;
    model_ = nullptr;
    makeModel();
    second_ = model_;
    model_ = first_;  // terminated by the fixture
    compare_->FrameEvents(frame_.get());
  }
  void TearDown() override {
    second_->PrepareTermination();
    DocumentTest::TearDown();
  }
  ComPtr<VXRHartComps::IDDComponents> side(int n) const {
    return plat::query<VXRHartComps::IDDComponents>(n == 1 ? first_.get() : second_.get());
  }
  void write(int n, std::string_view name, const Variant& value) {
    side(n)->DDWorkerDB()->WriteValue(def(name).get(), value);
    side(n)->DDWorkerDB()->SetVariableAvailable(def(name).get(), true);
  }
  // "limit" is valid only while "mode" is 1; the kernel computes it anew.
  void limitValid(int n, bool valid) {
    write(n, "mode", Variant(std::int16_t{valid ? std::int16_t{1} : std::int16_t{0}}));
    side(n)->DDKernel()->GetVariable(def("limit").get());
    side(n)->DDWorkerDB()->SetVariableAvailable(def("limit").get(), true);
  }
  bool compare(const ComPtr<_CMenu>& one, const ComPtr<_CMenu>& two) {
    compare_->InitCompare("PARTNER", side(1).get(), side(2).get(), one.get(), two.get());
    return compare_->Compare();
  }

  ComPtr<VXRHCRVH__000Vav::_CDDComponents> first_, second_;
  ComPtr<clsDiagnosis> compare_ = plat::makeObject<clsDiagnosis>();
};

TEST_F(DataSetCompare, EqualSetsAgreeAndSubMenusAreNotSearched) {
  write(1, "tag", Variant(std::string("TT-101")));
  write(2, "tag", Variant(std::string("TT-101")));
  write(2, "damping", Variant(9.5));  // only in the sub-menu
  EXPECT_TRUE(compare(handMadeMenu({"tag", "settings_menu/", "mode"}),
                      handMadeMenu({"tag", "settings_menu/", "mode"})));
  EXPECT_TRUE(frame_->lines.empty());
}

TEST_F(DataSetCompare, TheFirstDifferenceIsReportedOnceWithoutTolerance) {
  write(1, "damping", Variant(1.5));
  write(2, "damping", Variant(1.5000001));
  write(2, "tag", Variant(std::string("OTHER")));
  const auto menu = handMadeMenu({"damping", "tag"});
  EXPECT_FALSE(compare(menu, menu));
  EXPECT_THAT(
      frame_->lines,
      testing::ElementsAre("OnErrorMessage PARTNER COMPARE FAILED (VALUE): VARIABLE damping"));
}

TEST_F(DataSetCompare, ValidityIsComparedFromTheSideWhereTheVariableIsValid) {
  // The validity each side's stored variable has (as the driver computes it from "mode").
  struct Case {
    int modeOne, modeTwo;
    bool equal;
  } cases[] = {{1, 0, false}, {0, 1, false}, {0, 0, true}, {1, 1, true}};
  const auto menu = handMadeMenu({"limit"});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.modeOne) + " " + std::to_string(c.modeTwo));
    frame_->lines.clear();
    limitValid(1, c.modeOne == 1);
    limitValid(2, c.modeTwo == 1);
    EXPECT_EQ(compare(menu, menu), c.equal);
    if (c.equal)
      EXPECT_TRUE(frame_->lines.empty());
    else
      EXPECT_THAT(frame_->lines, testing::ElementsAre("OnErrorMessage PARTNER COMPARE FAILED "
                                                      "(VALIDITY): VARIABLE limit"));
  }
}

TEST_F(DataSetCompare, DynamicLocalAndDeviceStatusVariablesNeverDiffer) {
  write(1, "pv", Variant(1.0));
  write(2, "pv", Variant(2.0));
  write(1, "local_counter", Variant(std::int32_t{1}));
  write(2, "local_counter", Variant(std::int32_t{2}));
  write(1, "device_status", Variant(std::int32_t{1}));
  write(2, "device_status", Variant(std::int32_t{2}));
  const auto menu = handMadeMenu({"pv", "local_counter", "device_status"});
  EXPECT_TRUE(compare(menu, menu));
}

TEST_F(DataSetCompare, MenusThatDoNotMatchAnswerFalseSilently) {
  for (int n : {1, 2})
    for (auto name : {"tag", "mode", "damping"})
      side(n)->DDWorkerDB()->SetVariableAvailable(def(name).get(), true);
  EXPECT_FALSE(compare(handMadeMenu({"tag", "mode"}), handMadeMenu({"tag"})));
  EXPECT_FALSE(compare(handMadeMenu({"tag", "mode"}), handMadeMenu({"tag", "damping"})));
  EXPECT_TRUE(frame_->lines.empty());
}

TEST_F(DataSetCompare, WithoutFrameEventsADifferenceSendsNothing) {
  compare_->FrameEvents(nullptr);
  write(2, "tag", Variant(std::string("OTHER")));
  const auto menu = handMadeMenu({"tag"});
  EXPECT_FALSE(compare(menu, menu));
  EXPECT_TRUE(frame_->lines.empty());
}

TEST_F(DataSetCompare, HoldsThePairUntilReleased) {
  auto fresh = plat::makeObject<clsDiagnosis>();
  EXPECT_FALSE(fresh->Compare());
  const auto one = handMadeMenu({"tag"});
  const auto two = handMadeMenu({"tag"});
  fresh->InitCompare("PARTNER", side(1).get(), side(2).get(), one.get(), two.get());
  EXPECT_EQ(fresh->systemTag(), "PARTNER");
  EXPECT_EQ(fresh->ComponentModel(0), side(1));
  EXPECT_EQ(fresh->ComponentModel(1), side(2));
  EXPECT_EQ(fresh->ComponentModel(2), nullptr);
  EXPECT_EQ(fresh->UploadMenu(1), two);
  EXPECT_EQ(fresh->UploadMenu(-1), nullptr);
  EXPECT_TRUE(fresh->Compare());
  fresh->ReleaseCompare();
  EXPECT_EQ(fresh->systemTag(), "");
  EXPECT_EQ(fresh->ComponentModel(0), nullptr);
  EXPECT_FALSE(fresh->Compare());
}

TEST_F(DataSetCompare, AVariableNeitherSideHoldsFailsTheCompare) {
  const auto menu = handMadeMenu({"no_such_variable"});
  EXPECT_NE(testing_support::errorOf([&] { compare(menu, menu); }), 0);
}

}  // namespace
