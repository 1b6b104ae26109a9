# FLINT, the library for exact polynomial arithmetic (Debian: libflint-dev, which ships the
# headers in flint/ and libflint.so, without a pkg-config file). Defines FLINT::Headers, the
# headers alone, and FLINT_SONAME, the name the program loads the library by when it first
# needs it (the program does not link FLINT: see src/diagnosis/flint_library.h).
find_path(FLINT_INCLUDE_DIR flint/fmpq_mpoly.h)
find_library(FLINT_LIBRARY NAMES flint)

if(FLINT_LIBRARY AND NOT FLINT_SONAME)
  find_program(FLINT_OBJDUMP NAMES objdump)
  if(FLINT_OBJDUMP)
    execute_process(COMMAND ${FLINT_OBJDUMP} -p ${FLINT_LIBRARY}
      OUTPUT_VARIABLE _flint_headers ERROR_QUIET)
    if(_flint_headers MATCHES "SONAME +([^\n ]+)")
      set(FLINT_SONAME "${CMAKE_MATCH_1}" CACHE STRING "The file name FLINT is loaded by")
    endif()
  endif()
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FLINT REQUIRED_VARS FLINT_LIBRARY FLINT_INCLUDE_DIR FLINT_SONAME)

if(FLINT_FOUND AND NOT TARGET FLINT::Headers)
  add_library(FLINT::Headers INTERFACE IMPORTED)
  set_target_properties(FLINT::Headers PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${FLINT_INCLUDE_DIR}")
endif()
mark_as_advanced(FLINT_INCLUDE_DIR FLINT_LIBRARY FLINT_OBJDUMP)
