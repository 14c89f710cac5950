// The hand-made device driver of the tests, "VXRHCRVTestDriver": a data model and kernel
// information created by ProgID, as the library creates a generated driver, and built from
// DD objects of VXRHartTypes. Register the server library with RegisteredServers
// ({kTestDriverServer}) and create kTestDriverDataModel, or hand the ProgID to InitializeDB.
//
// What it defines (names as the tests use them):
// - variables: "response_code", "device_status" (the status items of every reply);
//   "manufacturer_id", "device_type", "polling_address" (command 0, read only);
//   "pv" (float, dynamic, unit from "pv_unit"), "pv_unit" (enumerated 32 "degC", 33 "degF"),
//   "pv_scaled" (float, unit from "pv_unit"); "tag" (packed ASCII 8), "descriptor" (packed ASCII
//   16), "date" (date); "mode" (enumerated 0 "Normal",
//   1 "Service"); "damping" (float, pre-write action "scale_damping", post-read action
//   "after_read_damping"); "limit" (float, ranges 0..2 and 5..9, default 20) and
//   "cond_value" (integer, default 5), both valid only while "mode" is 1 (read through the
//   kernel); "orphan" (float, read and write, in no command); "alarm_low" and "alarm_high" (the low
//   and high nibble of one byte); "password" (password, write only); "local_counter" (integer,
//   local); "method_log" (ASCII, local: every method body appends its name and a ";"); "trim_index"
//   (index into "trim_points"), "trim_value_1".."trim_value_4"; "hist_index_a", "hist_index_b" (two
//   indexes into "history"), "hist_1".."hist_4"; "service_value" (float, read only, valid only
//   while "mode" is 1, read by command 133 alone); "retired_value" (float, read only, never
//   valid, in no command); "__VXR__abort_process" (integer, local: a hook's request to stop a
//   job).
// - commands (HART number, operation): 0 "read_unique_identifier" (read), 1 "read_pv" (read),
//   13 "read_tag" (read: tag, descriptor and date, 21 bytes as a device sends them), 18
//   "write_tag" (write, the same three in request and reply, response codes 5, 7, 8 warning,
//   32 busy),
//   42 "device_reset" (command), 130 "read_settings" (read: mode, damping, limit, the two
//   masked alarm items, cond_value, pv), 131 "write_settings" (write: a constant 1, mode, damping,
//   limit), 132 "read_pv_in_unit" (read: "pv_unit" as INFO item of the request, "pv_unit" and
//   "pv_scaled" in the reply), 140 "read_trim_point" (read, INDEX item "trim_index"),
//   141 "read_history_pair" (read, INDEX items "hist_index_a" and "hist_index_b"),
//   150 "write_password" (write), 133 "read_service_value" (read), 38
//   "reset_configuration_change_flag" (command).
// - menus "root_menu" (tag, sub-menu "settings_menu", edit display "edit_settings", method
//   "method_calibrate") and "settings_menu" (mode, damping, limit); "upload_menu" (tag, mode,
//   damping, limit, pv) is the upload menu of the kernel information; "service_menu"
//   (service_value, retired_value, damping); "short_upload_menu" (tag, local_counter, damping);
//   "trend_menu" (pv, damping, mode) is the process trend menu of the kernel information.
// - methods "method_calibrate" (adds 1 to "local_counter"), "scale_damping",
//   "after_read_damping", "method_abort_cleanup", "method_aborting" (registers the cleanup as
//   its abort method and aborts through its builtin library), "method_failing" (raises 1001),
//   "method_invalid" (not valid), "hook_before_upload", "hook_after_download",
//   "__VXR__pre_upload" (the upload's hook: sets "__VXR__abort_process" to "local_counter"),
//   "__VXR__init_download", "__VXR__pre_download", "__VXR__post_download" (the download's
//   hooks: each sets "__VXR__abort_process" to "local_counter" when it has the hook's bit,
//   1, 2 and 4 in that order, else to 0); "__VXR__PreSimulationMethod" and
//   "__VXR__PostSimulationMethod" (the simulation page's hooks: each only logs its name).
// - relations: refresh "refresh_mode" (mode changes: damping and limit are read again), unit
//   "unit_pv" (pv_unit gives the unit of pv and pv_scaled), write-as-one "woa_range" (limit,
//   damping) and "woa_triple" (tag, mode, damping).
// - edit displays "edit_settings" (display pv; edit damping, limit), "edit_triple" (display pv;
//   edit woa_triple; pre-edit action method_calibrate), "edit_bad_display" (a method as display
//   item), "edit_bad_edit" (a menu as edit item) and "edit_range" (display pv; edit mode and the
//   two-member relation woa_range).
// - array "trim_points" (1..3 the trim values 1..3, 4 the collection "trim_extra"),
//   array "history" (1..4 hist_1..hist_4), collections "trim_extra" ("INNER": the collection
//   "trim_extra_inner", whose "VALUE" is trim_value_4) and "device_info" ("TAG", "MODE").
// - icons: manufacturer and device, one 32 x 32, 16-colour image (a blue frame around white).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace VXRHartTypes {
struct _CTransaction;
}
namespace DriverFramework {
struct Driver;
}
namespace VXRHCRVTestDriver {
// The driver's tables, for tests that link its objects (its consistency checks).
extern const DriverFramework::Driver kDriver;
}  // namespace VXRHCRVTestDriver

namespace testing_support {

inline constexpr std::string_view kTestDriverServer = "VXRHCRVTestDriver";
inline constexpr std::string_view kTestDriverDataModel = "VXRHCRVTestDriver.DDDataModel";
inline constexpr std::string_view kTestDriverKernelInformation =
    "VXRHCRVTestDriver.KernelInformation";
inline constexpr std::int32_t kMethodFailingError = 1001;

// Decodes the data bytes of a reply into the variables of the transaction's reply items, in
// item order, as a communication wrapper does (a ScriptedCommWrapper decoder): a constant item
// takes one byte; a variable item takes its type's size (floats 4 bytes IEEE big-endian,
// integers, enumerations, indexes and dates their size, big-endian; texts their size, packed
// texts three bytes for every four characters, trailing blanks dropped); a run of
// masked items shares one byte, each taking its bits. A decoded variable becomes available
// with no error. Items beyond the data keep their values.
void decodeTestDriverReply(VXRHartTypes::_CTransaction* transaction,
                           const std::vector<std::uint8_t>& data);

// Data bytes of a reply: the response code and device status, then the payload.
std::vector<std::uint8_t> replyBytes(std::uint8_t responseCode, std::uint8_t deviceStatus,
                                     std::vector<std::uint8_t> payload = {});
// The four bytes of a float, big-endian.
std::vector<std::uint8_t> floatBytes(float v);
// The bytes of a packed text field of chars characters (blank-padded, folded to upper case).
std::vector<std::uint8_t> packedText(std::string_view text, std::size_t chars);

}  // namespace testing_support
