// Shortcuts, mount table and registration of the setup programs on this platform.
#include "accesos.h"

#include "escritura.h"
#include "registro.h"
#include "rutas.h"

#include <QStandardPaths>

namespace instalacion {

QString carpeta_escritorio() {
    return plataforma::con_separador(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString carpeta_menu() {
    return plataforma::con_separador(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
}

QString nombre_acceso(const QString& nombre) {
    const QString extension = QStringLiteral(".desktop");
    if (nombre.endsWith(QLatin1String(".lnk")))
        return nombre.chopped(4) + extension;
    return nombre + extension;
}

QString linea_exec(const QString& programa) {
    QString r;
    for (const QChar c : programa) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    r = QLatin1Char('"') + r + QLatin1Char('"');
    // The entry format reads "%" as a field code and "\" as an escape in every string value.
    r.replace(QLatin1Char('%'), QLatin1String("%%"));
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return r;
}

namespace {
QString valor_entrada(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    r.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return r;
}
} // namespace

int escribir_acceso(const QString& ruta, const QString& carpeta, const QString& ejecutable) {
    QString nombre = plataforma::nombre_de(ruta);
    nombre.chop(QStringLiteral(".desktop").size());
    const QString texto =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Exec=%2\n"
                       "Path=%3\n"
                       "Terminal=false\n")
            .arg(valor_entrada(nombre), linea_exec(carpeta + ejecutable), valor_entrada(carpeta));
    // An entry that already is a link gives way to a file of its own: written through, the entry would
    // change (and make runnable) whatever the link points to. Desktops start only an entry that may be run
    // (rwxr-xr-x).
    plataforma::opciones_sustitucion opciones;
    opciones.sustituir_enlace = true;
    opciones.permisos = 0755;
    return plataforma::escribir_fichero_entero(ruta, texto.toUtf8(), opciones);
}

bool registrar_montajes_cygwin() {
    const QString clave = QStringLiteral("SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\");
    const struct {
        const char* punto;
        const char* nativa;
    } montajes[] = {{"/", "C:\\Cygwin"},
                    {"/gcc-m68K/bin", "C:\\Cygwin\\gcc-m68K/bin"},
                    {"/gcc-m68K/lib", "C:\\Cygwin\\gcc-m68K/lib"}};
    for (const auto raiz : {plataforma::raiz_registro::maquina, plataforma::raiz_registro::usuario}) {
        for (const auto& m : montajes) {
            plataforma::valor_registro nativa;
            nativa.cadena = QString::fromLatin1(m.nativa);
            plataforma::valor_registro banderas;
            banderas.tipo = plataforma::valor_registro::numero;
            banderas.dword = 10;
            const QString subclave = clave + QString::fromLatin1(m.punto);
            if (!plataforma::escribir_valor_registro(raiz, subclave, QStringLiteral("native"), nativa) ||
                !plataforma::escribir_valor_registro(raiz, subclave, QStringLiteral("flags"), banderas))
                return false;
        }
    }
    return true;
}

} // namespace instalacion
