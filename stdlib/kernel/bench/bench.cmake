dtm_benchmark(vav_kernel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kernel_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry dl)
if(TARGET vav_kernel_bench)
  add_dependencies(vav_kernel_bench VXRHCRVTestDriver)
endif()
dtm_benchmark(vav_component_model_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/component_model_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)
