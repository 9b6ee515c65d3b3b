// The Windows batch texts of the build, piece by piece in the order their command lines have them.
#include "textos_windows.h"

#include "nombres_construccion.h"

namespace construccion {

QString forma_para_gcc(const QString& ruta, const funcion_forma_corta& forma_corta) {
    // Splitting at "\" with empty parts skipped means a leading or doubled separator adds no empty
    // component. The trimmed text is used only for the test: the path that is returned, or that
    // goes to forma_corta, is the untrimmed ruta. For example, "C:\Archivos de programa\inc" has a
    // 20-character component and gets its short form, while "C:\NVS\INC" is returned as it is.
    const QStringList partes = ruta.trimmed().split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        // One long component is enough to send the whole path to forma_corta, and its answer is
        // returned as it stands.
        if (parte.size() > 8)
            return forma_corta(ruta);
    }
    return ruta;
}

QStringList texto_rungcc_windows(const ajustes_construccion& ajustes, const listas_construccion& listas,
                                 const QString& carpeta_corta, const funcion_forma_corta& forma_corta) {
    // The PATH line lists the toolchain binaries first, then the project's short folder, the gcc
    // library folder and the ELF binaries, separated by ";". The batch searches them in that
    // order.
    const QString path = QStringLiteral("path=") + toolchain_bin + QLatin1Char(';') + carpeta_corta +
                         QLatin1Char(';') + toolchain_gcc_lib + QLatin1Char(';') + toolchain_elf_bin;

    const bool elf = ajustes.crear_elf_depuracion;
    QString gcc = QStringLiteral("m68k-elf-gcc.exe ") + ajustes.parametros_gcc + QLatin1Char(' ') +
                  ajustes.opcion_warnings;
    // Only the debug-ELF build adds DWARF 2 debug information. Otherwise a single blank separates
    // the warnings and optimisation options.
    gcc += elf ? QStringLiteral(" -gdwarf-2 ") : QStringLiteral(" ");
    gcc += ajustes.opcion_optimizar;
    gcc += QStringLiteral(" -T ") + ajustes.script_enlazador;
    // Include folders (-I) and library folders (-L) take their short form only when a component is
    // longer than 8 characters.
    for (const QString& d : listas.incl_to_compile)
        gcc += QStringLiteral(" -I") + forma_para_gcc(d, forma_corta);
    for (const QString& d : listas.libs_to_compile)
        gcc += QStringLiteral(" -L") + forma_para_gcc(d, forma_corta);
    // The two mhwdiv library folders reach the linker through -Xlinker pairs rather than as plain
    // -L options.
    gcc += QStringLiteral(" -nostartfiles -Xlinker -L -Xlinker ") + toolchain_lib_mhwdiv +
           QStringLiteral(" -Xlinker -L -Xlinker ") + QLatin1Char(' ') + toolchain_gcc_lib_mhwdiv +
           QLatin1Char(' ');
    for (const QString& s : listas.files_to_compile)
        gcc += QLatin1Char(' ') + (elf ? forma_para_gcc(s, forma_corta) : forma_corta(s));
    for (const QString& l : listas.libp_to_compile)
        gcc += QStringLiteral(" -l") + nombre_libreria_propia(l);
    // The debug build writes fichero_elf and the other build writes salida_gcc. In both, gcc's
    // error stream is redirected with "2>" into the errors file.
    if (elf)
        gcc +=
            QStringLiteral(" -o ") + ajustes.fichero_elf + QStringLiteral(" 2> ") + ajustes.fichero_errores;
    else
        gcc += QStringLiteral(" -o ") + salida_gcc + QStringLiteral(" 2> ") + ajustes.fichero_errores;
    return {path, gcc};
}

QStringList texto_runobjcopy_windows(const ajustes_construccion& ajustes, const QString& carpeta_corta) {
    // The objcopy line converts the gcc output named by nombre_salida into S-records in
    // fichero_s19 and sends its errors to error_19. Its PATH holds only the toolchain binaries and
    // the project folder.
    return {QStringLiteral("path=") + toolchain_bin + QLatin1Char(';') + carpeta_corta,
            QStringLiteral("m68k-elf-objcopy.exe -O srec ") + nombre_salida(ajustes) + QLatin1Char(' ') +
                ajustes.fichero_s19 + QStringLiteral(" 2> ") + error_19};
}

} // namespace construccion
