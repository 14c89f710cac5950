# The observe, simulation and trend pages' private controls and their shared range arithmetic;
# the observe and simulation pages.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/range_calc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/observe_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/bar_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/indicator_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/observe_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/slider_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/slider_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/bar_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/page_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/bar_holder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/observe_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/config_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/simulation_page.cpp)
