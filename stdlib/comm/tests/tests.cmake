dtm_test(vav_comm_execution_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/secret_mask_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/documents_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/codec_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/execution_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/async_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/emulator_data_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver LoomcastLib dtmreg)
target_sources(vav_comm_execution_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_entries.cpp)

# The responses come from outside: a fuzz target on the reach harness (testing/reach/reach.h)
# hands them to a connected instance of each installed driver as the stand-in frame does, its
# schema folder in place; the harness's tests replay its corpus. The tests above replay the
# first corpus of responses and reply bytes read into one transaction.
dtm_reach_fuzzer(comm_response_fuzzer ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_main.cpp
  comm/tests/channel_response_corpus)

dtm_test(vav_channel_client_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/sdk_comm_server_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles
        plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRAsynchronizer LoomcastLib dtmreg)
target_compile_definitions(vav_channel_client_tests PRIVATE
  CHANNEL_TEST_SCHEMA_DIR="${PROJECT_SOURCE_DIR}/standins/frame/schemas")

# On the stand-in frame's channel, whose emulator loads the DD types as a server.
dtm_test(vav_channel_client_emulator_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/channel_on_emulator_test.cpp
  LINKS VXRHCRVH__000Vav_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRAsynchronizer LoomcastLib dtmreg)
target_compile_definitions(vav_channel_client_emulator_tests PRIVATE
  CHANNEL_TEST_SCHEMA_DIR="${PROJECT_SOURCE_DIR}/standins/frame/schemas")

dtm_test(vav_comm_online_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_state_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver LoomcastLib dtmreg)
target_compile_definitions(vav_comm_online_tests PRIVATE
  CHANNEL_TEST_SCHEMA_DIR="${PROJECT_SOURCE_DIR}/standins/frame/schemas")

dtm_test(vav_comm_identity_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/audit_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver LoomcastLib dtmreg)
target_compile_definitions(vav_comm_identity_tests PRIVATE
  CHANNEL_TEST_SCHEMA_DIR="${PROJECT_SOURCE_DIR}/standins/frame/schemas")
