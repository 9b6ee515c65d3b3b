// Medium → install → start the installed IDE from its menu entry → a new project from the installed blank
// project, built → re-install → uninstall, all in one temporary root, with a sentinel outside every root. The
// installed IDE is started on both roads; that it runs past its splash is seen under X, with a window
// manager.
#include "accesos_prueba.h"
#include "conductor_construccion.h"
#include "ejecucion_desinstalacion.h"
#include "ejecucion_instalacion.h"
#include "ejecucion_prueba.h"
#include "listas.h"
#include "mensajero_grabador.h"
#include "nuevo_proyecto.h"
#include "proyecto.h"
#include "raiz_prueba.h"
#include "registro.h"
#include "rutas.h"
#include "servidor_x.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>

using namespace instalacion;
using plataforma::respuesta_mensaje;

namespace {

const QString carpeta = QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\");
const QString instalada = QStringLiteral("C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA/");

QByteArray huella(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

} // namespace

class test_instalacion_e2e : public QObject {
    Q_OBJECT

    const ritmo_instalacion_prueba ritmo{0.001};

private slots:

    void medio_instalar_usar_desinstalar() {
        raiz_prueba raiz;
        const QString centinela = raiz.raiz + "fuera/centinela.txt";
        const QByteArray huella_centinela = huella(centinela);

        // The medium, assembled by the build's own step.
        QProcess cmake;
        cmake.start(QStringLiteral(NORVESSA_CMAKE),
                    {"-DPROGRAMAS=" NORVESSA_PROGRAM_DIR, "-DDATOS=" NORVESSA_SOURCE_DIR "/kit_data",
                     "-DDESTINO=" + raiz.medio(), "-DGENERADOR=" NORVESSA_LISTAS_MEDIO, "-P",
                     NORVESSA_SOURCE_DIR "/setup/medio/ensamblar_medio.cmake"});
        QVERIFY(cmake.waitForFinished(120000));
        QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
        QCOMPARE(QFileInfo(raiz.medio() + "/SETTINGS.TXT").size(), 0);
        // A file the kit data stores once, behind a link in its other place, reaches the medium as a file.
        QDirIterator enlaces(raiz.medio(), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (enlaces.hasNext())
            QVERIFY2(!enlaces.nextFileInfo().isSymLink(), qPrintable(enlaces.filePath()));
        QCOMPARE(huella(raiz.medio() + "/PLANTILLAS/PARPADEO/MCF521X.H"),
                 huella(raiz.medio() + "/SOURCE/MCF521X.H"));
        const auto lineas_ide = leer_lista(raiz.medio() + "/", lista_ide);
        QVERIFY(lineas_ide.has_value());
        const QList<copia_fichero> ficheros = registros_copia(*lineas_ide);

        // Install.
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = {respuesta_mensaje::si};
        {
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(grabador.textos(), QStringList{"Desea crear accesos directos en su escritorio?"});
            QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        }
        for (const copia_fichero& r : ficheros) {
            const QString rel = separadores_nativos(r.origen) + r.nombre_fichero;
            QCOMPARE(huella(raiz.raiz + instalada + rel), huella(raiz.medio() + "/" + rel));
        }
        QVERIFY(QFileInfo(raiz.raiz + "C/cygwin/gcc-m68k/bin").isDir());
        QCOMPARE(huella(centinela), huella_centinela);

        // The installed IDE, started through its menu entry's Exec line. Under X its main window is seen
        // mapped, past the splash, with the IDE still running; offscreen no window of another program can be
        // seen, so that road only shows that it starts.
        const QString entrada = raiz.leer("home/.local/share/applications/Norvessa/IDE Norvessa.desktop");
        const QString ide = prueba::programa_exec(entrada);
        QCOMPARE(ide, raiz.raiz + instalada + "IDE");
        QVERIFY(raiz.existe("home/Desktop/IDE Norvessa.desktop"));
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        const prueba::servidor_x* servidor = prueba::servidor_x_en_uso();
        if (!servidor)
            entorno.insert("QT_QPA_PLATFORM", "offscreen");
        proceso.setProcessEnvironment(entorno);
        proceso.setWorkingDirectory(raiz.raiz + instalada);
        proceso.start(ide, {});
        QVERIFY(proceso.waitForStarted(10000));
        if (servidor) {
            QVERIFY2(servidor->esperar_ventana_mapeada(QStringLiteral("Norvessa IDE"), 30000),
                     "la ventana principal del IDE no llegó a verse");
            QCOMPARE(proceso.state(), QProcess::Running);
        }
        proceso.terminate();
        if (!proceso.waitForFinished(5000)) {
            proceso.kill();
            proceso.waitForFinished(5000);
        }

        // A new project from the installed blank project.
        QDir().mkpath(raiz.raiz + "C/Datos");
        const QString proyecto =
            crear_proyecto_nuevo(raiz.raiz + instalada, raiz.raiz + "C/Datos/", "PRUEBA", "PRUEBA");
        QVERIFY2(!proyecto.isEmpty(), qPrintable(grabador.textos().join('\n')));
        QVERIFY(QFileInfo(proyecto).isFile());
        QVERIFY(raiz.existe("C/Datos/PRUEBA/MAIN.C"));

        // Built with the IDE's build driver from the installed program folder into an S-record image.
        proyecto_actual abierto(raiz.raiz + instalada);
        QVERIFY(abierto.abrir(proyecto));
        construccion::conductor_construccion obra(abierto);
        QCOMPARE(obra.ejecutar(), construccion::resultado_construccion::sin_errores);
        const QString s19 = raiz.raiz + "C/Datos/PRUEBA/MAIN.S19";
        QVERIFY(QFileInfo(s19).size() > 0);
        const QString srec_info = QStandardPaths::findExecutable("srec_info");
        QVERIFY2(!srec_info.isEmpty(), "falta srec_info (paquete srecord)");
        QProcess info;
        info.start(srec_info, {s19});
        QVERIFY(info.waitForFinished(30000));
        QCOMPARE(info.exitCode(), 0);
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains("Data:"));

        // Re-install: keep the first file, then cancel.
        raiz.escribir(instalada + "FICHEROS.NVF", "cambiado");
        grabador.limpiar();
        grabador.respuestas = {respuesta_mensaje::no, respuesta_mensaje::cancelar};
        {
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(grabador.mostrados.size(), 2);
            QVERIFY(grabador.textos()[0].contains(" ya existe. "));
            QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Interrumpida"));
        }
        QCOMPARE(raiz.leer(instalada + "FICHEROS.NVF"), QStringLiteral("cambiado"));

        // Uninstall from the install folder, as the installed uninstaller runs.
        grabador.limpiar();
        {
            ejecucion_prueba<ejecucion_desinstalacion> d(raiz.raiz + instalada, carpeta);
            d.fijar_programa_propio_para_pruebas(raiz.raiz + instalada + "Uninstall");
            QVERIFY(d.abrir_y_ejecutar());
            QVERIFY2(grabador.mostrados.isEmpty(), qPrintable(grabador.textos().join('\n')));
            QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Completa"));
        }
        // What stays: the lists, the uninstaller and what the programs made later; the registry values.
        QStringList listados;
        for (const copia_fichero& r : ficheros)
            listados << separadores_nativos(r.origen) + r.nombre_fichero;
        QStringList quedan;
        QDirIterator it(raiz.raiz + instalada, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = it.next().mid((raiz.raiz + instalada).size());
            if (listados.contains(rel))
                quedan << rel;
            else
                QVERIFY2(QFileInfo(raiz.raiz + instalada + rel).isFile() && !rel.contains('/'),
                         qPrintable(rel));
        }
        quedan.sort();
        QStringList esperado{"Uninstall",        "config.inf",    "config_Cyg.inf", "config_IDE.inf",
                             "direct_acces.inf", "regocxdll.inf", "system.inf",     "system_var.inf"};
        QCOMPARE(quedan, esperado);
        QVERIFY(!raiz.existe("C/cygwin"));
        QVERIFY(raiz.existe("C/Datos/PRUEBA/MAIN.C"));
        QVERIFY(!raiz.existe("home/.local/share/applications/Norvessa"));
        QVERIFY(!raiz.existe("home/Desktop/IDE Norvessa.desktop"));
        QVERIFY(plataforma::leer_valor_registro(plataforma::raiz_registro::maquina,
                                                "SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/",
                                                "native"));
        QCOMPARE(huella(centinela), huella_centinela);
        QCOMPARE(raiz.fuera_de({"C", "home", "medio"}), (QStringList{"fuera", "fuera/centinela.txt"}));
    }
};

NORVESSA_MAIN_SIN_VENTANAS(test_instalacion_e2e)
#include "test_instalacion_e2e.moc"
