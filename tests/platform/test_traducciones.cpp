// Qt's own dialogs speak Spanish once the program has installed the translations, whatever the system's
// language.
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>
#include <QtTest>

#include "traducciones.h"

namespace {

// Asked last: notes every text that neither Qt's catalogue nor the kit's own texts translate.
class anotador_sin_traducir : public QTranslator {
public:
    // Mutable because translate is const yet must record each miss; entries read "context: source
    // text".
    mutable QStringList textos;
    QString translate(const char* contexto, const char* original, const char*, int) const override {
        // QT_LAYOUT_DIRECTION is the key Qt itself looks up to pick text direction, not a visible
        // text, so it is not counted as a miss.
        if (original != nullptr && *original != '\0' && qstrcmp(original, "QT_LAYOUT_DIRECTION") != 0)
            textos.append(QString::fromLatin1(contexto) + QStringLiteral(": ") + QString::fromUtf8(original));
        // An empty result means no translation here, so Qt falls back to the source text after
        // recording it.
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Showing the dialog makes it build its buttons and ask for their texts; buttons with no text,
// such as icon-only ones, are skipped.
QStringList botones(QWidget& dialogo) {
    dialogo.show();
    QStringList textos;
    for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>()) {
        if (!b->text().isEmpty())
            textos.append(b->text());
    }
    dialogo.hide();
    return textos;
}

} // namespace

class test_traducciones : public QObject {
    Q_OBJECT

    anotador_sin_traducir sin_traducir;

private slots:
    void initTestCase() {
        // Installed before the Qt catalogue because Qt consults the most recently installed
        // translator first, so the recorder only sees texts the catalogue did not answer.
        QCoreApplication::installTranslator(&sin_traducir);
        QVERIFY2(plataforma::instalar_traducciones_qt(*qApp),
                 "Falta el catálogo qtbase_es de Qt (paquete qt6-translations-l10n)");
    }
    void init() { sin_traducir.textos.clear(); }
    // Any text recorded during the test fails it here, after its own checks.
    void cleanup() { QCOMPARE(sin_traducir.textos, QStringList()); }

    void cuadro_de_entrada() {
        QInputDialog dialogo;
        dialogo.setLabelText(QStringLiteral("Escriba el nombre de la nueva carpeta"));
        // An exact comparison: the input dialog must have just these two buttons, in this order.
        QCOMPARE(botones(dialogo), (QStringList{"Aceptar", "Cancelar"}));
    }

    void botones_de_mensaje() {
        QMessageBox caja(QMessageBox::Warning, "Atención", "x",
                         QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                             QMessageBox::Retry | QMessageBox::Save | QMessageBox::Close);
        const QStringList textos = botones(caja);
        // Only membership is checked, because the order of the message box buttons is not
        // compared.
        for (const char* t : {"Aceptar", "Cancelar", "&Sí", "&No", "Reintentar", "Guardar", "Cerrar"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), qPrintable(textos.join(", ")));
    }

    void abrir_y_guardar() {
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir("sub"));
        for (const auto modo : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog dialogo(nullptr, QString(), carpeta.path(), "Fuentes C (*.c)");
            // Qt's own widget dialog, so its texts come from the installed catalogue.
            dialogo.setOption(QFileDialog::DontUseNativeDialog);
            dialogo.setAcceptMode(modo);
            const QStringList textos = botones(dialogo);
            QVERIFY(textos.contains(modo == QFileDialog::AcceptOpen ? "&Abrir" : "&Guardar"));
            QVERIFY(textos.contains("Cancelar"));
            // The type column of the detail view.
            const auto* modelo = dialogo.findChild<QFileSystemModel*>();
            QVERIFY(modelo != nullptr);
            // The folder made above must show a translated type in the file model.
            QCOMPARE(modelo->type(modelo->index(carpeta.filePath("sub"))), QStringLiteral("Carpeta"));
        }
    }

    void fuente() {
        QFontDialog dialogo;
        const QStringList textos = botones(dialogo);
        for (const char* t : {"Aceptar", "Cancelar", "&Tachado", "S&ubrayado"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), qPrintable(textos.join(", ")));
    }

    void impresion() {
        QPrinter impresora;
        QPrintDialog dialogo(&impresora);
        const QStringList textos = botones(dialogo);
        // The duplex choices are checked alongside the Print and Cancel buttons.
        for (const char* t : {"Im&primir", "Cancelar", "Desactivada", "Encuadernación por el lado largo",
                              "Encuadernación por el lado corto", "Páginas"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), qPrintable(textos.join(", ")));
    }
};

QTEST_MAIN(test_traducciones)
#include "test_traducciones.moc"
