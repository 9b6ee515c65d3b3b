// ezport_sim: the EzPort adapter simulator on a pseudo-terminal (see README.md for the command line).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "adaptador_simulado.h"
#include "senales.h"
#include "servidor_pty.h"

namespace {

// A value the simulator cannot take ends it with status 2; `forma` says how the value is written.
[[noreturn]] void valor_no_valido(const QCommandLineOption& o, const QString& forma = QString()) {
    // The message names the option's first name, and the value's form in parentheses, for example
    // "--reply-code (N:C)". Because this never returns, the lambdas below can call it and go on.
    const QString nombre =
        o.names().first() + (forma.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(forma));
    std::fprintf(stderr, "ezport_sim: valor no válido para --%s\n", qPrintable(nombre));
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    // This is called before Qt starts, ahead of anything else in the program.
    plataforma::ignorar_limite_tamano_fichero();
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Simulador del adaptador EzPort y de la flash de un MCF521x"));
    p.addHelpOption();
    // The option is registered with the parser and also returned, so the same object is used later
    // for isSet and value.
    const auto opcion = [&p](const char* nombre, const char* ayuda, const char* valor = nullptr) {
        QCommandLineOption o(QString::fromLatin1(nombre), QString::fromUtf8(ayuda));
        if (valor)
            o.setValueName(QString::fromLatin1(valor));
        p.addOption(o);
        return o;
    };
    const auto link = opcion("link", "ruta del enlace al pseudoterminal", "RUTA");
    const auto baud = opcion("baud", "velocidad de línea simulada (sin ella, sin pausas)", "N");
    const auto flash = opcion("flash", "fichero de la flash: se lee al empezar y se guarda", "FICHERO");
    const auto silence = opcion("silence", "no responde nunca");
    const auto silence_after = opcion("silence-after", "responde solo a los N primeros comandos", "N");
    const auto erase_busy = opcion("erase-busy", "sondeos \"c\" en que el borrado sigue ocupado (2)", "N");
    const auto erase_error = opcion("erase-error", "el borrado termina con el bit de error");
    const auto status_ff = opcion("status-ff", "\"c\" responde siempre FF");
    const auto secured = opcion("secured", "la flash empieza protegida");
    const auto bad_checksum =
        opcion("bad-checksum", "la respuesta al comando N lleva un checksum erróneo", "N");
    const auto reset = opcion("reset", "el comando N se responde \"1RESET\": el chip se reinicia", "N");
    const auto drop = opcion("drop", "el comando N se pierde: ni se ejecuta ni se responde", "N");
    const auto split = opcion("split", "cada respuesta en dos partes");
    const auto garbage = opcion("garbage", "ruido antes de cada respuesta");
    const auto delay = opcion("delay", "pausa antes de cada respuesta, en ms", "MS");
    const auto write_fail =
        opcion("write-fail", "\"g\" responde \"0\" pero no escribe y pone el bit de error");
    const auto keep_secured = opcion("keep-secured", "el borrado deja la flash protegida hasta un reset");
    const auto latch_secured = opcion("latch-secured", "el bit de protección del estado se fija en \"A\" y "
                                                       "\"j\": tras un borrado sigue a 1 hasta el siguiente");
    const auto corrupt = opcion("corrupt", "la respuesta al comando N llega con un carácter cambiado", "N");
    const auto lowercase =
        opcion("lowercase-checksum", "la respuesta al comando N lleva el checksum en minúsculas", "N");
    const auto unsolicited =
        opcion("unsolicited-reset", "tras la respuesta al comando N, un \"1RESET\" no pedido", "N");
    const auto reply_code = opcion("reply-code", "la respuesta al comando N lleva el código C", "N:C");
    const auto noise = opcion("noise", "la línea envía ruido sin parar");
    const auto late =
        opcion("late", "la respuesta al comando N llega MS milisegundos tarde (repetible)", "N:MS");
    const auto status_after_erase =
        opcion("status-after-erase",
               "la lectura de estado que sigue al borrado N: corrupt, reset o el código C", "N:FALLO");
    const auto status_after_write = opcion(
        "status-after-write",
        "la lectura de estado que sigue a la tanda N de \"g\": corrupt, reset o el código C", "N:FALLO");
    // Unknown options and --help end the program here, before any of the checks below.
    p.process(app);

    // An absent option gives the default. A present one must be a whole number of 0 or more,
    // otherwise the program exits with status 2. So "--erase-busy 0" is accepted.
    const auto entero = [&p](const QCommandLineOption& o, int defecto) {
        if (!p.isSet(o))
            return defecto;
        bool ok = false;
        const int v = p.value(o).toInt(&ok);
        if (!ok || v < 0)
            valor_no_valido(o);
        return v;
    };
    // "N:X": a number (from 1) and the text after the colon.
    const auto comando_y_valor = [](const QString& valor, const QCommandLineOption& o) {
        const QStringList partes = valor.split(QLatin1Char(':'));
        bool ok = false;
        const int n = partes.value(0).toInt(&ok);
        if (!ok || n < 1 || partes.size() != 2)
            valor_no_valido(o, o.valueName());
        return std::pair{n, partes.at(1)};
    };
    // --link is checked after process(), so --help works without it.
    if (!p.isSet(link)) {
        std::fprintf(stderr, "ezport_sim: falta --link RUTA\n");
        return 2;
    }
    ezport_sim::fallos_simulador f;
    // --silence wins over --silence-after. With 0, every command number is above the limit, so
    // nothing is answered.
    f.silencio_tras = p.isSet(silence) ? 0 : entero(silence_after, -1);
    f.sondeos_ocupado = entero(erase_busy, 2);
    f.error_borrado = p.isSet(erase_error);
    f.estado_ff = p.isSet(status_ff);
    f.protegido = p.isSet(secured);
    f.checksum_malo_en = entero(bad_checksum, 0);
    f.reset_en = entero(reset, 0);
    f.perdido_en = entero(drop, 0);
    f.escritura_falla = p.isSet(write_fail);
    f.proteccion_persistente = p.isSet(keep_secured);
    f.proteccion_retenida = p.isSet(latch_secured);
    f.corrupcion_en = entero(corrupt, 0);
    f.minusculas_en = entero(lowercase, 0);
    f.reset_espontaneo_tras = entero(unsolicited, 0);
    if (p.isSet(reply_code)) {
        const auto [n, codigo] = comando_y_valor(p.value(reply_code), reply_code);
        // Only one character is accepted, and it goes in as Latin-1.
        if (codigo.size() != 1)
            valor_no_valido(reply_code, reply_code.valueName());
        f.codigo_en = n;
        f.codigo = codigo.at(0).toLatin1();
    }
    // "N:FALLO" of a status read: "corrupt", "reset", or the one code character its reply carries.
    const auto fallo_de_estado = [&](const QCommandLineOption& o) {
        ezport_sim::fallo_estado e;
        if (!p.isSet(o))
            return e;
        const auto [n, fallo] = comando_y_valor(p.value(o), o);
        e.vez = n;
        if (fallo == QLatin1String("corrupt")) {
            e.clase = ezport_sim::fallo_estado::tipo::corrupcion;
        } else if (fallo == QLatin1String("reset")) {
            e.clase = ezport_sim::fallo_estado::tipo::reset;
        } else if (fallo.size() == 1) {
            e.clase = ezport_sim::fallo_estado::tipo::codigo;
            e.codigo = fallo.at(0).toLatin1();
        } else {
            valor_no_valido(o, o.valueName());
        }
        return e;
    };
    f.estado_tras_borrado = fallo_de_estado(status_after_erase);
    f.estado_tras_escritura = fallo_de_estado(status_after_write);
    ezport_sim::adaptador_simulado adaptador(f);

    ezport_sim::opciones_linea o;
    o.enlace = p.value(link);
    // 0 baud turns pacing off in servir.
    o.baudios = entero(baud, 0);
    o.retardo_ms = entero(delay, 0);
    o.partir = p.isSet(split);
    o.basura = p.isSet(garbage);
    o.ruido = p.isSet(noise);
    for (const QString& valor : p.values(late)) {
        // Each --late value is read separately, and its milliseconds must be a whole number of 0
        // or more.
        const auto [n, ms] = comando_y_valor(valor, late);
        bool ok = false;
        o.tarde_ms[n] = ms.toInt(&ok);
        if (!ok || o.tarde_ms[n] < 0)
            valor_no_valido(late, late.valueName());
    }
    o.fichero_flash = p.value(flash);
    // A missing file leaves the flash erased, and servir writes the file when the session ends or
    // the program exits. An existing file is read up to tamano_flash bytes. A shorter file loads
    // from address 0.
    if (!o.fichero_flash.isEmpty()) {
        QFile fichero(o.fichero_flash);
        if (fichero.exists()) {
            if (!fichero.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "ezport_sim: no se puede leer %s\n", qPrintable(o.fichero_flash));
                return 2;
            }
            adaptador.cargar_flash(fichero.read(ezport_sim::tamano_flash));
        }
    }
    // The exit status is servir's: 0, or 3 when the final save fails.
    return ezport_sim::servir(adaptador, o);
}
