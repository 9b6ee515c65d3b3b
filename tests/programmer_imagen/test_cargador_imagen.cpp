// The S-record and binary loaders against images that srec_cat makes and fills independently.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "cargador_imagen.h"
#include "dialogo_abrir.h"
#include "ficheros_prueba.h"
#include "imagenes_flash.h"
#include "mensajero_grabador.h"

using namespace programador;
using prueba::escribir;
using prueba::leer;

namespace {

struct bloque {
    long inicio;
    long tamano;
};

QByteArray aleatorio(long tamano, quint32 semilla) {
    QRandomGenerator gen(semilla);
    QByteArray datos(tamano, Qt::Uninitialized);
    for (char& c : datos)
        c = char(gen.bounded(256));
    return datos;
}

bool srec_cat(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral("srec_cat"), argumentos);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "srec_cat" << argumentos << p.readAllStandardError();
        return false;
    }
    return true;
}

QString hex(long n) {
    return QStringLiteral("0x") + QString::number(n, 16);
}

// The image the loader must build, made by srec_cat alone: 0xFF where the file has no data and zeros in
// the flash configuration field.
QByteArray imagen_esperada(const QString& s19, const QString& carpeta) {
    const QString salida = carpeta + QStringLiteral("/esperada.bin");
    const bool ok = srec_cat({QStringLiteral("("), s19, QStringLiteral("-exclude"), hex(inicio_config_flash),
                              hex(inicio_config_flash + tamano_config_flash), QStringLiteral("-generate"),
                              hex(inicio_config_flash), hex(inicio_config_flash + tamano_config_flash),
                              QStringLiteral("-constant"), QStringLiteral("0"), QStringLiteral(")"),
                              QStringLiteral("-fill"), QStringLiteral("0xFF"), QStringLiteral("0"),
                              hex(tamano_imagen), QStringLiteral("-o"), salida, QStringLiteral("-binary")});
    return ok ? leer(salida) : QByteArray();
}

// Lines of a text in any line end, and the text put back with the given one.
QList<QByteArray> lineas(const QByteArray& texto) {
    QList<QByteArray> l = texto.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QByteArray unir(const QList<QByteArray>& l, const QByteArray& fin) {
    QByteArray t;
    for (const QByteArray& x : l)
        t += x + fin;
    return t;
}

struct estado {
    QByteArray salida;
    std::vector<bool> cargado;
    long fin;
    bool operator==(const estado&) const = default;
};

estado foto(const imagenes_flash& im) {
    return {im.buffer_salida, im.byte_cargado, im.fin_buffer_salida};
}

} // namespace

class test_cargador_imagen : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    plataforma::mensajero_grabador grabador_;

    QString ruta(const QString& nombre) const { return dir_.path() + QLatin1Char('/') + nombre; }

    // An S-record file of the given blocks of random data, records of `por_registro` bytes.
    QString hacer_s19(const QList<bloque>& bloques, int digitos, int por_registro, bool con_s9,
                      const QString& nombre) {
        QStringList args;
        int i = 0;
        for (const bloque& b : bloques) {
            const QString bin = ruta(QStringLiteral("b%1.bin").arg(i));
            escribir(bin, aleatorio(b.tamano, 1234 + i++));
            args << bin << QStringLiteral("-binary") << QStringLiteral("-offset") << hex(b.inicio);
        }
        const QString s19 = ruta(nombre);
        args << QStringLiteral("-o") << s19 << QStringLiteral("-address-length=%1").arg(digitos / 2)
             << QStringLiteral("-obs=%1").arg(por_registro);
        if (con_s9)
            args << QStringLiteral("-execution-start-address=0");
        return srec_cat(args) ? s19 : QString();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void init() { grabador_.limpiar(); }

    void carga_s19_data() {
        QTest::addColumn<QList<bloque>>("bloques");
        QTest::addColumn<int>("digitos");
        QTest::addColumn<int>("por_registro");
        QTest::addColumn<QString>("forma");

        const QList<bloque> huecos{{0x100, 0x1135}, {0x3000, 0x1FE}};
        QTest::newRow("s1 con huecos") << huecos << 4 << 30 << "";
        QTest::newRow("s2 por encima de 64 KB")
            << QList<bloque>{{0x10, 0x20}, {0x2F000, 0x1000}} << 6 << 32 << "";
        QTest::newRow("s3") << QList<bloque>{{0x3F000, 0x1000}} << 8 << 28 << "";
        QTest::newRow("registros desordenados") << huecos << 4 << 30 << "desordenar";
        QTest::newRow("256 KB enteros") << QList<bloque>{{0, 0x40000}} << 6 << 32 << "";
        QTest::newRow("hasta la ultima direccion") << QList<bloque>{{0x3FFF0, 0x10}} << 6 << 30 << "";
        QTest::newRow("cubre la configuracion") << QList<bloque>{{0x3F0, 0x50}} << 4 << 16 << "";
        QTest::newRow("s1 de cuatro bytes") << QList<bloque>{{0x100, 4}} << 4 << 32 << "";
        QTest::newRow("s2 de tres bytes") << QList<bloque>{{0x200, 3}} << 6 << 32 << "";
        QTest::newRow("un byte en 2") << QList<bloque>{{2, 1}} << 4 << 32 << "";
        QTest::newRow("cr lf") << QList<bloque>{{0x100, 0x300}} << 4 << 32 << "crlf";
        QTest::newRow("solo cr") << QList<bloque>{{0x100, 0x300}} << 4 << 32 << "cr";
        QTest::newRow("sin s9") << QList<bloque>{{0x100, 0x300}} << 4 << 32 << "sin_s9";
        QTest::newRow("lineas en blanco y espacios") << huecos << 4 << 30 << "blancos";
    }

    void carga_s19() {
        QFETCH(QList<bloque>, bloques);
        QFETCH(int, digitos);
        QFETCH(int, por_registro);
        QFETCH(QString, forma);

        const QString original = hacer_s19(bloques, digitos, por_registro, forma != QLatin1String("sin_s9"),
                                           QStringLiteral("o.s19"));
        QVERIFY(!original.isEmpty());
        const QByteArray esperada = imagen_esperada(original, dir_.path());
        QCOMPARE(esperada.size(), tamano_imagen);

        QList<QByteArray> l = lineas(leer(original));
        QByteArray fin = "\n";
        if (forma == QLatin1String("desordenar")) {
            std::shuffle(l.begin() + 1, l.end() - 2, std::mt19937(7));
        } else if (forma == QLatin1String("crlf")) {
            fin = "\r\n";
        } else if (forma == QLatin1String("cr")) {
            fin = "\r";
        } else if (forma == QLatin1String("blancos")) {
            for (int i = l.size() - 1; i > 0; i -= 3)
                l.insert(i, "   ");
            l[2] = "  " + l[2] + " \t";
        }
        const QString s19 = ruta(QStringLiteral("carga.s19"));
        QVERIFY(escribir(s19, unir(l, fin)));
        if (forma == QLatin1String("sin_s9"))
            QVERIFY(!leer(s19).contains("\nS9"));

        imagenes_flash im;
        im.byte_cargado[0x20] = true; // left by an earlier load: must not survive this one
        im.fin_buffer_salida = 0x3FFF0;
        cargador_imagen cargador(im);
        qint64 total = -1, suma = 0;
        cargador.avanzar_progreso = [&](qint64 t, qint64 incremento) {
            total = t;
            suma += incremento;
        };
        const resultado_carga r = cargador.cargar_s19(s19);

        QVERIFY(r.imagen_cambiada);
        QCOMPARE(r.mensaje.texto, QStringLiteral("Ha terminado de cargar el archivo"));
        QVERIFY(!r.mensaje.estilo.has_value());
        QCOMPARE(total, QFileInfo(s19).size());
        QVERIFY(suma > 0 && suma < total);
        QVERIFY(im.buffer_salida == esperada);

        // Flagged: each data record's bytes, widened to whole four-byte words.
        std::vector<bool> marcas(tamano_imagen, false);
        long fin_esperado = 0;
        for (const QByteArray& linea : lineas(leer(original))) {
            const int digitos_registro = linea.startsWith("S1")   ? 4
                                         : linea.startsWith("S2") ? 6
                                         : linea.startsWith("S3") ? 8
                                                                  : 0;
            if (digitos_registro == 0)
                continue;
            const long direccion = linea.mid(4, digitos_registro).toLong(nullptr, 16);
            const long bytes = linea.mid(2, 2).toLong(nullptr, 16) - digitos_registro / 2 - 1;
            const long hasta = std::min<long>(direccion + (bytes + 3) / 4 * 4, tamano_imagen);
            std::fill(marcas.begin() + direccion, marcas.begin() + hasta, true);
            fin_esperado = std::max(fin_esperado, hasta - 1);
        }
        QCOMPARE(im.fin_buffer_salida, fin_esperado);
        const auto distinta = std::mismatch(marcas.begin(), marcas.end(), im.byte_cargado.begin());
        QVERIFY2(
            distinta.first == marcas.end(),
            qPrintable(QStringLiteral("marca distinta en %1").arg(hex(distinta.first - marcas.begin()))));
    }

    void rechazos_data() {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("texto");
        const QString no = QStringLiteral("No se ha cargado el archivo: ");
        QTest::newRow("suma mala") << "suma" << no + "la línea 3 tiene una suma de comprobación incorrecta";
        QTest::newRow("hexadecimal impar") << "impar" << no + "la línea 3 no es un registro S válido";
        QTest::newRow("caracter no hexadecimal") << "no_hex" << no + "la línea 3 no es un registro S válido";
        QTest::newRow("tipo s4") << "s4" << no + "la línea 3 no es un registro S válido";
        QTest::newRow("s3 sin suma") << "corto" << no + "la línea 3 no es un registro S válido";
        QTest::newRow("cuenta distinta")
            << "cuenta" << no + "en la línea 3 la cantidad de bytes no coincide con la longitud del registro";
        const QString fuera =
            no + "la línea 3 tiene una dirección fuera de la memoria (direcciones 000000 a 03FFFF)";
        QTest::newRow("datos fuera de la memoria") << "fuera" << fuera;
        // A record with no data past the flash: its address means nothing whatever its length.
        QTest::newRow("s3 sin datos fuera de la memoria") << "vacio_fuera" << fuera;
        QTest::newRow("cuenta de registros s5")
            << "s5" << no + "la línea 10 cuenta 9 registros de datos y el archivo tiene 8";
    }

    // A faulty file is refused whole: the image, its flags and its end stay those of the earlier load.
    void rechazos() {
        QFETCH(QString, cambio);
        QFETCH(QString, texto);

        const QString buena = hacer_s19({{0x100, 0x100}}, 4, 32, true, QStringLiteral("buena.s19"));
        QList<QByteArray> l = lineas(leer(buena));
        QCOMPARE(l.size(), 11); // S0, eight S1, S5, S9
        QByteArray& t = l[2];
        if (cambio == QLatin1String("suma")) {
            t.back() = t.back() == '0' ? '1' : '0';
        } else if (cambio == QLatin1String("impar")) {
            t.remove(10, 1);
        } else if (cambio == QLatin1String("no_hex")) {
            t[10] = 'G';
        } else if (cambio == QLatin1String("s4")) {
            t[1] = '4';
        } else if (cambio == QLatin1String("corto")) {
            t = "S30400000100";
        } else if (cambio == QLatin1String("cuenta")) {
            // One more in the count and one less in the checksum: only the count is wrong.
            const int cuenta = t.mid(2, 2).toInt(nullptr, 16) + 1;
            const int suma = (t.right(2).toInt(nullptr, 16) + 255) % 256;
            t = t.left(2) + QByteArray::number(cuenta, 16).toUpper().rightJustified(2, '0') +
                t.mid(4, t.size() - 6) + QByteArray::number(suma, 16).toUpper().rightJustified(2, '0');
        } else if (cambio == QLatin1String("fuera")) {
            const QString otra = ruta(QStringLiteral("fuera.s19"));
            QVERIFY(srec_cat({QStringLiteral("-generate"), QStringLiteral("0x3FFFE"),
                              QStringLiteral("0x40003"), QStringLiteral("-constant"), QStringLiteral("0x55"),
                              QStringLiteral("-o"), otra, QStringLiteral("-address-length=3")}));
            t = lineas(leer(otra)).at(1);
            QVERIFY(t.startsWith("S2"));
        } else if (cambio == QLatin1String("vacio_fuera")) {
            t = "S30500040000F6";
        } else if (cambio == QLatin1String("s5")) {
            QCOMPARE(l[9], QByteArray("S5030008F4"));
            l[9] = "S5030009F3";
        }
        const QString mala = ruta(QStringLiteral("mala.s19"));
        QVERIFY(escribir(mala, unir(l, "\r\n")));

        imagenes_flash im;
        cargador_imagen cargador(im);
        const QString previa = hacer_s19({{0x2000, 0x40}}, 4, 32, true, QStringLiteral("previa.s19"));
        QVERIFY(cargador.cargar_s19(previa).imagen_cambiada);
        const estado antes = foto(im);

        const resultado_carga r = cargador.cargar_por_extension(mala);
        QVERIFY(!r.imagen_cambiada);
        QCOMPARE(r.mensaje.texto, texto);
        QCOMPARE(r.mensaje.titulo, QStringLiteral("Atención ocurrió un problema"));
        QVERIFY(r.mensaje.estilo == plataforma::estilo_mensaje::critico);
        QVERIFY(foto(im) == antes);
    }

    void registro_hasta_el_final_de_la_flash() {
        // Data up to the flash's last address loads; data at the image's two further addresses would be
        // loaded and never programmed, so the file is refused.
        const QString s19 = ruta(QStringLiteral("borde.s19"));
        QVERIFY(srec_cat({QStringLiteral("-generate"), QStringLiteral("0x3FFFC"), QStringLiteral("0x40000"),
                          QStringLiteral("-constant"), QStringLiteral("0x12"), QStringLiteral("-o"), s19,
                          QStringLiteral("-address-length=3")}));
        imagenes_flash im;
        const resultado_carga r = cargador_imagen(im).cargar_s19(s19);
        QVERIFY(r.imagen_cambiada);
        QCOMPARE(im.fin_buffer_salida, long(tamano_flash - 1));
        QCOMPARE(im.salida(tamano_flash - 1), quint8(0x12));

        const QString mas_alla = ruta(QStringLiteral("mas_alla.s19"));
        QVERIFY(srec_cat({QStringLiteral("-generate"), QStringLiteral("0x40000"), QStringLiteral("0x40002"),
                          QStringLiteral("-constant"), QStringLiteral("0x12"), QStringLiteral("-o"), mas_alla,
                          QStringLiteral("-address-length=3")}));
        const resultado_carga rechazo = cargador_imagen(im).cargar_s19(mas_alla);
        QVERIFY(!rechazo.imagen_cambiada);
        QCOMPARE(
            rechazo.mensaje.texto,
            QStringLiteral("No se ha cargado el archivo: la línea 2 tiene una dirección fuera de la memoria "
                           "(direcciones 000000 a 03FFFF)"));
        QCOMPARE(im.fin_buffer_salida, long(tamano_flash - 1));
    }

    void carga_bin_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<long>("fin");
        QTest::addRow("fines de linea intactos") << QByteArray("\x41\x42\x0D\x0A\x43") << 7L;
        QTest::addRow("bytes altos") << QByteArray("\xFF\x80\xE9\x00", 4) << 3L;
        QTest::addRow("vacio") << QByteArray() << 0L;
        QTest::addRow("cubre la configuracion") << aleatorio(0x1001, 5) << 0x1003L;
        QTest::addRow("flash entera") << aleatorio(tamano_flash, 6) << long(tamano_flash - 1);
    }

    void carga_bin() {
        QFETCH(QByteArray, contenido);
        QFETCH(long, fin);
        const QString bin = ruta(QStringLiteral("prog.BIN"));
        QVERIFY(escribir(bin, contenido));
        imagenes_flash im;
        im.byte_cargado[0x30000] = true;
        const resultado_carga r = cargador_imagen(im).cargar_por_extension(bin);
        QVERIFY(r.imagen_cambiada);
        QVERIFY(r.mensaje.vacio());
        QCOMPARE(im.fin_buffer_salida, fin);

        QByteArray esperada = contenido + QByteArray(tamano_imagen - contenido.size(), char(0xFF));
        // The configuration field is zeroed whenever anything is loaded.
        if (!contenido.isEmpty())
            esperada.replace(inicio_config_flash, tamano_config_flash, QByteArray(tamano_config_flash, 0));
        QVERIFY(im.buffer_salida == esperada);
        const long marcadas = std::count(im.byte_cargado.begin(), im.byte_cargado.end(), true);
        QCOMPARE(marcadas, contenido.isEmpty() ? 0L : fin + 1);
        QVERIFY(contenido.isEmpty() || im.byte_cargado[0]);
    }

    void bin_demasiado_grande() {
        const QString bin = ruta(QStringLiteral("grande.bin"));
        QVERIFY(escribir(bin, aleatorio(tamano_flash + 1, 8)));
        imagenes_flash im;
        cargador_imagen cargador(im);
        QVERIFY(cargador.cargar_s19(hacer_s19({{0x100, 0x10}}, 4, 32, true, QStringLiteral("p.s19")))
                    .imagen_cambiada);
        const estado antes = foto(im);
        const resultado_carga r = cargador.cargar_bin(bin);
        QVERIFY(!r.imagen_cambiada);
        QCOMPARE(
            r.mensaje.texto,
            QStringLiteral(
                "No se ha cargado el archivo: tiene 262145 bytes y la memoria admite como máximo 262144"));
        QVERIFY(foto(im) == antes);
    }

    void fichero_que_falta_data() {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("s19") << "no_esta.s19";
        QTest::newRow("bin") << "no_esta.bin";
    }

    void fichero_que_falta() {
        QFETCH(QString, nombre);
        imagenes_flash im;
        const QString r_falta = ruta(nombre);
        const resultado_carga r = cargador_imagen(im).cargar_por_extension(r_falta);
        QVERIFY(!r.imagen_cambiada);
        QCOMPARE(r.mensaje.texto,
                 QStringLiteral("Se ha producido el siguiente error:  53, al intentar abrir el fichero: ") +
                     r_falta);
        QCOMPARE(r.mensaje.titulo, QStringLiteral("Atención"));
    }

    // The name is found whatever its case, as on the system the kit comes from.
    void nombre_en_otra_caja() {
        const QString s19 = hacer_s19({{0x100, 0x10}}, 4, 32, true, QStringLiteral("MAIN.S19"));
        imagenes_flash im;
        const resultado_carga r = cargador_imagen(im).cargar_por_extension(ruta(QStringLiteral("main.s19")));
        QVERIFY(r.imagen_cambiada);
        QCOMPARE(im.fin_buffer_salida, 0x10FL);
        QVERIFY(!s19.isEmpty());
    }

    void tipo_desconocido() {
        imagenes_flash im;
        cargador_imagen cargador(im);
        QVERIFY(cargador.cargar_s19(hacer_s19({{0x100, 0x10}}, 4, 32, true, QStringLiteral("q.s19")))
                    .imagen_cambiada);
        const resultado_carga r = cargador.cargar_por_extension(ruta(QStringLiteral("q.hex")));
        QVERIFY(r.imagen_cambiada);
        QVERIFY(r.mensaje.vacio());
        QCOMPARE(im.fin_buffer_salida, 0L);
        QVERIFY(!im.byte_cargado[0x100]);
        QVERIFY(im.buffer_salida == QByteArray(tamano_imagen, char(0xFF)));
    }

    void tipo_y_ruta_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("estado");
        const QString r41 = QStringLiteral("/home/ana/proyectos/placa/salida/MAIN.S19");
        const QString r44 = QStringLiteral("/home/ana/proyectos/placa_2/salida/MAIN1.S19");
        const QString r60 = QStringLiteral("/home/ana/proyectos/controlador_motor/ver_3/pruebas/MAIN.bin");
        QTest::newRow("41 caracteres") << r41 << "S19" << r41;
        QTest::newRow("44 caracteres") << r44 << "S19" << r44;
        QTest::newRow("60 caracteres") << r60 << "BIN" << QStringLiteral("/ho...") + r60.right(44);
        QTest::newRow("minusculas y blancos") << "/x/prog.s19 "
                                              << "S19"
                                              << "/x/prog.s19 ";
        QTest::newRow("otro tipo") << "/x/prog.hex"
                                   << "HEX"
                                   << "/x/prog.hex";
    }

    void tipo_y_ruta() {
        QFETCH(QString, ruta);
        QFETCH(QString, tipo);
        QFETCH(QString, estado);
        QCOMPARE(cargador_imagen::tipo_fichero(ruta), tipo);
        QCOMPARE(cargador_imagen::texto_ruta(ruta), estado);
    }

    void dialogo_guarda_su_nombre() {
        dialogo_abrir d;
        QCOMPARE(d.usar(QString()), QString());
        QCOMPARE(d.usar(QStringLiteral("/a/MAIN.S19")), QStringLiteral("/a/MAIN.S19"));
        QCOMPARE(d.usar(QString()), QStringLiteral("/a/MAIN.S19"));
        QCOMPARE(d.usar(QStringLiteral("/b/x.bin")), QStringLiteral("/b/x.bin"));
    }
};

QTEST_GUILESS_MAIN(test_cargador_imagen)
#include "test_cargador_imagen.moc"
