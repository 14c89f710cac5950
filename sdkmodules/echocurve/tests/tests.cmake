# Each build on its own: the messages reader, the summary record and the observation layers on
# the SDK manager's double, with the replay of the fuzz corpora; and the echo curve control
# hosted through the harness with the manager's double and a scripted business object, the
# chart component's objects linked in; its pictures, prints and comments dialog. The same test sources serve both builds; what the Heron
# build does differently its BuildTraits say.
set(ECHO_CURVE_PART_TESTS
    ${CMAKE_CURRENT_LIST_DIR}/xml_labels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summary_record_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/observation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpora_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_life_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_scales_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_picture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/echo_comments_test.cpp)
# libuemf reads the saved metafiles back (an independent reader), pdfinfo the printed page.
set(ECHO_CURVE_PART_TEST_LINKS dtm_fdt_doubles CURVIXLib_objects plat_ui plat_draw plat_registry
    uemf)
dtm_test(kestrel_echo_curve_parts_tests
  SOURCES ${ECHO_CURVE_PART_TESTS}
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects ${ECHO_CURVE_PART_TEST_LINKS})
dtm_test(heron_echo_curve_parts_tests
  SOURCES ${ECHO_CURVE_PART_TESTS}
  LINKS TKCRV_E4_ModelHeron_EchoCurveGUI_objects ${ECHO_CURVE_PART_TEST_LINKS})

# The echo curve function end to end: the Kestrel R2's and the Heron's instances on the stand-in
# frame with their emulated devices, the function window through the GUI container and the real
# SDK manager, everything through the registry (the chart's identifiers of the Kestrel build's
# headers); the Kestrel's and the Vireo 3x R2's too, each model's surface and markers against
# its device.
dtm_test(echo_curve_display_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/emulated_echo_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS TKCRV_E2_ModelKestrel_EchoCurveGUI TKCRV_E4_ModelHeron_EchoCurveGUI TKCRVCOMMONBOHART
          TKCRVE5HEchoCurveGUI TKCRVHARTBO CURVIXLib VXRHCRV00005600E20301 VXRHCRV56E20101
          VXRHCRV56E40101 ${DTM_VIREO_INSTANCE_TARGETS})
target_compile_definitions(echo_curve_display_tests PRIVATE ECHO_CURVE_MODEL=0xE2)

# The messages files the Kestrel R2, the Kestrel and the Heron ship: valid for their schema
# (xmllint), complete for the module, and each DD name an item of its kind in the driver's
# model (the library and the drivers through the registry).
dtm_test(echo_messages_files_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/messages_files_test.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects hartcomps_interfaces plat_draw plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes LoomcastLib VXRAsynchronizer VXRHCRV00005600E20301
          VXRHCRV56E20101 VXRHCRV56E40101 dtmreg)

# Any bytes as the messages file, then every lookup; any bytes as a summary array.
dtm_fuzzer(echo_messages_fuzzer SOURCES fuzz/messages_fuzz_main.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects CORPUS fuzz/messages_corpus)
dtm_fuzzer(echo_summary_fuzzer SOURCES fuzz/summary_fuzz_main.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects CORPUS fuzz/summary_corpus)
# Any sequence of a read's callbacks, zooms, scrolls, refreshes and resizes, on the control
# hosted headless with the chart's objects.
dtm_fuzzer(echo_data_path_fuzzer SOURCES fuzz/data_path_fuzz_main.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects CURVIXLib_objects dtm_fdt_doubles plat_ui
        plat_draw CORPUS fuzz/data_path_corpus)
