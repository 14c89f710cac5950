# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID.
dtm_test(vireo3xr2_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/variables_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_testing_doubles plat_dispatch plat_win plat_registry)

dtm_test(vireo3xr2_kernel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/model_registration_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
# The action, reset, loop test and DAC trim methods on the library's real kernel and builtin
# library, device and user scripted.
dtm_test(vireo3xr2_loop_method_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/loop_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/reset_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/action_methods_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
# The menus and method descriptions, filled through their tables on a scripted kernel.
dtm_test(vireo3xr2_menu_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_testing_doubles plat_dispatch plat_win plat_registry)
dtm_test(vireo3xr2_menu_kernel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/menus_kernel_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
# The model on the library's real component model: the communication wrapper on an emulated
# line, and the synchronous download.
dtm_test(vireo3xr2_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/emulated_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/download_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_fdt_doubles dtm_testing_doubles fdt_frame
        plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)

# The method bodies on the library's real kernel and builtin library, device and user scripted.
dtm_test(vireo3xr2_method_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/method_bodies_password_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/method_bodies_echo_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/method_bodies_history_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/method_body_support_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)

# Upload and download through the library's job engine on the emulated device.
dtm_test(vireo3xr2_job_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/emulated_jobs_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/device_faults_jobs_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame
        plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)

# The installation's main job (`make run`): the command-line frame uploads the emulated device
# and prints its parameter document.
dtm_test(vireo3xr2_main_job_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/frame_run_test.cpp
  LINKS hart_emulator
  DEPENDS dtmframe register_deliverables vav_templates)
