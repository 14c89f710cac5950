# Build helpers shared by every folder.

# What a test or benchmark of a configured Vireo 3x R2 instance on the stand-in frame loads
# through the registry (testing/sdk_manager_instance.h, testing/benchmark_vireo.h): its servers,
# the registration tool, the library's templates and the drivers' data folders.
set(DTM_VIREO_INSTANCE_TARGETS VXRHSDKCRVH__000Manager VXRHCRVH__000Vav VXRHCRVH__000Ctrl
    VXRHCRV56E50202 VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib dtmreg
    vav_templates driver_data_folders)

# dtm_program_prelude(): the precompiled header of the program build (cmake/program_prelude.h),
# compiled once by a library of its own and shared by the deliverables' objects, the resource
# libraries and the libraries the deliverables share (all of hidden visibility and compiled with
# the same flags, which a shared precompiled header needs; a definition the prelude's headers do
# not read, such as <target>_EXPORTS, may differ). The platform libraries stay without it: a
# platform library must not see the declarations of the platform above it. Only in the program
# build (DTM_PCH without DTM_TESTS): the test build compiles these libraries without it and so
# checks that each file includes what it uses.
function(dtm_program_prelude)
  if(NOT DTM_PCH OR DTM_TESTS)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/program_prelude.cpp
       "// The precompiled header's own file: it compiles cmake/program_prelude.h alone.\n")
  add_library(dtm_program_prelude OBJECT ${CMAKE_BINARY_DIR}/program_prelude.cpp)
  set_target_properties(dtm_program_prelude PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_precompile_headers(dtm_program_prelude PRIVATE ${CMAKE_SOURCE_DIR}/cmake/program_prelude.h)
endfunction()

# dtm_use_program_prelude(targets...): those libraries of hidden visibility above the platform
# compile on the program build's precompiled header (nothing where the build has none).
function(dtm_use_program_prelude)
  if(TARGET dtm_program_prelude)
    foreach(t ${ARGN})
      target_precompile_headers(${t} REUSE_FROM dtm_program_prelude)
    endforeach()
  endif()
endfunction()

# dtm_platform_library(name SOURCES ... [LINKS ...])
# A part of the platform layer: one shared library with hidden visibility; only what its
# headers mark PLAT_API is visible to other libraries and programs.
function(dtm_platform_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
endfunction()

# dtm_hot_path(target): code that every test's run passes through most (the profile of the
# emulated jobs says which) is optimised in the unoptimised test build too: a few seconds of
# compiling take a large share off the tests' run time.
function(dtm_hot_path target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# dtm_deliverable(Name SOURCES ... [LINKS ...] [TEST_ONLY])
# A server library: file name without "lib", hidden visibility, only its entries exported.
# White-box tests link <Name>_objects (the same objects, linked straight into the test); a
# test links the objects or loads the deliverable, never both.
function(dtm_deliverable name)
  cmake_parse_arguments(A "TEST_ONLY" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name}_objects OBJECT ${A_SOURCES})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name}_objects PUBLIC plat_com ${A_LINKS})
  dtm_use_program_prelude(${name}_objects)
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
  target_link_libraries(${name} PUBLIC plat_com ${A_LINKS})
  if(NOT A_TEST_ONLY)
    # Registered into the build tree's registry; test-only servers register in their tests.
    set_property(GLOBAL APPEND PROPERTY DTM_DELIVERABLES ${name})
  else()
    dtm_test_support(${name} ${name}_objects)
  endif()
endfunction()

# dtm_resource_library(Name SOURCES ...): a library of resources and plain C functions that a
# component loads by file name (Name.so beside the servers), no server: never registered, named
# in the build folder's resource_libraries/ so the program build's check tells it from one,
# installed, and needed by the main job.
function(dtm_resource_library name)
  cmake_parse_arguments(A "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  dtm_use_program_prelude(${name})
  install(TARGETS ${name} LIBRARY DESTINATION lib)
  file(WRITE ${CMAKE_BINARY_DIR}/resource_libraries/${name}.so "")
  dtm_main_job_needs(${name})
endfunction()

# dtm_test_support(targets...): targets only tests and benchmarks use (a test's helper program,
# a double). Without DTM_TESTS they are left out of `all`; a test that is built still builds
# them. Plain libraries and programs need not say so: dtm_main_job_only() leaves out everything
# the main job does not reach.
function(dtm_test_support)
  if(NOT DTM_TESTS)
    set_target_properties(${ARGN} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# dtm_main_job_needs(targets...): what the main job needs that neither the deliverables'
# registration nor the frame program reaches by its links (data copied beside the libraries).
function(dtm_main_job_needs)
  set_property(GLOBAL APPEND PROPERTY DTM_MAIN_JOB ${ARGN})
endfunction()

# The targets defined in a folder and all folders below it.
function(dtm_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    dtm_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# dtm_main_job_only(): without DTM_TESTS (the program build, `make build`), `all` is what the
# main job needs: the registration of every deliverable, the targets named by
# dtm_main_job_needs and whatever they link or depend on. Every other target (test programs,
# benchmarks, doubles, fuzz entries, test-only servers, test tools) stays defined, outside `all`.
function(dtm_main_job_only)
  if(DTM_TESTS)
    return()
  endif()
  get_property(roots GLOBAL PROPERTY DTM_MAIN_JOB)
  list(APPEND roots register_deliverables)
  dtm_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT t IN_LIST roots AND NOT type STREQUAL "INTERFACE_LIBRARY")
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()

# dtm_test_prelude(): the precompiled header every test program shares (DTM_PCH): the test
# framework, the standard containers and the platform's object and value model
# (testing/test_prelude.h), compiled once by a program of its own that nothing runs.
function(dtm_test_prelude)
  if(NOT DTM_PCH)
    return()
  endif()
  add_executable(dtm_test_prelude ${CMAKE_SOURCE_DIR}/testing/test_prelude.cpp)
  dtm_test_support(dtm_test_prelude)
  target_link_libraries(dtm_test_prelude PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(dtm_test_prelude PRIVATE ${CMAKE_SOURCE_DIR}/testing/test_prelude.h)
endfunction()

# dtm_test(name SOURCES ... [LINKS ...] [DEPENDS targets...])
# One GoogleTest program, run by ctest as one test with a time-out. It reuses the shared
# precompiled header and compiles its files in unity batches (see the top CMakeLists.txt).
# Without DTM_TESTS (the program build) it is defined but left out of `all`. Its user
# configuration folder (where the stored secrets' key file goes) and the installer engine's
# database of installed products are folders in the build tree.
function(dtm_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  dtm_test_support(${name})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(DTM_PCH)
    target_precompile_headers(${name} REUSE_FROM dtm_test_prelude)
  endif()
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT
    "DTM_BUILD_DIR=${CMAKE_BINARY_DIR};DTM_SOURCE_DIR=${CMAKE_SOURCE_DIR};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config;MSI_STATE_FOLDER=${CMAKE_BINARY_DIR}/test-state/msiexec")
endfunction()

# dtm_benchmark(name SOURCES ... [LINKS ...]): built, never run as a test. Every benchmark is
# part of the target `benchmarks` (`make bench`: the program build's benchmarks) and, with
# DTM_TESTS, of `all`, so that the test build keeps them compiling. It reuses the tests'
# precompiled header (and so takes the test framework's definitions) and compiles its files in
# unity batches.
function(dtm_benchmark name)
  if(NOT DTM_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS} benchmark::benchmark benchmark::benchmark_main
                        GTest::gtest)
  if(DTM_STRIP_BENCHMARKS)
    target_link_options(${name} PRIVATE -Wl,--strip-all)
  endif()
  if(DTM_PCH)
    target_precompile_headers(${name} REUSE_FROM dtm_test_prelude)
  endif()
  dtm_test_support(${name})
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_dependencies(benchmarks ${name})
  set_property(GLOBAL APPEND PROPERTY DTM_BENCHMARK_PROGRAMS ${name})
endfunction()

# The benchmark programs of the build, one file a line (bench/benchmarks.list), for `make bench`.
function(dtm_finish_benchmarks)
  get_property(programs GLOBAL PROPERTY DTM_BENCHMARK_PROGRAMS)
  set(lines "")
  foreach(p ${programs})
    string(APPEND lines "$<TARGET_FILE:${p}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bench/benchmarks.list CONTENT "${lines}")
endfunction()

# Registers every deliverable into the build tree's registry file after they are built, on
# top of the default registry of the installation (data/registry/default.reg: the families
# the entry object looks up and the library key).
function(dtm_finish_registration)
  get_property(libs GLOBAL PROPERTY DTM_DELIVERABLES)
  if(NOT TARGET dtmreg)
    return()
  endif()
  set(files "")
  foreach(l ${libs})
    list(APPEND files $<TARGET_FILE:${l}>)
  endforeach()
  add_custom_target(register_deliverables ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/etc
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/registry/default.reg
            ${DTM_BUILD_REGISTRY}
    COMMAND $<TARGET_FILE:dtmreg> --registry ${DTM_BUILD_REGISTRY} register ${files}
    DEPENDS dtmreg ${libs}
    COMMENT "Registering the deliverables into ${DTM_BUILD_REGISTRY}"
    VERBATIM)
endfunction()

# dtm_fuzzer(name SOURCES ... [LINKS ...] [CORPUS dir...] [OPTIONS flag...]): a libFuzzer target,
# built only in the clang fuzz build (`make fuzz`, DTM_FUZZ=ON) as part of the target `fuzzers`.
# The corpus folders (the first committed beside the code, which `make test` replays through a
# test; others shipped data the target reads as well) seed the run; the OPTIONS are libFuzzer
# flags `make fuzz` adds to the target's run (fuzzers/<name>.options).
# In the test build (`make test`) the fuzzer's own sources are compiled, not linked, so a fuzzer
# that no longer compiles fails CI rather than the next `make fuzz`.
function(dtm_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;CORPUS;OPTIONS" ${ARGN})
  if(NOT DTM_FUZZ)
    if(DTM_TESTS)
      add_library(${name}_compiles OBJECT ${A_SOURCES})
      target_link_libraries(${name}_compiles PRIVATE ${A_LINKS})
      set_target_properties(${name}_compiles PROPERTIES UNITY_BUILD OFF)
    endif()
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
  if(A_CORPUS)
    list(TRANSFORM A_CORPUS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(JOIN A_CORPUS " " folders)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.corpus ${folders})
  endif()
  list(JOIN A_OPTIONS " " options)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.options "${options}")
endfunction()
