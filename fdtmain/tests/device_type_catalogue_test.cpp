// The device-type catalogue: every installed family's device types in one document.
#include "fdtmain/tests/entry_fixture.h"

namespace entry_tests {
namespace {

using testing_support::DtmScript;
using testing_support::ScopedDtmClass;
using Calls = std::vector<std::string>;

std::string document(std::string_view family, std::string_view types) {
  return "<FDT><fdt:DtmDeviceTypes>" + std::string(types) + "</fdt:DtmDeviceTypes><Info family=\"" +
         std::string(family) + "\"/></FDT>";
}
std::string deviceType(std::string_view name) {
  return "<fdt:DtmDeviceType name=\"" + std::string(name) + "\"></fdt:DtmDeviceType>";
}

DtmScript answering(std::string information) {
  DtmScript s;
  s.information = std::move(information);
  return s;
}

class DeviceTypeCatalogue : public EntryFixture {
 protected:
  static std::pair<HRESULT, std::string> information(const ComPtr<IFDT12BO>& entry) {
    std::string text = "unset";
    const HRESULT h = plat::query<FDT::IDtmInformation>(entry)->GetInformation(&text);
    return {h, text};
  }

  ScopedDtmClass a_{"LibA.clsFDT12BusinessObject", answering(document("A", deviceType("A1")))};
  ScopedDtmClass b_{"LibB.clsFDT12BusinessObject",
                    answering(document("B", deviceType("B1") + deviceType("B2")))};
  ScopedDtmClass bare_{"LibC.clsFDT12BusinessObject", answering("<FDT><Info family=\"C\"/></FDT>")};
};

TEST_F(DeviceTypeCatalogue, OneFamilyGivesItsDocumentUnchangedEveryCharacterKept) {
  a_.script().information = document("Ω Тип 型", deviceType("A1"));
  addFamily("CORVANE", "CORVANE", "LibA", {"DT1"});
  EXPECT_EQ(information(newEntry()), std::pair(plat::S_OK, document("Ω Тип 型", deviceType("A1"))));
}

TEST_F(DeviceTypeCatalogue, MergesTheFamiliesInRegistryOrderSkippingOneWithoutDeviceTypes) {
  addFamily("Bravo", "CORVANE", "LibB", {});
  addFamily("Charlie", "CORVANE", "LibC", {});
  addFamily("Other", "ACME", "LibA", {});  // another maker's family is passed over
  addFamily("CORVANE", "", "LibA", {});
  const auto [h, text] = information(newEntry());
  EXPECT_EQ(h, plat::S_OK);
  EXPECT_EQ(text, "<FDT><fdt:DtmDeviceTypes>" + deviceType("B1") + deviceType("B2") +
                      deviceType("A1") + "</fdt:DtmDeviceTypes><Info family=\"A\"/></FDT>");
  // Each was created, asked, told of its forced destruction and released in turn.
  EXPECT_EQ(b_.calls(), (Calls{"GetInformation", "PrepareForcedDestruction", "Released"}));
  EXPECT_EQ(bare_.calls(), (Calls{"GetInformation", "PrepareForcedDestruction", "Released"}));
  EXPECT_EQ(a_.created(), 1);
  EXPECT_EQ(a_.alive(), 0);
}

TEST_F(DeviceTypeCatalogue, AnswersTheLastFamilysResultCode) {
  b_.script().informationResult = plat::S_FALSE;
  addFamily("CORVANE", "CORVANE", "LibA", {});
  addFamily("Bravo", "CORVANE", "LibB", {});
  EXPECT_EQ(information(newEntry()).first, plat::S_FALSE);
}

TEST_F(DeviceTypeCatalogue, NoFamilyGivesAnEmptyTextAndAFailure) {
  EXPECT_EQ(information(newEntry()), std::pair(plat::E_FAIL, std::string()));
  addFamily("Delta", "CORVANE", "NotInstalled", {});
  EXPECT_EQ(information(newEntry()), std::pair(plat::E_FAIL, std::string()));
}

TEST_F(DeviceTypeCatalogue, IsEmptyAfterPrepareToReleaseWithoutCreatingAnything) {
  addFamily("CORVANE", "CORVANE", "LibA", {});
  ComPtr<IFDT12BO> entry = newEntry();
  auto container = plat::makeObject<RecordingContainer>();
  FdtBool result = kFalse;
  auto dtm = plat::query<FDT::IDtm>(entry);
  dtm->Environment("TAG", container.get(), &result);
  dtm->PrepareToRelease(&result);
  EXPECT_EQ(information(entry), std::pair(plat::S_OK, std::string()));
  EXPECT_EQ(a_.created(), 0);
}

TEST_F(DeviceTypeCatalogue, KeepsTheEntryObjectsOwnBusinessObject) {
  addFamily("CORVANE", "CORVANE", "LibA", {"DT1"});
  addFamily("Bravo", "CORVANE", "LibB", {});
  // A catalogue business object refusing Environment leaves the own one usable.
  b_.script().environmentAnswer = kFalse;
  ComPtr<IFDT12BO> entry = newEntry();
  auto container = plat::makeObject<RecordingContainer>();
  FdtBool result = kFalse;
  auto dtm = plat::query<FDT::IDtm>(entry);
  dtm->Environment("TAG", container.get(), &result);
  EXPECT_EQ(initNew(entry, "DT1", &result), plat::S_OK);
  a_.clearCalls();

  EXPECT_EQ(information(entry).first, plat::S_OK);
  EXPECT_EQ(a_.created(), 2);
  EXPECT_EQ(a_.alive(), 1);
  EXPECT_EQ(className(entry), "LibA.clsFDT12BusinessObject");
  EXPECT_EQ(b_.calls(),
            (Calls{"Environment TAG", "GetInformation", "PrepareForcedDestruction", "Released"}));
  result = kFalse;
  EXPECT_EQ(dtm->Config("", &result), plat::S_OK);
  EXPECT_EQ(result, kTrue);
  // The own one was neither asked nor told anything but the Config; the catalogue's copy of
  // its class was.
  EXPECT_EQ(a_.calls(), (Calls{"Environment TAG", "GetInformation", "PrepareForcedDestruction",
                               "Released", "Config"}));
}

}  // namespace
}  // namespace entry_tests
