// The contracts carry the identifiers and enumeration values the library publishes.
#include <gtest/gtest.h>

#include <string_view>

#include "interfaces/hartcomps/hartcomps.h"

using namespace VXRHartComps;

namespace {

struct ContractIds {
  std::string_view name;
  plat::Iid iid;
  plat::Clsid clsid;
  std::string_view expectedIid;
  std::string_view expectedClsid;
};

template <class I>
constexpr ContractIds ids(std::string_view name, std::string_view iid, std::string_view clsid) {
  return {name, I::iid, I::clsid, iid, clsid};
}

const ContractIds kContracts[] = {
    ids<IDDKernel>("IDDKernel", "{81E3260C-81E3-42E8-BDDA-2DF28035E89A}",
                   "{0EF654F3-262D-11D5-A28A-000000000000}"),
    ids<IDDKernel2>("IDDKernel2", "{79747EA4-429E-11D7-8B5D-0002B362028A}",
                    "{79747EA5-429E-11D7-8B5D-0002B362028A}"),
    ids<IDDDataModel>("IDDDataModel", "{A2BFC9E3-753C-4753-9783-141CAB744611}",
                      "{0EF654F1-262D-11D5-A28A-000000000000}"),
    ids<IKernelInformation>("IKernelInformation", "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}",
                            "{0EF65501-262D-11D5-A28A-000000000000}"),
    ids<IDDWorkerDB>("IDDWorkerDB", "{AB34147E-4AB9-4BAC-94B2-CA14E045AA6A}",
                     "{0EF654F7-262D-11D5-A28A-000000000000}"),
    ids<IDDBuiltinLib>("IDDBuiltinLib", "{5AFF905E-32F9-4CDA-B077-3DC1C6A0B9C7}",
                       "{0EF654F5-262D-11D5-A28A-000000000000}"),
    ids<IDDBuiltinLib2>("IDDBuiltinLib2", "{01E31822-B09F-4258-ACF4-70C3459032B8}",
                        "{BE1FB300-5C8A-480F-9C02-B01D2155BB92}"),
    ids<IDDComponents>("IDDComponents", "{06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8}",
                       "{0EF654FB-262D-11D5-A28A-000000000000}"),
    ids<IDDCommWrapper>("IDDCommWrapper", "{F5CEAED4-6EB5-417C-B659-1F42751633A5}",
                        "{0EF654F9-262D-11D5-A28A-000000000000}"),
    ids<IDDDTMGUI>("IDDDTMGUI", "{305815AB-D4E1-48CB-9C91-A488CF9D8351}",
                   "{0EF654FF-262D-11D5-A28A-000000000000}"),
    ids<IDDDTMGUIUpdateControl>("IDDDTMGUIUpdateControl", "{D494D8F0-D795-11D6-8B0D-0002B362028A}",
                                "{D494D8F1-D795-11D6-8B0D-0002B362028A}"),
    ids<IDDPrint>("IDDPrint", "{9D67B6F1-0EE1-11D7-8B48-0002B362028A}",
                  "{9D67B6F2-0EE1-11D7-8B48-0002B362028A}"),
    ids<IDDErrorHandler>("IDDErrorHandler", "{0B1F3CAA-1A83-48B2-BDF0-1751F299C18A}",
                         "{07A29962-B970-11D4-8118-00E0291221F9}"),
    ids<IDDDebugTracer>("IDDDebugTracer", "{D996AC0A-5A02-4394-BB93-68795E00C844}",
                        "{0EF654FD-262D-11D5-A28A-000000000000}"),
    ids<IDDExternalTracer>("IDDExternalTracer", "{9DB23238-DC19-43E4-92F4-E2BACA4D291F}",
                           "{0EF65505-262D-11D5-A28A-000000000000}"),
    ids<IDDExternalTracerCallBack>("IDDExternalTracerCallBack",
                                   "{676AE82E-DFE0-4ECA-BE8B-D593C1528E7A}",
                                   "{0EF65503-262D-11D5-A28A-000000000000}"),
};

struct EarlierId {
  std::string_view name;
  plat::Iid id;
  std::string_view expected;
};
const EarlierId kEarlierIds[] = {
    {"IDDKernel", IDDKernel::earlierIid, "{E1EA3670-8EF6-4F3A-9192-39754E728933}"},
    {"IDDDataModel", IDDDataModel::earlierIid, "{73113317-6E59-4940-A160-F35A839CFF8C}"},
    {"IKernelInformation", IKernelInformation::earlierIid,
     "{742E7DC5-7F8E-4435-B466-B1E9EE8B71CF}"},
    {"IDDWorkerDB", IDDWorkerDB::earlierIid, "{29CDA31E-52EF-4957-8D82-75557AF0B1E4}"},
    {"IDDDTMGUI", IDDDTMGUI::earlierIid, "{F64D25D5-10F9-4FEC-A13B-78C966D69B39}"},
};

struct EnumValue {
  std::string_view name;
  std::int32_t value;
  std::int32_t expected;
};
#define VALUE(name, expected) \
  { #name, name, expected }
const EnumValue kValues[] = {
    VALUE(ddmAEndEditItem, -1),
    VALUE(ddmAExitMenu, 0),
    VALUE(ddmAStartEditItem1, 1),
    VALUE(ddmAStartEditItem2, 2),
    VALUE(ddmAStartEditItem3, 3),
    VALUE(ddmAStartEditItem4, 4),
    VALUE(ddmAStartEditItem5, 5),
    VALUE(ddmAStartEditItem6, 6),
    VALUE(ddmAStartEditItem7, 7),
    VALUE(ddmAStartEditItem8, 8),
    VALUE(ddmAStartEditItem9, 9),
    VALUE(UploadVariables, 1),
    VALUE(OfflineParameterize, 2),
    VALUE(OnlineParameterize, 3),
    VALUE(ProcessVariables, 4),
    VALUE(ProcessTrend, 5),
    VALUE(Status, 6),
    VALUE(Selftest, 7),
    VALUE(Service, 8),
    VALUE(Diagnosis, 9),
    VALUE(AdjustSetValue, 10),
    VALUE(Simulation, 11),
    VALUE(BI_SUCCESS, 0),
    VALUE(BI_ERROR, -1),
    VALUE(BI_ABORT, -2),
    VALUE(BI_NO_DEVICE, -3),
    VALUE(BI_COMM_ERR, -4),
    VALUE(BI_CONTINUE, -5),
    VALUE(BI_RETRY, -6),
    VALUE(ddbsTSTATUS_RESPONSE_CODE, 0),
    VALUE(ddbsTSTATUS_COMM_STATUS, 1),
    VALUE(ddbsTSTATUS_DEVICE_STATUS, 2),
    VALUE(ddbsTSTATUS_MAX, 2),
    VALUE(ddbhT__IGNORE__, 0),
    VALUE(ddbhT__ABORT__, 1),
    VALUE(ddbhT__RETRY__, 2),
    VALUE(glsCalculationInProgress, 1),
    VALUE(glsCommunicationInProgress, 2),
    VALUE(glsAsyncCommunicationFinished, 3),
    VALUE(ddmiCritical, 16),
    VALUE(ddmiQuestion, 32),
    VALUE(ddmiExclamation, 48),
    VALUE(ddmiInformation, 64),
    VALUE(ddmiInput, 80),
    VALUE(ddhrStandard, 0),
    VALUE(ddhrDoNotDisplay, 1),
    VALUE(ddhrAbort, 2),
    VALUE(ddhrFireError, 4),
    VALUE(ddhrAbortApplication, 8),
    VALUE(fdtAssetManagement, 2),
    VALUE(fdtAuditTrail, 4),
    VALUE(fdtConfiguration, 8),
    VALUE(fdtDiagnosis, 16),
    VALUE(fdtForce, 32),
    VALUE(fdtManagement, 64),
    VALUE(fdtObserve, 128),
    VALUE(fdtOfflineCompare, 256),
    VALUE(fdtOfflineParameterize, 512),
    VALUE(fdtOnlineCompare, 1024),
    VALUE(fdtOnlineParameterize, 2048),
};
#undef VALUE

}  // namespace

TEST(Contracts, CarryTheirInterfaceAndClassIdentifiers) {
  for (const auto& c : kContracts) {
    EXPECT_EQ(c.iid.toString(), c.expectedIid) << c.name;
    EXPECT_EQ(c.clsid.toString(), c.expectedClsid) << c.name;
  }
  for (const auto& e : kEarlierIds) EXPECT_EQ(e.id.toString(), e.expected) << e.name;
}

TEST(Contracts, IdentifiersAreDistinct) {
  std::vector<plat::Guid> all;
  for (const auto& c : kContracts) {
    all.push_back(c.iid);
    all.push_back(c.clsid);
  }
  for (const auto& e : kEarlierIds) all.push_back(e.id);
  for (const auto& e : kEnumerationIds) all.push_back(e.id);
  all.push_back(_HartCompsEnum::iid);
  all.push_back(_HartCompsEnum::clsid);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << all[i].toString();
}

TEST(Enumerations, HaveTheirPublishedValues) {
  for (const auto& v : kValues) EXPECT_EQ(v.value, v.expected) << v.name;
  EXPECT_EQ(ddhrDoNotDisplay | ddhrAbort, 3);
  EXPECT_EQ(fdtObserve | fdtDiagnosis, 144);
}

TEST(Enumerations, CarryTheirPublishedIdentifiers) {
  struct Expected {
    std::string_view name;
    std::string_view id;
  };
  const Expected expected[] = {
      {"enumDDMenuAction", "{4C854EDE-6BAF-4284-B984-0C5E953A9022}"},
      {"enumStdMenuEntrys", "{EC3483C1-9400-44D9-ABC1-49D1FE132200}"},
      {"enumDDBuiltinResponses", "{E77A053F-B644-4C1B-A5D6-CF765FC01379}"},
      {"enumDDBuiltinStatusType", "{17CABDE5-8B1E-479F-A597-16DB54DD8EEF}"},
      {"enumDDBuiltinHandlingType", "{4C8BE6E2-1902-4376-A7CE-27FA4E3FB4D0}"},
      {"enumGuiLifeSignal", "{D8876676-7225-4E39-92F7-90AA6A09BAE6}"},
      {"enumDDMessageIcon", "{A6EB2EE0-2039-443C-96C8-51B9D10FF4AD}"},
      {"enumHandlerResult", "{A095F9E9-4FA0-4319-A363-DB3710FA8A7E}"},
      {"enumApplicationID", "{4FEC03EA-EB12-4F85-8A73-FA07125ACD44}"},
  };
  ASSERT_EQ(std::size(kEnumerationIds), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(kEnumerationIds[i].name, expected[i].name);
    EXPECT_EQ(kEnumerationIds[i].id.toString(), expected[i].id) << expected[i].name;
  }
}
