set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initializers are how options are passed here, and leaving members out is their point.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# A seed and the same input give the same game on every processor.
add_compile_options(-ffp-contract=off)

# In a unity build GCC takes every source for a header, and then objects to routines with file-local types.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# For the folders whose programs the build itself runs: they are to be quick in every preset.
macro(velmorra_build_tool_folder)
  add_compile_options(-O2 -fno-sanitize=all)
  add_link_options(-fno-sanitize=all)
endmacro()

if(VELMORRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VELMORRA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The build folder has the shape of an installation: bin/ beside share/velmorra/.
set(VELMORRA_SHARE ${PROJECT_BINARY_DIR}/share/velmorra)
set(VELMORRA_ASSETS ${VELMORRA_SHARE}/assets)
file(MAKE_DIRECTORY ${VELMORRA_ASSETS})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${VELMORRA_SHARE}/resources SYMBOLIC)

# Everything that the build makes from art/ and sound/.
add_custom_target(assets ALL)
