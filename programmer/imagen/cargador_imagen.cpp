// The loaders of the output image: S-record and binary files, chosen by the file's type.
#include "cargador_imagen.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "errores.h"
#include "registro_s.h"
#include "rutas.h"

namespace programador {

using plataforma::estilo_mensaje;

namespace {

const QString titulo_problema = QStringLiteral("Atención ocurrió un problema");

aviso aviso_rechazo(const QString& motivo) {
    return {QStringLiteral("No se ha cargado el archivo: ") + motivo, titulo_problema,
            estilo_mensaje::critico};
}

aviso aviso_linea(registro_s::error error, qsizetype linea) {
    const QString n = QString::number(linea);
    switch (error) {
    case registro_s::error::suma:
        return aviso_rechazo(QStringLiteral("la línea %1 tiene una suma de comprobación incorrecta").arg(n));
    case registro_s::error::cuenta:
        return aviso_rechazo(
            QStringLiteral("en la línea %1 la cantidad de bytes no coincide con la longitud del registro")
                .arg(n));
    default:
        return aviso_rechazo(QStringLiteral("la línea %1 no es un registro S válido").arg(n));
    }
}

// The open-file routine's own message, so a load that cannot read its file says it in the kit's words.
aviso aviso_apertura(const QFile& fichero, const QString& ruta) {
    return {QStringLiteral("Se ha producido el siguiente error:  ") +
                QString::number(plataforma::numero_error_fichero(fichero, ruta)) +
                QStringLiteral(", al intentar abrir el fichero: ") + ruta,
            QStringLiteral("Atención"), estilo_mensaje::critico};
}

bool leer_todo(const QString& ruta, qint64 maximo, QByteArray& datos, qint64& tamano, aviso& error) {
    QFile fichero(plataforma::resolver_ruta(ruta));
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly)) {
        error = aviso_apertura(fichero, ruta);
        return false;
    }
    tamano = fichero.size();
    if (tamano > maximo)
        return true; // the caller refuses it without reading it
    datos = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError) {
        error = aviso_apertura(fichero, ruta);
        return false;
    }
    return true;
}

// Stores bytes at `inicio` and flags them, then flags the padding that widens them to whole four-byte
// words. Padding never overwrites a byte: the image is 0xFF there unless another record's data stands.
long guardar(imagenes_flash& imagenes, long inicio, const QByteArray& datos) {
    const long fin_relleno = std::min<long>(inicio + (datos.size() + 3) / 4 * 4, tamano_imagen);
    std::copy(datos.cbegin(), datos.cend(), imagenes.buffer_salida.begin() + inicio);
    for (long d = inicio; d < fin_relleno; ++d)
        imagenes.byte_cargado[d] = true;
    if (fin_relleno > inicio)
        imagenes.fin_buffer_salida = std::max(imagenes.fin_buffer_salida, fin_relleno - 1);
    return fin_relleno - inicio;
}

void poner_config_a_cero(imagenes_flash& imagenes) {
    std::fill_n(imagenes.buffer_salida.begin() + inicio_config_flash, tamano_config_flash, char(0));
}

} // namespace

long cargador_imagen::procesar_registro_s(const registro_s& registro) {
    return guardar(imagenes_, registro.direccion, registro.datos);
}

QString cargador_imagen::tipo_fichero(const QString& ruta) {
    return ruta.trimmed().right(3).toUpper();
}

QString cargador_imagen::texto_ruta(const QString& ruta, int desde, int cola) {
    return plataforma::abreviar_ruta(ruta, desde, cola);
}

resultado_carga cargador_imagen::no_leido(resultado_carga r) {
    if (avisar_fichero_ausente)
        return r;
    imagenes_.llenar_buffer_salida();
    imagenes_.olvidar_carga();
    r.mensaje = {};
    r.imagen_cambiada = true;
    return r;
}

resultado_carga cargador_imagen::cargar_por_extension(const QString& ruta) {
    const QString tipo = tipo_fichero(ruta);
    if (tipo == QLatin1String("S19"))
        return cargar_s19(ruta);
    if (tipo == QLatin1String("BIN"))
        return cargar_bin(ruta);
    // Nothing is loaded from an unknown type, and an empty image must not keep an earlier file's range.
    imagenes_.llenar_buffer_salida();
    imagenes_.olvidar_carga();
    resultado_carga r;
    r.imagen_cambiada = true;
    return r;
}

resultado_carga cargador_imagen::cargar_s19(const QString& ruta) {
    resultado_carga r;
    QByteArray datos;
    qint64 total = 0;
    if (!leer_todo(ruta, std::numeric_limits<qint64>::max(), datos, total, r.mensaje))
        return no_leido(r);

    // First every line is read and checked; the image changes only once the whole file is sound.
    std::vector<registro_s> registros;
    qsizetype numero_linea = 0;
    qsizetype pos = 0;
    const qsizetype n = datos.size();
    while (pos < n) {
        qsizetype fin = pos;
        while (fin < n && datos[fin] != '\n' && datos[fin] != '\r')
            ++fin;
        const QByteArrayView linea = QByteArrayView(datos).sliced(pos, fin - pos);
        // A line ends at CR LF, LF or CR.
        pos = fin;
        if (pos < n && datos[pos] == '\r')
            ++pos;
        if (pos < n && datos[pos] == '\n')
            ++pos;
        ++numero_linea;
        if (avanzar_progreso)
            avanzar_progreso(total, linea.size());

        const QByteArrayView texto = linea.trimmed();
        if (!registro_s::es_registro(texto))
            continue; // blank lines and lines of other kinds carry nothing to load
        registro_s registro;
        const registro_s::error error = registro_s::analizar(texto, registro);
        if (error != registro_s::error::ninguno) {
            r.mensaje = aviso_linea(error, numero_linea);
            return r;
        }
        if (registro.es_datos()) {
            // Only the flash can be programmed: data past it would be loaded and never written, and a record
            // whose address lies past it means nothing, whatever its length.
            const qint64 largo = std::max<qint64>(1, registro.datos.size());
            if (qint64(registro.direccion) + largo > qint64(tamano_flash)) {
                r.mensaje = aviso_rechazo(
                    QStringLiteral(
                        "la línea %1 tiene una dirección fuera de la memoria (direcciones 000000 a 03FFFF)")
                        .arg(numero_linea));
                return r;
            }
            registros.push_back(std::move(registro));
        } else if (registro.es_cuenta() && registro.direccion != registros.size()) {
            // A record count that disagrees means lines were lost on the way.
            r.mensaje =
                aviso_rechazo(QStringLiteral("la línea %1 cuenta %2 registros de datos y el archivo tiene %3")
                                  .arg(numero_linea)
                                  .arg(registro.direccion)
                                  .arg(registros.size()));
            return r;
        }
    }

    imagenes_.llenar_buffer_salida();
    imagenes_.olvidar_carga();
    for (const registro_s& registro : registros)
        r.bytes_cargados += procesar_registro_s(registro);
    if (!registros.empty())
        poner_config_a_cero(imagenes_);
    r.imagen_cambiada = true;
    r.mensaje = {texto_fin, QString(), std::nullopt};
    return r;
}

resultado_carga cargador_imagen::cargar_bin(const QString& ruta) {
    resultado_carga r;
    QByteArray datos;
    qint64 tamano = 0;
    if (!leer_todo(ruta, tamano_flash, datos, tamano, r.mensaje))
        return no_leido(r);
    if (tamano > tamano_flash) {
        r.mensaje = aviso_rechazo(QStringLiteral("tiene %1 bytes y la memoria admite como máximo %2")
                                      .arg(tamano)
                                      .arg(tamano_flash));
        return r;
    }
    imagenes_.llenar_buffer_salida();
    imagenes_.olvidar_carga();
    if (!datos.isEmpty()) {
        r.bytes_cargados = guardar(imagenes_, 0, datos);
        poner_config_a_cero(imagenes_);
    }
    r.imagen_cambiada = true;
    return r;
}

} // namespace programador
