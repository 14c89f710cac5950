# The echo control hosted through the harness with the manager's double and a scripted
# business object, the chart component's objects linked in and the asynchronizer through the
# registry; the messages reader and the summary record.
dtm_test(gwr_echo_curve_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/echo_life_test.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects dtm_fdt_doubles CURVIXLib_objects plat_ui plat_draw
  DEPENDS VXRAsynchronizer dtmreg)
