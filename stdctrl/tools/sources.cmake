# The procedures with which the standard parameter page turns DD objects into display items and
# drives the kernel.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shared_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lang_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/refresh_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_info.cpp)
