dtm_test(vav_builtins_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/language_text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/value_display_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/variable_display_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win)
# The builtin library of a method run (its own folder: it stands on the infrastructure and the
# worker database).
dtm_test(vav_builtin_lib_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../library/tests/method_run_doubles.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/method_run_fixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/builtin_lib_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/builtin_values_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/builtin_comm_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/builtin_functions_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_testing_doubles
        plat_dispatch plat_win)
dtm_test(vav_builtin_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../library/tests/method_run_doubles.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/test_driver_methods_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRVTestDriver dtmreg)
