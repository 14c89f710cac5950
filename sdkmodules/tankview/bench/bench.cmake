# A percent update that loads a new tank picture, a resize at the design size and the reading
# of the Heron's configuration, on the view hosted with the scripted SDK manager.
dtm_benchmark(tank_view_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/tank_view_benchmark.cpp
  LINKS CRVTankView_E4_objects dtm_fdt_doubles plat_ui plat_draw plat_win)
if(TARGET tank_view_benchmark)
  add_dependencies(tank_view_benchmark driver_data_folders heron_tank_view_picture_files)
endif()
