# Sanitizers apply to every target, JUCE and the VST3 manifest helper included, so that an
# instrumented plug-in is only ever loaded by an instrumented process.
if(QUELVANE_SANITIZERS)
    set(_quelvane_san_flags "-fsanitize=${QUELVANE_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
    string(APPEND CMAKE_C_FLAGS " ${_quelvane_san_flags}")
    string(APPEND CMAKE_CXX_FLAGS " ${_quelvane_san_flags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=${QUELVANE_SANITIZERS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -fsanitize=${QUELVANE_SANITIZERS}")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " -fsanitize=${QUELVANE_SANITIZERS}")
    # The test binaries' allocation counter hands each allocation on to the sanitizer runtime found
    # after it (dlsym RTLD_NEXT), which only a shared runtime is: GCC's default, not Clang's.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        string(APPEND CMAKE_EXE_LINKER_FLAGS " -shared-libsan")
        string(APPEND CMAKE_SHARED_LINKER_FLAGS " -shared-libsan")
        string(APPEND CMAKE_MODULE_LINKER_FLAGS " -shared-libsan")
    endif()
endif()
