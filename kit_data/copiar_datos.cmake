# Copies every file of the kit data folder but the build scripts, keeping the folder tree.
# cmake -DORIGEN=<kit_data> -DDESTINO=<program folder or medium> -P copiar_datos.cmake (or include() it with
# both set).
# A file that two places of the kit hold alike (the template's register header and linker script are the
# blank project's) is stored once, with a link in the other place: the copy writes the file itself there,
# so a program folder or a medium holds plain files only.
file(GLOB_RECURSE ficheros RELATIVE ${ORIGEN} ${ORIGEN}/*)
foreach(f ${ficheros})
    if(f STREQUAL "CMakeLists.txt" OR f STREQUAL "copiar_datos.cmake")
        continue()
    endif()
    get_filename_component(carpeta ${DESTINO}/${f} DIRECTORY)
    if(IS_SYMLINK ${ORIGEN}/${f})
        file(MAKE_DIRECTORY ${carpeta})
        file(COPY_FILE ${ORIGEN}/${f} ${DESTINO}/${f} ONLY_IF_DIFFERENT)
    else()
        file(COPY ${ORIGEN}/${f} DESTINATION ${carpeta})
    endif()
endforeach()
