# JUCE is Debian's source package, unpacked by scripts/setup.sh into a cache outside the work tree
# and copied with our framework patches (patches/juce) applied. The copy is named after the patch
# set (cmake/JucePatchSet.cmake), so a changed set never builds against a stale tree.
if(DEFINED ENV{QUELVANE_CACHE})
    set(quelvane_cache "$ENV{QUELVANE_CACHE}")
else()
    set(quelvane_cache "$ENV{HOME}/.cache/quelvane")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/JucePatchSet.cmake)
# A changed, added or removed patch configures again and so moves to its tree.
file(GLOB quelvane_patches_seen CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/patches/juce/*.patch")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quelvane_juce_patches})

# Only for checking what the patches mend: a build against another tree (e.g. the unpatched one).
set(QUELVANE_JUCE_TREE "" CACHE PATH "JUCE 8.0.6 tree to build against instead of the patched one")
if(QUELVANE_JUCE_TREE)
    set(QUELVANE_JUCE_DIR "${QUELVANE_JUCE_TREE}")
else()
    set(QUELVANE_JUCE_DIR "${quelvane_cache}/juce-8.0.6+ds-2-patched-${quelvane_patch_set}")
endif()
if(NOT EXISTS "${QUELVANE_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "JUCE not found at ${QUELVANE_JUCE_DIR}: run scripts/setup.sh first")
endif()

# JUCE configures its helper tool in a build of its own that remembers its source tree; a build
# folder made against another tree (before a patch set changed) would refuse to configure it.
set(quelvane_juceaide_cache "${CMAKE_BINARY_DIR}/juce/tools/CMakeCache.txt")
if(EXISTS "${quelvane_juceaide_cache}")
    file(STRINGS "${quelvane_juceaide_cache}" quelvane_juceaide_home REGEX "^CMAKE_HOME_DIRECTORY:")
    if(NOT quelvane_juceaide_home STREQUAL "CMAKE_HOME_DIRECTORY:INTERNAL=${QUELVANE_JUCE_DIR}")
        file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/juce/tools")
    endif()
endif()

add_subdirectory("${QUELVANE_JUCE_DIR}" "${CMAKE_BINARY_DIR}/juce" EXCLUDE_FROM_ALL)

# Debian's JUCE carries no codec sources: the audio formats link the system libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUELVANE_CODECS REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg)
pkg_check_modules(QUELVANE_IMAGE_LIBS REQUIRED IMPORTED_TARGET libpng libjpeg zlib)

# Settings shared by every target that compiles JUCE modules.
add_library(quelvane_juce_config INTERFACE)
target_compile_definitions(quelvane_juce_config INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_REPORT_APP_USAGE=0)
target_link_libraries(quelvane_juce_config INTERFACE
    PkgConfig::QUELVANE_CODECS
    PkgConfig::QUELVANE_IMAGE_LIBS
    juce::juce_recommended_config_flags)

# Sanitizer builds also report the framework's own assertions (through juce::Logger), so that a
# test can catch our code tripping one; optimised builds keep them compiled out.
if(QUELVANE_SANITIZERS)
    target_compile_definitions(quelvane_juce_config INTERFACE JUCE_LOG_ASSERTIONS=1)
endif()
