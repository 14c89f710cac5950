# The about page: the window of the DTM function 4096 and the DTM facts it shows.
list(APPEND CTRL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/about_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dtm_information.cpp)
