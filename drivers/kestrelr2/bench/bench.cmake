dtm_benchmark(kestrelr2_content_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_content_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
dtm_benchmark(kestrelr2_commands_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_commands_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch
        plat_win plat_registry)
# The history read on the library's kernel.
dtm_benchmark(kestrelr2_methods_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_methods_bench.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch
        plat_win plat_registry)
