# The online jobs' GUI side: the GUI manager of a component model.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager_refresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager_reports.cpp)
