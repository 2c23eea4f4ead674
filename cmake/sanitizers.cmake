if(TARNHOLM_SANITIZE)
  # -O1: fast enough to play whole scenarios in the tests, and the reports still point at lines.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
