# hart_item_codec: the item codec both HART communication wrappers link (the library's FDT
# wrapper and VXRHartLib's test wrapper), one copy in a process. Hidden visibility: only what
# its headers mark HART_CODEC_API is seen by the libraries that link it.
add_library(hart_item_codec SHARED
  ${CMAKE_CURRENT_LIST_DIR}/hart_stream.cpp ${CMAKE_CURRENT_LIST_DIR}/item_codec.cpp)
set_target_properties(hart_item_codec PROPERTIES
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(hart_item_codec PUBLIC hartcomps_interfaces plat_com plat_automation
  plat_dispatch)
dtm_use_program_prelude(hart_item_codec)
