# The trend page's tests: the library's objects linked in; the chart component it places is
# registered by the tests.
add_library(trend_data_fuzz_entry STATIC ${CMAKE_CURRENT_LIST_DIR}/../fuzz/trend_data_entry.cpp)
target_link_libraries(trend_data_fuzz_entry PUBLIC plat_automation)

dtm_test(trend_page_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/curve_scale_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_view_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_data_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_print_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_page_test.cpp
  LINKS trend_data_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_draw plat_com
  DEPENDS CURVIXLib dtmreg)

dtm_fuzzer(trend_data_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/trend_data_main.cpp
  LINKS trend_data_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes CORPUS trend/fuzz/corpus)
