#include "ListarArchivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "AvisosConsola.h"
#include "EsGrupo.h"
#include "EsProyecto.h"
#include "IgnoradosPorGit.h"
#include "LineaDeError.h"
#include "Patron.h"
#include "errors/CitarNombre.h"
#include "errors/Fallo.h"
#include "errors/RutaAbsoluta.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Carpeta.h"
#include "plataforma/Leer.h"
#include "plataforma/Rutas.h"
#include "project/CargarGrupo.h"
#include "project/CargarObjetos.h"
#include "project/DestinoReal.h"
#include "project/ListaArchivos.h"
#include "project/TiposDeMiembro.h"

namespace sangrix::cli {

namespace {

// Paths are worked on with "/" between folders, and named to the system and
// in messages with its own separators.
std::string Bytes(const QString& ruta) {
    return RutaParaMostrar(ruta);
}

QString Texto(const std::string& ruta) {
    return RutaInterna(ruta);
}

// The path from the current folder, when it lies below it.
std::optional<QString> DesdeAqui(const QString& ruta) {
    const QString relativa = QDir::current().relativeFilePath(QFileInfo(ruta).absoluteFilePath());
    if (QDir::isAbsolutePath(relativa) || relativa == QStringLiteral("..") ||
        relativa.startsWith(QStringLiteral("../"))) {
        return std::nullopt;
    }
    return relativa;
}

// --force-exclude: a named file or a member, by its path from the current
// folder (as given when it lies elsewhere).
bool ExcluidaDesdeAqui(const Exclusiones& exclusiones, const QString& ruta) {
    return exclusiones.ExcluyeConCarpetas(DesdeAqui(ruta).value_or(QDir::cleanPath(ruta)));
}

// A member inside the project's folder is named from the project's path as
// the user gave it ("App/App.vbp" gives "App/Utiles.bas"), as the user would
// name it, so that a diff applies with patch; any other keeps the full path
// the project reader gives. The projects of a group are named from the
// group's path even above its folder ("grupo/../App/App.vbp"): ".." is
// left for the system to follow, as a link in the path may lead elsewhere.
class NombresDeMiembros {
  public:
    NombresDeMiembros(const QString& proyecto, bool subir)
        : carpeta_(QFileInfo(RutaAbsoluta(proyecto)).path()),
          prefijo_(proyecto.left(proyecto.lastIndexOf(u'/') + 1)),
          subir_(subir) {}

    QString Nombre(const QString& miembro) const {
        return !subir_ && Fuera(miembro) ? miembro : prefijo_ + carpeta_.relativeFilePath(miembro);
    }

    // Outside the folder, as "..\Comun\x.bas" often is.
    bool Fuera(const QString& miembro) const {
        const QString relativa = carpeta_.relativeFilePath(miembro);
        return QDir::isAbsolutePath(relativa) || relativa.startsWith(QStringLiteral("../"));
    }

  private:
    QDir carpeta_;
    QString prefijo_;
    bool subir_;
};

// The real path of the folder that holds `ruta`, its links followed; empty
// when it cannot be followed.
std::string CarpetaReal(const QString& ruta) {
    return SeguirEnlaces(Bytes(QFileInfo(ruta).path())).ruta;
}

// The members of one project as the listing names them, and its lines that
// name no file.
class ListaDelProyecto : public ListaArchivos {
  public:
    ListaDelProyecto(const QString& proyecto, const QueListar& que, const Exclusiones& exclusiones,
                     Listado& listado, Mensajero& mensajes)
        : proyecto_(proyecto),
          nombres_(proyecto, false),
          carpetaReal_(CarpetaReal(proyecto)),
          que_(que),
          exclusiones_(exclusiones),
          listado_(listado),
          mensajes_(mensajes) {}

    void Vaciar() override {}
    void Agregar(const QString& ruta) override {
        const QString nombre = nombres_.Nombre(ruta);
        if (que_.forzarExclusion && ExcluidaDesdeAqui(exclusiones_, nombre)) {
            return;
        }
        if (!que_.silencioso) {
            AvisarSiEstaFuera(ruta, nombre);
        }
        listado_.archivos.push_back({Bytes(nombre), nombre});
    }
    void NoEncontrado(std::size_t numero, const QString&,
                      const MiembroNoEncontrado& miembro) override {
        ++listado_.fallidos;
        mensajes_.Error(
            {Bytes(proyecto_), numero,
             "no se encuentra el miembro " + DescribirNoEncontrado(miembro).toStdString()});
    }
    void SinMiembros() override {
        ++listado_.fallidos;
        mensajes_.Error({Bytes(proyecto_), 0,
                         "el proyecto no nombra ningún miembro: no tiene ninguna línea Form=, "
                         "Module=, Class=, UserControl=, PropertyPage=, Designer= ni "
                         "UserDocument="});
    }
    void Rechazar(std::size_t numero, const QString& linea, const QString& motivo) override {
        ++listado_.fallidos;
        mensajes_.Error(
            {Bytes(proyecto_), numero,
             "no se formatea el miembro \"" + linea.toStdString() + "\": " + motivo.toStdString()});
    }

  private:
    // Outside the project's folder as written ("..\\Comun\\x.bas"), or by
    // where a link in its path leads.
    void AvisarSiEstaFuera(const QString& ruta, const QString& nombre) const {
        const std::string aviso =
            "nombra un miembro fuera de su carpeta: " + CitarNombre(Bytes(nombre));
        if (nombres_.Fuera(ruta)) {
            mensajes_.Nota({Bytes(proyecto_), 0, aviso});
            return;
        }
        const DestinoReal destino = SeguirEnlaces(Bytes(ruta));
        if (!destino.error && !carpetaReal_.empty() && !EstaDentro(destino.ruta, carpetaReal_)) {
            mensajes_.Nota(
                {Bytes(proyecto_), 0, aviso + " (enlace a " + CitarNombre(destino.ruta) + ")"});
        }
    }

    QString proyecto_;
    NombresDeMiembros nombres_;
    std::string carpetaReal_;
    const QueListar& que_;
    const Exclusiones& exclusiones_;
    Listado& listado_;
    Mensajero& mensajes_;
};

void AgregarProyecto(const QString& proyecto, const QueListar& que, const Exclusiones& exclusiones,
                     Listado& listado, Mensajero& mensajes) {
    AvisosConsola avisos(mensajes, Bytes(proyecto));
    try {
        ListaDelProyecto lista(proyecto, que, exclusiones, listado, mensajes);
        CargarObjetos(QString::fromStdString(que.tipo), proyecto, lista, avisos);
    } catch (const Fallo& fallo) {
        avisos.MostrarError(Lugar::CargarObjetos, "", fallo);
    }
    if (avisos.HuboError()) {
        ++listado.fallidos;
    }
}

void AgregarGrupo(const QString& grupo, const QueListar& que, const Exclusiones& exclusiones,
                  Listado& listado, Mensajero& mensajes) {
    std::vector<ProyectoDelGrupo> proyectos;
    std::optional<NombresDeMiembros> nombres;
    try {
        proyectos = CargarGrupo(grupo);
        nombres.emplace(grupo, true);
    } catch (const Fallo& fallo) {
        ++listado.fallidos;
        mensajes.Error(AvisoDeFallo(Bytes(grupo), fallo.Descripcion()));
        return;
    }
    for (const ProyectoDelGrupo& proyecto : proyectos) {
        if (!proyecto.rechazo.isEmpty()) {
            ++listado.fallidos;
            mensajes.Error({Bytes(grupo), proyecto.numero,
                            "no se lee el proyecto \"" + proyecto.linea.toStdString() +
                                "\": " + proyecto.rechazo.toStdString()});
        } else if (proyecto.ruta.isEmpty()) {
            ++listado.fallidos;
            mensajes.Error(
                {Bytes(grupo), proyecto.numero,
                 "no se encuentra el proyecto \"" + proyecto.linea.toStdString() + "\""});
        } else {
            AgregarProyecto(nombres->Nombre(proyecto.ruta), que, exclusiones, listado, mensajes);
        }
    }
}

// The entries of one folder by name, with whether each is a folder to walk
// (a link to one is not followed) or a file, whether the system marks it
// hidden, and whether it is a link; false when it cannot be read whole, as a
// folder the user may not open or search.
struct Entrada {
    QString nombre;
    bool carpeta;
    bool archivo;
    bool oculta;
    bool enlace;
};

bool LeerCarpeta(const QString& carpeta, std::vector<Entrada>& entradas) {
    std::vector<plataforma::EntradaDeCarpeta> leidas;
    if (plataforma::LeerCarpeta(Bytes(carpeta), leidas)) {
        return false;
    }
    for (const plataforma::EntradaDeCarpeta& leida : leidas) {
        using plataforma::TipoDeArchivo;
        entradas.push_back({RutaDeTexto(leida.nombre),
                            !leida.enlace && leida.tipo == TipoDeArchivo::Carpeta,
                            leida.tipo == TipoDeArchivo::Regular, leida.oculta, leida.enlace});
    }
    return true;
}

// A link met in a folder walk is followed only to a member file inside the
// walked folder: one that leads out of it is left (with a notice), one that
// leads to a file that is no member is refused. True to list it.
bool SeguirEnlaceDeCarpeta(const QString& miembro, const std::string& raizReal, bool silencioso,
                           Listado& listado, Mensajero& mensajes) {
    const DestinoReal destino = SeguirEnlaces(Bytes(miembro));
    if (destino.error) {
        return false;
    }
    if (raizReal.empty() || !EstaDentro(destino.ruta, raizReal)) {
        if (!silencioso) {
            mensajes.Nota({Bytes(miembro), 0,
                           "es un enlace a un archivo fuera de la carpeta (" +
                               CitarNombre(destino.ruta) + "); no se sigue"});
        }
        return false;
    }
    if (!destino.esMiembro) {
        ++listado.fallidos;
        mensajes.Error({Bytes(miembro), 0, MotivoDelDestino(destino)});
        return false;
    }
    return true;
}

// Walks `carpeta`, adding its member files to `encontrados`.
void AgregarCarpeta(const QString& carpeta, const Exclusiones& exclusiones, bool silencioso,
                    Listado& listado, std::vector<ArchivoPorFormatear>& encontrados,
                    Mensajero& mensajes) {
    const std::string raizReal = SeguirEnlaces(Bytes(carpeta)).ruta;
    const QString prefijo = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
    // Walked by hand, one folder at a time, so that a hidden or left-out
    // folder is never entered.
    std::vector<QString> pendientes{QString()};
    while (!pendientes.empty()) {
        const QString relativa = std::move(pendientes.back());
        pendientes.pop_back();
        const QString ruta = relativa.isEmpty() ? carpeta : prefijo + relativa;
        std::vector<Entrada> entradas;
        // Files left unlisted would pass a check unseen: a folder that
        // cannot be read is an error.
        if (!LeerCarpeta(ruta, entradas)) {
            ++listado.fallidos;
            mensajes.Error({Bytes(ruta), 0, "no se pudo leer la carpeta"});
            continue;
        }
        for (const Entrada& entrada : entradas) {
            const QString dentro =
                relativa.isEmpty() ? entrada.nombre : relativa + u'/' + entrada.nombre;
            if (entrada.nombre.startsWith(u'.') || entrada.oculta ||
                exclusiones.Excluye(dentro, entrada.carpeta)) {
                continue;
            }
            if (entrada.carpeta) {
                pendientes.push_back(dentro);
            } else if (entrada.archivo && EsMiembro(Bytes(entrada.nombre))) {
                const QString miembro = QDir::cleanPath(prefijo + dentro);
                if (!entrada.enlace ||
                    SeguirEnlaceDeCarpeta(miembro, raizReal, silencioso, listado, mensajes)) {
                    encontrados.push_back({Bytes(miembro), miembro, true});
                }
            }
        }
    }
}

// A file named by hand is judged by the file it leads to, as any other.
void AgregarArchivo(const QString& ruta, Listado& listado, Mensajero& mensajes) {
    if (!EsMiembro(Bytes(ruta))) {
        ++listado.fallidos;
        mensajes.Error({Bytes(ruta), 0, kNoEsMiembro});
        return;
    }
    if (const DestinoReal destino =
            plataforma::EsEnlace(Bytes(ruta)) ? SeguirEnlaces(Bytes(ruta)) : DestinoReal{};
        !destino.ruta.empty() && !destino.esMiembro) {
        ++listado.fallidos;
        mensajes.Error({Bytes(ruta), 0, MotivoDelDestino(destino)});
        return;
    }
    listado.archivos.push_back({Bytes(ruta), ruta});
}

// The files of a walk that git does not ignore. Only those below the
// current folder can be asked about.
void QuitarIgnorados(std::vector<ArchivoPorFormatear>& encontrados) {
    std::vector<QString> preguntadas;
    for (const ArchivoPorFormatear& archivo : encontrados) {
        if (const std::optional<QString> relativa = DesdeAqui(archivo.rutaQt)) {
            preguntadas.push_back(*relativa);
        }
    }
    const std::set<QString> ignorados = IgnoradosPorGit(preguntadas);
    if (ignorados.empty()) {
        return;
    }
    std::erase_if(encontrados, [&](const ArchivoPorFormatear& archivo) {
        const std::optional<QString> relativa = DesdeAqui(archivo.rutaQt);
        return relativa && ignorados.contains(*relativa);
    });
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

Listado ListarArchivos(const QueListar& que, Mensajero& mensajes) {
    Listado listado;
    std::vector<QString> patrones;
    for (const std::string& patron : que.excluidos) {
        patrones.push_back(Texto(patron));
    }
    const Exclusiones exclusiones(patrones);
    std::vector<ArchivoPorFormatear> encontrados;  // by walking folders
    for (const std::string& ruta : que.rutas) {
        const QString rutaQt = Texto(ruta);
        if (EsProyecto(ruta)) {
            AgregarProyecto(rutaQt, que, exclusiones, listado, mensajes);
        } else if (EsGrupo(ruta)) {
            AgregarGrupo(rutaQt, que, exclusiones, listado, mensajes);
        } else if (QFileInfo(rutaQt).isDir()) {
            AgregarCarpeta(rutaQt, exclusiones, que.silencioso, listado, encontrados, mensajes);
        } else if (!que.forzarExclusion || !ExcluidaDesdeAqui(exclusiones, rutaQt)) {
            AgregarArchivo(rutaQt, listado, mensajes);
        }
    }
    QuitarIgnorados(encontrados);
    listado.archivos.insert(listado.archivos.end(), encontrados.begin(), encontrados.end());
    std::stable_sort(listado.archivos.begin(), listado.archivos.end(),
                     [](const ArchivoPorFormatear& a, const ArchivoPorFormatear& b) {
                         return a.rutaQt < b.rutaQt;
                     });
    QuitarRepetidos(listado.archivos);
    return listado;
}

}  // namespace sangrix::cli
