# The tank view's parts on the scripted SDK manager: the configuration, the variable observer,
# the control hosted on a form of the window layer; the shipped files against our schemas
# (xmllint) with the replay of the configuration's fuzz corpus, and the pictures the build draws.
dtm_test(tank_view_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tank_configuration_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tank_view_files_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tank_observer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tank_view_test.cpp
  LINKS CRVTankView_E4_objects dtm_fdt_doubles plat_ui plat_draw plat_win plat_sys
  DEPENDS heron_tank_view_picture_files)

# The tank view end to end: the Heron on its emulated device, the function window as the frame
# opens it, the module hosted through the real SDK manager (the library registered as a program
# registers it).
dtm_test(tank_view_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tank_view_emulated_test.cpp
  LINKS dtm_fdt_doubles dtm_frame_host fdt_frame hart_emulator plat_registry plat_win plat_ui
        plat_draw plat_sys
  DEPENDS CRVTankView_E4 VXRHSDKCRVH__000Manager VXRHCRVH__000Vav VXRHCRVH__000Ctrl VXRHartTypes
          VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib VXRHCRV56E40101 dtmreg
          vav_templates driver_data_folders heron_tank_view_picture_files)
