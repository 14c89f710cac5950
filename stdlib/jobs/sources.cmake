# The online jobs: the job engine, and the GUI manager of a component model.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager_refresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui_manager_reports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_shared.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_upload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_download.cpp)
# The synchronize and test compare forms, on the window layer.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/synchronize_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synchronize_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_compare_form.cpp)
list(APPEND VAV_LINKS plat_ui)
