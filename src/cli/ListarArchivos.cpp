#include "ListarArchivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "AvisosConsola.h"
#include "EsProyecto.h"
#include "project/CargarObjetos.h"
#include "project/ListaArchivos.h"

namespace sangrix::cli {

namespace {

// The window's list sorts its entries itself; this one is sorted once filled.
class ListaOrdenada : public ListaArchivos {
  public:
    void Vaciar() override { entradas_.clear(); }
    void Agregar(const QString& ruta) override { entradas_.append(ruta); }

    // The entries in order; the list is left empty.
    QStringList TomarOrdenadas() {
        std::sort(entradas_.begin(), entradas_.end());
        return std::exchange(entradas_, {});
    }

  private:
    QStringList entradas_;
};

std::string Bytes(const QString& ruta) {
    return QFile::encodeName(ruta).toStdString();
}

// A member inside the project's folder is named from the project's path as
// the user gave it ("App/App.vbp" gives "App/Utiles.bas"), as the user would
// name it, so that a diff applies with patch; any other keeps the full path
// the project reader gives.
QString NombreDelMiembro(const QString& miembro, const QString& proyecto) {
    const QString relativa = QDir(QFileInfo(proyecto).absolutePath()).relativeFilePath(miembro);
    if (QDir::isAbsolutePath(relativa) || relativa.startsWith(QStringLiteral("../"))) {
        return miembro;
    }
    return proyecto.left(proyecto.lastIndexOf(u'/') + 1) + relativa;
}

void AgregarProyecto(const std::string& proyecto, const std::string& tipo, Listado& listado,
                     std::ostream& errores) {
    AvisosConsola avisos(errores);
    ListaOrdenada lista;
    const QString rutaProyecto = QFile::decodeName(QByteArray::fromStdString(proyecto));
    CargarObjetos(QString::fromStdString(tipo), rutaProyecto, lista, avisos);
    if (avisos.HuboError()) {
        ++listado.fallidos;
    }
    int perdidos = 0;
    for (const QString& miembro : lista.TomarOrdenadas()) {
        if (miembro.isEmpty()) {
            ++perdidos;
        } else {
            const QString nombre = NombreDelMiembro(miembro, rutaProyecto);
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

// The same file named twice, by a project and by hand or by two projects, is
// formatted once: twice would format the result again, and two at once
// would write the one file from two threads.
void QuitarRepetidos(std::vector<ArchivoPorFormatear>& archivos) {
    QSet<QString> vistos;
    std::erase_if(archivos, [&](const ArchivoPorFormatear& archivo) {
        const QFileInfo info(archivo.rutaQt);
        const QString canonica = info.canonicalFilePath();
        const QString clave = canonica.isEmpty() ? info.absoluteFilePath() : canonica;
        if (vistos.contains(clave)) {
            return true;
        }
        vistos.insert(clave);
        return false;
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
