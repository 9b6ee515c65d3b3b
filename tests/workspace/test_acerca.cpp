// The about box's texts for both programs and the lookup of the system information tool in the registry.
#include <QtTest>

#include "acerca.h"
#include "ficheros_prueba.h"
#include "producto.h"
#include "rutas.h"
#include "unidad_c_prueba.h"

using plataforma::raiz_registro;
using plataforma::valor_registro;

namespace {

const QString clave_msinfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString clave_carpeta = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

bool poner(const QString& clave, const QString& nombre, const QString& texto) {
    valor_registro v;
    v.cadena = texto;
    return plataforma::escribir_valor_registro(raiz_registro::maquina, clave, nombre, v);
}

} // namespace

class test_acerca : public QObject {
    Q_OBJECT

    prueba::entorno_prueba e;
    std::optional<prueba::unidad_c_prueba> unidad_c;

private slots:
    void init() {
        unidad_c.emplace();
        QVERIFY(e.preparar() && unidad_c->valida());
        qputenv("XDG_CONFIG_HOME", e.ruta().toUtf8());
        QVERIFY(plataforma::fichero_registro().startsWith(e.ruta()));
    }

    void textos_de_los_dos_programas() {
        const acerca::configuracion_acerca ide = acerca::configuracion_ide();
        QCOMPARE(ide.titulo_ventana, QStringLiteral("Acerca de IDE"));
        QCOMPARE(ide.titulo, QStringLiteral("Entorno de Desarrollo Integrado"));
        QCOMPARE(ide.version, QStringLiteral("Versión 1.0.0"));
        QVERIFY(ide.descripcion.startsWith(QStringLiteral("Este software es un entorno de desarrollo")));
        QCOMPARE(ide.fabricante, QStringLiteral("Norvessa S.A."));
        QCOMPARE(ide.web, plataforma::direccion_web_producto());
        QVERIFY(ide.web.endsWith(QStringLiteral(".example")));
        QCOMPARE(acerca::enlace_web(ide.web), QStringLiteral("https://norvessa.example"));
        QVERIFY(!ide.advertencia.isEmpty());

        const acerca::configuracion_acerca zentaro =
            acerca::configuracion_programador(QStringLiteral("Zentaro"));
        QCOMPARE(zentaro.titulo_ventana, QStringLiteral("Acerca de Zentaro"));
        QCOMPARE(zentaro.titulo, QStringLiteral("Zentaro"));
        QCOMPARE(zentaro.version, QStringLiteral("Versión 1.0.0"));
        QCOMPARE(zentaro.descripcion, QStringLiteral("Descripción de la aplicación"));
        QCOMPARE(zentaro.advertencia, QStringLiteral("Advertencia: ..."));
        QVERIFY(zentaro.web.isEmpty() && zentaro.fabricante.isEmpty() && !zentaro.con_imagen);
    }

    void valores_del_registro() {
        QString valor = QStringLiteral("antes");
        QVERIFY(!acerca::GetKeyValue(raiz_registro::maquina, clave_msinfo, QStringLiteral("PATH"), valor));
        QVERIFY(valor.isEmpty());
        QVERIFY(poner(clave_msinfo, QStringLiteral("PATH"), QStringLiteral("C:\\info\\msinfo32.exe")));
        valor_registro numero;
        numero.tipo = valor_registro::numero;
        numero.dword = 4000000000u;
        QVERIFY(plataforma::escribir_valor_registro(raiz_registro::maquina, clave_msinfo, QStringLiteral("N"),
                                                    numero));
        QVERIFY(acerca::GetKeyValue(raiz_registro::maquina, clave_msinfo, QStringLiteral("path"), valor));
        QCOMPARE(valor, QStringLiteral("C:\\info\\msinfo32.exe"));
        QVERIFY(acerca::GetKeyValue(raiz_registro::maquina, clave_msinfo, QStringLiteral("N"), valor));
        QCOMPARE(valor, QStringLiteral("4000000000"));
        QVERIFY(!acerca::GetKeyValue(raiz_registro::usuario, clave_msinfo, QStringLiteral("PATH"), valor));
    }

    void programa_de_informacion_data() {
        QTest::addColumn<QString>("ruta");      // the first key's PATH ("-": none)
        QTest::addColumn<QString>("carpeta");   // the second key's MSINFO ("-": none)
        QTest::addColumn<bool>("con_programa"); // MSINFO32.EXE is in that folder
        QTest::addColumn<QString>("esperado");  // below the drive-C folder; "" for none
        QTest::newRow("ninguna clave") << "-"
                                       << "-" << false << "";
        QTest::newRow("PATH de la primera") << "C:\\info\\msinfo32.exe"
                                            << "-" << false << "info/msinfo32.exe";
        QTest::newRow("carpeta con MSINFO32.EXE")
            << "-"
            << "C:\\herramientas" << true << "herramientas/MSINFO32.EXE";
        QTest::newRow("carpeta sin el programa") << "-"
                                                 << "C:\\herramientas" << false << "";
        QTest::newRow("otra unidad") << "D:\\info\\msinfo32.exe"
                                     << "-" << false << "";
    }
    void programa_de_informacion() {
        QFETCH(QString, ruta);
        QFETCH(QString, carpeta);
        QFETCH(bool, con_programa);
        QFETCH(QString, esperado);
        if (ruta != QLatin1String("-"))
            QVERIFY(poner(clave_msinfo, QStringLiteral("PATH"), ruta));
        if (carpeta != QLatin1String("-"))
            QVERIFY(poner(clave_carpeta, QStringLiteral("MSINFO"), carpeta));
        if (con_programa)
            prueba::escribir(unidad_c->ruta() + QStringLiteral("herramientas/MSINFO32.EXE"), "#!/bin/sh\n");
        const QString programa = acerca::programa_info_sistema();
        QCOMPARE(programa, esperado.isEmpty() ? QString() : plataforma::unidad_c() + esperado);
    }
};

QTEST_GUILESS_MAIN(test_acerca)
#include "test_acerca.moc"
