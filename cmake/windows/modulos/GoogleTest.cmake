# GoogleTest's own module, with gtest_discover_tests registering the whole
# program as one test: under Wine, a start per test case would cost more than
# the tests. The PROPERTIES given apply to that one test, so a label or an
# environment set per program still holds. Each program gets a Wine prefix
# of its own, fresh at every run.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests objetivo)
    cmake_parse_arguments(PARSE_ARGV 1 opcion "NO_PRETTY_TYPES;NO_PRETTY_VALUES"
        "WORKING_DIRECTORY;TEST_PREFIX;TEST_SUFFIX;TEST_LIST;DISCOVERY_TIMEOUT;DISCOVERY_MODE;TIMEOUT;XML_OUTPUT_DIR"
        "EXTRA_ARGS;PROPERTIES;TEST_FILTER")
    set(directorio ${CMAKE_CURRENT_BINARY_DIR})
    if(opcion_WORKING_DIRECTORY)
        set(directorio ${opcion_WORKING_DIRECTORY})
    endif()
    set(nombre ${opcion_TEST_PREFIX}${objetivo}${opcion_TEST_SUFFIX})
    add_test(NAME ${nombre} COMMAND ${objetivo} ${opcion_EXTRA_ARGS}
        WORKING_DIRECTORY ${directorio})
    if(opcion_PROPERTIES)
        set_tests_properties(${nombre} PROPERTIES ${opcion_PROPERTIES})
    endif()
    # Each program runs in a fresh Wine prefix of its own (wine-ejecutar).
    set_property(TEST ${nombre} APPEND PROPERTY ENVIRONMENT
        SANGRIX_PREFIJO_PROPIO=${CMAKE_BINARY_DIR}/prefijos/${nombre})
endfunction()
