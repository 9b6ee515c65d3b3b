// Qt's Spanish catalogue and the kit's own Spanish for what it lacks.
#include "traducciones.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace plataforma {

namespace {

struct texto_traducido {
    const char* contexto;
    const char* original;
    const char* espanol;
};

// What Qt asks for and its catalogue does not hold: the buttons of the input boxes (for a machine without
// the catalogue), texts that Qt reworded after the catalogue was made, and the type of a folder in the file
// dialog.
const texto_traducido textos_propios[] = {
    {"QPlatformTheme", "OK", "Aceptar"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Escriba páginas o intervalos separados por comas; un intervalo son dos números separados por un "
     "guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
};

class traductor_propio : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* original, const char*, int) const override {
        if (contexto == nullptr || original == nullptr)
            return QString();
        for (const texto_traducido& t : textos_propios) {
            if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0)
                return QString::fromUtf8(t.espanol);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool instalar_traducciones_qt(QApplication& aplicacion) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The translator installed last is asked first, so the kit's texts only fill what the catalogue lacks.
    QCoreApplication::installTranslator(new traductor_propio(&aplicacion));
    auto* catalogo = new QTranslator(&aplicacion);
    if (!catalogo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogo;
        return false;
    }
    return QCoreApplication::installTranslator(catalogo);
}

} // namespace plataforma
