# The observe part's white-box tests: the library's objects linked in; the chart component the
# controls place is registered by the tests.
if(NOT OBSERVE_CONTROL_OBJECTS)
  set(OBSERVE_CONTROL_OBJECTS VXRHCRVH__000Ctrl_objects)
endif()
dtm_test(observe_controls_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/range_calc_test.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/indicator_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_button_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp
  LINKS ${OBSERVE_CONTROL_OBJECTS} VXRHartTypes plat_ui plat_com
  DEPENDS CURVIXLib dtmreg)
