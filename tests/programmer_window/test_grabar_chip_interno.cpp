// The IDE's programmer window: a project's S-record file handed to the hidden window and programmed into the
// simulated chip, the way out of a silent adapter, and the raw 64-byte pages on the line.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "banco_simulador.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_principal.h"
#include "grabar_chip_interno.h"
#include "proyecto_en_blanco.h"
#include "ritmo_prueba.h"
#include "trama.h"

using namespace programador;
using plataforma::respuesta_mensaje;
using prueba::escribir;
using ventanas_programador::frm_principal;

namespace {

const QString cargado = QStringLiteral("Ha terminado de cargar el fichero");
const QString grabado = QStringLiteral("¡Ha terminado de grabar!");
const QString pregunta =
    QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                   "Desea intentar conectarse?, si pulsa No, se saldrá del sistema");

frm_principal* ventana_cargada() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frm_principal*>(w))
            return v;
    return nullptr;
}

// The parts of the IDE's main window that the hand-off uses, and what they showed while it ran.
struct principal_simulada {
    QLabel mesaje;
    QTimer ver_vivo;
    QTreeWidget arbol;
    QTimer observador;
    QStringList textos;        // the status label's texts, each once
    bool arbol_activo = false; // the project tree was ever enabled during the hand-off
    bool ventana_visible = false;
    frm_principal* ventana = nullptr; // the programmer window while it is loaded
    QList<QByteArray> tramas;         // frames sent once the window was found

    principal_simulada() {
        observador.setInterval(5);
        QObject::connect(&observador, &QTimer::timeout, [this] {
            if (textos.isEmpty() || textos.last() != mesaje.text())
                textos << mesaje.text();
            arbol_activo = arbol_activo || arbol.isEnabled();
            frm_principal* v = ventana_cargada();
            if (v && v != ventana) {
                ventana = v;
                // The window's link to the adapter is one of its children.
                QObject::connect(v->findChild<enlace_ezport*>(), &enlace_ezport::trama_enviada,
                                 [this](const QByteArray& t) { tramas << t.mid(1, t.size() - 4); });
            }
            ventana_visible = ventana_visible || (v && v->isVisible());
        });
    }

    void grabar(const QString& ruta_programa, const QString& ruta_proyecto) {
        observador.start();
        ventanas_programador::grabar_chip_interno(
            {ruta_programa, ruta_proyecto, QStringLiteral("MAIN.S19"), &mesaje, &ver_vivo, &arbol});
        observador.stop();
        if (textos.isEmpty() || textos.last() != mesaje.text())
            textos << mesaje.text();
    }
};

} // namespace

class test_grabar_chip_interno : public QObject {
    Q_OBJECT
private:
    const prueba::ritmo_prueba ritmo{0.2};

    static QString carpeta(const banco_simulador& b) { return b.carpeta.path() + QLatin1Char('/'); }
    static void escribir_ajustes(const banco_simulador& b) {
        escribir(carpeta(b) + "SETTINGS.TXT",
                 "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + b.carpeta.filePath("ezport").toUtf8() + "\"\r\n");
    }
    // A project folder holding `s19` as "main.s19" (the build settings name it "MAIN.S19").
    static QString proyecto_con(const banco_simulador& b, const QString& s19) {
        const QString proyecto = b.carpeta.filePath("proyecto") + QLatin1Char('/');
        QDir().mkpath(proyecto);
        QFile::remove(proyecto + "main.s19");
        return QFile::copy(s19, proyecto + "main.s19") ? proyecto : QString();
    }

private slots:
    // The hand-off programs the project's image with the window hidden; the tree is disabled meanwhile, the
    // status label tells the steps, and the IDE's own state is back as it was at the end.
    void entrega_data() {
        QTest::addColumn<QString>("origen"); // "proyecto": the blank project built by the build driver
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("proyecto construido") << "proyecto" << QStringList{} << QStringList{cargado, grabado};
        // Every poll shows the error bit: the erase has failed, says so, and nothing is written.
        QTest::newRow("borrado fallido")
            << "datos" << QStringList{"--erase-busy", "0", "--erase-error"}
            << QStringList{cargado, "Error al borrar la Flash, se ha detenido la acción de borrar"};
    }
    void entrega() {
        QFETCH(QString, origen);
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, mensajes);
        banco_simulador b(configuracion::ventana_ide());
        QString motivo;
        const QString s19 = imagen_de_fila(b.carpeta.path(), origen, datos_prueba(0x300), 0x1000, motivo);
        QVERIFY2(!s19.isEmpty(), qPrintable(motivo));
        const QString proyecto = proyecto_con(b, s19);
        QVERIFY(!proyecto.isEmpty());
        QVERIFY(b.iniciar(argumentos));
        escribir_ajustes(b);

        principal_simulada ide;
        ide.grabar(carpeta(b), proyecto);
        QCOMPARE(b.mensajes.textos(), mensajes);
        QVERIFY(ide.ventana);
        QVERIFY(!ide.ventana_visible);
        QVERIFY(!ide.arbol_activo);
        QVERIFY(ide.arbol.isEnabled());
        QVERIFY(!ide.ver_vivo.isActive());
        QCOMPARE(ide.textos, (QStringList{" Grabando en Chip MCF5212 MAIN.S19", ""}));
        QVERIFY(!ventana_cargada()); // unloaded
        QVERIFY(!plataforma::programa_terminando());

        const bool grabo = origen == "proyecto";
        QVERIFY(ide.tramas.contains("D"));
        QCOMPARE(std::any_of(ide.tramas.cbegin(), ide.tramas.cend(),
                             [](const QByteArray& t) { return t.startsWith('g'); }),
                 grabo);
        if (grabo)
            QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), s19)));
        // The recent list of this window lives beside the IDE only when the user made it.
        QVERIFY(!QFile::exists(carpeta(b) + "MENU.TXT"));
    }

    void sin_fichero_no_hace_nada() {
        banco_simulador b(configuracion::ventana_ide());
        const QString proyecto = b.carpeta.filePath("vacio") + QLatin1Char('/');
        QVERIFY(QDir().mkpath(proyecto));
        principal_simulada ide;
        ide.grabar(carpeta(b), proyecto);
        QVERIFY(b.mensajes.mostrados.isEmpty());
        QVERIFY(!ide.ventana);
        QCOMPARE(ide.textos, QStringList{""});
    }

    // First use, with no "SETTINGS.TXT" beside the IDE: no port can be named, the port is refused, and no
    // file of empty settings is left behind.
    void sin_ajustes() {
        banco_simulador b(configuracion::ventana_ide());
        const QString proyecto = proyecto_con(b, imagen_srec_cat(b.carpeta.path(), datos_prueba(0x40)));
        principal_simulada ide;
        ide.grabar(carpeta(b), proyecto);
        QCOMPARE(b.mensajes.textos(),
                 (QStringList{cargado, "Debe escribir un puerto válido, o seleccionar uno de la lista"}));
        QVERIFY(!QFile::exists(carpeta(b) + "SETTINGS.TXT"));
        QVERIFY(ide.tramas.isEmpty());
    }

    // A silent adapter and "No" in the no-reply question: the hand-off stops, nothing more goes to the port,
    // the window is unloaded, and the IDE goes on, a build's wait around it included.
    void adaptador_mudo_y_no() {
        banco_simulador b(configuracion::ventana_ide());
        QVERIFY(b.iniciar({"--silence"}));
        escribir_ajustes(b);
        const QString proyecto = proyecto_con(b, imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100)));
        b.mensajes.respuestas = {respuesta_mensaje::ok, respuesta_mensaje::no};
        principal_simulada ide;
        bool entrega_terminada = false;
        bool construccion_lista = false;
        QTimer::singleShot(0, this, [&] {
            ide.grabar(carpeta(b), proyecto);
            entrega_terminada = true;
        });
        QTimer::singleShot(1500, this, [&] { construccion_lista = true; });
        const plataforma::fin_espera fin =
            plataforma::esperar_hasta([&] { return construccion_lista; }, 10000);
        QCOMPARE(int(fin), int(plataforma::fin_espera::hecho));
        QVERIFY(entrega_terminada);
        QCOMPARE(b.mensajes.textos(), (QStringList{cargado, pregunta}));
        QVERIFY(ide.ventana);
        QVERIFY(ide.tramas.isEmpty()); // "A" went out before the window was found; nothing after it
        QVERIFY(!ventana_cargada());
        QVERIFY(ide.arbol.isEnabled());
        QCOMPARE(ide.mesaje.text(), QString());
        QVERIFY(!plataforma::programa_terminando());
    }

    // One page frame on the line, byte for byte: the data raw, 0x02 and 0x03 among them, the rest of the page
    // from the image's 0xFF fill; the status is read after the last page.
    void trama_de_pagina() {
        banco_simulador b(configuracion::ventana_ide());
        QVERIFY(b.iniciar());
        QList<QByteArray> tramas;
        QObject::connect(&b.enlace, &enlace_ezport::trama_enviada, [&](const QByteArray& t) { tramas << t; });
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), QByteArray("\x02\x03\x41", 3), 0x40)));
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{grabado});
        QByteArray esperada =
            QByteArray("\x02g000040\x02\x03\x41", 11) + QByteArray(61, char(0xFF)) + "94\x03";
        QByteArray pagina;
        for (const QByteArray& t : tramas)
            if (t.size() > 1 && t.at(1) == 'g')
                pagina = t;
        QCOMPARE(pagina.toHex(' '), esperada.toHex(' '));
        const qsizetype g = b.enviados.indexOf(pagina.mid(1, pagina.size() - 4));
        QCOMPARE(b.enviados.mid(g + 1), (QList<QByteArray>{"c", "D"}));
        QByteArray flash(tamano_flash, char(0xFF));
        flash.replace(0x40, 3, QByteArray("\x02\x03\x41", 3));
        QVERIFY(b.flash_igual(flash));
    }
};

QTEST_MAIN(test_grabar_chip_interno)
#include "test_grabar_chip_interno.moc"
