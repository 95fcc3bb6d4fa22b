# Runs the engine's fixtures through the built sangrix-cli, each with the
# widths and blank line its engine test uses, and checks that the bytes it
# prints are those the engine tests expect, as the Linux build writes them. On
# Windows the program runs under EMULADOR.
#   cmake -DCLI=... [-DEMULADOR=...] -DDATOS=tests/engine/datos -DTMP=dir -P MismosBytes.cmake
file(REMOVE_RECURSE "${TMP}")
file(MAKE_DIRECTORY "${TMP}")

# file:width of every block:blank line before routines
set(casos
    "ejemplo.bas:3:1"
    "frmPrincipal.frm:3:0"
    "clsCuenta.cls:4:1"
    "clsVentana.cls:3:0"
)
set(fallos "")
foreach(texto IN LISTS casos)
    string(REPLACE ":" ";" caso "${texto}")
    list(GET caso 0 nombre)
    list(GET caso 1 ancho)
    list(GET caso 2 linea)
    set(ini "${TMP}/${nombre}.ini")
    file(WRITE "${ini}" "[Config]\n")
    foreach(clave DoWhile If Select SubFunction TypeEnum For With Property)
        file(APPEND "${ini}" "${clave}=${ancho}\n")
    endforeach()
    file(APPEND "${ini}" "LineaVacia=${linea}\n")
    file(COPY "${DATOS}/${nombre}" DESTINATION "${TMP}")
    execute_process(
        COMMAND ${EMULADOR} "${CLI}" --settings "${ini}" --stdout "${TMP}/${nombre}"
        WORKING_DIRECTORY "${TMP}"
        OUTPUT_FILE "${TMP}/${nombre}.salida"
        ERROR_VARIABLE errores
        RESULT_VARIABLE estado)
    string(REGEX REPLACE "^(.*)(\\.[^.]+)$" "\\1.esperado\\2" esperado "${nombre}")
    file(COPY "${DATOS}/${esperado}" DESTINATION "${TMP}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E compare_files "${TMP}/${nombre}.salida" "${TMP}/${esperado}"
        RESULT_VARIABLE distintos)
    if(NOT estado EQUAL 0 OR NOT distintos EQUAL 0)
        list(APPEND fallos "${nombre} (estado ${estado}): ${errores}")
    endif()
endforeach()
if(fallos)
    list(JOIN fallos "\n" texto)
    message(FATAL_ERROR "Bytes distintos de los esperados:\n${texto}")
endif()
