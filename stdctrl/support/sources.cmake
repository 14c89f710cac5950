# What the container and its pages share: the library's string table, its current language and
# texts, its settings and App object, the status control with its pictures, the page keys, the
# closing question and the modal message window's face, and small window-system helpers.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/container_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/container_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctrl_api32_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctrl_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctrl_strings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dtm_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/std_code_ctl_compat.cpp)
