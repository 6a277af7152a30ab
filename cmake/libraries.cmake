# Everything the game links from the system, as the one target `libraries`.

find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_ttf SDL2_image vorbisfile fmt pugixml libcurl openssl libzip gmpxx zxing)

# Their feature macros only repeat the compiler's own, and would clash with the precompiled headers.
set_property(TARGET PkgConfig::system PROPERTY INTERFACE_COMPILE_OPTIONS "")

# Unlike the image library's reader, libpng's may run on several threads at once.
find_package(PNG REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::system PNG::PNG)
target_link_options(libraries INTERFACE LINKER:--as-needed)

# The stack walker comes with GCC's runtime, on which clang already stands; its header lies among GCC's own.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE backtrace OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(GET backtrace PARENT_PATH gcc_runtime)
set_source_files_properties(src/base/call_stack.cpp PROPERTIES COMPILE_OPTIONS "-idirafter${gcc_runtime}/include")
target_link_libraries(libraries INTERFACE ${backtrace})

if(MOXHAVEN_SANITIZE)
  add_library(sanitizer_hooks OBJECT cmake/sanitizer_hooks.cpp)
  target_link_libraries(libraries INTERFACE $<TARGET_OBJECTS:sanitizer_hooks>)
  add_dependencies(libraries sanitizer_hooks)
endif()
