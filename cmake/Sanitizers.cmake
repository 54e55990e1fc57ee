# TESSARY_SANITIZE: AddressSanitizer (with its LeakSanitizer) and UndefinedBehaviorSanitizer on
# everything we build, so the test suite finds memory faults and leaks in our code.
# TESSARY_FUZZ: the same sanitizers plus libFuzzer's coverage, with clang; only then do the fuzz
# targets in tests/fuzz exist.
option(TESSARY_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TESSARY_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(TESSARY_SANITIZE OR TESSARY_FUZZ)
    # Undefined behaviour stops the run like a memory fault, so no report goes unnoticed.
    set(tessary_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_compile_options(${tessary_sanitizer_flags})
    add_link_options(${tessary_sanitizer_flags})
endif()

if(TESSARY_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TESSARY_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage for everything; only the fuzz programs link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
