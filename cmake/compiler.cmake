# Flags, the compiler cache and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, so a one-file edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(code_flags -g1 -pthread -D_GLIBCXX_ASSERTIONS)
if(MOXHAVEN_SANITIZE)
  list(APPEND code_flags -fsanitize=${MOXHAVEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # At a fixed address, each test is spared the relocation of all that the sanitizers add.
  add_link_options(-fsanitize=${MOXHAVEN_SANITIZE} -no-pie)
endif()
add_compile_options(${code_flags} -Wall -Wextra -Wno-missing-field-initializers -Werror
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_link_options(-pthread -fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(MOXHAVEN_CACHE $ENV{XDG_CACHE_HOME}/moxhaven)
elseif(DEFINED ENV{HOME})
  set(MOXHAVEN_CACHE $ENV{HOME}/.cache/moxhaven)
else()
  set(MOXHAVEN_CACHE ${CMAKE_BINARY_DIR}/cache)
endif()

# Compiles `target` at `level` on top of cmake/pch/<header>.h. The header is precompiled outside the checkout:
# ccache can share objects between checkouts only when they name the very same file.
function(compile_as target level header)
  # Instrumented code takes far longer to optimise than the tests would win back.
  if(MOXHAVEN_SANITIZE AND level STREQUAL -O2)
    set(level -O1)
  endif()
  set(source ${CMAKE_SOURCE_DIR}/cmake/pch/${header}.h)
  set(flags -std=c++20 ${code_flags} ${level} -Xclang -fno-pch-timestamp -fpch-instantiate-templates)
  file(READ ${source} text)
  file(TIMESTAMP /usr/include/stdlib.h system_headers)
  string(SHA1 key "${text} ${flags} ${CMAKE_CXX_COMPILER_VERSION} ${system_headers}")
  set(folder ${MOXHAVEN_CACHE}/pch/${key})
  set(pch ${folder}/${header}.h.pch)

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${pch})
    file(WRITE ${folder}/${header}.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++-header ${folder}/${header}.h -o ${pch}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${pch})
  target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch \"${pch}\"" "SHELL:-Xclang -fno-pch-timestamp")
endfunction()
