#pragma once

#include <QDialog>
#include <vector>

#include "engine/ConfigIndentacion.h"
#include "run/PreverCambios.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace sangrix {

// "Ver cambios": what a run would do to the ticked files, read-only and
// one file at a time. The list holds the files that would change and those
// that would be refused or fail, each with its reason; the pane shows the
// unified diff of the chosen one, the one sangrix-cli --diff prints. The
// dialog writes nothing: "&Formatear" closes it with Accepted, for the
// window to start the run as its command does, confirmation included.
class frmCambios : public QDialog {
    Q_OBJECT

  public:
    // `cambios` is the judgement of every ticked file; `config` the widths
    // each file's diff is made with. The list names each file from
    // `carpeta`, the project's folder, and gives its whole path in its
    // tooltip and its description.
    frmCambios(std::vector<CambioPrevisto> cambios, const ConfigIndentacion& config,
               const QString& carpeta, QWidget* padre = nullptr);

    // The diff shown for the file chosen in the list, as its bytes (UTF-8).
    const std::string& DiferenciaMostrada() const { return diferencia_; }

  private:
    void CrearControles();
    void Llenar();
    void MostrarArchivo(int fila);

    std::vector<CambioPrevisto> cambios_;  // only those listed, in the list's order
    QString carpeta_;
    ConfigIndentacion config_;
    std::string diferencia_;

    QListWidget* lstCambios_ = nullptr;
    QPlainTextEdit* txtDiferencia_ = nullptr;
    QLabel* lblResumen_ = nullptr;
    QPushButton* cmdFormatear_ = nullptr;
    QPushButton* cmdCerrar_ = nullptr;
};

}  // namespace sangrix
