dtm_test(vav_infra_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/text_utilities_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/string_table_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ini_collection_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/helpers_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/event_dispatcher_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tools_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tracing_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/locks_and_model_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dd_printf_test.cpp
  LINKS VXRHCRVH__000Vav_objects dtm_testing_doubles plat_sys plat_win plat_registry
  DEPENDS VXRAsynchronizer VXRHartTypes VXRHCRVH__000Vav dtmreg)

dtm_test(vav_xml_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_tools_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/xml_dom_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/xml_converter_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/xml_audit_trail_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_testing_doubles plat_sys plat_win plat_xml
        plat_registry plat_dispatch)
