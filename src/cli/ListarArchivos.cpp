#include "ListarArchivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "AvisosConsola.h"
#include "EsProyecto.h"
#include "plataforma/Leer.h"
#include "project/CargarObjetos.h"
#include "project/ListaArchivos.h"

namespace sangrix::cli {

namespace {

// The window's list sorts its entries itself; this one is sorted once filled.
class ListaOrdenada : public ListaArchivos {
  public:
    void Vaciar() override { entradas_.clear(); }
    void Agregar(const QString& ruta) override { entradas_.append(ruta); }
    void Rechazar(const QString& linea, const QString& motivo) override {
        rechazos_.append(linea + ": " + motivo);
    }

    // The refusals, in the project's order.
    const QStringList& Rechazos() const { return rechazos_; }

    // The entries in order; the list is left empty.
    QStringList TomarOrdenadas() {
        std::sort(entradas_.begin(), entradas_.end());
        return std::exchange(entradas_, {});
    }

  private:
    QStringList entradas_;
    QStringList rechazos_;
};

std::string Bytes(const QString& ruta) {
    return QFile::encodeName(ruta).toStdString();
}

// A member inside the project's folder is named from the project's path as
// the user gave it ("App/App.vbp" gives "App/Utiles.bas"), as the user would
// name it, so that a diff applies with patch; any other keeps the full path
// the project reader gives.
class NombresDeMiembros {
  public:
    explicit NombresDeMiembros(const QString& proyecto)
        : carpeta_(QFileInfo(proyecto).absolutePath()),
          prefijo_(proyecto.left(proyecto.lastIndexOf(u'/') + 1)) {}

    QString Nombre(const QString& miembro) const {
        return Fuera(miembro) ? miembro : prefijo_ + carpeta_.relativeFilePath(miembro);
    }

    // Outside the project's folder, as "..\Comun\x.bas" often is.
    bool Fuera(const QString& miembro) const {
        const QString relativa = carpeta_.relativeFilePath(miembro);
        return QDir::isAbsolutePath(relativa) || relativa.startsWith(QStringLiteral("../"));
    }

  private:
    QDir carpeta_;
    QString prefijo_;
};

void AgregarProyecto(const std::string& proyecto, const std::string& tipo, Listado& listado,
                     std::ostream& errores) {
    AvisosConsola avisos(errores);
    ListaOrdenada lista;
    const QString rutaProyecto = QFile::decodeName(QByteArray::fromStdString(proyecto));
    CargarObjetos(QString::fromStdString(tipo), rutaProyecto, lista, avisos);
    if (avisos.HuboError()) {
        ++listado.fallidos;
    }
    for (const QString& rechazo : lista.Rechazos()) {
        ++listado.fallidos;
        errores << "sangrix-cli: el proyecto " << proyecto
                << " nombra un miembro que no se formatea: " << rechazo.toStdString() << '\n';
    }
    const NombresDeMiembros nombres(rutaProyecto);
    int perdidos = 0;
    for (const QString& miembro : lista.TomarOrdenadas()) {
        if (miembro.isEmpty()) {
            ++perdidos;
        } else {
            const QString nombre = nombres.Nombre(miembro);
            if (nombres.Fuera(miembro)) {
                errores << "sangrix-cli: aviso: el proyecto " << proyecto
                        << " nombra un miembro fuera de su carpeta: " << nombre.toStdString()
                        << '\n';
            }
            listado.archivos.push_back({Bytes(nombre), nombre});
        }
    }
    if (perdidos > 0) {
        listado.fallidos += perdidos;
        errores << "sangrix-cli: el proyecto " << proyecto << " nombra "
                << (perdidos == 1 ? std::string("un miembro que no se encuentra")
                                  : std::to_string(perdidos) + " miembros que no se encuentran")
                << '\n';
    }
}

void AgregarArchivo(const std::string& ruta, Listado& listado, std::ostream& errores) {
    const QString rutaQt = QFile::decodeName(QByteArray::fromStdString(ruta));
    // The write-back takes the path as text: a name that does not come back
    // to the same bytes would be written under another name.
    if (Bytes(rutaQt) != ruta) {
        ++listado.fallidos;
        errores << "sangrix-cli: el nombre del archivo " << ruta
                << " no está en la codificación del sistema\n";
        return;
    }
    listado.archivos.push_back({ruta, rutaQt});
}

// The same file named twice, by a project and by hand, by two projects, or
// through another link to it, is formatted once: twice would format the
// result again, and two at once would write the one file from two threads.
void QuitarRepetidos(std::vector<ArchivoPorFormatear>& archivos) {
    std::set<std::pair<std::uint64_t, std::uint64_t>> vistos;
    std::set<std::string> sinArchivo;  // what names no file fails on its own, once
    std::erase_if(archivos, [&](const ArchivoPorFormatear& archivo) {
        plataforma::EstadoArchivo estado;
        if (!plataforma::EstadoDeRuta(archivo.ruta, estado)) {
            return !vistos.insert({estado.identidad.dispositivo, estado.identidad.nodo}).second;
        }
        return !sinArchivo.insert(archivo.ruta).second;
    });
}

}  // namespace

Listado ListarArchivos(const std::vector<std::string>& rutas, const std::string& tipo,
                       std::ostream& errores) {
    Listado listado;
    for (const std::string& ruta : rutas) {
        if (EsProyecto(ruta)) {
            AgregarProyecto(ruta, tipo, listado, errores);
        } else {
            AgregarArchivo(ruta, listado, errores);
        }
    }
    std::stable_sort(listado.archivos.begin(), listado.archivos.end(),
                     [](const ArchivoPorFormatear& a, const ArchivoPorFormatear& b) {
                         return a.rutaQt < b.rutaQt;
                     });
    QuitarRepetidos(listado.archivos);
    return listado;
}

}  // namespace sangrix::cli
