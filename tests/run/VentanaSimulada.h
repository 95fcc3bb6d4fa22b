#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apoyo/InteraccionSimulada.h"
#include "run/VentanaFormateo.h"

namespace sangrix::prueba {

// The main window as the run sees it. Every call that changes something is
// written to `diario`, in order, as a short line ("Log: ...", "Progreso: 50",
// "Lista(0)"...), so that a test reads the whole road of a run at once.
class VentanaSimulada : public VentanaFormateo {
  public:
    explicit VentanaSimulada(QStringList& diario) : diario_(diario) {}

    void SetLog(const std::string& texto) override {
        diario_.append("Log: " + QString::fromStdString(texto));
    }
    void MostrarError(Lugar lugar, const std::string& mensaje, const Fallo& fallo) override {
        diario_.append("Error: " + QString::fromStdString(TextoDeLugar(lugar)) + " | " +
                       QString::fromStdString(mensaje) + " | " +
                       QString::fromStdString(fallo.Descripcion()));
    }

    void SetListaHabilitada(bool h) override { Anotar("Lista", h); }

    float MaximoProgreso() const override { return 100.0f; }
    float ValorProgreso() const override { return valor; }
    void SetValorProgreso(float v) override {
        if (alFijarProgreso) {
            alFijarProgreso(v);
        }
        valor = v;
        valores.push_back(v);
        diario_.append("Progreso: " + QString::number(v));
    }

    void VaciarLog() override { diario_.append("VaciarLog"); }
    void SetMenuArchivoHabilitado(bool h) override { Anotar("Archivo", h); }
    void SetMenuAcercaDeHabilitado(bool h) override { Anotar("AcercaDe", h); }
    void SetTiposHabilitado(bool h) override { Anotar("Tipos", h); }
    void Refrescar() override { diario_.append("Refrescar"); }
    bool DetencionPedida() const override { return detener && detener(); }

    float valor = 0.0f;
    std::vector<float> valores;  // every value set, in order
    // Called before a value is set; a test throws from it to make the bar fail.
    std::function<void(float)> alFijarProgreso;
    // Asked before each file whether the person asked to stop.
    std::function<bool()> detener;

  private:
    void Anotar(const char* control, bool habilitado) {
        diario_.append(QString::fromUtf8(control) + (habilitado ? "(1)" : "(0)"));
    }

    QStringList& diario_;
};

// The person's answers, with the boxes and the pointer written to the same
// diary as the window.
class InteraccionAnotada : public InteraccionSimulada {
  public:
    explicit InteraccionAnotada(QStringList& diario) : diario_(diario) {}

    RespuestaMensaje MostrarMensaje(const Mensaje& mensaje) override {
        diario_.append("Caja: " + mensaje.texto);
        return InteraccionSimulada::MostrarMensaje(mensaje);
    }
    void SetPunteroOcupado(bool ocupado) override {
        diario_.append(ocupado ? "Puntero(ocupado)" : "Puntero(normal)");
        InteraccionSimulada::SetPunteroOcupado(ocupado);
    }

  private:
    QStringList& diario_;
};

}  // namespace sangrix::prueba
