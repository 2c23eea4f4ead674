# Warnings are errors on every compiler we support.
add_library(tarnholm_warnings INTERFACE)
target_compile_options(tarnholm_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wconversion -Wsign-conversion -Wdouble-promotion -Wimplicit-fallthrough
  # GCC 12 at -O3 reports overlapping copies inside the standard library's own string code
  # (std::string concatenation), which no code of ours can avoid.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
