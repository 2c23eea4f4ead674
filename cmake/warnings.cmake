# Warnings are errors on every compiler we support.
add_library(tarnholm_warnings INTERFACE)
target_compile_options(tarnholm_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wconversion -Wsign-conversion -Wdouble-promotion -Wimplicit-fallthrough)
