# The standard parameter page: the page control a menu gets by default and its event handling.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/std_param.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/std_param_events.cpp)
