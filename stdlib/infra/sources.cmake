# The library's infrastructure: settings, files and texts, the string table, typed INI files,
# tracing, locks, the event dispatcher and the printf-style formatter of DD prompts.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/api32_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dd_constants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dd_printf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/empty_error_handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event_dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ext_trace_conn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_collection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/online_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reg_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registry_access.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_hooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vaziruze_error.cpp)
list(APPEND VAV_LINKS plat_sys plat_win hartcomps_interfaces)

# XML documents: the DOM wrapper, document validation, the XML text tools and the conversion
# of DD variables into FDT data-type XML and audit-trail documents.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/xml_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_dom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_tester.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_converter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_audit_trail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_values.cpp)
list(APPEND VAV_LINKS plat_xml plat_registry)
