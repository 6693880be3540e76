# The rooms of the tree and what each may include. A room sees the others only through include views
# in the build tree, so an include it may not make fails to compile:
#   engine-public  the engine's headers, without its backends (render/gl, audio/sdl, platform) and
#                  without the headers whose first lines say "// Private to engine";
#   game, content  the room's own headers; tests: the shared test fixtures.
# engine sees itself whole; game sees engine-public and game; content sees those and content. The
# window backends, the program and the benchmarks see the whole tree.
set(CASTLE_ROOMS ${PROJECT_BINARY_DIR}/rooms)

file(GLOB_RECURSE CASTLE_ENGINE_HEADERS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/engine/*.h)
# Only file links live under engine-public, so clearing it never reaches the sources.
file(REMOVE_RECURSE ${CASTLE_ROOMS}/engine-public)
foreach(header ${CASTLE_ENGINE_HEADERS})
  if(header MATCHES "^engine/(render/gl|audio/sdl|platform)/")
    continue()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} private LIMIT_INPUT 400 REGEX "^// Private to engine")
  if(private)
    continue()
  endif()
  get_filename_component(dir ${CASTLE_ROOMS}/engine-public/${header} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${CASTLE_ROOMS}/engine-public/${header} SYMBOLIC)
endforeach()
foreach(room game content tests)
  if(NOT EXISTS ${CASTLE_ROOMS}/${room}/${room})
    file(MAKE_DIRECTORY ${CASTLE_ROOMS}/${room})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${CASTLE_ROOMS}/${room}/${room} SYMBOLIC)
  endif()
endforeach()
