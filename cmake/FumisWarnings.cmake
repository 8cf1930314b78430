# One warning policy for the whole tree. Warnings become errors only where we ask for it
# (the scripts and CI do): a packager's build with another compiler or build type must not stop
# on a warning that compiler invents.
option(FUMIS_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
# GCC 12 at -O3 (the Release build) reports -Wrestrict on ordinary std::string concatenation
# and assignment inside libstdc++ (GCC bugs 105329 and 105651, fixed in GCC 13). It fires on new
# string code all over the tree, so it is off for GCC 12's Release builds only; the other build
# types, and GCC 13 and later, still check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(FUMIS_WERROR)
  add_compile_options(-Werror)
endif()

if(FUMIS_SANITIZE OR FUMIS_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Formats checked at compile time and no silent double-to-float or float-to-integer narrowing,
# in every directory that calls this (the engines, the core, the batch program, the charts and
# the desktop program).
function(fumis_strict_warnings)
  add_compile_options(-Wformat=2 -Wfloat-conversion)
endfunction()
