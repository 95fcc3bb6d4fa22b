# The resources of a Windows program: the icon of packaging/iconos, the
# version of the project() line and the manifest, built into its .exe.
#   sangrix_recursos_windows(TARGET "Description shown in Properties")
set(SANGRIX_RECURSOS_WINDOWS ${CMAKE_CURRENT_LIST_DIR})

function(sangrix_recursos_windows objetivo descripcion)
    set(SANGRIX_PROGRAMA ${objetivo})
    set(SANGRIX_DESCRIPCION ${descripcion})
    set(SANGRIX_ICONO ${PROJECT_SOURCE_DIR}/packaging/iconos/sangrix.ico)
    set(carpeta ${CMAKE_CURRENT_BINARY_DIR}/recursos-${objetivo})
    set(SANGRIX_MANIFIESTO ${carpeta}/${objetivo}.manifest)
    configure_file(${SANGRIX_RECURSOS_WINDOWS}/sangrix.manifest.in ${SANGRIX_MANIFIESTO} @ONLY)
    configure_file(${SANGRIX_RECURSOS_WINDOWS}/recursos.rc.in ${carpeta}/recursos.rc @ONLY)
    target_sources(${objetivo} PRIVATE ${carpeta}/recursos.rc)
    # The resource compiler does not see that the icon and the manifest are
    # read: a new icon must rebuild the resources all the same.
    set_property(SOURCE ${carpeta}/recursos.rc APPEND PROPERTY OBJECT_DEPENDS
        ${SANGRIX_ICONO} ${SANGRIX_MANIFIESTO})
endfunction()
