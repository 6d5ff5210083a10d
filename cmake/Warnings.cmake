# Our own code builds warning-free at JUCE's recommended level (plus -Wnon-virtual-dtor). The
# flags go on our source files only: JUCE's module sources compile inside the plug-in target
# too and keep their own level.
set(QUELVANE_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wreorder
    -Wstrict-aliasing -Wuninitialized -Wunused-parameter -Wsign-compare -Wsign-conversion
    -Wunreachable-code -Wcast-align -Wswitch-enum -Wredundant-decls -Wfloat-equal
    -Wmissing-field-initializers -Wzero-as-null-pointer-constant
    -Wno-ignored-qualifiers -Wno-implicit-fallthrough -Wno-maybe-uninitialized)

# Adds our sources to a target with the project's warning level.
function(quelvane_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${QUELVANE_WARNING_FLAGS}")
endfunction()
