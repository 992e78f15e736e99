# Sets `out` to every C++ source below `folder`. A unity build compiles each folder as one file, so names that are
# local to a file still have to differ within a folder.
function(velmorra_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH parent)
    cmake_path(GET parent FILENAME group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One library for one folder of src/, standing on the libraries that follow its name.
function(velmorra_floor name)
  velmorra_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  # These belong to the game's executable alone.
  list(FILTER sources EXCLUDE REGEX "/src/(app/main\\.cpp|desktop/movie/[^/]*)$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Has every target from `directory` down use the groups of `velmorra_sources` in a unity build.
function(velmorra_unite_by_folder directory)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  set_property(TARGET ${targets} PROPERTY UNITY_BUILD_MODE GROUP)
  get_directory_property(children DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(child IN LISTS children)
    velmorra_unite_by_folder(${child})
  endforeach()
endfunction()
