# The module's procedures on the library's objects (registered), edits hosted on a shown form.
dtm_test(ctrl_tools_tests
  SOURCES tools/tests/keys_and_texts_test.cpp tools/tests/value_rules_test.cpp
          tools/tests/value_settings_test.cpp tools/tests/menu_start_test.cpp
          tools/tests/device_write_test.cpp tools/tests/refresh_item_test.cpp
          tools/tests/commit_edit_display_test.cpp tools/tests/pages_test.cpp
          tools/tests/editing_test.cpp tools/tests/write_as_one_test.cpp
          tools/tests/actions_and_close_test.cpp tools/tests/item_info_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects dtm_testing_doubles dtm_fdt_doubles plat_ui plat_sys
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRAsynchronizer LoomcastLib VXRControls
          VXRHCRVTestDriver dtmreg)
