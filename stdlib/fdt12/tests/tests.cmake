# The business object on the stand-in frame with the tests' driver: start-up, settings,
# component models, property bag, saving, lifecycle calls, import and export.
dtm_test(vav_business_object_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/business_object_startup_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/business_object_persistence_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/business_object_lifecycle_test.cpp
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
