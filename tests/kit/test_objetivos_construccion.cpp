// The kit's build read from a fresh configuration through CMake's file API: the "programas" target brings the
// four programs, the adapter simulator and the install medium, and no test or benchmark; the logic libraries
// stay on QtCore (or the Qt modules their CMake files name) and below every window; Zentaro and the setup
// programs include nothing from the IDE's folders.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <iterator>

namespace {

QJsonObject leer_json(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// Every logic library, with the Qt modules besides QtCore whose headers it may reach.
struct biblioteca_logica {
    const char* nombre;
    QStringList modulos_qt;
};
const biblioteca_logica logica[] = {
    {"plataforma", {}},
    {"rutinas", {}},
    {"proyecto_logica", {}},
    {"construccion_logica", {}},
    {"opciones_logica", {}},
    {"acerca_logica", {}},
    {"programador_nucleo", {"QtSerialPort"}},
    {"programador_imagen", {}},
    {"programador_operaciones", {"QtSerialPort"}},
    {"instalacion_logica", {}},
    // Text documents and fonts: colouring and the colour cache, help topics.
    {"editor_logica", {"QtGui"}},
    {"ayuda_logica", {"QtGui"}},
    // The print engine: Qt's printing brings its widgets' headers along.
    {"editor_impresion", {"QtGui", "QtPrintSupport", "QtWidgets"}},
};

} // namespace

class test_objetivos_construccion : public QObject {
    Q_OBJECT

    QTemporaryDir arbol;
    QHash<QString, QJsonObject> por_id; // every target's reply, by its id
    QHash<QString, QString> id_de;      // target name → id

    QJsonObject objetivo(const QString& nombre) const { return por_id.value(id_de.value(nombre)); }

private slots:
    void initTestCase() {
        QVERIFY(arbol.isValid());
        const QString consulta = arbol.path() + "/.cmake/api/v1/query";
        QVERIFY(QDir().mkpath(consulta));
        QFile peticion(consulta + "/codemodel-v2");
        QVERIFY(peticion.open(QIODevice::WriteOnly));
        peticion.close();
        QProcess cmake;
        cmake.start(QStringLiteral(NORVESSA_CMAKE), {"-S", NORVESSA_SOURCE_DIR, "-B", arbol.path()});
        QVERIFY(cmake.waitForFinished(100000));
        QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());

        const QString respuesta = arbol.path() + "/.cmake/api/v1/reply/";
        const QStringList indices = QDir(respuesta).entryList({"codemodel-v2-*.json"}, QDir::Files);
        QCOMPARE(indices.size(), 1);
        const QJsonArray objetivos =
            leer_json(respuesta + indices[0])["configurations"].toArray()[0].toObject()["targets"].toArray();
        for (const QJsonValue& v : objetivos) {
            const QJsonObject o = v.toObject();
            por_id.insert(o["id"].toString(), leer_json(respuesta + o["jsonFile"].toString()));
            id_de.insert(o["name"].toString(), o["id"].toString());
        }
    }

    void programas_sin_pruebas() {
        QVERIFY2(id_de.contains(QStringLiteral("programas")), "no hay objetivo «programas»");

        // Everything that building "programas" builds.
        QSet<QString> vistos;
        QStringList pendientes{id_de.value(QStringLiteral("programas"))};
        while (!pendientes.isEmpty()) {
            const QString id = pendientes.takeLast();
            for (const QJsonValue& d : por_id.value(id)["dependencies"].toArray()) {
                const QString otro = d.toObject()["id"].toString();
                if (!vistos.contains(otro)) {
                    vistos.insert(otro);
                    pendientes.append(otro);
                }
            }
        }
        QSet<QString> nombres;
        for (const QString& id : vistos) {
            const QJsonObject o = por_id.value(id);
            const QString nombre = o["name"].toString();
            const QString carpeta = o["paths"].toObject()["source"].toString();
            nombres.insert(nombre);
            // The simulator and its core are the only part of tests/ that a user runs.
            QVERIFY2(!carpeta.startsWith(QLatin1String("bench")), qPrintable(nombre));
            QVERIFY2(!carpeta.startsWith(QLatin1String("tests")) ||
                         carpeta == QLatin1String("tests/ezport_sim"),
                     qPrintable(nombre + " en " + carpeta));
            QVERIFY2(!nombre.startsWith(QLatin1String("test_")), qPrintable(nombre));
        }
        for (const char* necesario :
             {"IDE", "Zentaro", "Brelvan", "Uninstall", "ezport_sim", "medio", "kit_data"})
            QVERIFY2(nombres.contains(QLatin1String(necesario)), necesario);
    }

    void capas_de_la_logica_data() {
        QTest::addColumn<QString>("biblioteca");
        QTest::addColumn<QStringList>("modulos_qt");
        for (const biblioteca_logica& b : logica)
            QTest::newRow(b.nombre) << QString::fromLatin1(b.nombre) << b.modulos_qt;
    }
    void capas_de_la_logica() {
        QFETCH(QString, biblioteca);
        QFETCH(QStringList, modulos_qt);
        const QJsonObject o = objetivo(biblioteca);
        QVERIFY2(!o.isEmpty(), qPrintable("no hay biblioteca " + biblioteca));
        QSet<QString> alcanzados;
        for (const QJsonValue& grupo : o["compileGroups"].toArray())
            for (const QJsonValue& inclusion : grupo.toObject()["includes"].toArray()) {
                const QString modulo = inclusion.toObject()["path"].toString().section(QLatin1Char('/'), -1);
                if (modulo.startsWith(QLatin1String("Qt")) && modulo != QLatin1String("QtCore"))
                    alcanzados.insert(modulo);
            }
        QStringList ordenados = alcanzados.values();
        ordenados.sort();
        QCOMPARE(ordenados, modulos_qt);
        // Logic stands on logic only, never on a window library.
        for (const QJsonValue& d : o["dependencies"].toArray()) {
            const QJsonObject otra = por_id.value(d.toObject()["id"].toString());
            if (otra["type"].toString() == QLatin1String("UTILITY"))
                continue; // the library's own generated sources
            const QString nombre = otra["name"].toString();
            const bool es_logica =
                std::any_of(std::begin(logica), std::end(logica),
                            [&](const biblioteca_logica& b) { return nombre == b.nombre; });
            QVERIFY2(es_logica, qPrintable(biblioteca + " depende de " + nombre));
        }
    }

    // Zentaro and the setup programs stand on platform/ and their own folders: nothing of theirs reaches a
    // header of the IDE's.
    void programador_e_instalacion_sin_cabeceras_del_ide() {
        const QString ide = QStringLiteral(NORVESSA_SOURCE_DIR "/ide/");
        QStringList vistos;
        for (const QJsonObject& o : std::as_const(por_id)) {
            const QString carpeta = o["paths"].toObject()["source"].toString();
            if (!carpeta.startsWith(QLatin1String("programmer")) &&
                !carpeta.startsWith(QLatin1String("setup")))
                continue;
            vistos << o["name"].toString();
            for (const QJsonValue& grupo : o["compileGroups"].toArray())
                for (const QJsonValue& inclusion : grupo.toObject()["includes"].toArray()) {
                    const QString ruta = inclusion.toObject()["path"].toString();
                    QVERIFY2(!ruta.startsWith(ide), qPrintable(o["name"].toString() + " incluye de " + ruta));
                }
        }
        for (const char* necesario : {"Zentaro", "ventanas_programador", "Brelvan", "ventanas_instalacion"})
            QVERIFY2(vistos.contains(QLatin1String(necesario)), necesario);
    }
};

QTEST_GUILESS_MAIN(test_objetivos_construccion)
#include "test_objetivos_construccion.moc"
