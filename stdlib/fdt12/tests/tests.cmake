# The business object on the stand-in frame with the tests' driver: start-up, settings,
# component models, property bag, saving, lifecycle calls, import and export.
dtm_test(vav_business_object_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/business_object_startup_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/business_object_persistence_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/business_object_lifecycle_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/secret_storage_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/saved_secrets_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/persistent_data_fuzz.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles fdt_frame plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# The persistent data comes from outside: a fuzz target with a committed corpus (replayed
# above).
dtm_fuzzer(vav_persistent_data_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/persistent_data_fuzz.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win plat_registry plat_xml
  CORPUS fdt12/tests/persistent_data_corpus)

# The function list, the controls of the function windows, the language and the windows'
# announcements, on the stand-in frame with a driver of the tests' own.
dtm_test(vav_function_list_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/function_list_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/function_windows_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles fdt_frame plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# The business object's online requests and actions, the data-set lock, the frame's events, the
# SDK host and the channels, on the stand-in frame.
dtm_test(vav_business_object_online_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_actions_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/online_requests_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles fdt_frame
        plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# The SDK functions a frame program reserves: this test program runs under the file name of one
# of those programs.
dtm_test(vav_reserved_functions_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reserved_functions_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles fdt_frame
        plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)
set_target_properties(vav_reserved_functions_tests PROPERTIES OUTPUT_NAME "cbf.exe")

# The documents the frame asks the business object for: information, parameters and
# documentation.
dtm_test(vav_frame_documents_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parameter_exchange_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dtm_information_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/documentation_request_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/documentation_modal_window_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles fdt_frame plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# A frame's round trip of the parameter document on the Vireo 3x R2, its device emulated on the
# stand-in frame's channel.
dtm_test(vav_parameter_round_trip_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parameter_round_trip_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles
        hart_emulator fdt_frame plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRHCRV56E50202 LoomcastLib VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# Offline verification and compare, the online compare and the device status, on the stand-in
# frame and an emulated device of the tests' driver behind a data-model wrapper.
dtm_test(vav_diagnosis_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/diagnosis_data_model.cpp
          ${CMAKE_CURRENT_LIST_DIR}/device_status_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/offline_compare_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/online_compare_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles fdt_frame hart_emulator
        plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# Saved data its variables cannot hold, imported and loaded into an instance of every driver on
# the stand-in frame, and the parameter document of such a value.
dtm_test(vav_saved_values_every_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/saved_values_every_driver_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles fdt_frame plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRHCRV56E50202 VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101 VXRHCRV56E40101
          VXRHCRV56E20101 VXRHCRV56E50101A LoomcastLib VXRAsynchronizer VXRFDTTools dtmreg
          vav_templates)
