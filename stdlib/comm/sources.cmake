# HART communication: the communication wrapper of a component model with its request record,
# its FDT HART documents and its emulator exchange, and the channel client in front of the
# frame's parent channel.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/comm_seam.cpp)
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_job.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdk_comm_server.cpp)
