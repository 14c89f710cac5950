# The library's host data: the host data model with its catalogue, menus, command and refresh
# method, the data-set and storage state helpers, the DTM function entries, and the FDT
# documents, channels and the frame dialog provider.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/data_set_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_data_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dtm_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameters_writing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameters_reading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagnosis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/channel_converter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/channels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_provider.cpp)

# The document templates lie in the template folder beside the library file; programs that
# link the library's objects (its tests) find them beside their own file.
set(VAV_TEMPLATE_SOURCE ${CMAKE_SOURCE_DIR}/data/VXRHCRVH__000Vav)
file(GLOB VAV_TEMPLATE_FILES CONFIGURE_DEPENDS ${VAV_TEMPLATE_SOURCE}/*)
add_custom_target(vav_templates ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VAV_TEMPLATE_SOURCE}
          ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/VXRHCRVH__000Vav
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VAV_TEMPLATE_SOURCE}
          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/VXRHCRVH__000Vav
  DEPENDS ${VAV_TEMPLATE_FILES}
  COMMENT "Copying the library's document templates")
dtm_main_job_needs(vav_templates)
