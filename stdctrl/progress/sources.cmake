# The progress title the pages show while the kernel works for them.
list(APPEND CTRL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/progress_title.cpp)
