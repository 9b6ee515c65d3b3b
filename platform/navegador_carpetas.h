// The kit's folder browser: a drive list, the folders of the current folder and, when asked for, its files
// that match a pattern. The folder dialogs of the IDE and of the setup programs are built on it.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace plataforma {

// What a browser shows, as its constructor takes it. (Declared outside the class so that its defaults can
// serve the constructor's default argument.)
struct opciones_navegador {
    bool con_ficheros = false;
    QString patron = QStringLiteral("*");
    // A drive that cannot be read says "La unidad no está lista"; the installer's chooser goes back to the
    // previous drive without a word.
    bool avisar_unidad_no_lista = true;
};

// The controls carry the object names "Drive", "Dir_folder" and "ficheros", so that a window can place
// its own controls beside them and a test can reach them.
class navegador_carpetas : public QWidget {
    Q_OBJECT

public:
    explicit navegador_carpetas(const opciones_navegador& opciones = {}, QWidget* padre = nullptr);

    QString carpeta() const; // current folder, native, with trailing separator
    // false (nothing changes) when it cannot be read. The current folder again reads it anew, as after a
    // folder was made in it; carpeta_cambiada is emitted only when the folder changes.
    bool fijar_carpeta(const QString& c);
    QString unidad() const;  // "C:" or "/"
    QString fichero() const; // selected file name, empty when none
    void fijar_patron(const QString& p);

signals:
    void carpeta_cambiada(const QString& carpeta);
    void fichero_activado(const QString& nombre);

private:
    void cambiar_unidad(int indice);
    void mostrar_carpetas();
    void mostrar_ficheros();
    int unidad_de(const QString& carpeta) const;

    opciones_navegador opciones_;
    QComboBox* unidades_ = nullptr;
    QListWidget* carpetas_ = nullptr;
    QListWidget* ficheros_ = nullptr;
    QString carpeta_;
    int unidad_anterior_ = 0; // the drive the folder list last showed
};

} // namespace plataforma
