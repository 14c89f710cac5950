# The report's text of 350 variables and 19 events, its rich text, and a read of 350 variables
# through a business object that answers inside each request.
dtm_benchmark(save_to_file_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_to_file_benchmark.cpp
  LINKS TKCRVSaveToFile_objects GTest::gtest)
if(TARGET save_to_file_benchmark)
  add_dependencies(save_to_file_benchmark VXRAsynchronizer dtmreg)
endif()
