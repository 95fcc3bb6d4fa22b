# Installs the build in BUILD under a fresh PREFIX and checks that every file
# is where a user's system looks for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${resultado}")
endif()

set(esperados bin/sangrix-cli bin/sangrix share/man/man1/sangrix-cli.1.gz
    share/applications/sangrix.desktop)
foreach(archivo IN LISTS esperados)
    if(NOT EXISTS ${PREFIX}/${archivo})
        message(FATAL_ERROR "not installed: ${archivo}")
    endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/sangrix-cli --version
    RESULT_VARIABLE resultado OUTPUT_VARIABLE version)
if(NOT resultado EQUAL 0 OR NOT version MATCHES "^sangrix-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "the installed sangrix-cli does not run: ${resultado} ${version}")
endif()
file(REMOVE_RECURSE ${PREFIX})
