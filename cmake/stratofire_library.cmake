# stratofire_library(NAME FOLDERS folder... LINKS library...)
#
# One of the program's libraries: the sources its FOLDERS list in their own CMakeLists.txt,
# linking LINKS, the libraries below it. Its headers are reachable, to itself and to what
# links it, only through a folder of links to them (include/NAME in the build folder, laid
# out as the source tree), never through the source tree itself: an include of a header
# of a library above, or beside, fails to compile, so the arrows between the libraries
# can only point down. A folder's sub-folders are not taken along: each is named where
# it belongs (replay/commands is a library of its own above replay).
function(stratofire_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS")
  add_library(${name} STATIC)
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${view})
  foreach(folder ${arg_FOLDERS})
    file(MAKE_DIRECTORY ${view}/${folder})
    # Looked at again at every build, so that a new header joins the view.
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${view}/${header} SYMBOLIC)
    endforeach()
    add_subdirectory(${folder})
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()
