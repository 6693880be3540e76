find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(recast::${lib} PROPERTIES
    IMPORTED_LOCATION "${${lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()

if(CASTLE_BUILD_APP)
  find_package(SDL2 REQUIRED)
  find_package(OpenGL REQUIRED)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  # Debian ships the SDL2 and OpenGL3 backends as sources only.
  set(IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)
  add_library(imgui_backends STATIC
    ${IMGUI_BACKEND_DIR}/imgui_impl_sdl.cpp
    ${IMGUI_BACKEND_DIR}/imgui_impl_opengl3.cpp)
  target_include_directories(imgui_backends SYSTEM PUBLIC /usr/include/imgui /usr/include/imgui/backends)
  target_link_libraries(imgui_backends PUBLIC PkgConfig::IMGUI SDL2::SDL2 OpenGL::GL ${CMAKE_DL_LIBS})
  # The shipped GL loader indexes past a fixed table on purpose; keep sanitizer builds about our code.
  target_compile_options(imgui_backends PRIVATE -fno-sanitize=all)
endif()

if(CASTLE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CASTLE_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
