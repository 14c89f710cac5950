dtm_benchmark(vireo3xr2_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fill_bench.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
dtm_benchmark(vireo3xr2_menus_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/menus_bench.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_testing_doubles plat_dispatch plat_win plat_registry)
dtm_benchmark(vireo3xr2_methods_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/methods_bench.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
