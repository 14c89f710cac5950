# The DD builtins: the builtin library of a method run, the language texts and the value display
# (on the printf-style formatter of DD prompts, stdlib/infra/dd_printf.h).
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/library/builtin_comm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library/builtin_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library/builtin_lib.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library/builtin_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library/builtin_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variable_display.cpp)
