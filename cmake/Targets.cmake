# The two kinds of target under src/.

# lapwell_library(<folder> [USES <folder>...])
# Makes the library lapwell_<folder> from every source in the current folder but the programs' *_main.cpp.
function(lapwell_library folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  list(TRANSFORM ARG_USES PREPEND lapwell_)
  add_library(lapwell_${folder} STATIC ${sources})
  target_include_directories(lapwell_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lapwell_${folder} PUBLIC ${ARG_USES})
endfunction()

# All the programs' code, for the tests and measurements to link; it also brings the executables up to date.
add_library(lapwell_programs INTERFACE)
target_compile_definitions(lapwell_programs INTERFACE LAPWELL_PROGRAM_FOLDER="${PROJECT_BINARY_DIR}/bin")

# lapwell_program(<Name> <main source> <folder>)
# The programs start each other by name, so all of them lie in one folder, built and installed.
function(lapwell_program name main folder)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE lapwell_${folder})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  target_link_libraries(lapwell_programs INTERFACE lapwell_${folder})
  add_dependencies(lapwell_programs ${name})
  install(TARGETS ${name} DESTINATION lib/lapwell)
endfunction()
