dtm_benchmark(kestrel_registration_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel1_registration_bench.cpp
  LINKS VXRHCRV56E20101_objects dtm_kestrel dtm_kestrelr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
# The model in the library: its 70 menus, its component model and an upload against the emulated
# Kestrel.
dtm_benchmark(kestrel_model_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel1_model_bench.cpp
  LINKS VXRHCRV56E20101_objects dtm_kestrel dtm_kestrelr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win
        plat_registry GTest::gtest)
if(TARGET kestrel_model_bench)
  add_dependencies(kestrel_model_bench VXRAsynchronizer dtmreg)
endif()
