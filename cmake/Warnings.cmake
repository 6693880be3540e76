# Our own code builds clean with warnings as errors; third-party headers come in as SYSTEM.
function(castle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Woverloaded-virtual -Wno-unused-parameter -Werror)
endfunction()
