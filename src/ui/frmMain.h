#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ConfigIndentacion.h"
#include "errors/Interaccion.h"
#include "errors/ReporteroErrores.h"
#include "project/ListaArchivos.h"
#include "run/AbrirAlmacen.h"
#include "run/AlmacenDeshacer.h"
#include "run/ArchivoMarcado.h"
#include "run/Cronometro.h"
#include "run/FormatearArchivo.h"
#include "run/ResumenFormateo.h"
#include "run/VentanaFormateo.h"

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QProgressBar;

namespace sangrix {

class ComboDeEleccion;
class ComboTipos;
class DelegadoDeRutas;

// Opens where the window keeps its list of recent projects.
using AbrirRecientes = std::function<std::unique_ptr<QSettings>()>;

// The main window: the project line, the kind combo, the ticked list of
// member files, the log pane and the progress bar, with the "&Archivo" menu
// and the about item. It holds the chosen project and the ticks; the listing
// and the run reach the log pane and the error reporter through it.
// Its controls carry their own names as object names ("lstVBProj",
// "mnuArch3"...).
class frmMain : public QMainWindow, public VentanaFormateo, public ListaArchivos {
    Q_OBJECT

  public:
    // `abrirAlmacen` opens the settings store for each run and for the
    // settings dialog; `cronometro` is the run's clock, which outlives the
    // window's runs. With `deshacer`, each run keeps its files' old bytes
    // there and "Deshacer el último formateo" puts them back; with
    // `abrirRecientes`, the window keeps the last projects opened.
    frmMain(Interaccion& interaccion, ReporteroErrores& reportero, AbrirAlmacen abrirAlmacen,
            Cronometro& cronometro, AlmacenDeshacer* deshacer = nullptr,
            AbrirRecientes abrirRecientes = {}, QWidget* padre = nullptr);
    ~frmMain() override;

    // Lists the members of the project at `ruta` as if it had been chosen in
    // the open dialog (the program's command line, a file manager).
    void AbrirProyecto(const QString& ruta);

    // The chosen project file; empty until one is chosen.
    const QString& RutaProyecto() const { return rutaProyecto_; }
    // The tick counter that switches "&Formatear código fuente" on and off.
    std::int16_t ArchivosMarcados() const { return archivosMarcados_; }

    // Avisos: one line at the end of the log pane, and the error reporter.
    void SetLog(const std::string& texto) override;
    void AnotarError(Lugar lugar, const Fallo& fallo) override;
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override;

    // ListaArchivos: what a listing does to lstVBProj.
    void Vaciar() override;
    void Agregar(const QString& ruta) override;
    void NoEncontrado(std::size_t numero, const QString& linea,
                      const MiembroNoEncontrado& miembro) override;
    void Rechazar(std::size_t numero, const QString& linea, const QString& motivo) override;

    // VentanaFormateo: what the run does to the window.
    void SetListaHabilitada(bool habilitada) override;
    float MaximoProgreso() const override;
    float ValorProgreso() const override;
    void SetValorProgreso(float valor) override;
    void VaciarLog() override;
    void SetMenuArchivoHabilitado(bool habilitado) override;
    void SetMenuAcercaDeHabilitado(bool habilitado) override;
    void SetTiposHabilitado(bool habilitado) override;
    void Refrescar() override;
    bool DetencionPedida() const override { return detener_; }

    // The projects of "Proyectos recientes", the newest first.
    QStringList ProyectosRecientes() const;
    static constexpr int kRecientes = 6;

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void CrearControles();
    void CrearMenus();
    void CargarVentana();

    // Events, each as the user raises it.
    void PulsarMenuArchivo(int indice);
    void PulsarAcercaDe();
    void PulsarSeleccion(int indice);
    void ElegirProyecto();
    void ElegirTipo();
    void CambiarMarca(bool marcada);
    void SoltarBotonSobreLista(Qt::MouseButton boton, const QPoint& posicionGlobal);
    bool FiltrarLista(QObject* objeto, QEvent* evento);
    void MostrarMenuDeLista();

    void Formatear();
    void VerCambios();
    void Deshacer();
    // The close box or Escape during a run: asks whether to stop it.
    void PedirDetencion();
    void ActualizarDeshacer();
    // The ticked entries of lstVBProj, in list order, for the run.
    std::vector<ArchivoMarcado> Marcados() const;
    void SetFormatearHabilitado(bool habilitado);
    void OrdenarLista();

    // The settings dialog and the about box, modal.
    void MostrarConfiguracion();
    void MostrarAcercaDe();

    // "Proyectos recientes".
    void RecordarProyecto(const QString& ruta);
    void LlenarRecientes();
    void AbrirReciente(const QString& ruta);
    void GuardarRecientes(const QStringList& rutas);

    // Gives the focus back to what had it, once a dialog or a run is over.
    void DevolverFoco(QWidget* foco);
    // What tells the entries apart across listings, for the ticks.
    QSet<QString> ClavesMarcadas() const;
    void RestaurarMarcas(const QSet<QString>& claves);
    void ListarTipo(bool conservarMarcas);

    Interaccion& interaccion_;
    ReporteroErrores& reportero_;
    AbrirAlmacen abrirAlmacen_;
    Cronometro& cronometro_;
    AlmacenDeshacer* deshacer_;
    AbrirRecientes abrirRecientes_;

    QLineEdit* txtProyecto_ = nullptr;
    ComboDeEleccion* cboObjeto_ = nullptr;
    QListWidget* lstVBProj_ = nullptr;
    QPlainTextEdit* txtLog_ = nullptr;
    QProgressBar* pgbMain_ = nullptr;
    QMenu* mnuArchivo_ = nullptr;
    std::array<QAction*, 6> mnuArch_{};
    QAction* mnuAbout_ = nullptr;
    QMenu* mnuRecientes_ = nullptr;
    QAction* mnuVerCambios_ = nullptr;
    QAction* mnuDeshacer_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    DelegadoDeRutas* delegado_ = nullptr;
    std::array<QAction*, 2> mnuSelec_{};
    std::unique_ptr<ComboTipos> tipos_;

    // The open dialog keeps the file name from one use to the next.
    QString nombreDialogo_;
    float maximoProgreso_ = 100.0f;
    float valorProgreso_ = 0.0f;
    // The entries of the listing under way, put into the list in order once
    // it ends: sorting the list in place would cost a search and a shift apiece.
    std::vector<std::unique_ptr<QListWidgetItem>> pendientes_;
    bool centrada_ = false;
    bool listando_ = false;
    bool formateando_ = false;
    bool juzgando_ = false;     // the view of changes reads the ticked files
    bool detener_ = false;      // the person asked to stop the run under way
    bool preguntando_ = false;  // the question to stop it is up
    bool restaurandoMarcas_ = false;
    // What the listing refused, logged once it ends.
    QStringList rechazados_;
    // Member lines the listing met, and whether it failed, to say when a
    // project names no member at all.
    std::size_t lineasDeMiembro_ = 0;
    bool listadoFallido_ = false;

    // The project and the tick counter, which the listing and the menu share.
    QString rutaProyecto_;
    std::int16_t archivosMarcados_ = 0;
};

}  // namespace sangrix
