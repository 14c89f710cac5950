# The observe part's white-box tests: the library's objects linked in; the chart component the
# controls place is registered by the tests.
dtm_test(observe_controls_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/range_calc_test.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/indicator_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_button_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_graph_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/markers_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_com
  DEPENDS CURVIXLib dtmreg)
