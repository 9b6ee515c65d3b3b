// The bench of the device-operation tests: simulator process, link, operations and recorders.
#include "banco_simulador.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include "cargador_imagen.h"
#include "esperas.h"
#include "trama.h"

// The waits are reset first. Each sent frame is recorded without its first byte and its last
// three, so a 10-byte frame leaves 6 bytes of command text.
banco_simulador::banco_simulador(const programador::configuracion& config) : grabador(config) {
    plataforma::reiniciar_esperas_para_pruebas();
    // Callers append file names such as "SETTINGS.TXT" straight onto this path, hence the trailing
    // separator.
    enlace.ruta_config = carpeta.path() + QLatin1Char('/');
    QObject::connect(&enlace, &programador::enlace_ezport::trama_enviada,
                     [this](const QByteArray& trama) { enviados.append(trama.mid(1, trama.size() - 4)); });
    QObject::connect(&enlace, &programador::enlace_ezport::progreso,
                     [this](int valor) { progresos.append(valor); });
}

banco_simulador::~banco_simulador() {
    enlace.cerrar_puerto();
    simulador.detener();
}

// The link settings change only once the simulator has started on the pseudo-terminal; a failed
// start leaves them as they were.
bool banco_simulador::iniciar(const QStringList& argumentos) {
    const QString enlace_pty = carpeta.filePath(QStringLiteral("ezport"));
    if (!simulador.iniciar(enlace_pty, QStringList{QStringLiteral("--flash"), fichero_flash()} + argumentos))
        return false;
    enlace.ajustes = {QStringLiteral("57600"), QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("1"),
                      enlace_pty};
    return true;
}

bool banco_simulador::cargar(const QString& ruta) {
    programador::cargador_imagen cargador(imagenes);
    return cargador.cargar_por_extension(ruta).imagen_cambiada;
}

// The file is polled every 10 ms until it matches or the deadline passes, and the do-while reads
// it at least once even with a zero deadline. A failed open keeps the previous read. The logged
// index is the first differing byte or, when one content is a prefix of the other, the shorter
// length.
bool banco_simulador::flash_igual(const QByteArray& esperado, int plazo_ms) const {
    const QDeadlineTimer plazo(plazo_ms);
    QByteArray leido;
    do {
        QFile f(fichero_flash());
        if (f.open(QIODevice::ReadOnly))
            leido = f.readAll();
        if (leido == esperado)
            return true;
        QThread::msleep(10);
    } while (!plazo.hasExpired());
    qWarning() << "flash del simulador:" << leido.size() << "bytes, primera diferencia en" << [&] {
        for (int i = 0; i < std::min(leido.size(), esperado.size()); ++i)
            if (leido.at(i) != esperado.at(i))
                return i;
        return int(std::min(leido.size(), esperado.size()));
    }();
    return false;
}

QString banco_simulador::ruta_traza() const {
    return programador::operaciones_flash::carpeta_traza() + programador::operaciones_flash::nombre_traza;
}

QList<QByteArray> banco_simulador::enviados_con(char letra) const {
    QList<QByteArray> r;
    for (const QByteArray& c : enviados)
        if (c.startsWith(letra))
            r.append(c);
    return r;
}

namespace {
// A process that does not start, runs past 30 s or exits nonzero counts as a failure, and its
// standard error is logged.
bool ejecutar(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral("srec_cat"), argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "srec_cat" << argumentos << p.readAllStandardError();
        return false;
    }
    return true;
}
} // namespace

// The file names are fixed, so a second call in the same folder overwrites the first image;
// `desde` becomes srec_cat's offset. Any failure returns an empty path.
QString imagen_srec_cat(const QString& carpeta, const QByteArray& datos, quint32 desde) {
    const QString bin = carpeta + QStringLiteral("/datos.bin");
    const QString s19 = carpeta + QStringLiteral("/IMAGEN.S19");
    QFile f(bin);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
        return {};
    f.close();
    if (!ejecutar({bin, QStringLiteral("-binary"), QStringLiteral("-offset"), QString::number(desde),
                   QStringLiteral("-o"), s19}))
        return {};
    return s19;
}

// With `campo_config`, 0x400 up to 0x420 is cut from the file and generated as zeros, whatever the
// file holds there. Everything not covered from 0 to 0x40000 is then filled with 0xFF.
QByteArray flash_esperada_srec_cat(const QString& carpeta, const QString& s19, bool campo_config) {
    const QString salida = carpeta + QStringLiteral("/esperada.bin");
    QStringList argumentos{QStringLiteral("("), s19};
    if (campo_config)
        argumentos << QStringLiteral("-exclude") << QStringLiteral("0x400") << QStringLiteral("0x420")
                   << QStringLiteral("-generate") << QStringLiteral("0x400") << QStringLiteral("0x420")
                   << QStringLiteral("-constant") << QStringLiteral("0");
    argumentos << QStringLiteral(")") << QStringLiteral("-fill") << QStringLiteral("0xFF")
               << QStringLiteral("0") << QStringLiteral("0x40000") << QStringLiteral("-o") << salida
               << QStringLiteral("-binary");
    if (!ejecutar(argumentos))
        return {};
    QFile f(salida);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A linear congruential sequence keeps bits 16 to 23 of each state, so equal seeds give equal
// bytes. With seed 7, the first state is 3429651764, which shifted down is 0xCC6C, giving the byte
// 0x6C.
QByteArray datos_prueba(int tamano, int semilla) {
    QByteArray d(tamano, Qt::Uninitialized);
    quint32 x = static_cast<quint32>(semilla);
    for (int i = 0; i < tamano; ++i) {
        x = x * 1103515245u + 12345u;
        d[i] = char(x >> 16);
    }
    return d;
}
