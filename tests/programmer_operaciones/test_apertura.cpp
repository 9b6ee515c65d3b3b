// The open command and the recent entries: the question, the dialog's kept name, the recent list,
// "SETTINGS.TXT", the status bar's path and the loader's message.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "apertura_programa.h"
#include "banco_simulador.h"
#include "cargador_imagen.h"
#include "ficheros_prueba.h"
#include "recientes_programador.h"

using namespace programador;
using plataforma::respuesta_mensaje;
using prueba::leer;

namespace {

const QString cargado = QStringLiteral("Ha terminado de cargar el archivo");
const QString mismo = QStringLiteral("Desea cargar el mismo proyecto?");

} // namespace

class test_apertura : public QObject {
    Q_OBJECT
private slots:
    void abrir_elegir_y_cancelar() {
        banco_simulador b;
        rutinas::lista_reciente recientes(forma_recientes(true), b.enlace.ruta_config);
        apertura_programa apertura(b.sesion, recientes);
        QSignalSpy rutas(&apertura, &apertura_programa::ruta_mostrada);
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x80));
        QFile(b.enlace.ruta_config + "SETTINGS.TXT").open(QIODevice::WriteOnly); // empty: defaults written
        b.enlace.ajustes = ajustes_serie::por_defecto();

        // A cancel before any choice: nothing loaded, the panel emptied, no question.
        apertura.abrir_programa([](const QString& actual) {
            return actual.isEmpty() ? QString() : QStringLiteral("inesperado");
        });
        QCOMPARE(b.imagenes.fin_buffer_salida, 0L);
        QCOMPARE(rutas.takeLast().at(0).toString(), QString());
        QVERIFY(b.mensajes.textos().isEmpty());

        apertura.abrir_programa([&](const QString&) { return s19; });
        QCOMPARE(b.mensajes.textos(), QStringList{cargado});
        QCOMPARE(b.imagenes.fin_buffer_salida, 0x7FL);
        QCOMPARE(rutas.takeLast().at(0).toString(), cargador_imagen::texto_ruta(s19));
        QCOMPARE(recientes.entrada(1), s19);
        QCOMPARE(leer(b.enlace.ruta_config + "MENU.TXT"), "\"" + s19.toUtf8() + "\"\r\n");
        QCOMPARE(leer(b.enlace.ruta_config + "SETTINGS.TXT"),
                 QByteArray("\"57600\",\"n\",\"8\",\"1\"\r\n\"COM1\"\r\n"));

        // The same file again: Yes reloads it without the dialog.
        b.mensajes.limpiar();
        b.mensajes.respuestas = {respuesta_mensaje::si};
        apertura.abrir_programa([](const QString&) { return QStringLiteral("no se pregunta"); });
        QCOMPARE(b.mensajes.textos(), (QStringList{mismo, cargado}));

        // No, then a cancel in the dialog: the dialog keeps the earlier name, which is loaded again.
        b.mensajes.limpiar();
        b.mensajes.respuestas = {respuesta_mensaje::no};
        QString visto;
        apertura.abrir_programa([&](const QString& actual) {
            visto = actual;
            return QString();
        });
        QCOMPARE(visto, s19);
        QCOMPARE(apertura.ruta_fichero, s19);
        QCOMPARE(b.mensajes.textos(), (QStringList{mismo, cargado}));
        QCOMPARE(recientes.cantidad(), 1);
    }

    void fichero_rechazado_deja_la_imagen() {
        banco_simulador b;
        rutinas::lista_reciente recientes(forma_recientes(true), b.enlace.ruta_config);
        apertura_programa apertura(b.sesion, recientes);
        const QString bueno = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x40));
        apertura.abrir_programa([&](const QString&) { return bueno; });
        QSignalSpy rutas(&apertura, &apertura_programa::ruta_mostrada);
        const QString malo = b.carpeta.filePath("MALO.S19");
        QFile f(malo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("S1070000010203FF00\r\n");
        f.close();
        b.mensajes.limpiar();
        b.mensajes.respuestas = {respuesta_mensaje::no};
        apertura.abrir_programa([&](const QString&) { return malo; });
        QCOMPARE(b.mensajes.mostrados.size(), 2);
        QVERIFY(b.mensajes.mostrados.at(1).texto.contains("línea 1"));
        QCOMPARE(b.imagenes.fin_buffer_salida, 0x3FL);
        QVERIFY(rutas.isEmpty());
    }

    // A recent entry reloads its file at once; a stop pressed while nothing runs belongs to no operation:
    // the next load reads the whole file, and the request is gone.
    void reciente_y_detencion_pendiente() {
        banco_simulador b;
        rutinas::lista_reciente recientes(forma_recientes(true), b.enlace.ruta_config);
        apertura_programa apertura(b.sesion, recientes);
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x40));
        QVERIFY(recientes.anadir(s19));
        apertura.ruta_fichero = QStringLiteral("otro");
        apertura.abrir_reciente(1);
        QCOMPARE(apertura.ruta_fichero, s19);
        QCOMPARE(b.mensajes.textos(), QStringList{cargado});
        QCOMPARE(b.imagenes.fin_buffer_salida, 0x3FL);

        b.mensajes.limpiar();
        b.imagenes.llenar_buffer_salida();
        b.enlace.pedir_detener();
        apertura.abrir_reciente(1);
        QCOMPARE(b.mensajes.textos(), QStringList{cargado});
        QCOMPARE(b.imagenes.fin_buffer_salida, 0x3FL);
        QCOMPARE(b.imagenes.buffer_salida.left(0x40), datos_prueba(0x40));
        QVERIFY(!b.enlace.detener_pedido());
        QCOMPARE(b.progresos.last(), 0);
    }

    // A stop belongs to the operation running when it is pressed. Pressed while nothing runs, during an
    // operation that does not test it (the blank check, the fast verification, the erase), or during the
    // load itself, it never reaches the next load: that load reads its whole file in place of the image
    // before, in both builds.
    void detencion_pasada_no_vacia_la_carga_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<QString>("operacion");
        for (const bool ide : {false, true}) {
            const char* build = ide ? "ide" : "zentaro";
            for (const char* operacion :
                 {"sin operacion", "verificacion rapida", "Verificar Borrado", "Borrar", "durante la carga"})
                QTest::addRow("%s, %s", build, operacion) << ide << QString::fromLatin1(operacion);
        }
    }
    void detencion_pasada_no_vacia_la_carga() {
        QFETCH(bool, ide);
        QFETCH(QString, operacion);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar());
        apertura_programa& apertura = b.grabador.apertura;
        const QString anterior = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x40));
        QVERIFY(QDir(b.carpeta.path()).mkdir("nuevo"));
        const QByteArray datos_nuevos = datos_prueba(0x300, 11);
        const QString nuevo = imagen_srec_cat(b.carpeta.filePath("nuevo"), datos_nuevos);
        apertura.guarda_afuera(anterior);
        QCOMPARE(b.imagenes.fin_buffer_salida, 0x3FL);
        // The checks that go on to their blocks (where the bar moves): the fast verification of what was
        // programmed, the blank check of an erased flash.
        if (operacion == QLatin1String("verificacion rapida")) {
            b.operaciones.programar();
            QCOMPARE(b.mensajes.textos().last(), QStringLiteral("¡Ha terminado de grabar!"));
        }

        // The stop button, pressed the first time the bar moves while the operation (or the load) runs.
        bool pulsado = false;
        const bool en_la_carga = operacion == QLatin1String("durante la carga");
        QObject::connect(&b.enlace, &enlace_ezport::progreso, [&](int) {
            if (!pulsado && (b.enlace.puerto_abierto() || en_la_carga)) {
                pulsado = true;
                b.enlace.pedir_detener();
            }
        });
        if (operacion == QLatin1String("sin operacion")) {
            pulsado = true;
            b.enlace.pedir_detener();
        } else if (operacion == QLatin1String("verificacion rapida")) {
            b.lectura.verificacion_rapida();
        } else if (operacion == QLatin1String("Verificar Borrado")) {
            b.lectura.verificar_borrado();
        } else if (operacion == QLatin1String("Borrar")) {
            b.operaciones.borrar();
        }
        QVERIFY(en_la_carga || pulsado);
        QVERIFY(!b.enlace.puerto_abierto());

        b.mensajes.limpiar();
        apertura.guarda_afuera(nuevo);
        QVERIFY(pulsado);
        QCOMPARE(b.mensajes.textos(), QStringList{b.enlace.config.texto_fin_carga});
        QCOMPARE(b.imagenes.fin_buffer_salida, long(datos_nuevos.size() - 1));
        QCOMPARE(b.imagenes.buffer_salida.left(datos_nuevos.size()), datos_nuevos);
        QVERIFY(!b.enlace.detener_pedido());
    }

    // The IDE's configuration of the same open command: its closing text, no end time, a missing file
    // passed over in silence, the shorter path rule, and "MENU.TXT" written only when it exists.
    void configuracion_del_ide() {
        banco_simulador b(configuracion::ventana_ide());
        apertura_programa& apertura = b.grabador.apertura;
        b.grabador.cargar(b.enlace.ruta_config);
        QSignalSpy rutas(&apertura, &apertura_programa::ruta_mostrada);
        QSignalSpy horas_fin(&b.sesion, &sesion_dispositivo::hora_fin);
        const QString carpeta_larga = b.carpeta.filePath("una carpeta de nombre bastante largo");
        QVERIFY(QDir().mkpath(carpeta_larga));
        const QString s19 = imagen_srec_cat(carpeta_larga, datos_prueba(0x80));
        QVERIFY(s19.size() > 45);

        apertura.abrir_programa([&](const QString&) { return s19; });
        QCOMPARE(b.mensajes.textos(), QStringList{"Ha terminado de cargar el fichero"});
        QCOMPARE(rutas.takeLast().at(0).toString(), s19.left(3) + "..." + s19.right(42));
        QCOMPARE(horas_fin.size(), 1); // only the start empties it
        QVERIFY(!QFile::exists(b.enlace.ruta_config + "MENU.TXT"));
        QCOMPARE(b.grabador.recientes.entrada(1), s19);
        // This configuration creates "SETTINGS.TXT", but never with five empty settings.
        QVERIFY(!QFile::exists(b.enlace.ruta_config + "SETTINGS.TXT"));
        b.enlace.ajustes.nombre_puerto = QStringLiteral("COM2");
        apertura.guarda_afuera(s19);
        QVERIFY(QFile::exists(b.enlace.ruta_config + "SETTINGS.TXT"));

        b.mensajes.limpiar();
        b.mensajes.respuestas = {respuesta_mensaje::no};
        apertura.abrir_programa([&](const QString&) { return b.carpeta.filePath("NO_ESTA.S19"); });
        QCOMPARE(b.mensajes.textos(), QStringList{"Desea cargar el mismo proyecto?"});
        QCOMPARE(b.imagenes.fin_buffer_salida, 0L);
        QCOMPARE(b.imagenes.salida(0), quint8(0xFF));

        // Handed a path of blanks, the window forgets its load and empties the path panel.
        QVERIFY(b.cargar(s19));
        b.mensajes.limpiar();
        apertura.guarda_afuera(QStringLiteral("   "));
        QCOMPARE(b.imagenes.fin_buffer_salida, 0L);
        QCOMPARE(rutas.takeLast().at(0).toString(), QString());
        QVERIFY(b.mensajes.mostrados.isEmpty());
    }
};

QTEST_GUILESS_MAIN(test_apertura)
#include "test_apertura.moc"
