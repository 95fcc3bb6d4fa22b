#pragma once

#include <QDialog>
#include <array>
#include <cstddef>

#include "errors/Interaccion.h"
#include "errors/ReporteroErrores.h"
#include "settings/AlmacenConfig.h"
#include "settings/EntradasConfig.h"
#include "settings/ValoresConfig.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sangrix {

// The settings dialog: the eight indentation widths and the blank-line
// switch, shown from `almacen` when it is created and written back to it when
// the user accepts. Open it with exec() and a store opened for this opening;
// it changes nothing but the store.
class frmConfig : public QDialog {
    Q_OBJECT

  public:
    frmConfig(AlmacenConfig& almacen, Interaccion& interaccion, ReporteroErrores& reportero,
              QWidget* padre = nullptr);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* tecla) override;

  private:
    void CrearControles();
    void OrdenarFoco();
    void CargarValores();
    void MostrarValores(const ValoresConfig& valores);
    ValoresConfig LeerControles() const;

    // The one key handler of the eight boxes; true when the keystroke is
    // discarded.
    bool FiltrarTecla(std::size_t indice, const QKeyEvent& tecla);
    void LimitarLargo(std::size_t indice);

    void Aceptar();
    bool ValidarValores();
    bool GuardarValores();

    AlmacenConfig& almacen_;
    Interaccion& interaccion_;
    ReporteroErrores& reportero_;

    QGroupBox* fraIndentar_ = nullptr;
    QGroupBox* fraOtros_ = nullptr;
    std::array<QLabel*, config::kNumeroAnchos> lblIndentar_{};
    std::array<QLineEdit*, config::kNumeroAnchos> txtIndentar_{};
    QCheckBox* chkLineaVacia_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
};

}  // namespace sangrix
