#include "ConfigDelProyecto.h"

#include <QFileInfo>
#include <vector>

#include "errors/CitarNombre.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaAbsoluta.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Duenos.h"

namespace sangrix {

namespace {

std::optional<plataforma::EstadoArchivo> EstadoDe(const QString& carpeta) {
    plataforma::EstadoArchivo estado;
    if (plataforma::EstadoDeRuta(RutaDelSistema(carpeta), estado)) {
        return std::nullopt;
    }
    return estado;
}

// What another user may have put a settings file in is not looked into.
bool SePuedeBuscarEn(const plataforma::EstadoArchivo& carpeta,
                     const plataforma::EstadoArchivo& inicio) {
    return !plataforma::OtrosPuedenEscribir(carpeta) &&
           (!plataforma::EsDeOtroUsuario(carpeta) || carpeta.dueno == inicio.dueno);
}

bool MismaCarpeta(const plataforma::EstadoArchivo& carpeta,
                  const std::optional<plataforma::Identidad>& otra) {
    return otra && carpeta.identidad.dispositivo == otra->dispositivo &&
           carpeta.identidad.nodo == otra->nodo;
}

}  // namespace

ConfigDelProyecto::ConfigDelProyecto(const QString& casa) {
    if (const auto estado = EstadoDe(casa)) {
        casa_ = estado->identidad;
    }
}

QString ConfigDelProyecto::Buscar(const QString& carpeta) {
    QDir dir(RutaAbsoluta(carpeta));
    // A folder not made yet (the file of an editor's new buffer) has the
    // settings of the nearest one that is there. One that cannot be looked
    // at is not taken for one that is not there: its settings are unknown.
    std::optional<plataforma::EstadoArchivo> inicio;
    for (;;) {
        plataforma::EstadoArchivo estado;
        const std::error_code error =
            plataforma::EstadoDeRuta(RutaDelSistema(dir.absolutePath()), estado);
        if (!error) {
            inicio = estado;
            break;
        }
        if (error == std::errc::filename_too_long) {
            throw Fallo(FalloDeArchivo(error, "", "").Numero(),
                        "No se pudo buscar la configuración del proyecto desde la carpeta " +
                            CitarNombre(RutaParaMostrar(carpeta)) + ": " + MotivoDeArchivo(error));
        }
        if ((error != std::errc::no_such_file_or_directory &&
             error != std::errc::not_a_directory) ||
            !dir.cdUp()) {
            return {};
        }
    }
    std::vector<QString> recorridas;
    QString encontrado;
    for (;;) {
        const QString ruta = dir.absolutePath();
        const std::optional<plataforma::EstadoArchivo> estado = EstadoDe(ruta);
        if (!estado || !SePuedeBuscarEn(*estado, *inicio)) {
            break;
        }
        if (const auto vista = vistas_.find({ruta, inicio->dueno}); vista != vistas_.end()) {
            encontrado = vista->second;
            break;
        }
        recorridas.push_back(ruta);
        const QString archivo = dir.filePath(QString::fromUtf8(kArchivoConfigDelProyecto));
        if (QFileInfo::exists(archivo)) {
            encontrado = archivo;
            break;
        }
        if (QFileInfo::exists(dir.filePath(QStringLiteral(".git"))) ||
            MismaCarpeta(*estado, casa_) || !dir.cdUp()) {
            break;
        }
    }
    for (const QString& ruta : recorridas) {
        vistas_[{ruta, inicio->dueno}] = encontrado;
    }
    return encontrado;
}

}  // namespace sangrix
