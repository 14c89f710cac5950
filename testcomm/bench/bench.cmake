dtm_benchmark(testcomm_transaction_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transaction_bench.cpp
  LINKS VXRHartLib_objects LoomcastLib_objects hart_emulator dtm_testing_doubles plat_dispatch
        plat_win plat_registry)
