// The open command and the recent entries: the question, the dialog's kept name, the recent list,
// "SETTINGS.TXT", the status bar's path and the loader's message.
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

    // A recent entry reloads its file at once; a stop requested before a load makes it read nothing, and
    // the request is cleared.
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
        b.enlace.pedir_detener();
        apertura.abrir_reciente(1);
        QCOMPARE(b.mensajes.textos(), QStringList{cargado});
        QCOMPARE(b.imagenes.fin_buffer_salida, 0L);
        QVERIFY(!b.enlace.detener_pedido());
        QCOMPARE(b.progresos.last(), 0);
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
