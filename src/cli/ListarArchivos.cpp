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
#include "project/BuscarArchivo.h"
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

// The listing under way: each file is looked up once as it is listed, and
// told at once to whoever waits for it.
class Listando {
  public:
    Listando(bool mirar, Listado& listado,
             const std::function<void(const ArchivoPorFormatear&)>& alListar)
        : mirar_(mirar), alListar_(alListar), listado_(listado) {}

    void Agregar(ArchivoPorFormatear archivo) {
        if (mirar_ && !archivo.vista) {
            RutaVista& vista = archivo.vista.emplace();
            vista.error = plataforma::EstadoDeRuta(archivo.ruta, vista.estado);
        }
        listado_.archivos.push_back(std::move(archivo));
        if (alListar_) {
            alListar_(listado_.archivos.back());
        }
    }

    void Fallido() { ++listado_.fallidos; }

    std::size_t Cuantos() const { return listado_.archivos.size(); }

    Listado& listado() { return listado_; }

  private:
    bool mirar_;
    const std::function<void(const ArchivoPorFormatear&)>& alListar_;
    Listado& listado_;
};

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
          dentro_(carpeta_.absolutePath().endsWith(u'/') ? carpeta_.absolutePath()
                                                         : carpeta_.absolutePath() + u'/'),
          prefijo_(proyecto.left(proyecto.lastIndexOf(u'/') + 1)),
          subir_(subir) {}

    // The absolute path `miembro` from the project's folder.
    QString Relativa(const QString& miembro) const {
        // Most members lie in the folder: their path goes on from it. A
        // group's project may be named through its ".." ("Otra/../App").
        const QString limpia = QDir::cleanPath(miembro);
        return limpia.startsWith(dentro_) ? limpia.sliced(dentro_.size())
                                          : carpeta_.relativeFilePath(limpia);
    }

    QString Nombre(const QString& miembro, const QString& relativa) const {
        return !subir_ && Fuera(relativa) ? miembro : prefijo_ + relativa;
    }
    QString Nombre(const QString& miembro) const { return Nombre(miembro, Relativa(miembro)); }

    // Outside the folder, as "..\Comun\x.bas" often is, or on another
    // drive, whose path stays absolute.
    static bool Fuera(const QString& relativa) {
        return LargoDeRaiz(relativa) > 0 || relativa.startsWith(QStringLiteral("../"));
    }

  private:
    QDir carpeta_;
    QString dentro_;  // the folder's absolute path, with its final "/"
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
                     Listando& listado, Mensajero& mensajes)
        : proyecto_(proyecto),
          nombres_(proyecto, false),
          carpetaReal_(CarpetaReal(proyecto)),
          que_(que),
          exclusiones_(exclusiones),
          listado_(listado),
          mensajes_(mensajes) {}

    void Vaciar() override {}
    void Agregar(const QString& ruta) override {
        const QString relativa = nombres_.Relativa(ruta);
        const QString nombre = nombres_.Nombre(ruta, relativa);
        if (que_.forzarExclusion && ExcluidaDesdeAqui(exclusiones_, nombre)) {
            return;
        }
        if (!que_.silencioso) {
            AvisarSiEstaFuera(ruta, relativa, nombre);
        }
        listado_.Agregar({Bytes(nombre), nombre, false, std::nullopt, true});
    }
    void NoEncontrado(std::size_t numero, const QString&,
                      const MiembroNoEncontrado& miembro) override {
        listado_.Fallido();
        mensajes_.Error(
            {Bytes(proyecto_), numero,
             "no se encuentra el miembro " + DescribirNoEncontrado(miembro).toStdString()});
    }
    void Rechazar(std::size_t numero, const QString& linea, const QString& motivo) override {
        listado_.Fallido();
        mensajes_.Error(
            {Bytes(proyecto_), numero,
             "no se formatea el miembro \"" + linea.toStdString() + "\": " + motivo.toStdString()});
    }
    void SinMiembros() override {
        listado_.Fallido();
        mensajes_.Error({Bytes(proyecto_), 0,
                         "el proyecto no nombra ningún miembro: no tiene ninguna línea Form=, "
                         "Module=, Class=, UserControl=, PropertyPage=, Designer= ni "
                         "UserDocument="});
    }

  private:
    // Outside the project's folder as written ("..\\Comun\\x.bas"), or by
    // where a link in its path leads.
    void AvisarSiEstaFuera(const QString& ruta, const QString& relativa,
                           const QString& nombre) const {
        const std::string aviso =
            "nombra un miembro fuera de su carpeta: " + CitarNombre(Bytes(nombre));
        if (NombresDeMiembros::Fuera(relativa)) {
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
    Listando& listado_;
    Mensajero& mensajes_;
};

void AgregarProyecto(const QString& proyecto, const QueListar& que, const Exclusiones& exclusiones,
                     Listando& listado, Mensajero& mensajes) {
    AvisosConsola avisos(mensajes, Bytes(proyecto));
    try {
        ListaDelProyecto lista(proyecto, que, exclusiones, listado, mensajes);
        CargarObjetos(QString::fromStdString(que.tipo), proyecto, lista, avisos);
    } catch (const Fallo& fallo) {
        avisos.MostrarError(Lugar::CargarObjetos, "", fallo);
    }
    if (avisos.HuboError()) {
        listado.Fallido();
    }
}

void AgregarGrupo(const QString& grupo, const QueListar& que, const Exclusiones& exclusiones,
                  Listando& listado, Mensajero& mensajes) {
    std::vector<ProyectoDelGrupo> proyectos;
    std::optional<NombresDeMiembros> nombres;
    try {
        proyectos = CargarGrupo(grupo);
        nombres.emplace(grupo, true);
    } catch (const Fallo& fallo) {
        listado.Fallido();
        mensajes.Error(AvisoDeFallo(Bytes(grupo), fallo.Descripcion()));
        return;
    }
    for (const ProyectoDelGrupo& proyecto : proyectos) {
        if (!proyecto.rechazo.isEmpty()) {
            listado.Fallido();
            mensajes.Error({Bytes(grupo), proyecto.numero,
                            "no se lee el proyecto \"" + proyecto.linea.toStdString() +
                                "\": " + proyecto.rechazo.toStdString()});
        } else if (proyecto.ruta.isEmpty()) {
            listado.Fallido();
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
    std::string bytes;  // the same name as the system's bytes
    bool carpeta;
    bool archivo;
    bool oculta;
    bool enlace;
};

bool LeerCarpeta(const std::string& carpeta, std::vector<Entrada>& entradas) {
    std::vector<plataforma::EntradaDeCarpeta> leidas;
    if (plataforma::LeerCarpeta(carpeta, leidas)) {
        return false;
    }
    for (plataforma::EntradaDeCarpeta& leida : leidas) {
        using plataforma::TipoDeArchivo;
        QString nombre = RutaDeTexto(leida.nombre);
        entradas.push_back({std::move(nombre), std::move(leida.nombre),
                            !leida.enlace && leida.tipo == TipoDeArchivo::Carpeta,
                            leida.tipo == TipoDeArchivo::Regular, leida.oculta, leida.enlace});
    }
    return true;
}

// A link met in a folder walk is followed only to a member file inside the
// walked folder: one that leads out of it is left (with a notice), one that
// leads to a file that is no member is refused. True to list it.
bool SeguirEnlaceDeCarpeta(const std::string& miembro, const std::string& raizReal, bool silencioso,
                           Listando& listado, Mensajero& mensajes) {
    const DestinoReal destino = SeguirEnlaces(miembro);
    if (destino.error) {
        return false;
    }
    if (raizReal.empty() || !EstaDentro(destino.ruta, raizReal)) {
        if (!silencioso) {
            mensajes.Nota({miembro, 0,
                           "es un enlace a un archivo fuera de la carpeta (" +
                               CitarNombre(destino.ruta) + "); no se sigue"});
        }
        return false;
    }
    if (!destino.esMiembro) {
        listado.Fallido();
        mensajes.Error({miembro, 0, MotivoDelDestino(destino)});
        return false;
    }
    return true;
}

// The path of what lies at `dentro` in the walk of `carpeta`, from the
// current folder when it lies below it, as DesdeAqui gives it: from the
// walk's own path from there, without asking the system for every file.
class DesdeAquiEnCarpeta {
  public:
    explicit DesdeAquiEnCarpeta(const QString& carpeta)
        : carpeta_(carpeta.endsWith(u'/') ? carpeta : carpeta + u'/'), base_(DesdeAqui(carpeta)) {
        if (base_ && (base_->isEmpty() || *base_ == QStringLiteral("."))) {
            base_ = QString();
        } else if (base_) {
            *base_ += u'/';
        }
    }

    std::optional<QString> Ruta(const QString& dentro) const {
        return base_ ? std::optional<QString>(*base_ + dentro) : DesdeAqui(carpeta_ + dentro);
    }

  private:
    QString carpeta_;
    std::optional<QString> base_;  // none: the walk starts above or beside the current folder
};

// A file a walk found, by where it is in the listing and by its path from
// the current folder, for git to say whether it ignores it.
struct Encontrado {
    std::size_t indice;
    std::optional<QString> desdeAqui;
};

// What a walk of `carpeta` puts before the path of each file inside it
// (nothing for the current folder), clean as QDir::cleanPath would give the
// whole: the names a folder holds are never "." nor "..".
QString PrefijoLimpio(const QString& carpeta) {
    const QString limpia = QDir::cleanPath(carpeta);
    if (limpia == QStringLiteral(".")) {
        return QString();
    }
    return limpia.endsWith(u'/') ? limpia : limpia + u'/';
}

// A path inside a walk, as text and as the system's bytes, built side by
// side so that the bytes the system gave are kept as they are.
struct RutaDoble {
    QString texto;
    std::string bytes;

    RutaDoble Mas(const Entrada& entrada) const {
        if (texto.isEmpty()) {
            return {entrada.nombre, entrada.bytes};
        }
        return {texto + u'/' + entrada.nombre, bytes + '/' + entrada.bytes};
    }
};

// A folder being walked: its path in the walk and its entries, in the order
// their paths sort in (a folder's name as if it ended in "/", since its
// files' paths go on from it), so that the files come out sorted.
struct CarpetaEnCurso {
    RutaDoble relativa;
    std::vector<Entrada> entradas;
    std::size_t siguiente = 0;
};

void OrdenarEntradas(std::vector<Entrada>& entradas) {
    const auto clave = [](const Entrada& entrada) {
        return entrada.carpeta ? entrada.nombre + u'/' : entrada.nombre;
    };
    std::sort(entradas.begin(), entradas.end(),
              [&](const Entrada& a, const Entrada& b) { return clave(a) < clave(b); });
}

// Walks `carpeta`, listing its member files in the order of their paths and
// asking git about each as it is found.
void AgregarCarpeta(const QString& carpeta, const Exclusiones& exclusiones, bool silencioso,
                    Listando& listado, std::vector<Encontrado>& encontrados, IgnoradosPorGit& git,
                    Mensajero& mensajes) {
    const std::string raizReal = SeguirEnlaces(Bytes(carpeta)).ruta;
    const QString limpio = PrefijoLimpio(carpeta);
    const std::string limpioBytes = Bytes(limpio);
    const std::string prefijoBytes = Bytes(carpeta.endsWith(u'/') ? carpeta : carpeta + u'/');
    const DesdeAquiEnCarpeta desdeAqui(carpeta);
    std::vector<CarpetaEnCurso> abiertas;
    // Files left unlisted would pass a check unseen: a folder that cannot be
    // read is an error.
    const auto abrir = [&](RutaDoble relativa) {
        const std::string ruta =
            relativa.texto.isEmpty() ? Bytes(carpeta) : RutaNativa(prefijoBytes + relativa.bytes);
        CarpetaEnCurso abierta{std::move(relativa), {}, 0};
        if (!LeerCarpeta(ruta, abierta.entradas)) {
            listado.Fallido();
            mensajes.Error({ruta, 0, "no se pudo leer la carpeta"});
            return;
        }
        OrdenarEntradas(abierta.entradas);
        abiertas.push_back(std::move(abierta));
    };
    // Walked by hand, one folder at a time, so that a hidden or left-out
    // folder is never entered.
    abrir(RutaDoble());
    while (!abiertas.empty()) {
        CarpetaEnCurso& abierta = abiertas.back();
        if (abierta.siguiente == abierta.entradas.size()) {
            abiertas.pop_back();
            continue;
        }
        const Entrada& entrada = abierta.entradas[abierta.siguiente++];
        if (entrada.nombre.startsWith(u'.') || entrada.oculta ||
            !(entrada.carpeta || entrada.archivo)) {
            continue;
        }
        RutaDoble dentro = abierta.relativa.Mas(entrada);
        if (exclusiones.Excluye(dentro.texto, entrada.carpeta)) {
            continue;
        }
        if (entrada.carpeta) {
            abrir(std::move(dentro));  // `abierta` may move
        } else if (EsMiembro(entrada.bytes)) {
            std::string miembro = RutaNativa(limpioBytes + dentro.bytes);
            if (entrada.enlace &&
                !SeguirEnlaceDeCarpeta(miembro, raizReal, silencioso, listado, mensajes)) {
                continue;
            }
            encontrados.push_back({listado.Cuantos(), desdeAqui.Ruta(dentro.texto)});
            if (encontrados.back().desdeAqui) {
                git.Preguntar(*encontrados.back().desdeAqui);
            }
            listado.Agregar({std::move(miembro), limpio + dentro.texto, true, std::nullopt, true,
                             entrada.enlace});
        }
    }
}

// A file named by hand is judged by the file it leads to, as any other.
// `vista`: what was found at the path when it was told from a folder.
void AgregarArchivo(const QString& ruta, const RutaVista& vista, Listando& listado,
                    Mensajero& mensajes) {
    if (!EsMiembro(Bytes(ruta))) {
        listado.Fallido();
        mensajes.Error({Bytes(ruta), 0, kNoEsMiembro});
        return;
    }
    const bool enlace = plataforma::EsEnlace(Bytes(ruta));
    if (const DestinoReal destino = enlace ? SeguirEnlaces(Bytes(ruta)) : DestinoReal{};
        !destino.ruta.empty() && !destino.esMiembro) {
        listado.Fallido();
        mensajes.Error({Bytes(ruta), 0, MotivoDelDestino(destino)});
        return;
    }
    listado.Agregar({Bytes(ruta), ruta, false, vista, false, enlace});
}

// The files found by walking that git ignores, by their place in the listing.
std::set<std::size_t> IgnoradosDeLasCarpetas(const std::vector<Encontrado>& encontrados,
                                             IgnoradosPorGit& git) {
    const std::set<QString> ignorados = git.Respuesta();
    std::set<std::size_t> indices;
    for (const Encontrado& encontrado : encontrados) {
        if (encontrado.desdeAqui && ignorados.contains(*encontrado.desdeAqui)) {
            indices.insert(encontrado.indice);
        }
    }
    return indices;
}

// The files to format, sorted by path. The same file named twice, by a
// project and by hand, by two projects, or through another link to it, is
// formatted once, under the name that sorts first (a named one before one
// found by walking): twice would format the result again, and two at once
// would write the one file from two threads.
std::vector<std::size_t> Ordenar(const std::deque<ArchivoPorFormatear>& archivos,
                                 const std::set<std::size_t>& ignorados) {
    std::vector<std::size_t> orden;
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        if (!ignorados.contains(i)) {
            orden.push_back(i);
        }
    }
    // Reached through pointers: a deque's own indexing costs as much as the
    // comparison.
    std::vector<const ArchivoPorFormatear*> de;
    de.reserve(archivos.size());
    for (const ArchivoPorFormatear& archivo : archivos) {
        de.push_back(&archivo);
    }
    const auto antes = [&](std::size_t a, std::size_t b) {
        const ArchivoPorFormatear& x = *de[a];
        const ArchivoPorFormatear& y = *de[b];
        if (const int comparadas = x.rutaQt.compare(y.rutaQt); comparadas != 0) {
            return comparadas < 0;
        }
        return !x.deUnaCarpeta && y.deUnaCarpeta;
    };
    // A folder's walk lists its files sorted already.
    if (!std::is_sorted(orden.begin(), orden.end(), antes)) {
        std::stable_sort(orden.begin(), orden.end(), antes);
    }
    ArchivosVistos vistos;
    std::erase_if(orden, [&](std::size_t i) {
        const std::optional<RutaVista>& vista = archivos[i].vista;
        return vista &&
               !vistos.Nuevo(archivos[i].ruta,
                             vista->error ? std::nullopt : std::optional(vista->estado.identidad));
    });
    return orden;
}

}  // namespace

bool ArchivosVistos::Nuevo(const std::string& ruta,
                           const std::optional<plataforma::Identidad>& identidad) {
    if (!identidad) {
        return sinArchivo_.insert(ruta).second;  // what names no file fails on its own, once
    }
    return identidades_.insert({identidad->dispositivo, identidad->nodo}).second;
}

Listado ListarArchivos(const QueListar& que, Mensajero& mensajes) {
    Listado listado;
    ListarArchivos(que, mensajes, listado, {});
    return listado;
}

void ListarArchivos(const QueListar& que, Mensajero& mensajes, Listado& hecho,
                    const std::function<void(const ArchivoPorFormatear&)>& alListar) {
    Listando listado(que.mirar, hecho, alListar);
    std::vector<QString> patrones;
    for (const std::string& patron : que.excluidos) {
        patrones.push_back(Texto(patron));
    }
    const Exclusiones exclusiones(patrones);
    std::vector<Encontrado> encontrados;  // by walking folders
    // Only those below the current folder can be asked about.
    IgnoradosPorGit git;
    for (const std::string& ruta : que.rutas) {
        const QString rutaQt = Texto(ruta);
        if (EsProyecto(ruta)) {
            AgregarProyecto(rutaQt, que, exclusiones, listado, mensajes);
            continue;
        }
        if (EsGrupo(ruta)) {
            AgregarGrupo(rutaQt, que, exclusiones, listado, mensajes);
            continue;
        }
        // The one look-up of a path named: a folder to walk, or a file.
        RutaVista vista;
        vista.error = plataforma::EstadoDeRuta(Bytes(rutaQt), vista.estado);
        if (!vista.error && vista.estado.tipo == plataforma::TipoDeArchivo::Carpeta) {
            AgregarCarpeta(rutaQt, exclusiones, que.silencioso, listado, encontrados, git,
                           mensajes);
        } else if (!que.forzarExclusion || !ExcluidaDesdeAqui(exclusiones, rutaQt)) {
            AgregarArchivo(rutaQt, vista, listado, mensajes);
        }
    }
    hecho.orden = Ordenar(hecho.archivos, IgnoradosDeLasCarpetas(encontrados, git));
}

}  // namespace sangrix::cli
