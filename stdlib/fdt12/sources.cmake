# The FDT 1.2 business object: its state and start-up, settings, component models, provider
# faces, property bag and persisted items, lifecycle calls, import and export.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/persist_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protected_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fdt_business_object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_bag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_lifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_online.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_documents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_information.cpp
  ${CMAKE_CURRENT_LIST_DIR}/business_object_diagnosis.cpp)

# The secrets a saved data set keeps are sealed with libsodium's authenticated encryption.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)
list(APPEND VAV_LINKS PkgConfig::SODIUM)

# The function list: SDK GUI function descriptors and the language codes of locales.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dtm_function.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_codes.cpp)
