dtm_benchmark(vav_gui_manager_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_manager_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win plat_registry)
# The models in the library: the Vireo 3x R2's component model, and uploads of every model against
# the in-process emulator (the drivers loaded through the registry).
set(VAV_EVERY_MODEL VXRHCRV56E50202 VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101
  VXRHCRV56E40101 VXRHCRV56E20101 VXRHCRV56E50101A)
dtm_benchmark(vav_emulated_upload_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/emulated_upload_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_fdt_doubles
        dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win plat_registry
        GTest::gtest)
if(TARGET vav_emulated_upload_bench)
  add_dependencies(vav_emulated_upload_bench VXRAsynchronizer dtmreg ${VAV_EVERY_MODEL})
endif()
# What a whole upload of each model leaves behind (device transcript, frame calls, data set), for
# comparing two builds byte for byte (tools/compare-upload-transcripts); built with the benchmarks.
if(TARGET vav_emulated_upload_bench)
  add_executable(vav_upload_transcripts ${CMAKE_CURRENT_LIST_DIR}/upload_transcripts.cpp)
  target_link_libraries(vav_upload_transcripts PRIVATE VXRHCRVH__000Vav_objects
    VXRHartTypes_objects LoomcastLib_objects dtm_fdt_doubles dtm_testing_doubles hart_emulator
    fdt_frame plat_dispatch plat_win plat_registry GTest::gtest)
  dtm_test_support(vav_upload_transcripts)
  add_dependencies(vav_upload_transcripts VXRAsynchronizer dtmreg ${VAV_EVERY_MODEL})
  add_dependencies(benchmarks vav_upload_transcripts)
endif()
