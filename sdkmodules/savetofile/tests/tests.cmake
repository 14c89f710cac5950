# The module's parts on the doubles (the SDK manager's, a scripted business object) and the
# manual clock: the initialisation string, the texts, the variables reader, the menu
# observation, the report text, the saving and the control's state machine and window, with
# the replay of the value texts' fuzz corpus.
dtm_test(save_to_file_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixed_metric_environment.cpp
          ${CMAKE_CURRENT_LIST_DIR}/configuration_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/variables_reader_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menu_observation_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/report_text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/report_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/save_control_test.cpp
  LINKS TKCRVSaveToFile_objects dtm_fdt_doubles plat_draw
  DEPENDS VXRAsynchronizer dtmreg)
