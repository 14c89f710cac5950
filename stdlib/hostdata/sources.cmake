# The library's host data: the host data model with its catalogue, menus, command and refresh
# method, the data-set and storage state helpers and the DTM function entries.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/data_set_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_data_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dtm_functions.cpp)
