# The install tree and the package made of it.
#
# `cmake --install` gives a tree that runs as the build tree does: bin/ (dtmframe, dtmreg),
# lib/ (the platform libraries, every registered server with the libraries it links, the
# custom action InteropRegistrar, the library's template folder, the drivers' data folders, the
# description reader's default device help),
# schemas/ (the frame's document schemas), etc/registry.reg (the default registry, without any
# server: the package's custom actions register them into it), and Package.xml, the package
# database, at the root.
# Libraries find each other through "$ORIGIN", programs through "$ORIGIN/../lib".
#
# The target msi-package (`make package` on the program build) hands that install to CPack's
# TGZ generator and writes package/<name>-<version>.msi with the language transforms
# 0009_l.mst and 0007_l.mst beside it, and the two media of the bootstrap program Setup:
# package/medium/ (Setup with the platform libraries it links, each with the run path "$ORIGIN"
# alone, beside the package and the transforms) and package/diskset/ (the same as a disk set of
# 64 MiB volumes, written by tools/mkdiskset; one volume for a package of up to 64 MiB).
# The shared libraries of the build that a target links, directly or through other targets.
function(dtm_linked_shared_libraries target out)
  set(seen ${${out}})
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(links ${t} LINK_LIBRARIES)
    get_target_property(ilinks ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links ilinks)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" l "${l}")
      if(TARGET ${l})
        get_target_property(imported ${l} IMPORTED)
        if(NOT imported)
          list(APPEND todo ${l})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Called once every folder is read (the top CMakeLists.txt), when the servers are known.
function(dtm_finish_package)
  set(DTM_PACKAGE_SOURCE ${CMAKE_SOURCE_DIR}/installer/package)
  set(DTM_PRODUCT_NAME "Corvane HART DTM Library")
  set(DTM_PRODUCT_VERSION "1.4.164.132")
  set(DTM_PRODUCT_CODE "{8E4B1C27-6A3D-4F59-B0E2-7C19D5A3F460}")
  set(DTM_PRODUCT_FILE_NAME "corvane-hart-dtm-${DTM_PRODUCT_VERSION}")
  set(DTM_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
  set(DTM_PACKAGE_FILE ${DTM_PACKAGE_DIR}/${DTM_PRODUCT_FILE_NAME}.msi)
  get_property(servers GLOBAL PROPERTY DTM_DELIVERABLES)
  if(NOT TARGET dtmframe OR NOT TARGET dtmreg OR NOT TARGET InteropRegistrar)
    return()
  endif()
  set(programs dtmframe dtmreg)
  set(closure "")
  foreach(t ${programs} ${servers} InteropRegistrar)
    dtm_linked_shared_libraries(${t} closure)
  endforeach()
  set(libraries "")
  foreach(t ${closure})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND libraries ${t})
    endif()
  endforeach()
  set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${programs} RUNTIME DESTINATION bin)
  install(TARGETS ${libraries} LIBRARY DESTINATION lib)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/VXRHCRVH__000Vav DESTINATION lib)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/standins/frame/schemas DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/data/registry/default.reg DESTINATION etc
          RENAME registry.reg)

  # The database: the product, its languages and the registration of every server.
  set(paths "")
  foreach(s ${servers})
    list(APPEND paths "[TARGETDIR]lib/${s}.so")
  endforeach()
  list(JOIN paths "?" DTM_SERVER_PATHS)
  configure_file(${DTM_PACKAGE_SOURCE}/Package.xml.in ${CMAKE_BINARY_DIR}/package_database/Package.xml
                 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package_database/Package.xml DESTINATION .)

  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_NAME corvane-hart-dtm)
  set(CPACK_PACKAGE_VENDOR Corvane)
  set(CPACK_PACKAGE_VERSION ${DTM_PRODUCT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME ${DTM_PRODUCT_FILE_NAME})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)
  set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
  set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
  include(CPack)

  file(GLOB templates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/VXRHCRVH__000Vav/*)
  file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/standins/frame/schemas/*)
  # The drivers' data folders are installed where they are copied (standins/sdkmanager/).
  file(GLOB_RECURSE driverData CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/drivers/*
       ${CMAKE_SOURCE_DIR}/data/schemas/*)
  set(transforms ${DTM_PACKAGE_SOURCE}/0009_l.mst ${DTM_PACKAGE_SOURCE}/0007_l.mst)
  # The media: Setup and the shared libraries of the build it links, installed beside each
  # other (the component setup_medium, outside the install tree) with the run path "$ORIGIN":
  # each finds the others beside itself, wherever the medium is copied, and nothing of the
  # build tree.
  set(setupClosure "")
  dtm_linked_shared_libraries(Setup setupClosure)
  set(setupLibraries "")
  foreach(t ${setupClosure})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND setupLibraries ${t})
    endif()
  endforeach()
  set_target_properties(Setup ${setupLibraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS Setup RUNTIME DESTINATION . COMPONENT setup_medium EXCLUDE_FROM_ALL)
  install(TARGETS ${setupLibraries} LIBRARY DESTINATION . COMPONENT setup_medium EXCLUDE_FROM_ALL)
  set(DTM_MEDIUM_DIR ${DTM_PACKAGE_DIR}/medium)
  set(DTM_DISKSET_DIR ${DTM_PACKAGE_DIR}/diskset)
  add_custom_command(OUTPUT ${DTM_PACKAGE_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/cpack
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DTM_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_BINARY_DIR}/cpack/${DTM_PRODUCT_FILE_NAME}.tar.gz
            ${DTM_PACKAGE_FILE}
    COMMAND ${CMAKE_COMMAND} -E copy ${transforms} ${DTM_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/cpack ${DTM_MEDIUM_DIR}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --component setup_medium
            --prefix ${DTM_MEDIUM_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${DTM_PACKAGE_FILE} ${transforms} ${DTM_MEDIUM_DIR}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/mkdiskset ${DTM_MEDIUM_DIR} ${DTM_DISKSET_DIR} 64
    DEPENDS ${programs} ${libraries} ${transforms} ${templates} ${schemas} ${driverData}
            ${CMAKE_BINARY_DIR}/package_database/Package.xml ${CMAKE_BINARY_DIR}/cmake_install.cmake
            ${CMAKE_SOURCE_DIR}/data/registry/default.reg
            Setup ${setupLibraries} ${CMAKE_SOURCE_DIR}/tools/mkdiskset guixml_default_help
    COMMENT "Packing the install tree into ${DTM_PACKAGE_FILE}, with Setup's media"
    VERBATIM)
  add_custom_target(msi-package DEPENDS ${DTM_PACKAGE_FILE})
  # The media are installed by the build tree's engine (system/): it comes with them.
  add_dependencies(msi-package msiexec)

  # The build tree's engine as a folder of its own, for the tests that install from a copy of
  # a medium while the build tree is hidden: system/ (msi.so, msiexec.exe) and lib/ (the
  # libraries they link), each finding the others relative to itself.
  set(engineClosure "")
  dtm_linked_shared_libraries(msi engineClosure)
  dtm_linked_shared_libraries(msiexec engineClosure)
  set(engineLibraries "")
  foreach(t ${engineClosure})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" AND NOT t STREQUAL "msi")
      list(APPEND engineLibraries ${t})
    endif()
  endforeach()
  set_target_properties(msi PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  set_target_properties(msiexec PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/../lib")
  set_target_properties(${engineLibraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS msi LIBRARY DESTINATION system COMPONENT relocated_engine EXCLUDE_FROM_ALL)
  install(TARGETS msiexec RUNTIME DESTINATION system COMPONENT relocated_engine EXCLUDE_FROM_ALL)
  install(TARGETS ${engineLibraries} LIBRARY DESTINATION lib COMPONENT relocated_engine
          EXCLUDE_FROM_ALL)
  set(DTM_RELOCATED_ENGINE ${CMAKE_BINARY_DIR}/relocated_engine)
  add_custom_command(OUTPUT ${DTM_RELOCATED_ENGINE}/system/msiexec.exe
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DTM_RELOCATED_ENGINE}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --component relocated_engine
            --prefix ${DTM_RELOCATED_ENGINE}
    DEPENDS msi msiexec ${engineLibraries} ${CMAKE_BINARY_DIR}/cmake_install.cmake
    COMMENT "Copying the installer engine into ${DTM_RELOCATED_ENGINE}"
    VERBATIM)
  add_custom_target(setup_relocated_engine DEPENDS ${DTM_RELOCATED_ENGINE}/system/msiexec.exe)

  # The package installed by the engine's program, run and removed.
  dtm_test(installed_package_tests
    SOURCES ${DTM_PACKAGE_SOURCE}/tests/installed_package_test.cpp
    DEPENDS msi-package msiexec dtmframe dtmreg register_deliverables)
  target_compile_definitions(installed_package_tests PRIVATE
    MSIEXEC_PROGRAM="$<TARGET_FILE:msiexec>"
    DTM_PACKAGE="${DTM_PACKAGE_FILE}"
    DTM_PACKAGE_TRANSFORM="${DTM_PACKAGE_DIR}/0009_l.mst")

  # Setup from both media, without a display, as a script would run it: installed, used, and
  # damaged media refused; the media's run paths, a copy installed with the build tree hidden,
  # a temporary folder too small, the cancelling signals.
  pkg_check_modules(MEDIUM_TEST_LIBARCHIVE IMPORTED_TARGET libarchive)
  find_package(ZLIB)
  dtm_test(setup_medium_tests
    SOURCES ${CMAKE_SOURCE_DIR}/installer/setup/tests/setup_medium_test.cpp
    LINKS PkgConfig::MEDIUM_TEST_LIBARCHIVE ZLIB::ZLIB
    DEPENDS msi-package Setup msiexec msi dtmframe dtmreg register_deliverables
            setup_relocated_engine setup_recording_program)
  target_compile_definitions(setup_medium_tests PRIVATE
    DTM_BUILD_TREE="${CMAKE_BINARY_DIR}"
    MSI_LIBRARY="$<TARGET_FILE:msi>"
    RECORDING_PROGRAM="$<TARGET_FILE:setup_recording_program>"
    SETUP_MEDIUM="${DTM_MEDIUM_DIR}"
    SETUP_DISK_SET="${DTM_DISKSET_DIR}"
    DTM_INSTALL_PACKAGE="${DTM_PACKAGE_FILE}"
    RELOCATED_ENGINE="${DTM_RELOCATED_ENGINE}"
    MKDISKSET="${CMAKE_SOURCE_DIR}/tools/mkdiskset")
endfunction()
