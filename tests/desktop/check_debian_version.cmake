# cmake -DCHANGELOG=debian/changelog -DVERSION=… -P check_debian_version.cmake
# The Debian package has the program's version: the first entry of debian/changelog names it.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^kalkora \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry of kalkora: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, the program at ${VERSION}: "
                      "add an entry for ${VERSION}")
endif()
