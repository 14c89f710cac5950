dtm_benchmark(plover2xr2_registration_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_registration_bench.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch
        plat_win plat_registry)
dtm_benchmark(plover2xr2_content_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_content_bench.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
dtm_benchmark(plover2xr2_commands_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_commands_bench.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
# The model in the library: its 84 menus, its component model and an upload against the
# emulated Plover 2x R2.
dtm_benchmark(plover2xr2_model_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_model_bench.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win
        plat_registry GTest::gtest)
if(TARGET plover2xr2_model_bench)
  add_dependencies(plover2xr2_model_bench VXRAsynchronizer dtmreg)
endif()
