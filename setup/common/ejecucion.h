// The run window's engine shared by the installer and the uninstaller: the step list, the progress shares
// and the 50-segment bar, the cancel and end requests, the timers, and the list walks both runs make.
#pragma once

#include "listas.h"
#include "mensajes.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace instalacion {

enum class tipo_programa { instalador, desinstalador };

// "El archivo: <lista> contiene datos inválidos, el programa de instalación se cerrará" (or
// "desinstalación"), critical, titled "Error!". The caller then ends the program.
void mensaje_datos_invalidos(tipo_programa programa, const QString& lista);

// What the run window shows; the window redraws itself from it whenever `cambiado` is emitted.
struct estado_ejecucion {
    QStringList lineas;          // the step list, 9 lines
    QList<bool> rojas;           // a started step is red, a waiting one dark blue
    int segmentos = 0;           // segments shown, 0 to 50
    bool borde = false;          // the bar's border
    QString ruta_origen;         // the file being handled on the medium
    QString ruta_destino;        // and where it goes (or lies)
    bool boton_ejecutar = true;  // "Instalar" / "Desinstalar"
    bool boton_cancelar = false; // "Cancelar"
    bool flecha = false;         // the blinking arrow
    bool terminada = false;      // "Instalación terminada" / "Desinstalación terminada"
    bool papelera_llena = false; // the uninstaller's full waste bin
};

class ejecucion_base : public QObject {
    Q_OBJECT
public:
    // `carpeta_origen`: the folder of the running program (lists and, for the installer, the medium).
    // `carpeta_instalacion`: the chosen install folder, in Windows form or native.
    // `lineas_iniciales`: the step list as the window first shows it, and again at the start of each run.
    ejecucion_base(tipo_programa programa, const QString& carpeta_origen, const QString& carpeta_instalacion,
                   const QStringList& lineas_iniciales, QObject* padre = nullptr);

    tipo_programa programa() const { return programa_; }
    const estado_ejecucion& estado() const { return estado_; }
    bool terminando() const { return terminar_; }

    // Opening the window: checks the install folder and creates its missing levels. False when the program
    // must end (the message was shown and `terminar_programa` emitted).
    bool validar_ruta_instalacion();

    // The run of the "Instalar" / "Desinstalar" button; returns when the run has ended.
    void ejecutar();

    void cancelar(); // "Cancelar"
    void salir();    // "Salir": the program ends at once, a run in progress stops at its next step

    // The native install folder, with a trailing separator (empty when the folder is not valid).
    QString carpeta_instalacion_nativa() const;

    // Tests: the pacing (ten event rounds per KB copied) times `factor`; 0 switches it off.
    static void fijar_factor_pausa_para_pruebas(double factor);
    // Tests: the path of the running uninstaller, which is never deleted.
    void fijar_programa_propio_para_pruebas(const QString& ruta) { programa_propio_ = ruta; }

signals:
    void cambiado();
    void terminar_programa();

protected:
    enum class resultado_recorrido { hecho, fallo, cancelado, fin };

    // A record of a copy list, resolved: full folders, or `valido` false when it lacks a field (`faltan`) or
    // would leave its roots.
    struct registro_actual {
        QString origen;  // folder on the medium, with a trailing separator
        QString destino; // destination folder, with a trailing separator
        QString nombre_fichero;
        bool valido = false;
        bool faltan = false;
    };

    virtual void ejecutar_pasos() = 0;
    // One record of a copy list after its fields were checked; false stops the list (run interrupted).
    virtual bool tratar_registro(const registro_actual& r) = 0;

    void inicializar_pasos();
    void marcar(int linea, const QString& texto = QString());
    void fijar_linea(int linea, const QString& texto, bool roja);
    void finalizar_ejecucion();
    void calcular_porcentajes();
    void avanzar_indicador();
    void reiniciar_progreso();
    void mostrar_rutas(const QString& origen, const QString& destino);
    bool bombear();          // lets window events run; false when the program is ending
    bool pausa(qint64 kb);   // the pacing after a file
    void fin_del_programa(); // the run and the program end at once
    // A copy or delete of `nombre` failed with `error`: the question to go on (true) or end the program.
    bool seguir_tras_error(int error, const QString& nombre);
    // Something the run was to do was left undone and the run went on: it ends "Incompleta".
    void marcar_omitido() { omitido_ = true; }
    // After a file: the pacing for its share of config.inf, then the bar; false when the program ends.
    bool pausa_y_avance();
    // A question on one record of a copy list (critical, titled "Error!"). Empty when the list stops there:
    // the program is ending, or "Cancelar" was pressed and the bar starts again.
    std::optional<plataforma::respuesta_mensaje> preguntar_por_registro(plataforma::botones_mensaje botones,
                                                                        const QString& texto);

    // The walk of config_IDE.inf or config_Cyg.inf.
    resultado_recorrido recorrer_lista(const QString& lista);
    // The walk of system.inf or system_var.inf; `crear` makes missing levels, else removes empty ones.
    resultado_recorrido recorrer_carpetas(const QString& lista, bool crear);
    // The records of direct_acces.inf through the open-file routine; nothing when it cannot be opened.
    QList<acceso_directo> leer_accesos(bool* abierta);
    QStringList raices_ficheros() const; // where files may be written or deleted

    QString base() const;    // carpeta_origen with its trailing separator
    QString palabra() const; // "instalación" / "desinstalación"
    void mensaje_error(const QString& texto);
    void mensaje_niveles(int error, const QString& nivel);
    void mensaje_datos_invalidos(const QString& lista);
    // False (after the invalid-data message, the program ending) when a size of `lista` is invalid data.
    bool tamanos_admitidos(const QList<copia_fichero>& registros, const QString& lista);

    tipo_programa programa_;
    QStringList lineas_iniciales_;
    QString carpeta_origen_;
    QString carpeta_instalacion_;
    QString programa_propio_;
    estado_ejecucion estado_;
    bool cancelar_ = false;
    bool terminar_ = false;
    bool en_curso_ = false;
    bool omitido_ = false; // in this run, see marcar_omitido
    QList<qint64> tamanos_;
    QList<double> porcentaje_;
    double acumulado_ = 0;
    int indice_ = 0;
    QTimer temporizar_;
    QTimer time_flecha_;
    bool lista_cygwin_ = false; // the list being walked
    QStringList raices_;        // where its files may be written or deleted

private:
    void limpiar_tras_ejecucion();
    registro_actual resolver_registro(const copia_fichero& r) const;
};

} // namespace instalacion
