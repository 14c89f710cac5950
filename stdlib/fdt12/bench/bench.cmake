dtm_benchmark(vav_business_object_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/business_object_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects plat_dispatch plat_win plat_registry
        plat_xml GTest::gtest)
if(TARGET vav_business_object_bench)
  add_dependencies(vav_business_object_bench VXRHCRVTestDriver VXRAsynchronizer dtmreg)
endif()
