// Document files on disk and their colour caches.
#include "ficheros_documento.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "errores.h"
#include "escritura_rtf.h"
#include "lectura_rtf.h"
#include "rutas.h"

namespace editor {

namespace {

const QString sufijo_cache = QStringLiteral(".old");

} // namespace

int leer_documento(const QString& ruta, QString& texto, plataforma::FormatoTexto& formato) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return plataforma::numero_error_fichero(fichero, ruta);
    const QByteArray datos = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        return plataforma::numero_error_fichero(fichero, ruta);
    texto = plataforma::decodificar(datos, &formato);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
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

int escribir_entero(const QString& ruta, const QByteArray& datos) {
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly))
        return plataforma::numero_error_fichero(fichero, ruta);
    if (fichero.write(datos) != datos.size() || !fichero.commit())
        return plataforma::numero_error_fichero(fichero, ruta);
    return 0;
}

QByteArray bytes_documento(const QString& texto, plataforma::FormatoTexto& formato) {
    QString con_fines = texto;
    if (formato.fin_linea != "\n")
        con_fines.replace(QLatin1Char('\n'), QString::fromLatin1(formato.fin_linea));
    QByteArray datos = plataforma::codificar(con_fines, formato);
    if (!formato.utf8 && datos.count('?') != con_fines.count(QLatin1Char('?'))) {
        formato.utf8 = true;
        formato.bom = false;
        datos = plataforma::codificar(con_fines, formato);
    }
    return datos;
}

EscrituraDocumento escribir_documento(const QString& destino, const QString& texto,
                                      plataforma::FormatoTexto& formato, const QTextDocument& coloreado) {
    EscrituraDocumento escritura;
    plataforma::FormatoTexto formato_escrito = formato;
    escritura.error = escribir_entero(destino, bytes_documento(texto, formato_escrito));
    if (escritura.error != 0)
        return escritura;
    formato = formato_escrito;
    escritura.cache = ruta_cache(destino);
    if (escritura.cache.isEmpty())
        escritura.cache = destino + sufijo_cache;
    escritura.error_cache = escribir_entero(escritura.cache, escribir_rtf(documento_rtf::de(coloreado)));
    if (escritura.error_cache == 0) {
        QFile fechado(escritura.cache);
        if (fechado.open(QIODevice::Append))
            fechado.setFileTime(QFileInfo(destino).lastModified(), QFileDevice::FileModificationTime);
    }
    return escritura;
}

} // namespace editor
