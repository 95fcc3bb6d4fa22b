#pragma once

#include <QString>
#include <QStringList>

#include "project/ListaArchivos.h"
#include "project/ListaTipos.h"

namespace sangrix::prueba {

// A file list that keeps its entries in the order they came, unsorted, so
// that a test sees which line gave which entry.
class ListaArchivosAnotada : public ListaArchivos {
  public:
    void Vaciar() override {
        entradas.clear();
        ++vaciados;
    }
    void Agregar(const QString& ruta) override { entradas.append(ruta); }
    void Rechazar(std::size_t, const QString& linea, const QString& motivo) override {
        rechazos.append(linea + ": " + motivo);
    }

    void SinMiembros() override { ++sinMiembros; }

    QStringList entradas;
    QStringList rechazos;  // "line: reason"
    int vaciados = 0;
    int sinMiembros = 0;
};

// A kind combo that keeps every call, in order: "Agregar <text>" and
// "Seleccionar <index>".
class ListaTiposAnotada : public ListaTipos {
  public:
    void Agregar(const QString& texto) override { llamadas.append("Agregar " + texto); }
    void Seleccionar(int indice) override {
        llamadas.append("Seleccionar " + QString::number(indice));
    }

    QStringList llamadas;
};

}  // namespace sangrix::prueba
