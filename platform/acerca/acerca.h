// The about box without its window: what it shows in each program, and where the system information tool is.
#pragma once

#include <QString>

#include "registro.h"

namespace acerca {

// What one program's about box shows. Empty texts leave their control out.
struct configuracion_acerca {
    QString titulo_ventana;
    QString titulo;
    QString version;
    QString descripcion;
    QString fabricante;  // IDE only
    QString web;         // IDE only: the maker's web address, a link
    QString advertencia; // lblDisclaimer
    bool con_imagen = false;
};

configuracion_acerca configuracion_ide();
// The programmer's box: its design-time texts, with the caption and title from the program's title.
configuracion_acerca configuracion_programador(const QString& titulo_programa);

// "Versión 1.0.0".
QString texto_version();

// The address the web link opens.
QString enlace_web(const QString& web);

// One registry value as text: a string without a final NUL, a number in decimal. False (and `valor` empty)
// when the key or the value is not there.
bool GetKeyValue(plataforma::raiz_registro raiz, const QString& clave, const QString& nombre, QString& valor);

// The system information tool the registry names, as a native path; empty when there is none: the "MSINFO"
// key's PATH, else the "Shared Tools Location" folder's "MSINFO32.EXE" when that file exists.
QString programa_info_sistema();

inline const QString sin_info_sistema =
    QStringLiteral("La información del sistema no está disponible en este momento");

} // namespace acerca
