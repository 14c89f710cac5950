dtm_benchmark(driver_framework_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/registration_bench.cpp
  LINKS dtm_driver_framework VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
