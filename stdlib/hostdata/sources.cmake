# The library's host data: the data-set and storage state helpers.
list(APPEND VAV_SOURCES ${CMAKE_CURRENT_LIST_DIR}/data_set_state.cpp)
