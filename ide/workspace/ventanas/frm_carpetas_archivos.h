// The folder picker "Buscar rutas de Librerías/Includes" of the include and library-folder lists.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

namespace plataforma {
class navegador_carpetas;
}

namespace ventanas_ide {

class frm_carpetas_archivos : public QDialog {
    Q_OBJECT

public:
    // The picker shows the files that match `patron` ("*.h", "*.a"...).
    explicit frm_carpetas_archivos(const QString& patron, QWidget* padre = nullptr);

    // Shows a picker modally: the folder accepted before Salir, empty when none was.
    static QString pedir(const QString& patron, QWidget* padre);

    // The folder accepted in this showing; empty when none was, or after Cancelar.
    QString ruta_elegida() const { return ruta_elegida_; }

private:
    void extensiones_Click(int indice);
    void btn_crea_carapeta_Click();

    plataforma::navegador_carpetas* navegador_ = nullptr; // Drive, Dir_folder and ficheros
    QComboBox* extensiones = nullptr;
    QLineEdit* ruta_completa = nullptr;
    QString ruta_elegida_;
};

} // namespace ventanas_ide
