# The control made and initialised with its first read of 384 points from a business object
# answering at once, the picture composed with its decorations, the texts applied with the
# legend.
dtm_benchmark(gwr_echo_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/gwr_echo_benchmark.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects CURVIXLib_objects dtm_fdt_doubles plat_ui plat_draw
        plat_win GTest::gtest)
if(TARGET gwr_echo_benchmark)
  add_dependencies(gwr_echo_benchmark VXRAsynchronizer dtmreg)
endif()
