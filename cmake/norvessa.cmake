# Helpers shared by every folder's CMakeLists.

# norvessa_add_test(NAME [GUILESS] [XVFB] [TIMEOUT s] SOURCES src... LIBS libs...): one QtTest executable
# registered with CTest, linked with the helpers of tests/comun. Every test sees the program folder as its data
# folder. Window tests run on the offscreen platform. A GUILESS test (QTEST_GUILESS_MAIN, or
# NORVESSA_MAIN_SIN_VENTANAS) runs with no platform and no display at all, so that logic which reaches for a
# GUI aborts it instead of passing on offscreen. An XVFB test (whose main is NORVESSA_MAIN_VENTANAS or
# NORVESSA_MAIN_SIN_VENTANAS, tests/comun/servidor_x.h) is registered once more as NAME_xvfb, which runs it
# under an X server and a window manager of its own.
function(norvessa_add_test name)
    cmake_parse_arguments(T "GUILESS;XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    # The option and the test's main go together, so that no logic test runs on a platform it never asked for.
    set(main_sin_gui FALSE)
    set(main_dos_caminos FALSE)
    foreach(fuente ${T_SOURCES})
        cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE ruta)
        file(STRINGS ${ruta} lineas REGEX "^(QTEST_GUILESS_MAIN|NORVESSA_MAIN_SIN_VENTANAS)\\(")
        if(lineas)
            set(main_sin_gui TRUE)
        endif()
        file(STRINGS ${ruta} lineas REGEX "^NORVESSA_MAIN_(SIN_)?VENTANAS\\(")
        if(lineas)
            set(main_dos_caminos TRUE)
        endif()
    endforeach()
    if(T_GUILESS AND NOT main_sin_gui)
        message(FATAL_ERROR "${name}: GUILESS pide QTEST_GUILESS_MAIN en sus fuentes")
    elseif(main_sin_gui AND NOT T_GUILESS)
        message(FATAL_ERROR "${name} usa QTEST_GUILESS_MAIN: regístrelo con GUILESS")
    endif()
    if(T_XVFB AND NOT main_dos_caminos)
        message(FATAL_ERROR "${name}: XVFB pide NORVESSA_MAIN_VENTANAS o NORVESSA_MAIN_SIN_VENTANAS en sus fuentes")
    elseif(T_XVFB)
        list(APPEND T_LIBS servidor_x_prueba)
    endif()

    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE Qt6::Test pruebas_comun ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        NORVESSA_PROGRAM_DIR="${NORVESSA_PROGRAM_DIR}"
        NORVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set(registros ${name})
    if(T_XVFB)
        add_test(NAME ${name}_xvfb COMMAND ${name} -xvfb)
        list(APPEND registros ${name}_xvfb)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    if(T_GUILESS)
        set_tests_properties(${registros} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "LC_ALL=C.UTF-8"
            ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
    else()
        set_tests_properties(${registros} PROPERTIES TIMEOUT ${T_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    endif()
endfunction()

# norvessa_subdirectories(dir...): every folder below this one, by name. A listed folder that is not there,
# or a folder that is there but not listed, stops the configure step: a misspelt name would otherwise drop
# its libraries or tests without a word.
function(norvessa_subdirectories)
    set(listadas ${ARGN})
    file(GLOB entradas LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(entrada ${entradas})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${entrada} AND NOT entrada MATCHES "^\\."
           AND NOT entrada IN_LIST listadas)
            message(FATAL_ERROR "La carpeta ${CMAKE_CURRENT_SOURCE_DIR}/${entrada} no está en la lista de "
                "norvessa_subdirectories de su CMakeLists.txt")
        endif()
    endforeach()
    foreach(carpeta ${listadas})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/CMakeLists.txt)
            message(FATAL_ERROR "La carpeta ${CMAKE_CURRENT_SOURCE_DIR}/${carpeta} de la lista no existe o no "
                "tiene CMakeLists.txt")
        endif()
        add_subdirectory(${carpeta})
    endforeach()
endfunction()
