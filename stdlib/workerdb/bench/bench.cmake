dtm_benchmark(vav_workerdb_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/worker_db_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects)
