#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace sangrix {

// The about box: product name and version, what the program does, who made
// it and where to write. Open it with exec(); "&Aceptar" closes it, and so
// do the close box and the window system's close key, the same way.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* padre = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* tecla) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void CrearControles();

    QLabel* lblProyecto_ = nullptr;
    QLabel* lblComentario_ = nullptr;
    QLabel* lblAutor_ = nullptr;
    QLabel* lblEmail_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
};

}  // namespace sangrix
