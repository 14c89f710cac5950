dtm_benchmark(heron_registration_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/heron_registration_bench.cpp
  LINKS VXRHCRV56E40101_objects dtm_heron
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
dtm_benchmark(heron_content_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/heron_content_bench.cpp
  LINKS VXRHCRV56E40101_objects dtm_heron
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
# The model in the library: its component model, an upload against the emulated Heron and the
# history read on the library's kernel.
dtm_benchmark(heron_model_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/heron_model_bench.cpp
  LINKS VXRHCRV56E40101_objects dtm_heron
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win
        plat_registry GTest::gtest)
if(TARGET heron_model_bench)
  add_dependencies(heron_model_bench VXRAsynchronizer dtmreg)
endif()
