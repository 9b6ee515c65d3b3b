// Writing the install lists of a medium.
#include "medio.h"

#include "escritura.h"
#include "listas.h"
#include "rutas.h"
#include "texto.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace instalacion {

namespace {

// The header that starts each copy list. registros_copia skips the first line of a list, so this
// header is never read as a record.
const QString cabecera = QStringLiteral("Origen,Destino,Fichero,Tamaño KB");

// Adds CRLF after every line, the last one included, and writes the text as UTF-8 with one
// whole-file write. Any nonzero result from the kit puts the path in `error` and returns false. An
// empty list gives an empty file.
bool escribir(const QString& ruta, const QStringList& lineas, QString* error) {
    QString texto;
    for (const QString& l : lineas)
        texto += l + QStringLiteral("\r\n");
    if (plataforma::escribir_fichero_entero(ruta, texto.toUtf8()) == 0)
        return true;
    if (error)
        *error = QStringLiteral("No se ha podido escribir el archivo: ") + ruta;
    return false;
}

// Rounds up to whole KB: 1 byte gives 1, 1024 gives 1 and 1025 gives 2. A file that is missing has
// size 0, so it gives 0.
qint64 tamano_kb(const QString& ruta) {
    return (QFileInfo(ruta).size() + 1023) / 1024;
}

// Turns a native relative folder into the Windows form the lists use, with a trailing "\". For
// example, "a/b" becomes "a\b\". An empty path (the medium folder itself) stays empty, so the
// fields for top-level files are blank.
QString carpeta_windows(const QString& relativa) {
    if (relativa.isEmpty())
        return QString();
    QString r = relativa;
    r.replace(plataforma::separador, QLatin1Char('\\'));
    return r + QLatin1Char('\\');
}

// A name the lists carry and read back as it is: no quote (the fields' delimiter), no blank at either end
// (the fields are trimmed), no separator or control character.
bool nombre_para_listas(const QString& nombre) {
    return plataforma::es_nombre_simple(nombre) && nombre == nombre.trimmed() &&
           !nombre.contains(QLatin1Char('"'));
}

} // namespace

bool escribir_listas_medio(const QString& carpeta, QString* error) {
    // Made absolute: the names below it are taken relative to it, which a relative folder would not allow.
    const QString raiz = plataforma::con_separador(QDir::cleanPath(QDir(carpeta).absolutePath()));
    const QDir dir(raiz);
    // Every entry below the root is checked before any list is written, hidden and system entries
    // included. A single bad name therefore leaves the folder untouched.
    QDirIterator todo(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (todo.hasNext()) {
        const QString ruta = todo.next();
        if (!nombre_para_listas(todo.fileName())) {
            if (error)
                *error = QStringLiteral("No se puede incluir en el medio el fichero: ") + ruta;
            return false;
        }
    }
    // These three lists are fixed: config_Cyg.inf with only its header, system.inf with the
    // toolchain folder, and regocxdll.inf with no lines.
    if (!escribir(raiz + lista_cygwin, {cabecera}, error) ||
        !escribir(raiz + lista_sistema, {carpeta_toolchain_lista}, error) ||
        !escribir(raiz + lista_componentes, {}, error))
        return false;

    QStringList accesos;
    // A program counts as present when a regular file with exactly that name lies at the top of
    // the medium.
    const auto programa = [&](const char* nombre) {
        return QFileInfo(raiz + QLatin1String(nombre)).isFile();
    };
    // The program-group shortcuts come first and the desktop one last. Each is a quoted record in
    // the field order tipo, nombre, subcarpeta, ejecutable, grupo, which is the order
    // registro_acceso reads back.
    if (programa("IDE"))
        accesos << plataforma::registro_entrecomillado({"P", "IDE Norvessa", "", "IDE", "Norvessa"});
    if (programa("Zentaro"))
        accesos << plataforma::registro_entrecomillado({"P", "Zentaro", "", "Zentaro", "Norvessa"});
    if (programa("Uninstall"))
        accesos << plataforma::registro_entrecomillado(
            {"P", "Desinstalar Norvessa", "", "Uninstall", "Norvessa"});
    if (programa("IDE"))
        accesos << plataforma::registro_entrecomillado({"D", "", "", "IDE", "IDE Norvessa"});
    if (!escribir(raiz + lista_accesos, accesos, error))
        return false;

    QStringList carpetas;
    // Each subfolder is taken relative to the root and put in Windows form. chopped(1) removes the
    // trailing "\" that carpeta_windows adds, so "a/b" is listed as "a\b". Sorting makes the list
    // independent of the walk's order.
    QDirIterator sub(raiz, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (sub.hasNext())
        carpetas << carpeta_windows(dir.relativeFilePath(sub.next())).chopped(1);
    carpetas.sort();
    if (!escribir(raiz + lista_sistema_var, carpetas, error))
        return false;

    // config_IDE.inf and config.inf list themselves with their own sizes: write them until the sizes hold.
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        QStringList ficheros;
        // The walk also finds the lists written above, and the config_IDE.inf and config.inf of
        // the previous round, so they are listed like any other file.
        QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            ficheros << dir.relativeFilePath(it.next());
        // On the first round the two lists may not exist yet. They are added by name so that they
        // still list themselves.
        for (const QString& propia : {lista_ide, lista_config})
            if (!ficheros.contains(propia))
                ficheros << propia;
        ficheros.sort();
        QStringList registros{cabecera};
        for (const QString& f : ficheros) {
            // A file at the top has the path ".", so its origin and destination fields are blank.
            // A file in "a/b" gets "a\b\" in both fields.
            const QString en_medio =
                carpeta_windows(QFileInfo(f).path() == QLatin1String(".") ? QString() : QFileInfo(f).path());
            registros << plataforma::registro_entrecomillado(
                {en_medio, en_medio, QFileInfo(f).fileName(), QString::number(tamano_kb(raiz + f))});
        }
        // Each list records its own size as it was before this round's write. If the lists did not
        // exist yet, they are measured as 0 here and recorded as 0, so at least one more round is
        // needed.
        const qint64 antes_ide = tamano_kb(raiz + lista_ide);
        const qint64 antes_config = tamano_kb(raiz + lista_config);
        const bool existian = QFileInfo::exists(raiz + lista_ide) && QFileInfo::exists(raiz + lista_config);
        if (!escribir(raiz + lista_ide, registros, error) || !escribir(raiz + lista_config, registros, error))
            return false;
        // Succeeds once both lists existed before the round and neither size in KB changed on
        // writing. At that point the sizes written into the lists match their real sizes.
        if (existian && antes_ide == tamano_kb(raiz + lista_ide) &&
            antes_config == tamano_kb(raiz + lista_config))
            return true;
    }
    // After ten rounds without stable sizes, the lists on disk may still hold wrong sizes for
    // themselves, so the call fails.
    if (error)
        *error = QStringLiteral("Los tamaños de las listas no se estabilizan");
    return false;
}

} // namespace instalacion
