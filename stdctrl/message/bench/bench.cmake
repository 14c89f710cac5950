# The modal message window with an in-place message box: the library's objects linked in, the
# runtime, the DD controls and the standard-code library through the registry.
dtm_benchmark(ctrl_message_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/message_bench.cpp
  LINKS VXRHCRVH__000Ctrl_objects dtm_testing_doubles plat_ui plat_draw plat_sys plat_registry
        GTest::gtest)
if(TARGET ctrl_message_bench)
  add_dependencies(ctrl_message_bench VXRHCRVH__000Vav VXRHartTypes LoomcastLib VXRControls
                   VXRAsynchronizer dtmreg)
endif()
