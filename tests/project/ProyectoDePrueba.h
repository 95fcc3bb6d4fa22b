#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "apoyo/Archivos.h"

namespace sangrix::prueba {

// A project tree in a temporary folder: the project "App/App.vbp" beside its
// members, a folder of shared modules next to "App", and the traps that a
// lookup must not fall into (two names that differ only in case, a folder with
// a member's name).
class ProyectoDePrueba {
  public:
    ProyectoDePrueba() {
        for (const char* miembro : {
                 "App/Principal.frm",
                 "App/Pantallas/Datos.frm",
                 "App/Utiles.bas",
                 "App/Cuenta.cls",
                 "App/Control.ctl",
                 "App/Pagina.pag",
                 "App/Informe.Dsr",
                 "App/Documento.dob",
                 "App/Módulo.bas",
                 "App/Doble.frm",
                 "App/Dobles/x.frm",
#ifndef _WIN32
                 // A file system that ignores case holds one of each pair.
                 "App/DOBLE.frm",
                 "App/DOBLES/x.frm",
#endif
                 "App/.oculto.frm",
                 "App/Carpeta.frm/dentro.frm",
                 "Comun/Rutinas.bas",
             }) {
            Crear(QString::fromUtf8(miembro), "x\r\n");
        }
    }

    bool Valido() const {
        return carpeta_.isValid();
    }

    QString Raiz() const {
        return carpeta_.path();
    }

    // The absolute path of `relativa` inside the tree; empty stays empty,
    // since an empty entry stands for a member found nowhere.
    QString Ruta(const QString& relativa) const {
        return relativa.isEmpty() ? QString() : Raiz() + u'/' + relativa;
    }

    QString RutaProyecto() const {
        return Ruta(QStringLiteral("App/App.vbp"));
    }

    // Writes `contenido` byte for byte at `relativa` and gives its path.
    QString Crear(const QString& relativa, const QByteArray& contenido) const {
        const QString ruta = Ruta(relativa);
        QDir().mkpath(QFileInfo(ruta).path());
        Escribir(ruta, contenido);
        return ruta;
    }

    QString EscribirProyecto(const QByteArray& contenido) const {
        return Crear(QStringLiteral("App/App.vbp"), contenido);
    }

  private:
    QTemporaryDir carpeta_;
};

}  // namespace sangrix::prueba
