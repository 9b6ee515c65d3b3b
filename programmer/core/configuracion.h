// Everything that tells the two builds of the programmer window apart, as one value: Zentaro's window and
// the IDE's own programmer window are the same core and window library configured twice.
#pragma once

#include <QString>
#include <QStringList>

namespace programador {

struct configuracion {
    // ---- Protocol and operations ----

    // How "g" frames carry the image: four bytes as eight hexadecimal digits, or a 64-byte page raw. The
    // unit is also the progress step and what the flash holds after programming (whole units).
    enum class grabacion { palabras, paginas };
    grabacion modo_grabacion = grabacion::palabras;
    int bytes_por_trama() const { return modo_grabacion == grabacion::palabras ? 4 : 64; }

    // The erase poll: how many "c" polls before giving up, from which poll (1 = the first) a set error bit
    // ends the erase, and whether the erase counts as done only when some poll saw the error bit clear.
    int sondeos_borrado = 55;
    int primer_sondeo_con_error = 1;
    bool borrado_exige_sondeo_limpio = false;

    // The trace "memoria.txt" of the frames sent while programming.
    bool traza = true;

    // The fast verification: the input length of the first range check and of the 32 KB block checks
    // (0: all that waits), and its progress: block k of 9 (true) or 32 of 256 per block (false).
    int longitud_primer_rango = 0;
    int longitud_bloques_rango = 0;
    bool progreso_rapido_por_bloque = true;

    // A port already open, which an operation holds: a command asked for meanwhile does nothing and shows
    // nothing, and the serial settings dialog's test counts the port as opened (no message, nothing applied
    // again). False: both are refused with the message of a port in use.
    bool puerto_en_uso_sin_aviso = false;

    // ---- Files ----

    // The S-record loader's closing message, and whether it writes the end time.
    QString texto_fin_carga = QStringLiteral("Ha terminado de cargar el archivo");
    bool hora_fin_carga = true;
    // A file that cannot be read is reported (false: nothing is loaded and nothing is said).
    bool avisar_fichero_ausente = true;
    // The status bar's path: whole below `ruta_abreviar_desde` characters, else its first three characters,
    // "..." and its last `ruta_cola` characters.
    int ruta_abreviar_desde = 45;
    int ruta_cola = 44;
    // Recent list: "MENU.TXT" is created when missing (false: an entry added to a free place is written
    // only into an existing file).
    bool recientes_crear_fichero = true;
    // "SETTINGS.TXT": created when missing when the settings are saved; a failed write reported with the
    // file's own message (false: the open-file routine's), and a file read with fields missing or empty
    // reported too (false: the defaults fill them in silence).
    bool crear_fichero_ajustes = false;
    bool avisos_fichero_ajustes = false;

    // ---- Window ----

    QString titulo_ventana = QStringLiteral("Zentaro");
    QString titulo_programa = QStringLiteral("Zentaro"); // the title of a message box given none
    // The handshake with the adapter: once when the window loads, or each time it becomes active.
    bool saludo_al_activar = false;
    // "&Salir" and "No" in the no-reply question end the whole program, and the close box unloads the window,
    // the program ending once none of its windows is left; or all three unload only the window (then
    // "&Salir" first asks "Desea Salir del Grabador?").
    bool cerrar_termina_programa = true;
    // Toolbar button 4: the fast verification, or the verification by read-back.
    bool boton4_verificacion_rapida = true;
    // Menu entries: the read-back verification shown and enabled, "Seleccionar procesador" enabled, and the
    // fast verification's caption.
    bool verificar_por_lectura_visible = false;
    bool seleccion_habilitada = false;
    QString texto_verificacion_rapida = QStringLiteral("Verificar programa");
    // "&Acerca de...": the programmer's own about box, modeless, or the IDE's, modal.
    bool acerca_del_ide = false;
    // The serial settings dialog's lists.
    QStringList velocidades = {"110", "1200", "2400", "4800", "9600", "19200", "28800", "57600", "115200"};
    QStringList puertos = {"COM1", "COM2", "COM3", "COM4", "COM5"};

    static configuracion zentaro() { return {}; }
    static configuracion ventana_ide();
};

inline configuracion configuracion::ventana_ide() {
    configuracion c;
    c.modo_grabacion = grabacion::paginas;
    c.sondeos_borrado = 100;
    c.primer_sondeo_con_error = 51;
    c.borrado_exige_sondeo_limpio = true;
    c.traza = false;
    c.longitud_primer_rango = 16;
    c.longitud_bloques_rango = 47;
    c.progreso_rapido_por_bloque = false;
    c.puerto_en_uso_sin_aviso = true;
    c.texto_fin_carga = QStringLiteral("Ha terminado de cargar el fichero");
    c.hora_fin_carga = false;
    c.avisar_fichero_ausente = false;
    c.ruta_abreviar_desde = 42;
    c.ruta_cola = 42;
    c.recientes_crear_fichero = false;
    c.crear_fichero_ajustes = true;
    c.avisos_fichero_ajustes = true;
    c.titulo_ventana = QStringLiteral("Programador de la Flash por EZPORT");
    c.titulo_programa = QStringLiteral("IDE");
    c.saludo_al_activar = true;
    c.cerrar_termina_programa = false;
    c.boton4_verificacion_rapida = false;
    c.verificar_por_lectura_visible = true;
    c.seleccion_habilitada = true;
    c.texto_verificacion_rapida = QStringLiteral("Verificar programa (Rápido)");
    c.acerca_del_ide = true;
    c.velocidades = {"4800", "9600", "19200", "28800", "57600"};
    c.puertos = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"};
    return c;
}

} // namespace programador
