# The messages file's texts looked up in German; ten thousand observation updates of six
# variables through the three layers to a recording owner.
dtm_benchmark(echo_curve_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/echo_curve_benchmark.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects)
# The control made, initialised and laid out with its first read from a business object that
# answers at once, a read of 301 + 161 points, one part, a resize with the layout timer's settle
# and a full repaint.
dtm_benchmark(echo_control_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/echo_control_benchmark.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects CURVIXLib_objects dtm_fdt_doubles plat_ui
        plat_draw plat_win)
