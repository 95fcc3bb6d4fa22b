#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

#include "apoyo/Archivos.h"
#include "apoyo/ImprimirQString.h"
#include "apoyo/InteraccionSimulada.h"
#include "errors/ReporteroErrores.h"
#include "run/AlmacenDeshacer.h"
#include "run/Cronometro.h"
#include "settings/AlmacenConfig.h"
#include "ui/frmMain.h"

namespace sangrix::prueba {

// The person, who may also look at the window, or act on it, whenever a box
// comes up or the run locks the window.
class InteraccionQueMira : public InteraccionSimulada {
  public:
    RespuestaMensaje MostrarMensaje(const Mensaje& mensaje) override {
        if (alMostrar) {
            alMostrar(mensaje);
        }
        return InteraccionSimulada::MostrarMensaje(mensaje);
    }
    // Also when the run shows the busy pointer, that is, locks the window.
    void SetPunteroOcupado(bool ocupado) override {
        InteraccionSimulada::SetPunteroOcupado(ocupado);
        if (ocupado && alOcupar) {
            alOcupar();
        }
    }
    std::function<void(const Mensaje&)> alMostrar;
    std::function<void()> alOcupar;
};

// The main window with everything it reaches in a temporary folder: the
// project and its members, the settings store (an INI file, which also
// holds the recent projects), the folder of the error log and the undo
// store. The clock gives the times queued in `horas_`.
class VentanaDePrueba : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(QDir().mkpath(CarpetaLog()));
        ASSERT_TRUE(QDir().mkpath(carpeta_.filePath("Proyecto")));
        reportero_ = std::make_unique<ReporteroErrores>(interaccion_, CarpetaLog(), [] {
            return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
        });
        deshacer_ = std::make_unique<AlmacenDeshacer>(CarpetaDeshacer());
        ventana_ = std::make_unique<frmMain>(
            interaccion_, *reportero_,
            [this] { return std::make_unique<AlmacenConfig>(RutaIni()); }, cronometro_,
            deshacer_.get(),
            [this] { return std::make_unique<QSettings>(RutaIni(), QSettings::IniFormat); });
    }

    static QDateTime Momento(int segundos) {
        return QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(segundos);
    }

    QString CarpetaLog() const { return carpeta_.filePath("bin"); }
    QString RutaIni() const { return carpeta_.filePath("Sangrix.ini"); }
    QString CarpetaDeshacer() const { return carpeta_.filePath("estado/deshacer"); }
    // A file of the project, named as the window shows paths (with the
    // system's separators).
    QString Miembro(const QString& nombre) const {
        return QDir::toNativeSeparators(carpeta_.filePath("Proyecto/" + nombre));
    }

    QByteArray LogDeErrores() const {
        return QByteArray::fromStdString(Leer(CarpetaLog() + "/Errores.log"));
    }

    void Guardar(const QString& clave, const QString& texto) const {
        QSettings ajustes(RutaIni(), QSettings::IniFormat);
        ajustes.setValue("Config/" + clave, texto);
    }

    QString Crear(const QString& nombre, const QByteArray& contenido) const {
        const QString ruta = Miembro(nombre);
        Escribir(ruta, contenido);
        return ruta;
    }

    QString EscribirProyecto(const QByteArray& lineas) const { return Crear("App.vbp", lineas); }

    // Picks "Seleccionar &proyecto" and answers the dialog with `ruta`, or
    // cancels it when there is none.
    void ElegirProyecto(std::optional<QString> ruta) {
        interaccion_.archivos.push_back(std::move(ruta));
        Accion("mnuArch0")->trigger();
    }

    QAction* Accion(const char* nombre) const {
        QAction* accion = ventana_->findChild<QAction*>(nombre);
        EXPECT_NE(accion, nullptr) << nombre;
        return accion;
    }
    QMenu* Menu(const char* nombre) const { return ventana_->findChild<QMenu*>(nombre); }
    QListWidget* Lista() const { return ventana_->findChild<QListWidget*>("lstVBProj"); }
    QPlainTextEdit* Log() const { return ventana_->findChild<QPlainTextEdit*>("txtLog"); }
    QComboBox* Combo() const { return ventana_->findChild<QComboBox*>("cboObjeto"); }
    QLineEdit* Proyecto() const { return ventana_->findChild<QLineEdit*>("txtProyecto"); }
    QProgressBar* Barra() const { return ventana_->findChild<QProgressBar*>("pgbMain"); }

    bool FormatearHabilitado() const { return Accion("mnuArch3")->isEnabled(); }

    QStringList Entradas() const {
        QStringList entradas;
        for (int i = 0; i < Lista()->count(); ++i) {
            entradas.append(Lista()->item(i)->text());
        }
        return entradas;
    }

    QList<int> Marcadas() const {
        QList<int> marcadas;
        for (int i = 0; i < Lista()->count(); ++i) {
            if (Lista()->item(i)->checkState() == Qt::Checked) {
                marcadas.append(i);
            }
        }
        return marcadas;
    }

    // Where entry `fila` draws its tick box, in the list's viewport.
    QPoint CentroDeLaMarca(int fila) const {
        QListWidget* lista = Lista();
        QStyleOptionViewItem opcion;
        opcion.initFrom(lista->viewport());
        opcion.rect = lista->visualItemRect(lista->item(fila));
        opcion.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opcion.text = lista->item(fila)->text();
        return lista->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, lista)
            .center();
    }

    // A click of the left button on the tick box of entry `fila`.
    void ClicEnMarca(int fila) {
        Lista()->scrollToItem(Lista()->item(fila));
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, CentroDeLaMarca(fila));
    }

    void SoltarBoton(Qt::MouseButton boton) {
        QTest::mouseClick(Lista()->viewport(), boton, {}, QPoint(5, 5));
    }

    QTemporaryDir carpeta_;
    InteraccionQueMira interaccion_;
    std::unique_ptr<ReporteroErrores> reportero_;
    std::unique_ptr<AlmacenDeshacer> deshacer_;
    std::deque<QDateTime> horas_;
    Cronometro cronometro_{[this] {
        const QDateTime t = horas_.empty() ? Momento(0) : horas_.front();
        if (!horas_.empty()) {
            horas_.pop_front();
        }
        return t;
    }};
    std::unique_ptr<frmMain> ventana_;
};

}  // namespace sangrix::prueba
