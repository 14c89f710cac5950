// The manager's DD processing on the Vireo: values written into the offline and the online data
// set (and on to the device), values a variable refuses, DD methods with their messages, the
// menu bar's five calls in a row, and objects the manager did not make.
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"

namespace sdk_manager_tests {
namespace {

using Lines = std::vector<std::string>;

constexpr std::uint16_t kWriteDampingCommand = 34;

class DDProcessing : public SdkManagerTest {
 protected:
  // Writes the value into the variable through the menu (none: nullptr) and answers what the
  // status object was told, in order, once the loop has run.
  Lines execute(SdkTypeCatalog::enumSDKAccessType access, const char* menu, const char* element,
                const Variant& value) {
    auto status = plat::makeObject<RecordingStatus>();
    ComPtr<ISDKDDObjectID> m = menu ? id(access, menu) : nullptr;
    EXPECT_EQ(
        processing()->ExecuteMenuObject(m.get(), id(access, element).get(), value, status.get()),
        plat::S_OK);
    EXPECT_EQ(status->puts, Lines{"Status 2"}) << "running, until the loop's next pass";
    pump();
    return status->puts;
  }
};

TEST_F(DDProcessing, AnOfflineWriteTakesTheValueInTheVariablesTypeAndIsObserved) {
  instance();
  const struct Case {
    const char* menu;  // nullptr: none
    const char* variable;
    Variant value;
    Variant stored;
  } cases[] = {
      {"calibration_menu", "damping", Variant("1.5"), Variant(1.5)},  // a text for a float
      {"calibration_menu", "level_units", Variant(std::int32_t{45}), Variant(std::int32_t{45})},
      {nullptr, "damping", Variant(2.25), Variant(2.25)},  // outside any menu
      {nullptr, "level_units", Variant("44"), Variant(std::int32_t{44})},
      {"calibration_menu", "date", Variant::date(40616.0), Variant((14 << 16) | (3 << 8) | 111)},
      {"basic_setup_menu", "message", Variant("TANK 7"), Variant("TANK 7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu ? c.menu : "no menu") + " " + c.variable);
    auto value = plat::makeObject<RecordingCallback>();
    auto status = plat::makeObject<RecordingCallback>();
    observe(observer(sdkAToffline, c.variable, SdkTypeCatalog::sdkAOValue).get(), value.get());
    observe(observer(sdkAToffline, c.variable, SdkTypeCatalog::sdkAOStatus).get(), status.get());
    EXPECT_EQ(execute(sdkAToffline, c.menu, c.variable, c.value),
              (Lines{"Status 2", "Result True", "Status 5"}));
    EXPECT_EQ(plat::compare(stored(sdkAToffline, c.variable), c.stored), plat::VarCmp::Eq);
    ASSERT_EQ(value->updates.size(), 2u) << "the new value reaches the observers";
    EXPECT_EQ(plat::compare(value->updates[1].value, c.stored), plat::VarCmp::Eq);
    EXPECT_EQ(status->updates.back().value.toI4(), SdkTypeCatalog::sdkObserverStatusToBeWritten);
  }
}

TEST_F(DDProcessing, AValueTheVariableRefusesEndsTheWriteWithTheReason) {
  instance();
  const struct Case {
    const char* element;
    Variant value;
    const char* reason;  // a part of ErrorInformation
  } cases[] = {
      {"damping", Variant("abc"), "does not convert to the type of damping"},
      {"level_units", Variant(std::int32_t{46}), "none of the enumerators of level_units"},
      {"polling_address", Variant(std::int32_t{64}), "outside the ranges of polling_address"},
      {"polling_address", Variant(std::int32_t{-1}), "outside what polling_address can hold"},
      {"device_status", Variant(std::int32_t{1}), "device_status cannot be written"},
      {"damping", Variant(), "No value was given for damping"},
      {"TK_check_transmitter_rev", Variant(std::int32_t{1}), "takes no value"},
      {"root_menu", Variant(std::int32_t{1}), "neither a variable nor a method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    Variant before;
    const bool variable = std::string_view(c.element) != "root_menu" &&
                          std::string_view(c.element) != "TK_check_transmitter_rev";
    if (variable) before = stored(sdkAToffline, c.element);
    auto status = plat::makeObject<RecordingStatus>();
    ASSERT_EQ(processing()->ExecuteMenuObject(nullptr, id(sdkAToffline, c.element).get(), c.value,
                                              status.get()),
              plat::S_OK);
    pump();
    ASSERT_EQ(status->puts.size(), 4u);
    EXPECT_EQ(status->puts[1], "ErrorInformation " + status->error);
    EXPECT_NE(status->error.find(c.reason), std::string::npos) << status->error;
    EXPECT_EQ(status->puts[2], "Result False");
    EXPECT_EQ(status->puts[3], "Status 5");
    if (variable)
      EXPECT_EQ(plat::compare(stored(sdkAToffline, c.element), before), plat::VarCmp::Eq)
          << "unchanged";
  }
}

TEST_F(DDProcessing, AMethodRunsWithItsMessageAnsweredByTheUser) {
  instance();
  testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
  ASSERT_TRUE(messages) << "the business object's message control";
  // A revision above the DTM's own makes the check tell the user.
  store(sdkAToffline, "transmitter_revision", Variant(std::int32_t{3}));
  const std::string shown =
      "Form Check transmitter revision This DTM matches to devices with device rev. 2. Your "
      "device shows device rev. 3 ";
  EXPECT_EQ(execute(sdkAToffline, nullptr, "TK_check_transmitter_rev", Variant()),
            (Lines{"Status 2", "Result True", "Status 5"}));
  ASSERT_FALSE(messages->messages().empty());
  EXPECT_EQ(messages->messages().back(), shown);

  // In its menu: the kernel runs it as the menu's item.
  const std::size_t before = messages->messages().size();
  EXPECT_EQ(execute(sdkAToffline, "calibration_menu", "TK_check_transmitter_rev", Variant()),
            (Lines{"Status 2", "Result True", "Status 5"}));
  EXPECT_EQ(messages->messages().size(), before + 2) << "shown once, recorded with its form";
}

TEST_F(DDProcessing, TheMenuBarsFiveCallsInARowWriteTheValue) {
  instance();
  ComPtr<ISDKDDProcessing> dd = processing();
  ComPtr<ISDKDDObjectID> menu = id(sdkAToffline, "calibration_menu");
  ComPtr<ISDKDDObjectID> units = id(sdkAToffline, "level_units");
  EXPECT_EQ(dd->StartMenu(menu.get(), nullptr), plat::S_OK);
  EXPECT_EQ(dd->EnterMenuObject(menu.get(), units.get(), nullptr), plat::S_OK);
  EXPECT_EQ(dd->ExecuteMenuObject(menu.get(), units.get(), Variant(std::int32_t{48}), nullptr),
            plat::S_OK);
  EXPECT_EQ(dd->ExitMenuObject(menu.get(), units.get(), nullptr), plat::S_OK);
  EXPECT_EQ(dd->ExitMenu(menu.get(), nullptr), plat::S_OK);
  EXPECT_EQ(stored(sdkAToffline, "level_units").toI4(), 47) << "not before the loop's pass";
  pump();
  EXPECT_EQ(stored(sdkAToffline, "level_units").toI4(), 48);
  // With a status object each of the four that end at once says so inside the call.
  auto status = plat::makeObject<RecordingStatus>();
  EXPECT_EQ(dd->StartMenu(menu.get(), status.get()), plat::S_OK);
  EXPECT_EQ(dd->EnterMenuObject(menu.get(), units.get(), status.get()), plat::S_OK);
  EXPECT_EQ(dd->ExitMenuObject(menu.get(), units.get(), status.get()), plat::S_OK);
  EXPECT_EQ(dd->ExitMenu(menu.get(), status.get()), plat::S_OK);
  EXPECT_EQ(status->puts, (Lines{"Result True", "Status 5", "Result True", "Status 5",
                                 "Result True", "Status 5", "Result True", "Status 5"}));
}

TEST_F(DDProcessing, ObjectsTheManagerCannotUseAreRefusedAndChangeNothing) {
  instance();
  ComPtr<ISDKDDProcessing> dd = processing();
  ComPtr<ISDKDDObjectID> menu = id(sdkAToffline, "calibration_menu");
  ComPtr<ISDKDDObjectID> units = id(sdkAToffline, "level_units");
  ComPtr<ISDKDDObjectID> onlineUnits = id(sdkATonline, "level_units");
  auto notAnId = plat::makeObject<RecordingCallback>();
  auto* foreign = reinterpret_cast<ISDKDDObjectID*>(static_cast<plat::Unknown*>(notAnId.get()));
  auto status = plat::makeObject<RecordingStatus>();
  const Variant v(std::int32_t{45});
  EXPECT_EQ(dd->StartMenu(units.get(), status.get()), plat::E_INVALIDARG) << "not a menu";
  EXPECT_EQ(dd->StartMenu(nullptr, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->StartMenu(foreign, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExitMenu(foreign, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->EnterMenuObject(menu.get(), onlineUnits.get(), status.get()), plat::E_INVALIDARG)
      << "two data sets";
  EXPECT_EQ(dd->EnterMenuObject(menu.get(), foreign, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExitMenuObject(menu.get(), nullptr, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExecuteMenuObject(menu.get(), onlineUnits.get(), v, status.get()),
            plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExecuteMenuObject(units.get(), units.get(), v, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExecuteMenuObject(nullptr, nullptr, v, status.get()), plat::E_INVALIDARG);
  EXPECT_EQ(dd->ExecuteMenuObject(nullptr, foreign, v, status.get()), plat::E_INVALIDARG);
  pump();
  EXPECT_TRUE(status->puts.empty());
  EXPECT_EQ(stored(sdkAToffline, "level_units").toI4(), 47);
}

TEST_F(DDProcessing, WorkNotRunWhenTheManagerIsReleasedIsBrokenOff) {
  instance();
  auto status = plat::makeObject<RecordingStatus>();
  ASSERT_EQ(processing()->ExecuteMenuObject(nullptr, id(sdkAToffline, "damping").get(),
                                            Variant(3.0), status.get()),
            plat::S_OK);
  plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(manager())->ReleaseDtm();
  pump();
  EXPECT_EQ(status->puts, (Lines{"Status 2", "ErrorInformation The SDK manager was released.",
                                 "Result False", "Status 4"}));
  EXPECT_NE(stored(sdkAToffline, "damping").toR8(), 3.0);
}

TEST_F(DDProcessing, AnOnlineWriteReachesTheDevice) {
  connectedInstance();
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  line->device.clearTranscript();
  EXPECT_EQ(execute(sdkATonline, "calibration_menu", "damping", Variant("2.5")),
            (Lines{"Status 2", "Result True", "Status 5"}));
  std::size_t writes = 0;
  for (const auto& e : line->device.transcript()) writes += e.command == kWriteDampingCommand;
  EXPECT_EQ(writes, 1u);
  EXPECT_EQ(line->device.driver()->value("damping"), "2.5");
  EXPECT_EQ(stored(sdkATonline, "damping").toR8(), 2.5);

  // A device that does not answer: the write fails with the reason.
  HartEmulator::Fault silence;
  silence.kind = HartEmulator::FaultKind::Silence;
  line->device.addFault(silence);
  const Lines failed = execute(sdkATonline, "calibration_menu", "damping", Variant(3.5));
  ASSERT_EQ(failed.size(), 4u);
  EXPECT_TRUE(failed[1].starts_with("ErrorInformation The device did not take damping"))
      << failed[1];
  EXPECT_EQ(failed[2], "Result False");
  EXPECT_EQ(line->device.driver()->value("damping"), "2.5");
}

}  // namespace
}  // namespace sdk_manager_tests
