dtm_benchmark(vireo3xr2_commands_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/commands_bench.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
