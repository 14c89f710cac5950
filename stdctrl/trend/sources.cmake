# The trend page: the page control, its chart commands, trend data files, pictures and the
# curve assignment dialog.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/trend_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/curve_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/trend_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/trend_data_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/trend_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/trend_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/curve_assignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/std_trend.cpp)
