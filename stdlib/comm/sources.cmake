# HART communication: the FDT channel client with its job queue, and the SDK communication
# server.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_job.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdk_comm_server.cpp)
