# The DD builtins: the printf-style formatter of DD prompts, language texts and value display.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dd_printf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variable_display.cpp)
