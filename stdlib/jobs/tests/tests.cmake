dtm_test(vav_gui_interface_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_interface_classes_test.cpp
  LINKS hartcomps_interfaces plat_automation
  DEPENDS VXRHCRVH__000Vav VXRHartTypes dtmreg)

dtm_test(vav_gui_manager_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_manager_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gui_manager_reports_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gui_manager_refresh_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver dtmreg)

dtm_test(vav_job_engine_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/job_engine_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/job_connection_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/job_upload_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/job_download_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver dtmreg)
# A job left waiting on a silent channel fails the program soon rather than at the default.
set_tests_properties(vav_job_engine_tests PROPERTIES TIMEOUT 120)

# The library's forms through the harness, on the manual clock.
dtm_test(vav_jobs_form_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/synchronize_form_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_testing_doubles plat_ui plat_draw
        plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)

# The test compare window on two instances of the Vireo 3x R2 on the stand-in frame.
dtm_test(vav_test_compare_form_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_compare_form_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles dtm_testing_doubles
        hart_emulator fdt_frame plat_ui plat_draw plat_dispatch plat_win plat_registry plat_xml
  DEPENDS VXRHCRV56E50202 LoomcastLib VXRAsynchronizer VXRFDTTools dtmreg vav_templates)

# Every model's upload on an emulated device whose replies come cut short, the drivers loaded
# through the registry.
dtm_test(vav_every_model_cut_reply_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cut_text_reply_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_fdt_doubles
        dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg VXRHCRV56E50202 VXRHCRV00005600E20301 VXRHCRV56E10201
          VXRHCRV56E10101 VXRHCRV56E40101 VXRHCRV56E20101 VXRHCRV56E50101A)
