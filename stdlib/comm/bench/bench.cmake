dtm_benchmark(vav_comm_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/comm_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects fdt_frame dtm_fdt_doubles
        plat_dispatch plat_win plat_registry)
dtm_benchmark(vav_channel_client_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/channel_client_bench.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win plat_registry plat_xml)
