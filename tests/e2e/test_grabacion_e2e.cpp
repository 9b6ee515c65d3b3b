// The road of a programming request, end to end: a project built by the IDE's build driver, image file →
// loader → erase, program, read back, verify, fast-verify, blank checks → the simulated chip's flash, checked
// with srec_cat.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "banco_simulador.h"
#include "proyecto_en_blanco.h"
#include "ritmo_prueba.h"
#include "trama.h"

using namespace programador;

class test_grabacion_e2e : public QObject {
    Q_OBJECT

    const prueba::ritmo_prueba ritmo{0.2};

private slots:
    void camino_completo_data() {
        QTest::addColumn<QString>("origen"); // "proyecto": the blank project; else data at this address
        QTest::newRow("proyecto en blanco") << "proyecto";
        // An image that leaves the vectors and the configuration field erased and crosses a 32 KB block.
        QTest::newRow("imagen alta") << "0x7F00";
    }
    void camino_completo() {
        QFETCH(QString, origen);
        banco_simulador b;
        QString motivo;
        const QString s19 = imagen_de_fila(b.carpeta.path(), origen, datos_prueba(0x1000, 11),
                                           origen.toUInt(nullptr, 16), motivo);
        QVERIFY2(!s19.isEmpty(), qPrintable(motivo));
        const QByteArray esperada = flash_esperada_srec_cat(b.carpeta.path(), s19, origen == "proyecto");
        QCOMPARE(esperada.size(), tamano_flash);

        QVERIFY(b.iniciar());
        QVERIFY(b.cargar(s19));
        const long fin = b.imagenes.fin_buffer_salida;
        QVERIFY(fin > 0);

        const auto paso = [&b](auto operacion, const QString& texto) {
            b.mensajes.limpiar();
            b.enviados.clear();
            operacion();
            return b.mensajes.textos() == QStringList{texto} && !b.enlace.puerto_abierto();
        };

        QVERIFY(paso([&] { b.lectura.verificar_borrado(); }, "La Flash ha sido verificada, está borrada"));
        const QList<QByteArray> rangos = b.enviados_con('C');
        QCOMPARE(rangos.size(), 10);
        QCOMPARE(rangos.first(), QByteArray("C000000000000"));
        QCOMPARE(rangos.last(), QByteArray("C040000007FFF"));

        QVERIFY(paso([&] { b.operaciones.borrar(); }, "¡Ha terminado de borrar!"));
        QVERIFY(paso([&] { b.operaciones.programar(); }, "¡Ha terminado de grabar!"));
        QVERIFY(b.flash_igual(esperada));
        QCOMPARE(b.imagenes.fin_grabado, fin);

        QFile traza(b.ruta_traza());
        QVERIFY(traza.open(QIODevice::ReadOnly));
        const QList<QByteArray> lineas = traza.readAll().split('\n');
        QCOMPARE(lineas.size() - 1, b.enviados_con('g').size());
        QCOMPARE(lineas.first(), componer_trama(b.enviados_con('g').first()) + '\r');

        QVERIFY(paso([&] { b.lectura.leer_de_la_flash(); }, "¡Ha terminado de Leer!"));
        QCOMPARE(b.imagenes.fin_buffer_entrada, fin);
        QCOMPARE(b.imagenes.buffer_entrada.left(fin + 1), esperada.left(fin + 1));
        QCOMPARE(b.enviados.last(), QByteArray("D"));

        QVERIFY(paso([&] { b.lectura.verificar_programa(); }, "La verificación ha sido exitosa"));
        // Every 16-byte block through the loaded end, the last one included.
        QCOMPARE(b.enviados_con('e').size(), int(fin / 16 + 1));
        QVERIFY(paso([&] { b.lectura.verificacion_rapida(); },
                     "El programa de la Flash ha sido verificado, está correcto"));
        QVERIFY(b.progresos.contains(24));
        QVERIFY(paso([&] { b.lectura.verificar_borrado(); }, "La Flash contiene datos, no está borrada"));
    }
};

QTEST_GUILESS_MAIN(test_grabacion_e2e)
#include "test_grabacion_e2e.moc"
