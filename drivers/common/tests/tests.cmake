dtm_test(driver_framework_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/binary_shift_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/driver_frame_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/listed_records_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/method_run_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/references_test.cpp
  LINKS dtm_driver_framework VXRHCRVTestDriver_objects VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)

# Every model's relations on the library's kernel after every variable went stale, each model's
# deliverable loaded through the registry: where their kept fills stand in, they leave what the
# runs of their fills leave.
dtm_test(driver_models_stale_relations_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/models_stale_relations_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRV56E50202 VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101
          VXRHCRV56E40101 VXRHCRV56E20101 VXRHCRV56E50101A dtmreg)

# Every model's deliverable loaded through the registry, as the library loads it, on the
# library's kernel: the texts several models give alike and every model's enumerations.
dtm_test(driver_models_texts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/models_texts_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRV56E50202 VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101
          VXRHCRV56E40101 VXRHCRV56E20101 VXRHCRV56E50101A dtmreg)
