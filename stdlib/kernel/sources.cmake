# The HART DD kernel and the library's class factory.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/class_factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_core.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_variables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_fills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_build_copies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kernel_validity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/secure_kernel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/static_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opt_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_transfers.cpp)
