# The wrapper's own steps on doubles, with the stand-in emulator program in the class table.
dtm_test(testcomm_wrapper_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/reply_test.cpp ${CMAKE_CURRENT_LIST_DIR}/flow_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/corpus_test.cpp ${CMAKE_CURRENT_LIST_DIR}/initialize_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_entries.cpp
  LINKS VXRHartLib_objects LoomcastLib_objects hart_emulator dtm_testing_doubles plat_dispatch
        plat_win plat_registry)

# The library's component model on the wrapper, both loaded through the registry as a host
# loads them, against the stand-in emulator program.
dtm_test(testcomm_model_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp
  LINKS hart_emulator dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRHartLib VXRHCRVH__000Vav VXRHCRV56E50202 VXRAsynchronizer LoomcastLib dtmreg)

# The program's answers come from outside: a fuzz target with a committed corpus (replayed by
# testcomm_wrapper_tests).
dtm_fuzzer(testcomm_reply_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_main.cpp ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_entries.cpp
  LINKS VXRHartLib_objects LoomcastLib_objects hart_emulator plat_dispatch plat_win plat_registry
  CORPUS tests/reply_corpus)
