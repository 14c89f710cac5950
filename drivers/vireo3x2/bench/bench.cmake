dtm_benchmark(vireo3x2_registration_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_registration_bench.cpp
  LINKS VXRHCRV56E50101A_objects dtm_vireo3x2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects
        dtm_test_driver dtm_testing_doubles plat_dispatch plat_win plat_registry)
# The model in the library: its 50 menus, its component model and an upload against the emulated
# Vireo 3x 2.
dtm_benchmark(vireo3x2_model_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_model_bench.cpp
  LINKS VXRHCRV56E50101A_objects dtm_vireo3x2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects
        dtm_test_driver dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch
        plat_win plat_registry GTest::gtest)
if(TARGET vireo3x2_model_bench)
  add_dependencies(vireo3x2_model_bench VXRAsynchronizer dtmreg)
endif()
