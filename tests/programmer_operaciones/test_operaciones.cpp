// The device operations: their rules, and each operation and fault through the adapter simulator.
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include "banco_simulador.h"
#include "contenido_flash.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "rango_lectura.h"
#include "ritmo_prueba.h"
#include "trama.h"

using namespace programador;
using plataforma::respuesta_mensaje;
Q_DECLARE_METATYPE(plataforma::respuesta_mensaje)

namespace {

const QString grabado = QStringLiteral("¡Ha terminado de grabar!");
const QString pregunta =
    QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                   "Desea intentar conectarse?, si pulsa No, se saldrá del sistema");
const QString error_checksum =
    QStringLiteral("Error en la comunicación, el Cheksum ha fallado, verifique la conexión y el cableado");

// One S1 line with its byte count and checksum.
QByteArray linea_s1(quint16 direccion, const QByteArray& datos) {
    QByteArray cuerpo;
    cuerpo.append(char(datos.size() + 3));
    cuerpo.append(char(direccion >> 8));
    cuerpo.append(char(direccion & 0xFF));
    cuerpo.append(datos);
    quint8 suma = 0;
    for (char c : cuerpo)
        suma += quint8(c);
    cuerpo.append(char(~suma));
    return "S1" + cuerpo.toHex().toUpper();
}

QString escribir(const QString& ruta, const QByteArray& texto) {
    return prueba::escribir(ruta, texto) ? ruta : QString();
}

// The bench's recorder, noting with each message the last command sent and whether the port was open.
class mensajero_con_momento : public plataforma::mensajero_grabador {
public:
    explicit mensajero_con_momento(const banco_simulador& b) : banco_(b) {}
    struct momento {
        QByteArray ultimo_enviado;
        bool puerto_abierto;
    };
    QList<momento> momentos;
    respuesta_mensaje mostrar(plataforma::estilo_mensaje estilo, plataforma::botones_mensaje botones,
                              const QString& titulo, const QString& texto) override {
        momentos.append({banco_.enviados.value(banco_.enviados.size() - 1), banco_.enlace.puerto_abierto()});
        return mensajero_grabador::mostrar(estilo, botones, titulo, texto);
    }

private:
    const banco_simulador& banco_;
};

// The replies of a status read that brought no status, and the message the receive handler shows for each.
struct estado_perdido {
    const char* nombre;
    const char* fallo;
    QString mensaje;
};
const QList<estado_perdido> estados_perdidos = {
    {"rechazado", "7", QStringLiteral("Ez Port no está activado")},
    {"alterado", "corrupt", error_checksum},
    {"reset", "reset", QStringLiteral("Se ha recibido una señal de RESET")},
};

const QString titulo_grabar = QStringLiteral("Atención, ocurrió un problema al grabar");

} // namespace

class test_operaciones : public QObject {
    Q_OBJECT

    const prueba::ritmo_prueba ritmo{0.2};

private slots:
    void progreso_data() {
        QTest::addColumn<long>("total");
        QTest::addColumn<long>("acumulado");
        QTest::addColumn<int>("barra");
        QTest::newRow("verificación rápida, bloque 1") << 9L << 1L << 3;
        QTest::newRow("verificación rápida, bloque 2") << 9L << 3L << 8;
        QTest::newRow("verificación rápida, bloque 3") << 9L << 6L << 17;
        QTest::newRow("verificación rápida, bloque 4 no mueve") << 9L << 10L << -1;
        QTest::newRow("mitad baja al par") << 50L << 1L << 0;
        QTest::newRow("mitad sube al par") << 50L << 3L << 2;
        QTest::newRow("final exacto") << 100L << 96L << 24;
        QTest::newRow("pasado el final no mueve") << 100L << 100L << -1;
        QTest::newRow("total cero") << 0L << 32L << -1;
        QTest::newRow("imagen entera sin desbordar") << 0x40001L << 0x40000L << -1;
    }
    void progreso() {
        QFETCH(long, total);
        QFETCH(long, acumulado);
        QFETCH(int, barra);
        QCOMPARE(sesion_dispositivo::valor_progreso(total, acumulado), barra);
    }

    void rango_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<long>("d");
        QTest::addColumn<long>("h");
        QTest::addColumn<long>("vista");
        QTest::addColumn<QString>("texto_desde");
        QTest::addColumn<QString>("texto_hasta");
        const int vacio = int(rango_lectura::estado::vacio), invalido = int(rango_lectura::estado::invalido),
                  valido = int(rango_lectura::estado::valido);
        QTest::newRow("inicio bajo 16 y fin sin alinear")
            << "000005"
            << "000105" << valido << 0L << 0x111L << 0x105L << "000000"
            << "";
        QTest::newRow("inicio sobre 16 baja") << "25"
                                              << "100" << valido << 0x20L << 0x100L << 0x100L << ""
                                              << "";
        QTest::newRow("fin cerca del final") << "0"
                                             << "3FFF5" << valido << 0L << 0x3FFFFL << 0x3FFFFL << ""
                                             << "03FFFF";
        QTest::newRow("fin más allá de la flash") << "10"
                                                  << "50000" << valido << 0x10L << 0x3FFFFL << 0x3FFFFL << ""
                                                  << "03FFFF";
        QTest::newRow("con blancos") << " 40 "
                                     << " 7F " << valido << 0x40L << 0x81L << 0x7FL << ""
                                     << "";
        QTest::newRow("campo vacío") << "  "
                                     << "100" << vacio << 0L << 0L << 0L << ""
                                     << "";
        QTest::newRow("no hexadecimal") << "12G"
                                        << "100" << invalido << 0L << 0L << 0L << ""
                                        << "";
        // A start past the flash is refused as typed: no block there can be read, and no field changes.
        const int fuera = int(rango_lectura::estado::inicio_fuera);
        QTest::newRow("inicio en la última dirección")
            << "03FFFF"
            << "03FFFF" << valido << 0x3FFF0L << 0x3FFFFL << 0x3FFFFL << ""
            << "03FFFF";
        QTest::newRow("inicio 040000") << "040000"
                                       << "040010" << fuera << 0L << 0L << 0L << ""
                                       << "";
        QTest::newRow("inicio 40005") << "40005"
                                      << "40105" << fuera << 0L << 0L << 0L << ""
                                      << "";
        QTest::newRow("inicio 50000") << "50000"
                                      << "50100" << fuera << 0L << 0L << 0L << ""
                                      << "";
        QTest::newRow("inicio FFFFFFF0") << "FFFFFFF0"
                                         << "FFFFFFFF" << fuera << 0L << 0L << 0L << ""
                                         << "";
        QTest::newRow("000100 a 0001FF") << "000100"
                                         << "0001FF" << valido << 0x100L << 0x201L << 0x1FFL << ""
                                         << "";
    }
    void rango() {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, resultado);
        const rango_lectura r = rango_lectura::desde_textos(desde, hasta);
        QCOMPARE(int(r.resultado), resultado);
        QTEST(r.texto_desde.value_or(QString()), "texto_desde");
        QTEST(r.texto_hasta.value_or(QString()), "texto_hasta");
        if (r.resultado != rango_lectura::estado::valido)
            return;
        QTEST(r.desde, "d");
        QTEST(r.hasta, "h");
        QTEST(r.fin_vista, "vista");
    }

    // What the flash holds after programming: the words written, erased around them, the image's tail
    // beyond the flash left out.
    void contenido_esperado() {
        imagenes_flash im;
        for (int d = 0x101; d <= 0x104; ++d) {
            im.buffer_salida[d] = char(d);
            im.byte_cargado[d] = true;
        }
        im.buffer_salida[0x100] = char(0x55); // not loaded but inside the first word: written
        im.buffer_salida[0x400] = char(0);    // the configuration field, outside the words written
        im.fin_buffer_salida = 0x104;
        const contenido_flash c(im);
        QCOMPARE(c.inicio, 0x100L);
        QCOMPARE(c.esperado(0xFF), quint8(0xFF));
        QCOMPARE(c.esperado(0x100), quint8(0x55));
        QCOMPARE(c.esperado(0x104), quint8(0x04));
        QCOMPARE(c.esperado(0x107), quint8(0xFF));
        QCOMPARE(c.esperado(0x400), quint8(0xFF));
        QCOMPARE(c.suma(0x100, 4), quint32(0x55 + 1 + 2 + 3 + 4));

        imagenes_flash vacia;
        QCOMPARE(contenido_flash(vacia).esperado(0), quint8(0xFF));
    }

    // A write that starts inside a word: three bytes at 0x101 go out as two words from 0x100, filled with
    // 0xFF around them, and the trace holds each frame as sent.
    void grabar_palabras_y_traza() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        const QString s19 = escribir(b.carpeta.filePath("UNO.S19"),
                                     linea_s1(0x101, QByteArray::fromHex("0102A0")) + "\r\nS9030000FC\r\n");
        QVERIFY(b.cargar(s19));
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{grabado});
        QCOMPARE(b.enviados_con('g'), (QList<QByteArray>{"g000100FF0102A0", "g000104FFFFFFFF"}));
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
        QCOMPARE(b.imagenes.fin_grabado, 0x104L);
        QCOMPARE(b.progresos.last(), 0);

        QFile traza(b.ruta_traza());
        QVERIFY(traza.open(QIODevice::ReadOnly));
        QCOMPARE(traza.readAll(),
                 componer_trama("g000100FF0102A0") + "\r\n" + componer_trama("g000104FFFFFFFF") + "\r\n");

        QByteArray flash(tamano_flash, char(0xFF));
        flash.replace(0x101, 3, QByteArray::fromHex("0102A0"));
        QVERIFY(b.flash_igual(flash));
    }

    void programar_sin_cargar() {
        banco_simulador b;
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{"Debe cargar un programa antes de grabar"});
        QVERIFY(b.enviados.isEmpty());
    }

    // Faults on the line: each ends with its message, never a success, and the port closed.
    void fallos_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<bool>("fin_de_sesion");
        const QString pregunta =
            QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                           "Desea intentar conectarse?, si pulsa No, se saldrá del sistema");
        // Commands before the first word: A, the preparation (6), i, three polls, c, a, c, d2E, c.
        QTest::newRow("borrado que no termina") << QStringList{"--erase-busy", "1000"}
                                                << QStringList{"Tiempo de borrado de Flash se ha excedido, "
                                                               "se ha detenido el proceso de grabación"}
                                                << true;
        QTest::newRow("error de borrado")
            << QStringList{"--erase-error"}
            << QStringList{"Error al borrar la Flash, se ha detenido la acción de borrar"} << true;
        QTest::newRow("silencio al grabar")
            << QStringList{"--silence-after", "30"}
            << QStringList{pregunta,
                           "Error al grabar la Flash en la dirección 00001C, se ha detenido el proceso "
                           "de grabación"}
            << false;
        QTest::newRow("suma errónea al grabar")
            << QStringList{"--bad-checksum", "20"}
            << QStringList{"Error al grabar la Flash en la dirección 000004, se ha detenido el proceso de "
                           "grabación"}
            << true;
        QTest::newRow("reset al grabar")
            << QStringList{"--reset", "19"}
            << QStringList{"Error al grabar la Flash en la dirección 000004, se ha detenido el proceso de "
                           "grabación"}
            << true;
        QTest::newRow("sin dispositivo")
            << QStringList{"--status-ff"}
            << QStringList{"Verifique la conexión con el dispositivo, y compruebe que el EzPort está activo",
                           "Error al habilitar escritura en la Flash"}
            << true;
    }
    void fallos() {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, textos);
        QFETCH(bool, fin_de_sesion);
        banco_simulador b;
        QVERIFY(b.iniciar(argumentos));
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100))));
        b.mensajes.respuestas = {respuesta_mensaje::cancelar};
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), textos);
        QCOMPARE(b.enviados.last() == "D", fin_de_sesion);
        QVERIFY(!b.enlace.puerto_abierto());
        if (argumentos.first() == "--erase-busy") {
            const qsizetype i = b.enviados.indexOf("i");
            QCOMPARE(b.enviados.mid(i + 1).count("c"), qsizetype(b.enlace.config.sondeos_borrado));
        }
    }

    // No fault of the chip or of the line ends in a success message. Commands of the range checks: "A", the
    // preparation (six), then the first range check (8) and the blocks (9 on). Of "Programar": "A", the
    // preparation, "i", three polls, then the status read of the write step (12).
    void sin_falso_exito_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("escrituras que no quedan")
            << QStringList{"--write-fail"} << "programar" << QList<respuesta_mensaje>{}
            << QStringList{"Error al grabar la Flash, el dispositivo no ha aceptado los datos"};
        QTest::newRow("protegida tras el borrado")
            << QStringList{"--secured", "--keep-secured"} << "programar"
            << QList<respuesta_mensaje>{respuesta_mensaje::si}
            << QStringList{"La Flash del microcontrolador se encuentra protegida, desea borrarla para grabar "
                           "un programa nuevo?",
                           "La Flash del microcontrolador sigue protegida después de borrarla, no se ha "
                           "grabado el programa"};
        QTest::newRow("código desconocido al grabar")
            << QStringList{"--reply-code", "12:X"} << "programar" << QList<respuesta_mensaje>{}
            << QStringList{"El chip ha respondido con un código desconocido: X",
                           "La Flash ha sido borrada, no se ha grabado el programa"};
        QTest::newRow("sonda alterada") << QStringList{"--corrupt", "8"} << "borrado"
                                        << QList<respuesta_mensaje>{} << QStringList{error_checksum};
        QTest::newRow("sonda rechazada")
            << QStringList{"--reply-code", "8:9"} << "borrado" << QList<respuesta_mensaje>{}
            << QStringList{"Error parámetros fuera de rango"};
        QTest::newRow("bloque alterado") << QStringList{"--corrupt", "12"} << "borrado"
                                         << QList<respuesta_mensaje>{} << QStringList{error_checksum};
        QTest::newRow("suma en minúsculas") << QStringList{"--lowercase-checksum", "8"} << "rapida"
                                            << QList<respuesta_mensaje>{} << QStringList{error_checksum};
        QTest::newRow("suma de bloque alterada") << QStringList{"--corrupt", "9"} << "rapida"
                                                 << QList<respuesta_mensaje>{} << QStringList{error_checksum};
        QTest::newRow("suma rechazada")
            << QStringList{"--reply-code", "9:5"} << "rapida" << QList<respuesta_mensaje>{}
            << QStringList{"El comando enviado tiene un formato incorrecto"};
    }
    void sin_falso_exito() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, operacion);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, textos);
        banco_simulador b;
        QVERIFY(b.iniciar(argumentos));
        // An erased image: on an erased chip every check would pass, were the replies taken unchecked.
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), operacion == "rapida" ? QByteArray(0x100, '\xFF')
                                                                                 : datos_prueba(0x100))));
        b.mensajes.respuestas = respuestas;
        if (operacion == "programar")
            b.operaciones.programar();
        else if (operacion == "borrado")
            b.lectura.verificar_borrado();
        else
            b.lectura.verificacion_rapida();
        QCOMPARE(b.mensajes.textos(), textos);
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // After the last word or page, only a status with the error bit says the chip refused the data. A status
    // that could not be read leaves the write unconfirmed: its reply's message, then the advice to verify,
    // never a success. The words are all in the flash.
    void estado_tras_grabar_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("textos");
        const QString sin_confirmar =
            QStringLiteral("No se ha podido confirmar la grabación, verifique el programa");
        for (const bool ide : {false, true}) {
            const char* ventana = ide ? "IDE" : "Zentaro";
            for (const estado_perdido& e : estados_perdidos)
                QTest::addRow("%s, estado %s", ventana, e.nombre)
                    << ide << QStringList{"--status-after-write", QStringLiteral("1:") + e.fallo}
                    << QStringList{e.mensaje, sin_confirmar};
            QTest::addRow("%s, bit de error", ventana)
                << ide << QStringList{"--write-fail"}
                << QStringList{"Error al grabar la Flash, el dispositivo no ha aceptado los datos"};
        }
    }
    void estado_tras_grabar() {
        QFETCH(bool, ide);
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, textos);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar(argumentos));
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100));
        QVERIFY(b.cargar(s19));
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), textos);
        QCOMPARE(b.mensajes.mostrados.last().titulo, titulo_grabar);
        QVERIFY(b.mensajes.mostrados.last().estilo == plataforma::estilo_mensaje::critico);
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
        if (!argumentos.contains("--write-fail"))
            QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), s19, false)));
    }

    // A status that could not be read after the erase, also after the erase of a secured chip: the reply's
    // message, then that the flash is erased and holds no program. A cancelled no-reply question ends the
    // run with nothing more said. Commands up to that status read: "A", the preparation (6), "i", three
    // polls, "c" (12).
    void estado_tras_borrar_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("textos");
        const QString borrada = QStringLiteral("La Flash ha sido borrada, no se ha grabado el programa");
        const QString protegida = QStringLiteral(
            "La Flash del microcontrolador se encuentra protegida, desea borrarla para grabar un "
            "programa nuevo?");
        for (const bool ide : {false, true}) {
            const char* ventana = ide ? "IDE" : "Zentaro";
            for (const estado_perdido& e : estados_perdidos) {
                QTest::addRow("%s, estado %s", ventana, e.nombre)
                    << ide << QStringList{"--status-after-erase", QStringLiteral("1:") + e.fallo}
                    << QList<respuesta_mensaje>{} << QStringList{e.mensaje, borrada};
                QTest::addRow("%s, estado %s tras borrar la protegida", ventana, e.nombre)
                    << ide
                    << QStringList{"--secured", "--latch-secured", "--status-after-erase",
                                   QStringLiteral("2:") + e.fallo}
                    << QList<respuesta_mensaje>{respuesta_mensaje::si}
                    << QStringList{protegida, e.mensaje, borrada};
            }
            QTest::addRow("%s, sin respuesta y Cancelar", ventana)
                << ide << QStringList{"--silence-after", "11"}
                << QList<respuesta_mensaje>{respuesta_mensaje::cancelar} << QStringList{pregunta};
        }
    }
    void estado_tras_borrar() {
        QFETCH(bool, ide);
        QFETCH(QStringList, argumentos);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, textos);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar(argumentos));
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100))));
        b.mensajes.respuestas = respuestas;
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), textos);
        QVERIFY(b.enviados_con('g').isEmpty());
        QVERIFY(!b.enlace.puerto_abierto());
        if (textos.last() == pregunta) {
            QCOMPARE(b.enviados.last(), QByteArray("c"));
            return;
        }
        QCOMPARE(b.mensajes.mostrados.last().titulo, titulo_grabar);
        QVERIFY(b.mensajes.mostrados.last().estilo == plataforma::estilo_mensaje::critico);
        QCOMPARE(b.enviados.last(), QByteArray("D"));
    }

    // The fast verification's success: when the loaded end comes before the ninth block, it is told before
    // "D"; after the ninth block (an image whose loaded end passes the flash's last address), once "D" has
    // been answered and the port closed.
    void verificacion_rapida_y_fin_de_sesion_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<quint32>("desde");
        QTest::addColumn<int>("tamano");
        QTest::addColumn<int>("bloques");
        for (const bool ide : {false, true}) {
            const char* ventana = ide ? "IDE" : "Zentaro";
            QTest::addRow("%s, fin antes del noveno bloque", ventana) << ide << 0x4FF0u << 0x10 << 1;
            // Three bytes at 0x3FFFD are loaded as a word that ends at 0x40000.
            QTest::addRow("%s, los nueve bloques", ventana) << ide << 0x3FFFDu << 3 << 9;
        }
    }
    void verificacion_rapida_y_fin_de_sesion() {
        QFETCH(bool, ide);
        QFETCH(quint32, desde);
        QFETCH(int, tamano);
        QFETCH(int, bloques);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar());
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(tamano), desde)));
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{grabado});
        b.enviados.clear();
        b.progresos.clear();
        mensajero_con_momento mensajes(b);
        b.lectura.verificacion_rapida();
        QCOMPARE(mensajes.textos(), QStringList{"El programa de la Flash ha sido verificado, está correcto"});
        QCOMPARE(b.enviados_con('C').size(), 1 + bloques);
        const bool todos = bloques == 9;
        QCOMPARE(mensajes.momentos.first().ultimo_enviado == "D", todos);
        QCOMPARE(mensajes.momentos.first().puerto_abierto, !todos);
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
        QCOMPARE(b.progresos.last(), 0);
    }

    // "Programar" on a secured chip: its erase unlocks it. An adapter that latches the secured bit until the
    // next session still shows it secured, so the question comes, and "Sí" must end in a programmed chip too;
    // a chip that stays secured is told and left unwritten. Zentaro's window and the IDE's run the same
    // steps. Commands up to the reopened session: "A", the preparation (6), "i", three polls, "c", the
    // preparation, "i", three polls, "D" (23) and "A" (24).
    void programar_protegida_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QByteArray>("ultima");
        const QString protegida = QStringLiteral(
            "La Flash del microcontrolador se encuentra protegida, desea borrarla para grabar un "
            "programa nuevo?");
        for (const bool ide : {false, true}) {
            const char* ventana = ide ? "IDE" : "Zentaro";
            QTest::addRow("%s, adaptador corriente", ventana)
                << ide << QStringList{} << QList<respuesta_mensaje>{} << QStringList{grabado}
                << QByteArray("D");
            QTest::addRow("%s, bit retenido hasta la sesión", ventana)
                << ide << QStringList{"--latch-secured"} << QList<respuesta_mensaje>{respuesta_mensaje::si}
                << QStringList{protegida, grabado} << QByteArray("D");
            QTest::addRow("%s, sigue protegida", ventana)
                << ide << QStringList{"--keep-secured"} << QList<respuesta_mensaje>{respuesta_mensaje::si}
                << QStringList{protegida, "La Flash del microcontrolador sigue protegida después de "
                                          "borrarla, no se ha grabado el programa"}
                << QByteArray("D");
            // Cancel after the new "A" ends the run as after the command's own: no "D".
            QTest::addRow("%s, sin respuesta al reabrir", ventana)
                << ide << QStringList{"--latch-secured", "--silence-after", "23"}
                << QList<respuesta_mensaje>{respuesta_mensaje::si, respuesta_mensaje::cancelar}
                << QStringList{protegida, pregunta} << QByteArray("A");
        }
    }
    void programar_protegida() {
        QFETCH(bool, ide);
        QFETCH(QStringList, argumentos);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, textos);
        QFETCH(QByteArray, ultima);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar(QStringList{"--secured"} + argumentos));
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100));
        QVERIFY(b.cargar(s19));
        b.mensajes.respuestas = respuestas;
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), textos);
        QCOMPARE(b.enviados.last(), ultima);
        QVERIFY(!b.enlace.puerto_abierto());
        const bool grabada = textos.last() == grabado;
        if (!grabada) {
            QVERIFY(b.enviados_con('g').isEmpty());
            return;
        }
        QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), s19, false)));
        b.mensajes.limpiar();
        b.lectura.verificar_programa();
        QCOMPARE(b.mensajes.textos(), QStringList{"La verificación ha sido exitosa"});
    }

    // In the IDE's window every command and the activation handshake asked for while a programming run holds
    // the link do nothing and show nothing; the run goes on to its end.
    void una_operacion_a_la_vez() {
        banco_simulador b(configuracion::ventana_ide());
        QVERIFY(b.iniciar());
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x400));
        QVERIFY(b.cargar(s19));
        bool probado = false;
        QList<QByteArray> enviados_entretanto{"sin probar"};
        QStringList mostrados_entretanto{"sin probar"};
        QObject::connect(&b.enlace, &enlace_ezport::trama_enviada, [&](const QByteArray& t) {
            if (probado || t.at(1) != 'g')
                return;
            probado = true;
            // Run from the programming loop's wait, as a menu entry chosen meanwhile would.
            QTimer::singleShot(0, [&] {
                const qsizetype enviados = b.enviados.size();
                const qsizetype mostrados = b.mensajes.mostrados.size();
                b.operaciones.programar();
                b.operaciones.borrar();
                b.operaciones.proteger();
                b.operaciones.reset();
                b.lectura.leer_de_la_flash();
                b.lectura.leer_rango(rango_lectura::desde_textos("0", "100"));
                b.lectura.verificar_programa();
                b.lectura.verificar_borrado();
                b.lectura.verificacion_rapida();
                b.grabador.saludo();
                enviados_entretanto = b.enviados.mid(enviados);
                mostrados_entretanto = b.mensajes.textos().mid(mostrados);
            });
        });
        b.operaciones.programar();
        QVERIFY(probado);
        QCOMPARE(enviados_entretanto, QList<QByteArray>{});
        QCOMPARE(mostrados_entretanto, QStringList{});
        QCOMPARE(b.mensajes.textos(), QStringList{grabado});
        QVERIFY(!b.enlace.puerto_abierto());
        QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), s19, false)));
    }

    // A reset report that nothing asked for, in the middle of the words, ends the run with its error.
    void reset_no_pedido_al_grabar() {
        banco_simulador b;
        QVERIFY(b.iniciar({"--unsolicited-reset", "18"}));
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100))));
        b.operaciones.programar();
        QVERIFY(!b.mensajes.textos().contains(grabado));
        QVERIFY2(b.mensajes.textos().value(0).startsWith("Error al grabar la Flash en la dirección"),
                 qPrintable(b.mensajes.textos().join('|')));
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // A read reply that comes after the no-reply question was answered Yes belongs to its own block: every
    // block of the input image holds its own address's data.
    void lectura_con_respuesta_tardia() {
        banco_simulador b;
        const QByteArray flash = datos_prueba(tamano_flash, 5);
        QFile f(b.fichero_flash());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(flash);
        f.close();
        // Commands: "A", then the reads of 0x00 (2), 0x20 (3), 0x40 (4); the reply to the second is late by
        // more than one no-reply period.
        QVERIFY(b.iniciar({"--late", "3:350"}));
        b.mensajes.respuestas = {respuesta_mensaje::si};
        QVERIFY(b.lectura.leer_rango(rango_lectura::desde_textos("0", "40")));
        QCOMPARE(b.mensajes.textos(), (QStringList{pregunta, "¡Ha terminado de Leer!"}));
        QCOMPARE(b.imagenes.buffer_entrada.left(0x60), flash.left(0x60));
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // A chip reset during the erase abandons it: the status poll that gets the reset notice in place of a
    // status ends the erase as failed in both builds, before the IDE's poll would find the reset chip idle
    // with its error bit clear. Nothing is written, no success is shown, and the flash keeps its old data.
    // Commands: "A", the preparation (6), "i" (8), then the polls from 9 on.
    void borrado_abandonado_por_reset_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<bool>("programar");
        QTest::addColumn<int>("sondeo");
        QTest::addColumn<int>("ocupado");
        for (const bool ide : {false, true}) {
            for (const bool programar : {false, true}) {
                for (const int sondeo : {2, 3})
                    QTest::addRow("%s, %s, reset en el sondeo %d", ide ? "IDE" : "Zentaro",
                                  programar ? "Programar" : "Borrar", sondeo)
                        << ide << programar << sondeo << 5;
            }
        }
        // Past the fiftieth poll, where the IDE's build already took the error bit (Zentaro's gives up at
        // 55).
        QTest::newRow("IDE, Borrar, reset en el sondeo 60") << true << false << 60 << 70;
    }
    void borrado_abandonado_por_reset() {
        QFETCH(bool, ide);
        QFETCH(bool, programar);
        QFETCH(int, sondeo);
        QFETCH(int, ocupado);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        const QByteArray viejo = datos_prueba(tamano_flash, 11);
        QVERIFY(prueba::escribir(b.fichero_flash(), viejo));
        QVERIFY(
            b.iniciar({"--erase-busy", QString::number(ocupado), "--reset", QString::number(8 + sondeo)}));
        if (programar) {
            QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), QByteArray(0x100, '\xFF'))));
            b.operaciones.programar();
        } else {
            b.operaciones.borrar();
        }
        QCOMPARE(b.mensajes.textos(),
                 (QStringList{"Se ha recibido una señal de RESET",
                              "Error al borrar la Flash, se ha detenido la acción de borrar"}));
        QCOMPARE(b.mensajes.mostrados.last().titulo, QStringLiteral("Atención ocurrió un problema"));
        QVERIFY(b.mensajes.mostrados.last().estilo == plataforma::estilo_mensaje::critico);
        const qsizetype i = b.enviados.indexOf("i");
        QCOMPARE(b.enviados.mid(i + 1).count("c"), qsizetype(sondeo));
        QVERIFY(b.enviados_con('g').isEmpty());
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
        b.simulador.detener(); // the simulator writes its flash out as it ends
        QVERIFY(prueba::leer(b.fichero_flash()) == viejo);
    }

    // "Sí" to the no-reply question repeats the whole step the lost or late reply belonged to: a "g" after
    // its own write enable, an erase after asking the chip whether it runs, a session's "A" with the second
    // answer drained. Late replies come one and a half no-reply periods late, so that they land while the
    // line is drained; the periods are longer here than in the other tests, so that a loaded machine keeps
    // each late reply inside its window (after the question, before the line has been quiet a period).
    // Commands: "A", the preparation (6), "i" (8), polls 9 to 11; for "Programar" then "c", the preparation
    // of the write (4), and "a" and "g" from 17 on: 128 for Zentaro's words of an image of 0x100 bytes, 8 for
    // the IDE's pages.
    void si_repite_el_paso_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<bool>("programar");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<int>("borrados"); // "i" sent
        const QString borrado = QStringLiteral("¡Ha terminado de borrar!");
        for (const bool ide : {false, true}) {
            const char* ventana = ide ? "IDE" : "Zentaro";
            const QString ultima_g = QString::number(ide ? 24 : 144);
            QTest::addRow("%s, último g tarde", ventana)
                << ide << true << QStringList{"--late", ultima_g + ":750"} << grabado << 1;
            QTest::addRow("%s, i tarde, Borrar", ventana)
                << ide << false << QStringList{"--late", "8:750"} << borrado << 1;
            QTest::addRow("%s, i tarde, Programar", ventana)
                << ide << true << QStringList{"--late", "8:750"} << grabado << 1;
            QTest::addRow("%s, i perdido, Borrar", ventana)
                << ide << false << QStringList{"--drop", "8"} << borrado << 2;
            // The second "A" is answered after the first answer, once "a" would already have gone out; the
            // answer to "a" comes a little late too, so that it does not reach the port together with it.
            QTest::addRow("%s, segunda respuesta a A", ventana)
                << ide << false << QStringList{"--late", "1:750", "--late", "2:250", "--late", "3:250"}
                << borrado << 1;
        }
    }
    void si_repite_el_paso() {
        QFETCH(bool, ide);
        QFETCH(bool, programar);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, fin);
        QFETCH(int, borrados);
        const prueba::ritmo_prueba ritmo_lento{0.5}; // a no-reply period of 500 ms
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(prueba::escribir(b.fichero_flash(), datos_prueba(tamano_flash, 13)));
        QVERIFY(b.iniciar(argumentos));
        const QString s19 = imagen_srec_cat(b.carpeta.path(), datos_prueba(0x100));
        QVERIFY(b.cargar(s19));
        b.mensajes.respuestas = {respuesta_mensaje::si};
        if (programar)
            b.operaciones.programar();
        else
            b.operaciones.borrar();
        QCOMPARE(b.mensajes.textos(), (QStringList{pregunta, fin}));
        QCOMPARE(b.enviados.count("i"), qsizetype(borrados));
        // Every "g", the one sent again included, right after its own write enable.
        for (qsizetype i = 0; i < b.enviados.size(); ++i)
            if (b.enviados.at(i).startsWith('g'))
                QCOMPARE(b.enviados.value(i - 1), QByteArray("a"));
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
        if (!programar) {
            QVERIFY(b.flash_igual(QByteArray(tamano_flash, char(0xFF))));
            return;
        }
        QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), s19, false)));
        if (!ide)
            QCOMPARE(prueba::leer(b.ruta_traza()).count("\r\n"), b.enviados_con('g').size());
    }

    // Why an open failed. A port that another program holds (here a second serial port open on it, which
    // holds its lock) is said to be in use; the dialout group is named only for a device that this user may
    // not open: access(2) refuses it, or the open itself failed for want of access. CI runs as root, which
    // passes every access check: that refusal is injected.
    void puerto_que_no_se_abre_data() {
        QTest::addColumn<bool>("retenido");
        QTest::addColumn<int>("fallo_apertura");
        QTest::addColumn<int>("fallo_acceso");
        QTest::addColumn<bool>("sin_permiso");
        QTest::newRow("en manos de otro programa") << true << 0 << 0 << false;
        QTest::newRow("retenido y sin acceso") << true << 0 << int(plataforma::error_acceso) << true;
        QTest::newRow("apertura sin acceso") << false << int(plataforma::error_acceso) << 0 << true;
        QTest::newRow("apertura ocupada") << false << int(plataforma::error_permiso) << 0 << false;
        QTest::newRow("otro fallo") << false << int(plataforma::error_ya_abierto) << 0 << false;
    }
    void puerto_que_no_se_abre() {
        QFETCH(bool, retenido);
        QFETCH(int, fallo_apertura);
        QFETCH(int, fallo_acceso);
        QFETCH(bool, sin_permiso);
        banco_simulador b;
        QVERIFY(b.iniciar());
        QSerialPort otro(b.enlace.ajustes.nombre_puerto);
        if (retenido)
            QVERIFY(otro.open(QIODevice::ReadWrite));
        if (fallo_apertura)
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::abrir_puerto, "ezport",
                                                    fallo_apertura);
        if (fallo_acceso)
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::acceder, "ezport",
                                                    fallo_acceso);
        b.operaciones.borrar();
        plataforma::quitar_fallos_para_pruebas();
        const QString texto =
            sin_permiso
                ? QStringLiteral("No tiene permiso para abrir el puerto %1, su usuario debe pertenecer "
                                 "al grupo dialout")
                      .arg(b.enlace.ajustes.nombre_puerto)
                : QStringLiteral("El puerto ya ha sido utilizado por otra aplicación");
        QCOMPARE(b.mensajes.textos(), QStringList{texto});
        QCOMPARE(b.mensajes.mostrados.first().titulo, QStringLiteral("Atención"));
        QVERIFY(b.mensajes.mostrados.first().estilo == plataforma::estilo_mensaje::exclamacion);
        QVERIFY(b.enviados.isEmpty());
        QVERIFY(!b.enlace.puerto_abierto());
        if (!retenido)
            return;
        // Once the other program lets it go, the port is there again.
        otro.close();
        b.mensajes.limpiar();
        b.operaciones.borrar();
        QCOMPARE(b.mensajes.textos(), QStringList{"¡Ha terminado de borrar!"});
    }

    // The IDE's configuration of the same core: 64-byte raw pages, the last one ending at the flash's end,
    // no trace file, and the fast verification's progress of 32 of 256 a block.
    void paginas_de_la_ventana_del_ide() {
        banco_simulador b(configuracion::ventana_ide());
        QVERIFY(b.iniciar());
        // Bytes 0x02 and 0x03 travel raw inside the pages.
        QByteArray datos = datos_prueba(0xFF0, 9);
        datos[0x10] = '\x02';
        datos[0x11] = '\x03';
        const QString cerca_del_final = imagen_srec_cat(b.carpeta.path(), datos, 0x3F010);
        QVERIFY(b.cargar(cerca_del_final));
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{grabado});
        const QList<QByteArray> paginas = b.enviados_con('g');
        QCOMPARE(paginas.size(), 64);
        QCOMPARE(paginas.first().size(), 71);
        QCOMPARE(paginas.first().left(7), QByteArray("g03F010"));
        QCOMPARE(paginas.at(62).left(7), QByteArray("g03FF90"));
        QCOMPARE(paginas.last().left(7), QByteArray("g03FFC0")); // not 03FFD0: it would pass the end
        QCOMPARE(paginas.first().mid(7 + 0x10, 2), QByteArray("\x02\x03"));
        QVERIFY(!QFile::exists(b.ruta_traza()));
        QVERIFY(b.flash_igual(flash_esperada_srec_cat(b.carpeta.path(), cerca_del_final, false)));

        b.mensajes.limpiar();
        b.progresos.clear();
        b.lectura.verificacion_rapida();
        QCOMPARE(b.mensajes.textos(),
                 QStringList{"El programa de la Flash ha sido verificado, está correcto"});
        QCOMPARE(b.progresos, (QList<int>{3, 6, 9, 12, 16, 19, 22, 24, 0}));
        QCOMPARE(b.enviados_con('C').size(), 9);
    }

    // The erase poll of each configuration: Zentaro's gives up after 55 polls and takes the error bit at
    // once; the IDE's polls up to 100 times and takes the error bit from the fifty-first poll on.
    void borrado_por_configuracion_data() {
        QTest::addColumn<bool>("ide");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("sondeos");
        const QString tiempo = QStringLiteral(
            "Tiempo de borrado de Flash se ha excedido, se ha detenido el proceso de grabación");
        const QString error = QStringLiteral("Error al borrar la Flash, se ha detenido la acción de borrar");
        QTest::newRow("zentaro, ocupado 60") << false << QStringList{"--erase-busy", "60"} << tiempo << 55;
        QTest::newRow("ide, ocupado 60")
            << true << QStringList{"--erase-busy", "60"} << "¡Ha terminado de borrar!" << 61;
        QTest::newRow("ide, ocupado 100") << true << QStringList{"--erase-busy", "100"} << tiempo << 100;
        QTest::newRow("zentaro, error tras 60")
            << false << QStringList{"--erase-busy", "60", "--erase-error"} << tiempo << 55;
        QTest::newRow("ide, error tras 60")
            << true << QStringList{"--erase-busy", "60", "--erase-error"} << error << 61;
        // Every poll with the error bit and none busy: the IDE's poll ends at once, and says so.
        QTest::newRow("ide, error en cada sondeo")
            << true << QStringList{"--erase-busy", "0", "--erase-error"} << error << 1;
        QTest::newRow("zentaro, error en cada sondeo")
            << false << QStringList{"--erase-busy", "0", "--erase-error"} << error << 1;
    }
    void borrado_por_configuracion() {
        QFETCH(bool, ide);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, texto);
        QFETCH(int, sondeos);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar(argumentos));
        b.operaciones.borrar();
        QCOMPARE(b.mensajes.textos(), QStringList{texto});
        const qsizetype i = b.enviados.indexOf("i");
        QCOMPARE(b.enviados.mid(i + 1).count("c"), qsizetype(sondeos));
        QCOMPARE(b.enviados.last(), QByteArray("D"));
    }

    // The erase poll gives up only when its last poll still shows the chip busy.
    void borrado_en_el_ultimo_sondeo() {
        banco_simulador b;
        QVERIFY(b.iniciar({"--erase-busy", QString::number(b.enlace.config.sondeos_borrado - 1)}));
        b.operaciones.borrar();
        QCOMPARE(b.mensajes.textos(), QStringList{"¡Ha terminado de borrar!"});
        QCOMPARE(b.enviados.last(), QByteArray("D"));
    }

    void detener_grabacion() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x800))));
        QObject::connect(&b.enlace, &enlace_ezport::progreso, [&b](int v) {
            if (v == 5)
                b.enlace.pedir_detener();
        });
        b.operaciones.programar();
        QCOMPARE(b.mensajes.textos(), QStringList{"El proceso de grabación ha sido detenido por el usuario"});
        QVERIFY(b.enviados_con('g').size() < 0x800 / 4);
        QCOMPARE(b.imagenes.fin_grabado, b.imagenes.fin_buffer_salida);
        QVERIFY(!b.enlace.detener_pedido());
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // A stop belongs to the operation running when it is pressed: an operation asked for meanwhile, and
    // refused because the port is held, leaves it to the one that runs, in both builds.
    void detener_es_de_la_operacion_en_curso_data() {
        QTest::addColumn<bool>("ide");
        QTest::newRow("zentaro") << false;
        QTest::newRow("ide") << true;
    }
    void detener_es_de_la_operacion_en_curso() {
        QFETCH(bool, ide);
        banco_simulador b(ide ? configuracion::ventana_ide() : configuracion::zentaro());
        QVERIFY(b.iniciar());
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x2000))));
        bool pulsado = false;
        QObject::connect(&b.enlace, &enlace_ezport::progreso, [&b, &pulsado](int v) {
            if (v != 5 || pulsado)
                return;
            pulsado = true;
            b.enlace.pedir_detener();
            b.operaciones.borrar();
            b.lectura.verificar_borrado();
            b.lectura.leer_rango(rango_lectura::desde_textos("0", "100"));
        });
        b.operaciones.programar();
        QVERIFY(pulsado);
        QCOMPARE(b.mensajes.textos().last(),
                 QStringLiteral("El proceso de grabación ha sido detenido por el usuario"));
        QVERIFY(!b.mensajes.textos().contains(grabado));
        QVERIFY(!b.enlace.detener_pedido());
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // Protecting an erased chip, and the secured status that every later operation then meets.
    void proteger_y_estado() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        b.operaciones.proteger();
        QCOMPARE(b.mensajes.textos(), QStringList{"Se ha protegido la memoria flash!"});
        QVERIFY(b.enviados.contains("g000414FFFF4AC8"));
        QVERIFY(!b.enlace.puerto_abierto());

        b.mensajes.limpiar();
        b.lectura.verificar_borrado();
        QCOMPARE(b.mensajes.textos(), QStringList{"La Flash contiene datos, no está borrada"});

        // Programming erases first, and the erase lifts the security; the question is met by the write step
        // itself on a secured chip.
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x40))));
        b.mensajes.limpiar();
        b.enviados.clear();
        b.mensajes.respuestas = {respuesta_mensaje::no};
        QVERIFY(b.enlace.abrir_puerto());
        QCOMPARE(b.sesion.abrir_sesion(), paso::hecho);
        QCOMPARE(b.operaciones.grabar_programa(), paso::hecho);
        estado_chip estado;
        QCOMPARE(b.sesion.consultar_estado(estado), paso::hecho);
        QVERIFY(estado.protegida);
        QCOMPARE(b.sesion.cerrar_sesion(), paso::hecho);
        b.enlace.cerrar_puerto();
        QCOMPARE(
            b.mensajes.textos(),
            QStringList{"La Flash del microcontrolador se encuentra protegida, desea borrarla para grabar un "
                        "programa nuevo?"});
        QVERIFY(b.enviados_con('g').isEmpty());

        QByteArray flash(tamano_flash, char(0xFF));
        flash.replace(0x414, 4, QByteArray::fromHex("FFFF4AC8"));
        QVERIFY(b.flash_igual(flash));
    }

    void proteger_falla_sobre_programa() {
        // The configuration field was written as zeros: the security word cannot be set over them.
        banco_simulador b;
        QVERIFY(b.iniciar());
        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x800))));
        b.operaciones.programar();
        b.mensajes.limpiar();
        b.operaciones.proteger();
        QCOMPARE(b.mensajes.textos(), QStringList{"No es posible proteger la memoria flash!"});
        QCOMPARE(b.enviados.last(), QByteArray("D"));
    }

    void reset() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        b.operaciones.reset();
        QCOMPARE(b.enviados, (QList<QByteArray>{"A", "a", "c", "d2E", "c", "j", "D"}));
        QVERIFY(b.mensajes.textos().isEmpty());
        QVERIFY(!b.enlace.puerto_abierto());
    }

    void reset_sin_configuracion() {
        banco_simulador b;
        QVERIFY(b.iniciar({"--status-ff"}));
        b.operaciones.reset();
        QVERIFY(!b.enviados.contains("j"));
        QCOMPARE(b.enviados.last(), QByteArray("D"));
        QVERIFY(!b.enlace.puerto_abierto());
    }

    void puerto_ocupado() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        QVERIFY(b.enlace.abrir_puerto());
        b.operaciones.borrar();
        QCOMPARE(b.mensajes.textos(), QStringList{"El puerto ya está siendo utilizado por otra aplicación"});
        QVERIFY(b.enviados.isEmpty());
    }

    // The range read asks for whole blocks up to the first start not below the raised end, sends no "D",
    // and leaves the input view's end where the user typed it.
    void leer_rango() {
        banco_simulador b;
        QByteArray flash = datos_prueba(tamano_flash, 3);
        QFile f(b.fichero_flash());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(flash);
        f.close();
        QVERIFY(b.iniciar());
        const rango_lectura r = rango_lectura::desde_textos("000005", "000105");
        QVERIFY(b.lectura.leer_rango(r));
        QList<QByteArray> esperadas;
        for (quint32 d = 0; d <= 0x120; d += 0x20)
            esperadas.append(comando_lectura(d, 0x20));
        QCOMPARE(b.enviados_con('e'), esperadas);
        QVERIFY(!b.enviados.contains("D"));
        QCOMPARE(b.imagenes.fin_buffer_entrada, 0x105L);
        QCOMPARE(b.imagenes.buffer_entrada.left(0x140), flash.left(0x140));
        QCOMPARE(b.imagenes.entrada(0x140), quint8(0));
        QCOMPARE(b.mensajes.textos(), QStringList{"¡Ha terminado de Leer!"});
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // A start past the flash is refused before the port opens, with nothing sent; a read that is taken asks
    // for its blocks with six address digits, up to the last block of the flash.
    void lectura_fuera_de_la_flash() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        for (const char* desde : {"040000", "40005", "50000", "FFFFFFF0"}) {
            b.mensajes.limpiar();
            QVERIFY(!b.lectura.leer_rango(rango_lectura::desde_textos(desde, "FFFFFFFF")));
            QCOMPARE(b.mensajes.textos(),
                     QStringList{"La dirección de inicio debe estar entre 000000 y 03FFFF"});
            QCOMPARE(b.mensajes.mostrados.first().titulo, QStringLiteral("Atención"));
            QVERIFY(b.mensajes.mostrados.first().estilo == plataforma::estilo_mensaje::exclamacion);
            QVERIFY(b.mensajes.mostrados.first().botones == plataforma::botones_mensaje::ok);
            QCOMPARE(b.enviados, QList<QByteArray>{});
            QVERIFY(!b.enlace.puerto_abierto());
        }

        b.mensajes.limpiar();
        QVERIFY(b.lectura.leer_rango(rango_lectura::desde_textos("03FFFF", "03FFFF")));
        QVERIFY(b.lectura.leer_rango(rango_lectura::desde_textos("000100", "0001FF")));
        QCOMPARE(b.mensajes.textos(), (QStringList{"¡Ha terminado de Leer!", "¡Ha terminado de Leer!"}));
        const QList<QByteArray> lecturas = b.enviados_con('e');
        QVERIFY(!lecturas.isEmpty());
        QList<quint32> direcciones;
        for (const QByteArray& e : lecturas) {
            QCOMPARE(e.size(), 9); // "e", six address digits, the count
            QCOMPARE(e.right(2), QByteArray("20"));
            direcciones.append(e.mid(1, 6).toUInt(nullptr, 16));
        }
        QCOMPARE(direcciones.first(), 0x3FFF0u);
        QCOMPARE(direcciones.mid(direcciones.indexOf(0x100u)),
                 (QList<quint32>{0x100, 0x120, 0x140, 0x160, 0x180, 0x1A0, 0x1C0, 0x1E0, 0x200, 0x220}));
    }

    void leer_sin_programar_pide_rango() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        QSignalSpy pedido(&b.sesion, &sesion_dispositivo::pedir_rango);
        b.lectura.leer_de_la_flash();
        QCOMPARE(pedido.size(), 1);
        QCOMPARE(b.enviados, QList<QByteArray>{"A"});
        QVERIFY(!b.enlace.puerto_abierto());
    }

    void lectura_con_respuesta_de_error() {
        banco_simulador b;
        // The third command, the read of the second block, is answered "1RESET".
        QVERIFY(b.iniciar({"--reset", "3"}));
        QVERIFY(b.lectura.leer_rango(rango_lectura::desde_textos("0", "100")));
        QCOMPARE(b.mensajes.textos(),
                 (QStringList{"Se ha recibido una señal de RESET",
                              "Error al leer la Flash en la dirección 000020, se ha detenido la lectura"}));
        QVERIFY(!b.enlace.puerto_abierto());
    }

    // Verification refusals, and a mismatch found byte by byte and by sums.
    void verificar_sin_coincidir() {
        banco_simulador b;
        QVERIFY(b.iniciar());
        b.lectura.verificacion_rapida();
        b.lectura.verificar_programa();
        const QString nada =
            QStringLiteral("Imposible verificar, no ha cargado ningún programa en el buffer");
        QCOMPARE(b.mensajes.textos(), (QStringList{nada, nada}));
        QCOMPARE(b.enviados, QList<QByteArray>{"A"}); // the fast one is refused before the port opens

        QVERIFY(b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(0x600))));
        b.operaciones.programar();
        b.imagenes.buffer_salida[0x5FF] = char(~b.imagenes.buffer_salida.at(0x5FF));
        b.mensajes.limpiar();
        b.lectura.verificar_programa();
        b.lectura.verificacion_rapida();
        QCOMPARE(b.mensajes.textos(),
                 (QStringList{"Los datos no coinciden",
                              "El programa contenido en la Flash difiere del cargado en el "
                              "buffer"}));
        QVERIFY(!b.enlace.puerto_abierto());

        b.imagenes.fin_buffer_salida = 0x400;
        b.mensajes.limpiar();
        b.enviados.clear();
        b.lectura.verificar_programa();
        QCOMPARE(
            b.mensajes.textos(),
            QStringList{"          Es posible que la informacion cargada en el buffer sea diferente de la "
                        "flash\n\rDebe abrir el archivo que corresponda al programa de la flash o programar "
                        "nuevamente la flash"});
        QCOMPARE(b.enviados, QList<QByteArray>{"A"});
    }
};

QTEST_GUILESS_MAIN(test_operaciones)
#include "test_operaciones.moc"
