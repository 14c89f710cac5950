dtm_benchmark(vav_xml_converter_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_converter_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch)
dtm_benchmark(vav_dd_printf_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dd_printf_bench.cpp
  LINKS VXRHCRVH__000Vav_objects)
dtm_benchmark(vav_infra_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/infra_bench.cpp
  LINKS VXRHCRVH__000Vav_objects dtm_testing_doubles)
