# The HART DD kernel and the library's class factory.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/class_factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_variables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_menus.cpp)
