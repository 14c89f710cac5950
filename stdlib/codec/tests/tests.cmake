# The item codec on each wrapper's options, its byte stream, and the replay of its decoder's
# fuzz corpus.
dtm_test(hart_item_codec_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/item_codec_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/hart_stream_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_entries.cpp
  LINKS hart_item_codec VXRHartTypes_objects LoomcastLib_objects plat_dispatch)

# The reply bytes come from outside: a fuzz target with a committed corpus (replayed above).
dtm_fuzzer(hart_item_codec_reply_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_entries.cpp
  LINKS hart_item_codec VXRHartTypes_objects LoomcastLib_objects plat_dispatch
  CORPUS codec/tests/reply_corpus)
