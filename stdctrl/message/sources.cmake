# The user messages of DD methods: the in-place message box and the modal message object with
# its window.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/msg_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/modal_message.cpp)
