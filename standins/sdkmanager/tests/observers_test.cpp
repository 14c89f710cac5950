// Attribute observers of the offline data set: registration, delivery inside Enable and at every
// change the GUI manager reports, the value forms of every attribute a variable serves, and
// callbacks that change the registrations while they are being told.
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

using SdkTypeCatalog::enumSDKStdAttributeObserver;

// A value as a text that shows its type: "I4 47", "R8 0.5", "BSTR s", "BOOL True", arrays as
// "[...]" of their elements (a two-dimensional array row by row).
std::string shownValue(const Variant& v) {
  if (v.isArray()) {
    const plat::SafeArray& a = v.array();
    std::string out = "[";
    if (a.dims() == 2) {
      for (std::int32_t r = a.lower(1); r <= a.upper(1); ++r) {
        out += r == a.lower(1) ? "(" : " (";
        for (std::int32_t c = a.lower(2); c <= a.upper(2); ++c)
          out += (c == a.lower(2) ? "" : ", ") + shownValue(a.get(r, c));
        out += ")";
      }
    } else {
      for (std::int32_t i = a.lower(); i <= a.upper(); ++i)
        out += (i == a.lower() ? "" : ", ") + shownValue(a.get(i));
    }
    return out + "]";
  }
  switch (v.vt()) {
    case plat::VT_EMPTY: return "Empty";
    case plat::VT_NULL: return "Null";
    case plat::VT_I2: return "I2 " + v.toText();
    case plat::VT_I4: return "I4 " + v.toText();
    case plat::VT_R4: return "R4 " + v.toText();
    case plat::VT_R8: return "R8 " + v.toText();
    case plat::VT_BOOL: return std::string("BOOL ") + (v.toBool() ? "True" : "False");
    case plat::VT_BSTR: return "BSTR " + v.str();
    default: return "VT" + std::to_string(v.vt()) + " " + v.toText();
  }
}

class Observers : public SdkManagerTest {
 protected:
  void SetUp() override { instance(); }

  // The value an enabled observation delivers first, shown.
  std::string firstValue(std::string_view name, std::int32_t attribute) {
    auto callback = plat::makeObject<RecordingCallback>();
    ComPtr<ISDKObserver> o =
        observer(sdkAToffline, name, static_cast<enumSDKStdAttributeObserver>(attribute));
    if (!o) return "refused";
    const SDKHANDLE h = observe(o.get(), callback.get());
    EXPECT_EQ(o->Detach(h), plat::S_OK);
    return callback->updates.empty() ? "nothing" : shownValue(callback->updates.front().value);
  }
};

TEST_F(Observers, AttachRegistersWithoutDeliveringAndRefusesANullCallback) {
  ComPtr<ISDKObserver> o = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  SDKHANDLE h = 99;
  EXPECT_EQ(o->Attach(3, nullptr, &h), plat::E_POINTER);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(o->Attach(3, nullptr, nullptr), plat::E_POINTER);
  auto callback = plat::makeObject<RecordingCallback>();
  SDKHANDLE first = 0, second = 0;
  ASSERT_EQ(o->Attach(3, callback.get(), &first), plat::S_OK);
  ASSERT_EQ(o->Attach(3, callback.get(), &second), plat::S_OK);
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);
  EXPECT_NE(first, second);
  store(sdkAToffline, "damping", Variant(2.5));
  pump();
  EXPECT_TRUE(callback->updates.empty()) << "a registration starts not enabled";
  // Handles that are not the observation's own.
  ComPtr<ISDKObserver> unit = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOUnit);
  for (SDKHANDLE other : {0, 12345, first}) {
    SCOPED_TRACE(other);
    if (other == first) {
      EXPECT_EQ(unit->Enable(other), plat::E_INVALIDARG) << "another attribute's handle";
      continue;
    }
    EXPECT_EQ(o->Enable(other), plat::E_INVALIDARG);
    EXPECT_EQ(o->Disable(other), plat::E_INVALIDARG);
    EXPECT_EQ(o->Detach(other), plat::E_INVALIDARG);
  }
  EXPECT_TRUE(callback->updates.empty());
}

TEST_F(Observers, EnableDeliversTheCurrentValueInsideTheCallAndEveryChangeOnce) {
  store(sdkAToffline, "damping", Variant(1.25));
  ComPtr<ISDKObserver> o = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto callback = plat::makeObject<RecordingCallback>();
  SDKHANDLE h = 0;
  ASSERT_EQ(o->Attach(41, callback.get(), &h), plat::S_OK);
  ASSERT_EQ(o->Enable(h), plat::S_OK);
  ASSERT_EQ(callback->updates.size(), 1u) << "inside Enable";
  EXPECT_EQ(callback->updates[0].handle, 41) << "the handle given to Attach";
  EXPECT_EQ(callback->updates[0].value.toR8(), 1.25);

  // A page writes into the data set: the GUI manager shows the object, one pass delivers.
  store(sdkAToffline, "damping", Variant(3.5));
  EXPECT_EQ(callback->updates.size(), 1u) << "at the loop's next pass";
  pump();
  ASSERT_EQ(callback->updates.size(), 2u);
  EXPECT_EQ(callback->updates[1].value.toR8(), 3.5);
  // The same value again, and the same number of another type: nothing new.
  store(sdkAToffline, "damping", Variant(3.5));
  pump();
  store(sdkAToffline, "damping", Variant(3.5f));
  pump();
  EXPECT_EQ(callback->updates.size(), 2u);

  // Disabled, nothing; enabled again, the current value at once.
  ASSERT_EQ(o->Disable(h), plat::S_OK);
  store(sdkAToffline, "damping", Variant(4.0));
  pump();
  EXPECT_EQ(callback->updates.size(), 2u);
  ASSERT_EQ(o->Enable(h), plat::S_OK);
  ASSERT_EQ(callback->updates.size(), 3u);
  EXPECT_EQ(callback->updates[2].value.toR8(), 4.0);
  // Detached, nothing at all.
  ASSERT_EQ(o->Detach(h), plat::S_OK);
  store(sdkAToffline, "damping", Variant(5.0));
  pump();
  EXPECT_EQ(callback->updates.size(), 3u);
  EXPECT_EQ(o->Enable(h), plat::E_INVALIDARG);
}

TEST_F(Observers, ABurstOfWritesIsDeliveredByOnePass) {
  ComPtr<ISDKObserver> o = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto callback = plat::makeObject<RecordingCallback>();
  observe(o.get(), callback.get());
  store(sdkAToffline, "damping", Variant(1.0));
  const std::size_t queued = plat::queuedMessageCount();
  for (double v : {2.0, 3.0, 6.5}) store(sdkAToffline, "damping", Variant(v));
  EXPECT_EQ(plat::queuedMessageCount(), queued) << "the later writes post nothing more";
  pump();
  ASSERT_EQ(callback->updates.size(), 2u);
  EXPECT_EQ(callback->updates[1].value.toR8(), 6.5);
}

TEST_F(Observers, ACallbackMayChangeTheRegistrationsInsideUpdate) {
  ComPtr<ISDKObserver> o = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto first = plat::makeObject<RecordingCallback>();
  auto second = plat::makeObject<RecordingCallback>();
  auto third = plat::makeObject<RecordingCallback>();
  const SDKHANDLE h1 = observe(o.get(), first.get(), 1);
  const SDKHANDLE h2 = observe(o.get(), second.get(), 2);
  // The first, told of a change, detaches itself and the second, and attaches a third.
  SDKHANDLE added = 0;
  first->onUpdate = [&](SDKHANDLE, const Variant&) {
    if (added) return;
    EXPECT_EQ(o->Detach(h1), plat::S_OK);
    EXPECT_EQ(o->Detach(h2), plat::S_OK);
    added = observe(o.get(), third.get(), 3);
  };
  first->updates.clear();
  second->updates.clear();
  store(sdkAToffline, "damping", Variant(7.5));
  pump();
  EXPECT_EQ(first->updates.size(), 1u);
  EXPECT_TRUE(second->updates.empty()) << "detached before its turn";
  ASSERT_EQ(third->updates.size(), 1u) << "delivered inside its own Enable";
  EXPECT_EQ(third->updates[0].value.toR8(), 7.5);
  store(sdkAToffline, "damping", Variant(8.5));
  pump();
  EXPECT_EQ(first->updates.size(), 1u);
  ASSERT_EQ(third->updates.size(), 2u);
  EXPECT_EQ(third->updates[1].value.toR8(), 8.5);
}

TEST_F(Observers, ACallbackMayLetGoOfEverythingInsideUpdate) {
  ComPtr<ISDKObserver> o = observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue);
  auto first = plat::makeObject<RecordingCallback>();
  auto second = plat::makeObject<RecordingCallback>();
  observe(o.get(), first.get(), 1);
  observe(o.get(), second.get(), 2);
  // The first lets go of its observer and releases the manager while it is told.
  first->onUpdate = [&](SDKHANDLE, const Variant&) {
    o = nullptr;
    plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager())->ReleaseDtm();
  };
  store(sdkAToffline, "damping", Variant(9.5));
  pump();
  EXPECT_EQ(first->updates.size(), 2u);
  EXPECT_EQ(second->updates.size(), 1u) << "nothing after the release";
}

TEST_F(Observers, EveryAttributeOfAVariableInItsForm) {
  // Values written as a page writes them (marked to be written); the others as the instance
  // starts: the level unit inches (47), the device status 0.
  store(sdkAToffline, "damping", Variant(2.0));
  store(sdkAToffline, "date", Variant((14 << 16) | (3 << 8) | 111));  // 14 March 2011
  store(sdkAToffline, "message", Variant("TANK 4"));
  const std::vector<std::int32_t> attributes = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 30, 31};
  const struct Case {
    const char* name;
    std::vector<std::string> values;  // in the order of the attributes above
  } cases[] = {
      {"damping",  // a float with a constant unit and no range of its own
       {"R8 2", "BSTR s|kt|.b.s.e.", "I4 2", "BOOL True", "I4 3",
        "[R8 -3.40282346638529E+38, R8 3.40282346638529E+38]", "[]", "[]", "BSTR 4.1f",
        "BSTR Damping", "I4 1", "I4 1", "BSTR s", "[I4 2, I4 0, BSTR ]", "BSTR Damping"}},
      {"level_units",  // an enumeration
       {"I4 47", "BSTR ", "I4 4", "BOOL True", "I4 3", "[]", "[I4 47, I4 48, I4 45, I4 44]",
        "[BSTR 47:in, BSTR 48:cm, BSTR 45:m, BSTR 44:ft]", "BSTR ", "BSTR Level Units", "I4 12",
        "I4 1", "BSTR ", "[I4 4, I4 0, BSTR ]", "BSTR Level Units"}},
      {"device_status",  // a bit enumeration, read only
       {"I4 0", "BSTR ", "I4 4", "BOOL True", "I4 1", "[]",
        "[I4 1, I4 2, I4 4, I4 8, I4 16, I4 32, I4 64, I4 128]",
        "[BSTR 1:PV Out of Limits, BSTR 2:Non-PV Out of Limits, BSTR 4:Loop Current Saturated, "
        "BSTR 8:Loop Current Fixed, BSTR 16:More Status Available, BSTR 32:Cold Start, "
        "BSTR 64:Configuration Changed, BSTR 128:Device Malfunction]",
        "BSTR ", "BSTR Device Status", "I4 16", "I4 1", "BSTR ", "[I4 4, I4 0, BSTR ]",
        "BSTR Device Status"}},
      {"date",
       {"I4 918383", "BSTR ", "I4 2", "BOOL True", "I4 3", "[]", "[]", "[]", "BSTR ",
        "BSTR Date|fr|Date|de|Datum|kt|hiduke", "I4 20", "I4 1", "BSTR ", "[I4 2, I4 0, BSTR ]",
        "BSTR Date"}},
      {"message",  // a packed text
       {"BSTR TANK 4", "BSTR ", "I4 2", "BOOL True", "I4 3", "[]", "[]", "[]", "BSTR ",
        "BSTR Message|fr|Message|de|Nachricht|kt|messe-zi", "I4 26", "I4 1", "BSTR ",
        "[I4 2, I4 0, BSTR ]", "BSTR Message"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got;
    for (std::int32_t a : attributes) got.push_back(firstValue(c.name, a));
    EXPECT_EQ(got, c.values);
  }
}

// The value of an integer variable reaches observers as a 4-byte integer in whatever width it is
// held; a whole number that does not fit one stays as held.
TEST_F(Observers, AnIntegersValueArrivesAsAFourByteInteger) {
  const struct Case {
    Variant held;
    const char* delivered;
  } cases[] = {
      {Variant(std::int16_t{20}), "I4 20"},
      {Variant(std::uint8_t{20}), "I4 20"},
      {Variant(std::uint16_t{200}), "I4 200"},
      {Variant(std::int32_t{20}), "I4 20"},
      {Variant(std::uint32_t{4000000000u}), "VT19 4000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delivered);
    store(sdkAToffline, "CRV_History_MaxNumberOfEvents", c.held);
    EXPECT_EQ(firstValue("CRV_History_MaxNumberOfEvents", SdkTypeCatalog::sdkAOValue), c.delivered);
  }
}

TEST_F(Observers, RangesGiveBothEndsTheTypesBoundsStandingForOpenOnes) {
  const struct Case {
    const char* name;
    std::vector<double> ends;
  } cases[] = {
      {"polling_address", {0, 63}},           // unsigned, one byte: no lower end
      {"universal_revision", {6, 255}},       // no upper end
      {"response_preambles", {5, 20}},        // both ends
      {"config_change_counter", {0, 65535}},  // none: the type's bounds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto callback = plat::makeObject<RecordingCallback>();
    observe(observer(sdkAToffline, c.name, SdkTypeCatalog::sdkAORanges).get(), callback.get());
    ASSERT_EQ(callback->updates.size(), 1u);
    const Variant& v = callback->updates[0].value;
    ASSERT_EQ(v.vt(), plat::VT_ARRAY | plat::VT_VARIANT);
    std::vector<double> ends;
    for (std::int32_t i = v.array().lower(); i <= v.array().upper(); ++i)
      ends.push_back(v.array().get(i).toR8());
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(Observers, LabelsAndUnitsFollowTheLanguageOfTheDataSet) {
  auto label = plat::makeObject<RecordingCallback>();
  auto unit = plat::makeObject<RecordingCallback>();
  observe(observer(sdkAToffline, "message", SdkTypeCatalog::sdkAOLabel).get(), label.get());
  observe(observer(sdkAToffline, "loopCurrent", SdkTypeCatalog::sdkAOUnitXLang).get(), unit.get());
  model(sdkAToffline)->DDGUI()->LanguageID("de");
  pump();
  ASSERT_EQ(label->updates.size(), 2u);
  EXPECT_EQ(label->updates[1].value.toText(), "Nachricht");
  EXPECT_EQ(unit->updates.size(), 1u) << "the same text in every language: nothing new";
  EXPECT_EQ(unit->updates[0].value.toText(), "mA");
}

}  // namespace
}  // namespace sdk_manager_tests
