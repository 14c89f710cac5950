dtm_benchmark(vav_business_object_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/business_object_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects plat_dispatch plat_win plat_registry
        plat_xml GTest::gtest)
if(TARGET vav_business_object_bench)
  add_dependencies(vav_business_object_bench VXRHCRVTestDriver VXRAsynchronizer dtmreg)
endif()
# The Vireo 3x R2's stream form: 1,000 saves and 1,000 loads of an uploaded instance.
dtm_benchmark(vav_vireo_persistence_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo_persistence_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles
        hart_emulator fdt_frame plat_dispatch plat_win plat_registry plat_xml GTest::gtest)
if(TARGET vav_vireo_persistence_bench)
  add_dependencies(vav_vireo_persistence_bench VXRHCRV56E50202 VXRAsynchronizer VXRFDTTools
                   LoomcastLib dtmreg vav_templates)
endif()
