# The patched framework tree is named after the patch set, so that a changed set gets a fresh tree
# and the unpacked one is never written to. cmake/Juce.cmake includes this file; scripts/setup.sh
# runs it with `cmake -P`, which prints the set's id, so both always agree on the name.
file(GLOB quelvane_juce_patches "${CMAKE_CURRENT_LIST_DIR}/../patches/juce/*.patch")
list(SORT quelvane_juce_patches)

set(quelvane_patch_set "")
foreach(patch_file IN LISTS quelvane_juce_patches)
    file(SHA256 "${patch_file}" patch_hash)
    string(APPEND quelvane_patch_set "${patch_hash}\n")
endforeach()
string(SHA256 quelvane_patch_set "${quelvane_patch_set}")
string(SUBSTRING "${quelvane_patch_set}" 0 12 quelvane_patch_set)

if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${quelvane_patch_set}")
endif()
