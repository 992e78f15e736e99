# Sets `out` to every C++ source below `folder`.
function(velmorra_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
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
