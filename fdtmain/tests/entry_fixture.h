// The entry object as a frame meets it: the library registered into a registry of the test's
// own and created by class identifier, the installed families written into that registry, and
// the families' business objects as doubles in the class table.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/registry/registry.h"
#include "testing/doubles/dtm_business_object_double.h"
#include "testing/registered_servers.h"

namespace entry_tests {

using FDT::FdtBool;
using plat::ComPtr;
using plat::HRESULT;
using VXRHCRVFDT12Main::IFDT12BO;
using VXRHCRVFDT12Main::OptionalText;

inline constexpr FdtBool kTrue = -1;
inline constexpr FdtBool kFalse = 0;
inline constexpr std::string_view kFamilies = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";

// A frame's container that records what the DTM tells it.
class RecordingContainer final : public plat::Implements<FDT::IFdtContainer, FDT::IDtmEvents> {
 public:
  std::vector<std::string> calls;

  HRESULT SaveRequest(std::string_view, FdtBool* r) override { return flag(r); }
  HRESULT LockDataSet(std::string_view, FdtBool* r) override { return flag(r); }
  HRESULT UnlockDataSet(std::string_view, FdtBool* r) override { return flag(r); }
  HRESULT GetXmlSchemaPath(std::string_view, std::string* r) override {
    *r = "";
    return plat::S_OK;
  }
  HRESULT OnDownloadFinished(std::string_view, std::string_view, FdtBool) override { return 0; }
  HRESULT OnErrorMessage(std::string_view, std::string_view) override { return 0; }
  HRESULT OnFunctionChanged(std::string_view) override { return 0; }
  HRESULT OnOnlineStateChanged(std::string_view, FdtBool) override { return 0; }
  HRESULT OnParameterChanged(std::string_view, std::string_view) override { return 0; }
  HRESULT OnPreparedToRelease(std::string_view tag) override {
    calls.push_back("OnPreparedToRelease " + std::string(tag));
    return plat::S_OK;
  }
  HRESULT OnPreparedToReleaseCommunication(std::string_view) override { return 0; }
  HRESULT OnPrint(std::string_view, std::string_view) override { return 0; }
  HRESULT OnProgress(std::string_view, std::string_view, std::int16_t, FdtBool) override {
    return 0;
  }
  HRESULT OnUploadFinished(std::string_view, std::string_view, FdtBool) override { return 0; }
  HRESULT Reserved12() override { return 0; }
  HRESULT Reserved13() override { return 0; }
  HRESULT OnInvokedFunctionFinished(std::string_view, std::string_view, FdtBool) override {
    return 0;
  }

 private:
  static HRESULT flag(FdtBool* r) {
    *r = kTrue;
    return plat::S_OK;
  }
};

class EntryFixture : public ::testing::Test {
 protected:
  EntryFixture() : servers_({"VXRHCRVFDT12Main"}) {}

  // A family key with its values (an empty text: the value is left out) and the sub-keys of
  // the sub-device types it serves.
  static void addFamily(std::string_view key, std::string_view family, std::string_view mainLib,
                        const std::vector<std::string_view>& subDeviceTypes) {
    plat::RegKey& k = plat::registry().createKey(std::string(kFamilies) + "\\" + std::string(key));
    if (!family.empty()) k.setString("Family", family);
    if (!mainLib.empty()) k.setString("MainLib", mainLib);
    for (std::string_view s : subDeviceTypes) k.createSubKey(s);
  }

  static ComPtr<IFDT12BO> newEntry() {
    ComPtr<IFDT12BO> entry;
    EXPECT_EQ(plat::createInstance(IFDT12BO::clsid, IFDT12BO::iid, entry.putVoid()), plat::S_OK);
    return entry;
  }

  template <class I>
  static ComPtr<I> as(const ComPtr<IFDT12BO>& entry) {
    ComPtr<I> face = plat::query<I>(entry);
    EXPECT_TRUE(face);
    return face;
  }

  static OptionalText className(const ComPtr<IFDT12BO>& entry) {
    OptionalText t;
    EXPECT_EQ(entry->get_FDTClassName(&t), plat::S_OK);
    return t;
  }
  static OptionalText subDeviceType(const ComPtr<IFDT12BO>& entry) {
    OptionalText t;
    EXPECT_EQ(entry->get_SubDeviceType(&t), plat::S_OK);
    return t;
  }

  // InitNew with a device-type document naming the sub-device type.
  static HRESULT initNew(const ComPtr<IFDT12BO>& entry, std::string_view subDeviceType,
                         FdtBool* result) {
    const std::string doc =
        "<FDT><DtmDeviceType subDeviceType=\"" + std::string(subDeviceType) + "\"/></FDT>";
    return as<FDT::IDtm>(entry)->InitNew(doc, result);
  }

 private:
  testing_support::RegisteredServers servers_;
};

}  // namespace entry_tests
