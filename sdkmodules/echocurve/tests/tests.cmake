# The building blocks of each build: the messages reader, the summary record and the
# observation layers on the SDK manager's double, with the replay of the fuzz corpora. The same
# test sources serve both builds; what the Heron build does differently its BuildTraits say.
set(ECHO_CURVE_PART_TESTS
    ${CMAKE_CURRENT_LIST_DIR}/xml_labels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summary_record_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/observation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpora_test.cpp)
dtm_test(kestrel_echo_curve_parts_tests
  SOURCES ${ECHO_CURVE_PART_TESTS}
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects dtm_fdt_doubles)
dtm_test(heron_echo_curve_parts_tests
  SOURCES ${ECHO_CURVE_PART_TESTS}
  LINKS TKCRV_E4_ModelHeron_EchoCurveGUI_objects dtm_fdt_doubles)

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
