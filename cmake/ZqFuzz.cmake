# Fuzz targets. Every tests/<folder>/fuzz_<name>.cpp defines
# LLVMFuzzerTestOneInput and becomes target <folder>_fuzz_<name>:
#  - always a plain program (the replay driver of tests/fuzzkit) that runs the
#    target over every file of tests/data/fuzz/<target>/, registered with
#    ctest as <target>_corpus;
#  - with ZQ_FUZZ=ON and clang, also <target>_libfuzzer, the coverage-guided
#    build (-fsanitize=fuzzer,address,undefined) that scripts/fuzz runs.
# A target may link the fuzz kit (fixture writers, scripted questions, a
# private scratch folder), but never the test main. zq_fuzz_setup() defines
# the option ZQ_FUZZ and instruments the whole build for it.

# zq_fuzz_target(<target> <source>)
function(zq_fuzz_target target source)
  set(corpus "${PROJECT_SOURCE_DIR}/tests/data/fuzz/${target}")
  add_executable(${target} ${source} ${PROJECT_SOURCE_DIR}/tests/fuzzkit/FuzzReplay.cpp)
  target_link_libraries(${target} PRIVATE ${ZQ_FUZZ_KIT_LIBS})
  zq_warnings(${target})
  add_test(NAME ${target}_corpus COMMAND ${target} ${corpus})
  set_tests_properties(${target}_corpus PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  if(ZQ_FUZZ)
    add_executable(${target}_libfuzzer EXCLUDE_FROM_ALL ${source})
    target_link_options(${target}_libfuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target}_libfuzzer PRIVATE ${ZQ_FUZZ_KIT_LIBS})
    zq_warnings(${target}_libfuzzer)
  endif()
endfunction()

# Called once at the top of the build, before the libraries are defined, so
# that coverage feedback comes from the whole core, not only from the
# targets' own files.
macro(zq_fuzz_setup)
  option(ZQ_FUZZ "Build the libFuzzer variant of every fuzz target (clang only)" OFF)
  if(ZQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "ZQ_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endmacro()
