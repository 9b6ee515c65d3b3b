// Reading the help's topic index and loading topics through the editor's RTF reader.
#include "indice_ayuda.h"

#include <QFile>
#include <QTextDocument>

#include "documento_rtf.h"
#include "lectura_rtf.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace ayuda {

namespace {

// The key joins the title, "_ " and the record number: title "Inicio" with n = 3 gives "Inicio_
// 3", so equal titles get distinct keys.
QString clave(const QString& titulo, int numero) {
    return titulo + QStringLiteral("_ ") + QString::number(numero);
}

} // namespace

QString carpeta_ayuda(const QString& ruta_programa) {
    return ruta_programa + QStringLiteral("Ayuda") + plataforma::separador;
}

QList<grupo_ayuda> leer_indice_ayuda(const QString& carpeta) {
    QList<grupo_ayuda> grupos;
    bool hay_grupo = false;
    // One record count, from 1, numbers both groups and topics, so a new group's key carries the
    // number of its first topic.
    int n = 1;
    for (const QString& linea : rutinas::leer_lineas_fichero(carpeta, QStringLiteral("AYUDA.NVA"))) {
        if (linea.trimmed().isEmpty())
            continue;
        QStringList campos = plataforma::campos_lista(linea);
        // Missing fields are padded with empty strings, so a line holding only a group title
        // yields a topic with empty title and file.
        while (campos.size() < 3)
            campos.append(QString());
        const QString& grupo = campos[0];
        // A title that comes back after another group starts a group node of its own.
        if (!hay_grupo || grupo != grupos.last().titulo) {
            grupos.append({clave(grupo, n), grupo, {}});
            hay_grupo = true;
        }
        grupos.last().temas.append({clave(campos[1], n), campos[1], campos[2]});
        ++n;
    }
    return grupos;
}

clase_de_tema clase_tema(const QString& archivo) {
    // right(4) returns the whole name when it is shorter than four characters, so "a.x" is classed
    // as otra.
    const QString final = archivo.right(4).toUpper();
    return final == QLatin1String(".TXT") || final == QLatin1String(".RTF") ? clase_de_tema::en_panel
                                                                            : clase_de_tema::otra;
}

bool cargar_tema(const QString& carpeta, const QString& archivo, QTextDocument& documento) {
    const QString ruta = plataforma::buscar_fichero(carpeta, archivo);
    if (ruta.isEmpty())
        return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray datos = f.readAll();
    editor::documento_rtf rtf;
    // Any other extension, or rich text leer_rtf rejects, falls through to the decoded bytes as
    // plain text.
    if (archivo.right(4).toUpper() == QLatin1String(".RTF") && editor::leer_rtf(datos, rtf)) {
        rtf.poner_en(documento);
    } else {
        documento.setPlainText(plataforma::decodificar(datos));
    }
    return true;
}

} // namespace ayuda
