dtm_benchmark(vav_builtins_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dd_printf_bench.cpp
  LINKS VXRHCRVH__000Vav_objects)
