# The echo control hosted through the harness with the manager's double and a scripted
# business object, the chart component's objects linked in and the asynchronizer through the
# registry; the messages reader and the summary record; the pictures read back (libuemf for
# the metafile, pdfinfo for the printed page); the replay of the fuzz corpora.
dtm_test(gwr_echo_curve_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gwr_life_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_reads_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_plot_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_geometry_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_layout_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_picture_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_labels_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gwr_fuzz_corpora_test.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects dtm_fdt_doubles CURVIXLib_objects plat_ui plat_draw
        plat_registry uemf
  DEPENDS VXRAsynchronizer dtmreg)

# The echo curve function end to end on the emulated Vireo 3x R2: the function window through
# the GUI container and the real SDK manager, everything through the registry.
dtm_test(gwr_echo_curve_display_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/emulated_gwr_echo_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS TKCRVE5HEchoCurveGUI TKCRVHARTBO CURVIXLib ${DTM_VIREO_INSTANCE_TARGETS})

# Any sequence of a read's callbacks and the user's steps on the control hosted headless; any
# bytes as the messages file. A plot input reaches some 27,000 coverage features (the control, its
# constituents, the chart and the drawing): libFuzzer's entropic schedule, which scans its rare
# features for each of them on every run, took a quarter of the run's time, so the plot target
# runs without it, as the reach targets do.
dtm_fuzzer(gwr_echo_plot_fuzzer SOURCES fuzz/plot_fuzz_main.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects CURVIXLib_objects dtm_fdt_doubles plat_ui plat_draw
  CORPUS fuzz/plot_corpus OPTIONS -entropic=0)
dtm_fuzzer(gwr_echo_labels_fuzzer SOURCES fuzz/labels_fuzz_main.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects CORPUS fuzz/labels_corpus)

# The messages file and the SDK function the Vireo 3x R2 ships for the display: the schema
# (xmllint), every text in every language, the DD names in the driver's model.
dtm_test(gwr_echo_messages_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gwr_messages_file_test.cpp
  LINKS TKCRVE5HEchoCurveGUI_objects hartcomps_interfaces plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes LoomcastLib VXRAsynchronizer VXRHCRV56E50202 dtmreg)
