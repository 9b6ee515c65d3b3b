// The checked write on real files: names up to the system's limit, links written through (or replaced, as a
// copy asks), permission bits kept (or given), and nothing left beside the file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "errores.h"
#include "escritura.h"
#include "fallos.h"
#include "ficheros_prueba.h"

using prueba::escribir;
using prueba::leer;

namespace {

mode_t permisos(const QString& ruta) {
    struct stat st;
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What a link holds, as it was made; empty for no link.
QString enlace_de(const QString& ruta) {
    char destino[4096];
    const ssize_t n = ::readlink(QFile::encodeName(ruta).constData(), destino, sizeof destino);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(destino, n));
}

// A link holding `objetivo` exactly as given (relative or absolute).
bool enlazar(const QString& objetivo, const QString& enlace) {
    return ::symlink(QFile::encodeName(objetivo).constData(), QFile::encodeName(enlace).constData()) == 0;
}

mode_t mascara() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

} // namespace

class test_escritura : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString ruta(const QString& nombre) const { return dir->filePath(nombre); }
    // Every entry of the test folder, hidden ones included, and of its folder "sub".
    QStringList entradas() const {
        const auto filtro = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QStringList r = QDir(dir->path()).entryList(filtro);
        for (const QString& e : QDir(ruta(QStringLiteral("sub"))).entryList(filtro))
            r << QStringLiteral("sub/") + e;
        return r;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    // A name of up to 255 bytes is replaced again and again (the temporary file has a short name of its own);
    // a longer one is refused at once and leaves nothing.
    void nombres_hasta_el_limite_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("error");
        QTest::newRow("249 bytes") << 249 << 0;
        QTest::newRow("255 bytes") << 255 << 0;
        QTest::newRow("256 bytes") << 256 << int(plataforma::error_nombre_fichero);
    }
    void nombres_hasta_el_limite() {
        QFETCH(int, bytes);
        QFETCH(int, error);
        // "ñ" takes two bytes: the limit counts bytes, not characters.
        const QString nombre = QString(10, QChar(0xF1)) + QString(bytes - 24, QLatin1Char('a')) + u".txt"_qs;
        QCOMPARE(QFile::encodeName(nombre).size(), bytes);
        for (int vez = 1; vez <= 3; ++vez) {
            const QByteArray datos = "escritura " + QByteArray::number(vez) + "\r\n";
            QCOMPARE(plataforma::escribir_fichero_entero(ruta(nombre), datos), error);
            if (error == 0)
                QCOMPARE(leer(ruta(nombre)), datos);
        }
        QCOMPARE(entradas(), error == 0 ? QStringList{nombre} : QStringList());
    }

    // A link, or a chain of them, is written through to its file, which keeps its permission bits; every
    // link stays as it was. A new file takes the usual mode.
    void a_traves_de_enlaces() {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(escribir(ruta(QStringLiteral("sub/real.txt")), "viejo"));
        QVERIFY(QFile::setPermissions(ruta(QStringLiteral("sub/real.txt")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(enlazar(QStringLiteral("sub/real.txt"), ruta(QStringLiteral("enlace")))); // relative
        QVERIFY(enlazar(ruta(QStringLiteral("enlace")), ruta(QStringLiteral("otro"))));   // absolute
        QVERIFY(enlazar(QStringLiteral("falta.txt"), ruta(QStringLiteral("sub/roto"))));

        QCOMPARE(plataforma::escribir_fichero_entero(ruta(QStringLiteral("otro")), "nuevo"), 0);
        QCOMPARE(leer(ruta(QStringLiteral("sub/real.txt"))), QByteArray("nuevo"));
        QCOMPARE(permisos(ruta(QStringLiteral("sub/real.txt"))), mode_t(0640));
        QCOMPARE(plataforma::escribir_fichero_entero(ruta(QStringLiteral("sub/roto")), "creado"), 0);
        QCOMPARE(leer(ruta(QStringLiteral("sub/falta.txt"))), QByteArray("creado"));
        QCOMPARE(permisos(ruta(QStringLiteral("sub/falta.txt"))), mode_t(0666 & ~mascara()));

        QCOMPARE(enlace_de(ruta(QStringLiteral("otro"))), ruta(QStringLiteral("enlace")));
        QCOMPARE(enlace_de(ruta(QStringLiteral("enlace"))), QStringLiteral("sub/real.txt"));
        QCOMPARE(enlace_de(ruta(QStringLiteral("sub/roto"))), QStringLiteral("falta.txt"));
        QCOMPARE(entradas(),
                 QStringList({"enlace", "otro", "sub", "sub/falta.txt", "sub/real.txt", "sub/roto"}));
    }

    // As a copy writes: a link at the path (to a file, to a folder) gives way to a file of its own, whose
    // bits and modification time are those given, and what the link led to stays as it was; a failed write
    // leaves the link in place.
    void enlace_sustituido_con_permisos_y_fecha_data() {
        QTest::addColumn<QString>("objetivo"); // what the link leads to
        QTest::newRow("a un fichero") << "sub/ajeno.txt";
        QTest::newRow("a una carpeta") << "sub";
        QTest::newRow("roto") << "sub/falta.txt";
    }
    void enlace_sustituido_con_permisos_y_fecha() {
        QFETCH(QString, objetivo);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(escribir(ruta(QStringLiteral("sub/ajeno.txt")), "ajeno"));
        QVERIFY(QFile::setPermissions(ruta(QStringLiteral("sub/ajeno.txt")),
                                      QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(enlazar(objetivo, ruta(QStringLiteral("enlace"))));
        plataforma::opciones_sustitucion opciones;
        opciones.sustituir_enlace = true;
        opciones.permisos = 0751;
        opciones.modificacion = QDateTime::fromMSecsSinceEpoch(1000000000250);

        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir,
                                                QStringLiteral("enlace"), plataforma::error_disco_lleno);
        const int fallida =
            plataforma::escribir_fichero_entero(ruta(QStringLiteral("enlace")), "nuevo", opciones);
        plataforma::quitar_fallos_para_pruebas();
        QCOMPARE(fallida, int(plataforma::error_disco_lleno));
        QCOMPARE(enlace_de(ruta(QStringLiteral("enlace"))), objetivo);

        QCOMPARE(plataforma::escribir_fichero_entero(ruta(QStringLiteral("enlace")), "nuevo", opciones), 0);
        QCOMPARE(enlace_de(ruta(QStringLiteral("enlace"))), QString());
        QCOMPARE(leer(ruta(QStringLiteral("enlace"))), QByteArray("nuevo"));
        QCOMPARE(permisos(ruta(QStringLiteral("enlace"))), mode_t(0751));
        QCOMPARE(QFileInfo(ruta(QStringLiteral("enlace"))).lastModified(), *opciones.modificacion);
        QCOMPARE(leer(ruta(QStringLiteral("sub/ajeno.txt"))), QByteArray("ajeno"));
        QCOMPARE(permisos(ruta(QStringLiteral("sub/ajeno.txt"))), mode_t(0600));
        QCOMPARE(entradas(), QStringList({"enlace", "sub", "sub/ajeno.txt"}));

        // Over a file of its own the given bits win too.
        opciones.permisos = 0600;
        QCOMPARE(plataforma::escribir_fichero_entero(ruta(QStringLiteral("enlace")), "otra vez", opciones),
                 0);
        QCOMPARE(permisos(ruta(QStringLiteral("enlace"))), mode_t(0600));
        QCOMPARE(leer(ruta(QStringLiteral("enlace"))), QByteArray("otra vez"));
    }

    // Links that lead round in a circle have no file to write: the write fails and replaces none of them.
    void enlaces_en_circulo() {
        QVERIFY(enlazar(ruta(QStringLiteral("b")), ruta(QStringLiteral("a"))));
        QVERIFY(enlazar(ruta(QStringLiteral("a")), ruta(QStringLiteral("b"))));
        QVERIFY(plataforma::escribir_fichero_entero(ruta(QStringLiteral("a")), "nada") != 0);
        QCOMPARE(enlace_de(ruta(QStringLiteral("a"))), ruta(QStringLiteral("b")));
        QCOMPARE(enlace_de(ruta(QStringLiteral("b"))), ruta(QStringLiteral("a")));
        QCOMPARE(entradas(), QStringList({"a", "b"}));
    }
};

QTEST_GUILESS_MAIN(test_escritura)
#include "test_escritura.moc"
