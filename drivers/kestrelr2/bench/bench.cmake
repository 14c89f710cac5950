dtm_benchmark(kestrelr2_content_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_content_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
dtm_benchmark(kestrelr2_commands_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_commands_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch
        plat_win plat_registry)
# The model in the library: its component model, an upload against the emulated Kestrel R2 and
# the history read on the library's kernel.
dtm_benchmark(kestrelr2_model_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_model_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win plat_registry
        GTest::gtest)
if(TARGET kestrelr2_model_bench)
  add_dependencies(kestrelr2_model_bench VXRAsynchronizer dtmreg)
endif()
