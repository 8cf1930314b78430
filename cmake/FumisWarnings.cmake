# One warning policy for the whole tree: warnings are errors.
add_compile_options(-Wall -Wextra -Wpedantic -Werror)

if(FUMIS_SANITIZE OR FUMIS_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
