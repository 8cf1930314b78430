# One warning policy for the whole tree: warnings are errors.
add_compile_options(-Wall -Wextra -Wpedantic -Werror)

if(FUMIS_SANITIZE OR FUMIS_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Formats checked at compile time and no silent double-to-float or float-to-integer narrowing,
# in every directory that calls this (the engines, the core and the batch program).
function(fumis_strict_warnings)
  add_compile_options(-Wformat=2 -Wfloat-conversion)
endfunction()
