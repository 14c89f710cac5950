# The building blocks of the trend recorder on the SDK manager's double: the curve variable,
# the menu observer, the status objects, the text and value functions and the configuration,
# with the replay of the configuration's fuzz corpus.
dtm_test(trend_module_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_variable_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_menu_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/async_status_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_tools_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_config_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpus_test.cpp
  LINKS CRVHARTSDKTrend2_objects dtm_fdt_doubles plat_draw)

# The configuration's schema, by xmllint: the data folders' files and the corpus's seeds.
dtm_test(trend_config_files_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_files_test.cpp
  LINKS plat_errors)

# Any bytes as the configuration file, then everything it answers.
dtm_fuzzer(trend_config_fuzzer SOURCES fuzz/config_fuzz_main.cpp
  LINKS CRVHARTSDKTrend2_objects CORPUS fuzz/config_corpus)

# Any bytes as a trend data file and as a text recording, read into a chart on a form.
dtm_fuzzer(trend_recording_fuzzer SOURCES fuzz/recording_fuzz_main.cpp
  LINKS CRVHARTSDKTrend2_objects CURVIXLib_objects plat_ui plat_draw CORPUS fuzz/recording_corpus)

# The trend control hosted headless on the harness, with the chart and the asynchronizer
# registered, on the SDK manager's double: its life as a module, the variable list and the
# samples, the scales, its window.
dtm_test(trend_control_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_control_fixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_life_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_sampling_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_scales_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_layout_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_files_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_pictures_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_assignment_test.cpp
  LINKS CRVHARTSDKTrend2_objects dtm_fdt_doubles plat_draw plat_ui uemf
  DEPENDS CURVIXLib TrendLangRu VXRAsynchronizer dtmreg)

# The recorder end to end: the Vireo 3x R2's trend functions opened in the stand-in frame's
# window, the recorder started by the SDK manager on the emulated device (its library loaded
# through the registry).
dtm_test(trend_function_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_function_window_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS ${DTM_VIREO_INSTANCE_TARGETS} CRVHARTSDKTrend2 CURVIXLib driver_data_folders)

# The recorder of every device model on its emulated device, through the real SDK manager.
dtm_test(trend_models_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_models_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys plat_xml
  DEPENDS CRVHARTSDKTrend2 CURVIXLib VXRHSDKCRVH__000Manager VXRHCRVH__000Vav VXRHCRVH__000Ctrl
          VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib VXRHCRV56E50202
          VXRHCRV00005600E20301 VXRHCRV56E10201 VXRHCRV56E10101 VXRHCRV56E40101 VXRHCRV56E20101
          VXRHCRV56E50101A dtmreg vav_templates driver_data_folders)

# The command-line frame draws the recorder of every model and the viewer.
dtm_test(trend_render_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_render_test.cpp
  LINKS plat_draw plat_errors
  DEPENDS dtmframe register_deliverables vav_templates driver_data_folders TrendLangRu)
