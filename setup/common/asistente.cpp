// The wizard pages' figures, folder choice and questions.
#include "asistente.h"

#include "ficheros.h"
#include "listas.h"
#include "mensajes.h"
#include "rutas.h"

#include <QRegularExpression>
#include <cmath>

namespace instalacion {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

// Truncates to two decimals and never rounds up: 1.999 gives floor(199.9)/100 = 1.99, shown as "
// 1.99". The 1e-9 lifts products that land just below a whole number of hundredths. For example,
// 1.15 * 100 can come out a hair under 115, and without the lift the figure would drop to 1.14.
QString texto_cifra(double valor) {
    const double truncado = std::floor(valor * 100.0 + 1e-9) / 100.0;
    QString t = QString::number(truncado, 'f', 2);
    // Strips trailing zeros and then a bare point: "2.50" becomes "2.5" and "3.00" becomes "3".
    // The loop runs only while a point remains, so the zeros of "100" are kept.
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return QLatin1Char(' ') + t;
}

namespace {
// The figure in GB or MB when its whole part is not 0 there; empty otherwise.
QString en_gb_o_mb(double kb) {
    // Example: 1536 KB gives mb 1.5 and gb about 0.0015. The whole part of gb is 0, so the result
    // is " 1.5 MB".
    const double mb = kb / 1024.0;
    const double gb = mb / 1024.0;
    if (std::floor(gb) != 0)
        return texto_cifra(gb) + QStringLiteral(" GB");
    if (std::floor(mb) != 0)
        return texto_cifra(mb) + QStringLiteral(" MB");
    return QString();
}
} // namespace

// A negative count means the space is unknown (GetDiskSpace passes -1) and gives "0 bytes" without
// the leading blank. Below 1 KB the exact count is shown: 512 gives " 512 bytes".
QString texto_espacio_libre(qint64 bytes) {
    if (bytes < 0)
        return QStringLiteral("0 bytes");
    const double kb = static_cast<double>(bytes) / 1024.0;
    const QString grande = en_gb_o_mb(kb);
    if (!grande.isEmpty())
        return grande;
    if (std::floor(kb) != 0)
        return texto_cifra(kb) + QStringLiteral(" KB");
    return QLatin1Char(' ') + QString::number(bytes) + QStringLiteral(" bytes");
}

QString GetDiskSpace(const QString& sRootPathName) {
    bool lista = true;
    // When the path has no native form, the free space is never queried, and -1 turns the text
    // into "0 bytes".
    const QString nativa = plataforma::ruta_nativa(sRootPathName, &lista);
    return texto_espacio_libre(lista ? espacio_libre(nativa) : -1);
}

// Below 1 MB the KB total is cut to a whole number instead of going through texto_cifra: 700.8 KB
// shows as " 700 KB".
QString texto_espacio_requerido(double total_kb) {
    const QString grande = en_gb_o_mb(total_kb);
    return grande.isEmpty()
               ? QLatin1Char(' ') + QString::number(static_cast<qint64>(total_kb)) + QStringLiteral(" KB")
               : grande;
}

espacio_calculado calcular_espacio_requerido(const QString& carpeta_origen) {
    espacio_calculado r;
    const auto lineas = leer_lista(plataforma::con_separador(carpeta_origen), lista_config);
    // A missing config.inf leaves encontrada false and the text empty, so the page has no figure
    // to show.
    if (!lineas) {
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                            QStringLiteral("Falta el archivo config.inf"), QStringLiteral("Error!"));
        return r;
    }
    const QList<copia_fichero> registros = registros_copia(*lineas);
    // One invalid size rejects the whole list before anything is totalled, and the returned counts
    // stay at zero.
    if (!tamanos_validos(registros)) {
        mensaje_datos_invalidos(tipo_programa::instalador, lista_config);
        r.datos_invalidos = true;
        return r;
    }
    // Added as reals, as the progress shares are: exact up to 2^53 KB, never overflowing.
    double total = 0;
    for (const copia_fichero& c : registros) {
        // archivos counts records, so a file named twice in the list counts twice.
        ++r.archivos;
        total += static_cast<double>(c.tamano_kb);
    }
    r.encontrada = true;
    r.texto = texto_espacio_requerido(total);
    return r;
}

namespace {
bool forma_windows(const QString& ruta) {
    // Only a leading letter and colon are checked, so "c:" and "C:\x" both count as the Windows
    // form.
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:"));
    return unidad.match(ruta).hasMatch();
}
} // namespace

QString carpeta_mostrada(const QString& carpeta) {
    QString r = plataforma::ruta_windows(carpeta);
    const QChar final = forma_windows(r) ? QLatin1Char('\\') : plataforma::separador;
    // The minimum length keeps a root whole. The Windows form stops at three characters ("C:\"),
    // the other form stops at "/". For example, "C:\Dir\\" becomes "C:\Dir".
    while (r.size() > (forma_windows(r) ? 3 : 1) && r.endsWith(final))
        r.chop(1);
    return r;
}

QString carpeta_tras_elegir(const QString& elegida) {
    const QString t = plataforma::ruta_windows(elegida.trimmed());
    // Texts of three characters or fewer, such as "C:\" or "C:", and texts already ending in
    // either separator come back unchanged after trimming and conversion.
    if (t.size() <= 3 || t.endsWith(plataforma::separador) || t.endsWith(QLatin1Char('\\')))
        return t;
    return t + (forma_windows(t) ? QLatin1Char('\\') : plataforma::separador);
}

bool crear_carpeta_nueva(const QString& carpeta, const QString& nombre) {
    // A blank or whitespace-only name returns false with no message.
    if (nombre.trimmed().isEmpty())
        return false;
    // Only a simple name is passed to crear_carpeta, whose 0 means created. Any other name, or a
    // failed creation, shows the message and returns false.
    if (plataforma::es_nombre_simple(nombre) && crear_carpeta(nombre, carpeta) == 0)
        return true;
    plataforma::mensaje(
        estilo_mensaje::informacion, botones_mensaje::ok,
        QStringLiteral("Imposible crar la carpeta en la ruta especificada, compruebe que no está "
                       "usando caracteres especiales "),
        QStringLiteral("Error al crear carpeta"));
    return false;
}

bool preguntar_salir(tipo_programa programa) {
    const QString texto =
        programa == tipo_programa::instalador
            ? QStringLiteral("¿Está seguro de abandonar la instalación de IDE para coldfire de "
                             "NORVESSA S.A.?")
            : QStringLiteral("¿Está seguro de abandonar la desinstalación de IDE para coldfire de "
                             "NORVESSA S.A.?");
    // Only a "yes" answer returns true; any other answer keeps the program running.
    return plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::si_no, texto,
                               QStringLiteral("Conformación de Salir")) == plataforma::respuesta_mensaje::si;
}

} // namespace instalacion
