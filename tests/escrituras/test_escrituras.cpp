// Every writer of the kit on a disk that fills up during the write (a real EFBIG from the file-size limit):
// the failure is reported, the file it replaces or extends stays byte for byte as it was, and no temporary
// file is left behind.
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <optional>

#include "accesos.h"
#include "ajustes_construccion.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros.h"
#include "ficheros_documento.h"
#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "medio.h"
#include "mensajero_grabador.h"
#include "nuevo_proyecto.h"
#include "recientes_ide.h"
#include "registro.h"
#include "variable_entorno_prueba.h"

using prueba::escribir;

namespace {

enum class tipo_escritor {
    documento,
    settings,
    lista_reciente,
    registro,
    acceso,
    copia_instalador,
    proyecto_nuevo,
    listas_medio
};

struct resultado_escritura {
    bool correcto = true;
    int numero = 0; // the number the writer hands back; 0 when it has none (it shows it in its message)
    QString aviso;  // the text of the failure a writer hands back instead of showing it
};

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
}

// Every entry below `carpeta`, hidden ones included, with its size.
QStringList contenido(const QString& carpeta) {
    QStringList r;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        r << it.filePath().mid(carpeta.size()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    r.sort();
    return r;
}

QString texto_largo(int lineas) {
    QString t;
    for (int i = 0; i < lineas; ++i)
        t += QStringLiteral("    valor = valor * 31 + %1; // una linea del fichero\n").arg(i);
    return t;
}

// How the disk fails a write: it fills up, or it takes the bytes but cannot put them down when they are
// synced (the disk full at that point, as a disk that allocates late reports it).
enum class fallo_disco { lleno, al_sincronizar };

class disco_que_falla {
public:
    // When full, no file can grow past `limite` bytes.
    disco_que_falla(fallo_disco fallo, rlim_t limite) {
        if (fallo == fallo_disco::lleno)
            limite_.emplace(limite);
        else
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::sincronizar,
                                                    QStringLiteral("*"), plataforma::error_disco_lleno);
    }
    ~disco_que_falla() { plataforma::quitar_fallos_para_pruebas(); }
    disco_que_falla(const disco_que_falla&) = delete;
    disco_que_falla& operator=(const disco_que_falla&) = delete;

    // False when the limit could not be lowered: the test cannot run and must say so.
    bool activo() const { return !limite_ || limite_->activo(); }

private:
    std::optional<limite_tamano_fichero> limite_;
};

} // namespace

class test_escrituras : public QObject {
    Q_OBJECT

    // The write of `escritor` onto the file `fichero` of `carpeta`, on a disk that fails as `fallo` says
    // (when full, no file may pass `limite` bytes).
    resultado_escritura escribir_con_fallo(tipo_escritor escritor, fallo_disco fallo, const QString& carpeta,
                                           const QString& fichero, qint64 limite, qsizetype tamano_nuevo) {
        const QString ruta = carpeta + fichero;
        resultado_escritura r;
        switch (escritor) {
        case tipo_escritor::documento: {
            const QString texto = texto_largo(int(tamano_nuevo / 50) + 1);
            QTextDocument coloreado(texto);
            editor::formato_documento formato;
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.numero = editor::escribir_documento(ruta, texto, formato, coloreado).error;
            r.correcto = r.numero == 0;
            return r;
        }
        case tipo_escritor::settings: {
            ajustes_construccion ajustes;
            ajustes.parametros_gcc = QStringLiteral("-m5200 -mmac -DUNA_OPCION_LARGA_DE_VERDAD");
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.correcto = guardar_settings_proy(carpeta, ajustes, {QStringLiteral("MAIN.C")});
            return r;
        }
        case tipo_escritor::lista_reciente: {
            rutinas::lista_reciente lista(forma_ficheros_recientes(), carpeta);
            lista.cargar();
            const QStringList antes = lista.entradas();
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            // A failed add also leaves the menu as the file is.
            r.correcto =
                lista.anadir(QStringLiteral("/home/u/proyectos/NUEVO.C")) || lista.entradas() != antes;
            return r;
        }
        case tipo_escritor::registro: {
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.correcto = plataforma::escribir_valor_registro(
                plataforma::raiz_registro::maquina,
                QStringLiteral("SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/"), QStringLiteral("native"),
                {plataforma::valor_registro::texto, QStringLiteral("C:\\Cygwin"), 0}, &r.numero);
            return r;
        }
        case tipo_escritor::acceso: {
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.numero = instalacion::escribir_acceso(ruta, QStringLiteral("/opt/norvessa/IDE-NORVESSA/"),
                                                    QStringLiteral("IDE"));
            r.correcto = r.numero == 0;
            return r;
        }
        case tipo_escritor::copia_instalador: {
            const QString origen = carpeta + QStringLiteral("medio/") + fichero;
            escribir(origen, QByteArray(tamano_nuevo, 'x'));
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.numero = instalacion::copiar_fichero(origen, ruta);
            r.correcto = r.numero == 0;
            return r;
        }
        case tipo_escritor::proyecto_nuevo: {
            const QString plantilla = carpeta + QStringLiteral("medio/");
            escribir(plantilla + QStringLiteral("FICHEROS.NVF"), '"' + fichero.toUtf8() + "\"\r\n");
            escribir(plantilla + fichero, QByteArray(tamano_nuevo, 'x'));
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.correcto = copiar_plantilla(plantilla, plantilla, carpeta, fichero);
            return r;
        }
        case tipo_escritor::listas_medio: {
            disco_que_falla lleno(fallo, limite);
            if (!lleno.activo())
                break;
            r.correcto = instalacion::escribir_listas_medio(carpeta, &r.aviso);
            return r;
        }
        }
        QTest::qFail("No se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE): la prueba no puede "
                     "correr",
                     __FILE__, __LINE__);
        return {};
    }

    // The row's writer on a disk that fails as `fallo` says: the failure is reported as the row says, the
    // file stays as it was, and nothing is left beside it.
    void escritura_fallida(fallo_disco fallo) {
        QFETCH(tipo_escritor, escritor);
        QFETCH(QString, fichero);
        QFETCH(QByteArray, original);
        QFETCH(qsizetype, tamano_nuevo);
        QFETCH(int, numero);
        QFETCH(QString, mensaje);

        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", dir.path());
        plataforma::mensajero_grabador mensajes;
        if (!original.isNull())
            escribir(carpeta + fichero, original);
        const QStringList antes = contenido(carpeta);

        // A full disk fills a few bytes past what the file holds now: an append stops in its middle.
        const resultado_escritura r =
            escribir_con_fallo(escritor, fallo, carpeta, fichero, original.size() + 3, tamano_nuevo);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(!r.correcto, "la escritura fallida se dio por buena");
        QCOMPARE(r.numero, numero);
        const QStringList esperados =
            mensaje.isEmpty() ? QStringList() : QStringList{mensaje.arg(carpeta + fichero)};
        QStringList avisos = mensajes.textos();
        if (!r.aviso.isEmpty())
            avisos << r.aviso;
        QCOMPARE(avisos, esperados);
        if (original.isNull())
            QVERIFY(!QFileInfo::exists(carpeta + fichero));
        else
            QCOMPARE(leer(carpeta + fichero), original);
        QStringList despues = contenido(carpeta);
        despues.removeIf([](const QString& e) { return e.startsWith(QLatin1String("medio")); });
        QCOMPARE(despues, antes);
    }

private slots:
    void escritor_con_el_disco_lleno_data() {
        QTest::addColumn<tipo_escritor>("escritor");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QByteArray>("original");    // null: there is no such file before the write
        QTest::addColumn<qsizetype>("tamano_nuevo"); // what the write tries to put in the file, about
        QTest::addColumn<int>("numero");             // the number handed back, 0 when shown in the message
        QTest::addColumn<QString>("mensaje");        // shown or handed back; "" when the number says it all

        const QString escritura =
            QStringLiteral("Se ha producido el siguiente error:  61, al intentar escribir "
                           "el fichero: %1");
        const QByteArray fuente("int main(void)\r\n{\r\n    return 0;\r\n}\r\n");
        // A few bytes go to Qt's buffer and fail only when flushed; more than the buffer fail in write().
        QTest::newRow("documento, pocos bytes")
            << tipo_escritor::documento << "MAIN.C" << fuente << qsizetype(300) << 61 << QString();
        QTest::newRow("documento, mas que el bufer")
            << tipo_escritor::documento << "MAIN.C" << fuente << qsizetype(200000) << 61 << QString();
        QTest::newRow("SETTINGS.NVS")
            << tipo_escritor::settings << "SETTINGS.NVS" << QByteArray("-m5200\r\n-w\r\n-O0\r\nMAIN.C\r\n")
            << qsizetype(0) << 0 << escritura;
        QTest::newRow("lista reciente, linea anadida")
            << tipo_escritor::lista_reciente << "MENU_IDE_F.TXT" << QByteArray("\"/home/u/a.c\"\r\n")
            << qsizetype(0) << 0 << escritura;
        QTest::newRow("registro") << tipo_escritor::registro << "norvessa/registro.reg"
                                  << QByteArray(
                                         "REGEDIT4\r\n\r\n; mio\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Otro]\r\n"
                                         "\"clave\"=\"valor\"\r\n")
                                  << qsizetype(0) << 61 << QString();
        QTest::newRow("acceso directo") << tipo_escritor::acceso << "IDE Norvessa.desktop"
                                        << QByteArray("[Desktop Entry]\n") << qsizetype(0) << 61 << QString();
        QTest::newRow("copia del instalador, pocos bytes")
            << tipo_escritor::copia_instalador << "IDE" << QByteArray("viejo") << qsizetype(4000) << 61
            << QString();
        QTest::newRow("copia del instalador, fichero nuevo")
            << tipo_escritor::copia_instalador << "IDE" << QByteArray() << qsizetype(4000) << 61 << QString();
        QTest::newRow("copia del instalador, varios bloques")
            << tipo_escritor::copia_instalador << "IDE" << QByteArray("viejo") << qsizetype(3 << 20) << 61
            << QString();
        QTest::newRow("proyecto nuevo, copia de la plantilla")
            << tipo_escritor::proyecto_nuevo << "MAIN.C" << QByteArray("viejo") << qsizetype(4000) << 0
            << QString();
        QTest::newRow("listas del medio")
            << tipo_escritor::listas_medio << "config_Cyg.inf" << QByteArray("viejo") << qsizetype(0) << 0
            << QStringLiteral("No se ha podido escribir el archivo: %1");
    }
    void escritor_con_el_disco_lleno() { escritura_fallida(fallo_disco::lleno); }

    // The disk takes the bytes but not their sync: the write is as failed as on a full disk.
    void escritor_cuyo_disco_no_sincroniza_data() {
        QTest::addColumn<tipo_escritor>("escritor");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<qsizetype>("tamano_nuevo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("mensaje");
        const QByteArray fuente("int main(void)\r\n{\r\n    return 0;\r\n}\r\n");
        QTest::newRow("documento") << tipo_escritor::documento << "MAIN.C" << fuente << qsizetype(300) << 61
                                   << QString();
        QTest::newRow("copia del instalador") << tipo_escritor::copia_instalador << "IDE"
                                              << QByteArray("viejo") << qsizetype(4000) << 61 << QString();
        QTest::newRow("copia del instalador, fichero nuevo")
            << tipo_escritor::copia_instalador << "IDE" << QByteArray() << qsizetype(4000) << 61 << QString();
    }
    void escritor_cuyo_disco_no_sincroniza() { escritura_fallida(fallo_disco::al_sincronizar); }
};

QTEST_MAIN(test_escrituras)
#include "test_escrituras.moc"
