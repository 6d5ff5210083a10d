# JUCE is Debian's source package, unpacked by scripts/setup.sh into a cache outside the work tree.
set(QUELVANE_JUCE_DIR "$ENV{HOME}/.cache/quelvane/juce-8.0.6+ds-2" CACHE PATH "Unpacked JUCE 8.0.6 source tree")
if(DEFINED ENV{QUELVANE_CACHE})
    set(QUELVANE_JUCE_DIR "$ENV{QUELVANE_CACHE}/juce-8.0.6+ds-2" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${QUELVANE_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "JUCE not found at ${QUELVANE_JUCE_DIR}: run scripts/setup.sh first")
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
