# The library's infrastructure: settings, files and texts, the string table, typed INI files,
# tracing, locks and the event dispatcher.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/constants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dd_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_collection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry_access.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utilities.cpp)
list(APPEND VAV_LINKS plat_sys plat_win)
