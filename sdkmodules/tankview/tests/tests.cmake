# The tank view's parts on the scripted SDK manager: the configuration (with the replay of its
# fuzz corpus), the variable observer, and the control hosted on a form of the window layer.
dtm_test(tank_view_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tank_configuration_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tank_observer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tank_view_test.cpp
  LINKS CRVTankView_E4_objects dtm_fdt_doubles plat_ui plat_draw plat_win plat_sys)
