# The message box, the modal message object and its window on a shown form, headless on the
# harness's manual clock; the library, the runtime and the DD controls through the registry.
dtm_test(ctrl_message_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/msg_box_test.cpp ${CMAKE_CURRENT_LIST_DIR}/modal_message_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/container_message_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRAsynchronizer LoomcastLib VXRControls
          VXRHCRVTestDriver dtmreg)

# The messages of a Vireo 3x R2 instance online on its emulated device, through the business
# object, the GUI manager, the online parameter window and the modal message object.
dtm_test(ctrl_message_online_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/message_online_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects dtm_frame_host fdt_frame dtm_fdt_doubles dtm_testing_doubles
        hart_emulator plat_ui plat_draw plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes VXRHartComps VXRAsynchronizer
          VXRFDTTools LoomcastLib VXRControls VXRHCRVTestDriver dtmreg)
