// Document files on disk and their colour caches.
#include "ficheros_documento.h"

#include <QFile>
#include <QFileInfo>

#include "errores.h"
#include "escritura.h"
#include "escritura_rtf.h"
#include "lectura_rtf.h"
#include "rutas.h"

namespace editor {

namespace {

const QString sufijo_cache = QStringLiteral(".old");

// The longest file name the system takes, in bytes.
constexpr qsizetype nombre_maximo = 255;

// The text with one "\n" between lines, and the line end ("\r\n", "\n" or "\r") that stood after each line.
QString separar_fines(const QString& bruto, QByteArrayList& fines) {
    QString texto;
    texto.reserve(bruto.size());
    fines.clear();
    const qsizetype n = bruto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = bruto[i];
        if (c == QLatin1Char('\r') && i + 1 < n && bruto[i + 1] == QLatin1Char('\n')) {
            fines.append(QByteArrayLiteral("\r\n"));
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            fines.append(c == QLatin1Char('\r') ? QByteArrayLiteral("\r") : QByteArrayLiteral("\n"));
        } else {
            texto.append(c);
            continue;
        }
        texto.append(QLatin1Char('\n'));
    }
    return texto;
}

// The line end after each line of `lineas`: lines left as they were at the start and at the end keep theirs;
// the edited middle takes the old middle's ends in order, and the lines it has beyond them the first one.
QByteArrayList fines_para(const QStringList& lineas, const formato_documento& formato) {
    const QStringList& antes = formato.lineas;
    const qsizetype n = lineas.size();
    const qsizetype o = antes.size();
    qsizetype prefijo = 0;
    while (prefijo < qMin(n, o) && lineas[prefijo] == antes[prefijo])
        ++prefijo;
    qsizetype sufijo = 0;
    while (sufijo < qMin(n, o) - prefijo && lineas[n - 1 - sufijo] == antes[o - 1 - sufijo])
        ++sufijo;
    const qsizetype medio_antes = o - sufijo - prefijo;
    auto fin_antiguo = [&](qsizetype k) {
        return k >= 0 && k < formato.fines.size() ? formato.fines[k] : formato.fin_linea;
    };
    QByteArrayList fines;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (i < prefijo)
            fines.append(fin_antiguo(i));
        else if (i >= n - sufijo)
            fines.append(fin_antiguo(i - (n - o)));
        else if (i - prefijo < medio_antes)
            fines.append(fin_antiguo(i));
        else
            fines.append(formato.fin_linea);
    }
    return fines;
}

} // namespace

int leer_documento(const QString& ruta, QString& texto, formato_documento& formato) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return plataforma::numero_error_fichero(fichero, ruta);
    const QByteArray datos = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        return plataforma::numero_error_fichero(fichero, ruta);
    plataforma::formato_texto leido;
    const QString bruto = plataforma::decodificar(datos, &leido);
    static_cast<plataforma::formato_texto&>(formato) = leido;
    texto = separar_fines(bruto, formato.fines);
    formato.lineas = texto.split(QLatin1Char('\n'));
    return 0;
}

QString ruta_cache(const QString& documento) {
    return plataforma::buscar_fichero(plataforma::carpeta_de(documento),
                                      plataforma::nombre_de(documento) + sufijo_cache);
}

bool leer_cache_al_dia(const QString& documento, const QString& texto, documento_rtf& coloreado,
                       bool* existia) {
    const QString cache = ruta_cache(documento);
    *existia = !cache.isEmpty();
    if (cache.isEmpty())
        return false;
    if (QFileInfo(cache).lastModified().toSecsSinceEpoch() !=
        QFileInfo(documento).lastModified().toSecsSinceEpoch())
        return false;
    QFile fichero(cache);
    if (!fichero.open(QIODevice::ReadOnly))
        return false;
    return leer_rtf(fichero.readAll(), coloreado) && coloreado.texto == texto;
}

QByteArray bytes_documento(const QString& texto, formato_documento& formato) {
    QStringList lineas = texto.split(QLatin1Char('\n'));
    QByteArrayList fines = fines_para(lineas, formato);
    QString con_fines;
    con_fines.reserve(texto.size() + fines.size());
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        con_fines.append(lineas[i]);
        if (i < fines.size())
            con_fines.append(QLatin1String(fines[i]));
    }
    formato.lineas = std::move(lineas);
    formato.fines = std::move(fines);
    static_cast<plataforma::formato_texto&>(formato) = plataforma::formato_que_cabe(con_fines, formato);
    return plataforma::codificar(con_fines, formato);
}

escritura_documento escribir_documento(const QString& destino, const QString& texto,
                                       formato_documento& formato, const QTextDocument& coloreado) {
    escritura_documento escritura;
    formato_documento formato_escrito = formato;
    escritura.error = plataforma::escribir_fichero_entero(destino, bytes_documento(texto, formato_escrito));
    if (escritura.error != 0)
        return escritura;
    formato = formato_escrito;
    // A name that leaves no room for the suffix has no cache: the document is coloured again when opened.
    if (QFile::encodeName(plataforma::nombre_de(destino) + sufijo_cache).size() > nombre_maximo)
        return escritura;
    escritura.cache = ruta_cache(destino);
    if (escritura.cache.isEmpty())
        escritura.cache = destino + sufijo_cache;
    escritura.error_cache =
        plataforma::escribir_fichero_entero(escritura.cache, escribir_rtf(documento_rtf::de(coloreado)));
    if (escritura.error_cache == 0) {
        QFile fechado(escritura.cache);
        if (fechado.open(QIODevice::Append))
            fechado.setFileTime(QFileInfo(destino).lastModified(), QFileDevice::FileModificationTime);
    }
    return escritura;
}

} // namespace editor
