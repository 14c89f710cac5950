dtm_benchmark(vav_builtin_lib_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../library/bench/builtin_lib_bench.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../library/tests/method_run_doubles.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_testing_doubles
        plat_dispatch plat_win)
