// The about box's texts for each program and the lookup of the system information tool.
#include "acerca.h"

#include "producto.h"
#include "rutas.h"

namespace acerca {

// Only the IDE's box fills in a maker and a web address and shows the image.
configuracion_acerca configuracion_ide() {
    configuracion_acerca c;
    c.titulo_ventana = QStringLiteral("Acerca de IDE");
    c.titulo = QStringLiteral("Entorno de Desarrollo Integrado");
    c.version = texto_version();
    c.descripcion = QStringLiteral(
        "Este software es un entorno de desarrollo de aplicaciones escritas en Lenguaje C para "
        "microcontroladores de la familia 5200 de Coldfire , el compilador gcc se distribuye de manera "
        "gratuita "
        "junto con el software");
    c.fabricante = plataforma::fabricante_producto();
    c.web = plataforma::direccion_web_producto();
    // The maker's postal address is a made-up one.
    c.advertencia = QStringLiteral("Calle Ejemplo, 1 - 00000 Ciudad Ejemplo");
    c.con_imagen = true;
    return c;
}

// No maker, no web address, and con_imagen keeps its default of false.
configuracion_acerca configuracion_programador(const QString& titulo_programa) {
    configuracion_acerca c;
    c.titulo_ventana = QStringLiteral("Acerca de ") + titulo_programa;
    c.titulo = titulo_programa;
    c.version = texto_version();
    c.descripcion = QStringLiteral("Descripción de la aplicación");
    c.advertencia = QStringLiteral("Advertencia: ...");
    return c;
}

QString texto_version() {
    // The three version parts fill %1, %2 and %3 in that order.
    return QStringLiteral("Versión %1.%2.%3")
        .arg(plataforma::version_mayor)
        .arg(plataforma::version_menor)
        .arg(plataforma::version_revision);
}

QString enlace_web(const QString& web) {
    return QStringLiteral("https://") + web;
}

bool GetKeyValue(plataforma::raiz_registro raiz, const QString& clave, const QString& nombre,
                 QString& valor) {
    const std::optional<plataforma::valor_registro> leido =
        plataforma::leer_valor_registro(raiz, clave, nombre);
    if (!leido) {
        valor.clear();
        return false;
    }
    if (leido->tipo == plataforma::valor_registro::numero) {
        // A numeric value becomes its decimal digits, such as 42 as "42".
        valor = QString::number(leido->dword);
    } else {
        valor = leido->cadena;
        // Only one trailing NUL character is removed.
        if (valor.endsWith(QChar(0)))
            valor.chop(1);
    }
    return true;
}

QString programa_info_sistema() {
    using plataforma::raiz_registro;
    QString ruta;
    // The PATH value is taken as it stands and made native, without checking that the file exists.
    if (GetKeyValue(raiz_registro::maquina, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), ruta))
        return plataforma::ruta_nativa(ruta);
    QString carpeta;
    if (GetKeyValue(raiz_registro::maquina, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), carpeta)) {
        // The folder gets a separator at its end so that the file name can be appended to it
        // directly.
        const QString programa = plataforma::con_separador(plataforma::ruta_nativa(carpeta));
        // An empty folder value gives nothing, even when a file of that name could be found from
        // the current folder.
        if (!carpeta.isEmpty() && plataforma::existe_fichero(programa + QStringLiteral("MSINFO32.EXE")))
            return plataforma::buscar_fichero(programa, QStringLiteral("MSINFO32.EXE"));
    }
    // Neither registry entry led to the tool.
    return QString();
}

} // namespace acerca
