# Copies every file of the kit data folder but the build scripts, keeping the folder tree.
file(GLOB_RECURSE ficheros RELATIVE ${ORIGEN} ${ORIGEN}/*)
foreach(f ${ficheros})
    if(f STREQUAL "CMakeLists.txt" OR f STREQUAL "copiar_datos.cmake")
        continue()
    endif()
    get_filename_component(carpeta ${DESTINO}/${f} DIRECTORY)
    file(COPY ${ORIGEN}/${f} DESTINATION ${carpeta})
endforeach()
