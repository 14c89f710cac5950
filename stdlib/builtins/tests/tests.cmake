dtm_test(vav_builtins_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dd_printf_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/language_text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/value_display_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/variable_display_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win)
