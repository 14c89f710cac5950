dtm_test(vav_gui_interface_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_interface_classes_test.cpp
  LINKS hartcomps_interfaces plat_automation
  DEPENDS VXRHCRVH__000Vav VXRHartTypes dtmreg)
