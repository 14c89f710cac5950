# The module's parts on the doubles (the SDK manager's, a scripted business object) and the
# manual clock: the initialisation string, the texts, the variables reader, the menu
# observation, the report text, the saving and the control's state machine and window, with
# the replay of the value texts' and the file readers' fuzz corpora, and the messages files and
# SDK functions every model ships.
dtm_test(save_to_file_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixed_metric_environment.cpp
          ${CMAKE_CURRENT_LIST_DIR}/configuration_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/variables_reader_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menu_observation_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/report_text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/report_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/save_control_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shipped_files_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpus_test.cpp
  LINKS TKCRVSaveToFile_objects dtm_fdt_doubles plat_draw
  DEPENDS VXRAsynchronizer VXRHCRVH__000Vav dtmreg)

# End to end on the emulated Vireo 3x R2: the frame's function windows of the module's SDK
# functions, the real SDK manager and business object, a report saved online and offline and
# read back by an independent reader of rich text.
dtm_test(save_to_file_end_to_end_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/end_to_end_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS ${DTM_VIREO_INSTANCE_TARGETS} TKCRVSTFBO TKCRVSaveToFile)

# Every model's online and offline report end to end, each on its emulated device, read back by
# an independent reader of rich text against the units the device window shows.
dtm_test(save_to_file_model_reports_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/every_model_report_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS TKCRVSTFBO TKCRVSaveToFile VXRHSDKCRVH__000Manager VXRHCRVH__000Vav VXRHCRVH__000Ctrl
          VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib VXRHCRV56E50202
          VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101 VXRHCRV56E40101 VXRHCRV56E20101
          VXRHCRV56E50101A dtmreg vav_templates driver_data_folders)

# Any bytes as a value, its type and its enumeration items (fuzz/value_texts_entry.h), then its
# texts (replayed by save_to_file_parts_tests).
dtm_fuzzer(save_to_file_value_texts_fuzzer SOURCES fuzz/value_texts_main.cpp
  LINKS TKCRVSaveToFile_objects CORPUS fuzz/value_texts_corpus)

# Any bytes as the module's localisation file (ReadLabels) and as its two variable lists
# (ReadVariables), seeded also with the files two models ship (replayed by
# save_to_file_parts_tests).
dtm_fuzzer(save_to_file_file_readers_fuzzer SOURCES fuzz/file_readers_main.cpp
  LINKS TKCRVSaveToFile_objects
  CORPUS fuzz/file_readers_corpus ../../data/drivers/VXRHCRV56E50202
         ../../data/drivers/VXRHCRV00005600E20301)
