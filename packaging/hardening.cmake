# Debian's hardening flags, as dpkg-buildflags gives them to every package the archive
# builds with hardening=+all: fortified functions, the stack protector, a read-only
# relocation table bound at start (relro, bindnow); GCC on Debian makes PIE already. The
# build type keeps its own optimisation and debug information.
# Not under a sanitizer or in the fuzz targets, whose runtimes do the checking there.
if(NOT STRATOFIRE_HARDENING OR STRATOFIRE_SANITIZE OR STRATOFIRE_TSAN OR STRATOFIRE_FUZZ)
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "No dpkg-buildflags (Debian's dpkg-dev): building without Debian's hardening flags")
  return()
endif()
foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${kind}_MAINT_STRIP=-O2 -g"
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(dpkg_${kind} UNIX_COMMAND "${dpkg_${kind}}")
endforeach()
add_compile_options(${dpkg_CPPFLAGS} "$<$<COMPILE_LANGUAGE:C>:${dpkg_CFLAGS}>"
                    "$<$<COMPILE_LANGUAGE:CXX>:${dpkg_CXXFLAGS}>")
add_link_options(${dpkg_LDFLAGS})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
list(JOIN dpkg_CPPFLAGS " " shown_cppflags)
list(JOIN dpkg_CXXFLAGS " " shown_cxxflags)
list(JOIN dpkg_LDFLAGS " " shown_ldflags)
message(STATUS "Hardening flags from dpkg-buildflags: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
