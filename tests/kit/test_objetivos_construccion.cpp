// The build's "programas" target, read from a fresh configuration through CMake's file API: it brings the
// four programs, the adapter simulator and the install medium, and no test or benchmark.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject leer_json(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace

class TestObjetivosConstruccion : public QObject {
    Q_OBJECT
private slots:
    void programas_sin_pruebas() {
        QTemporaryDir arbol;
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
        QHash<QString, QJsonObject> por_id;
        QString programas;
        for (const QJsonValue& v : objetivos) {
            const QJsonObject o = v.toObject();
            por_id.insert(o["id"].toString(), leer_json(respuesta + o["jsonFile"].toString()));
            if (o["name"].toString() == QLatin1String("programas"))
                programas = o["id"].toString();
        }
        QVERIFY2(!programas.isEmpty(), "no hay objetivo «programas»");

        // Everything that building "programas" builds.
        QSet<QString> vistos;
        QStringList pendientes{programas};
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
};

QTEST_GUILESS_MAIN(TestObjetivosConstruccion)
#include "test_objetivos_construccion.moc"
