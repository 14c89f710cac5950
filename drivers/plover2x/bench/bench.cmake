dtm_benchmark(plover2x_registration_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover1_registration_bench.cpp
  LINKS VXRHCRV56E10101_objects dtm_plover2x dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)

dtm_benchmark(plover2x_relations_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover1_relations_bench.cpp
  LINKS VXRHCRV56E10101_objects dtm_plover2x dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
