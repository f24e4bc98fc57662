# Warnings and sanitizer flags shared by every target of the project.
set(RS_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
# Clang (the fuzz build) knows only the plain form.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND RS_WARNING_FLAGS -Wshadow=local)
endif()
if(RS_WERROR)
  list(APPEND RS_WARNING_FLAGS -Werror)
endif()

if(RS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=address,undefined)
endif()

function(rs_target_defaults target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${RS_WARNING_FLAGS}>)
endfunction()

# rs_add_library(NAME SOURCES... [DEPS libs...]): one static library per subsystem folder.
function(rs_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  rs_target_defaults(${name})
endfunction()
