# HART communication: the communication wrapper of a component model with its request record,
# its FDT HART documents and its emulator exchange, and the channel client in front of the
# frame's parent channel.
list(APPEND VAV_LINKS hart_item_codec)
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/comm_seam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/communication_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emulator_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comm_wrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comm_documents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comm_async.cpp)
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_job.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_comm_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdk_comm_server.cpp)
list(APPEND VAV_SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_transitions.cpp ${CMAKE_CURRENT_LIST_DIR}/comm_online.cpp)
list(APPEND VAV_SOURCES ${CMAKE_CURRENT_LIST_DIR}/comm_identity.cpp ${CMAKE_CURRENT_LIST_DIR}/identity_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comm_audit.cpp ${CMAKE_CURRENT_LIST_DIR}/download_audit.cpp)
