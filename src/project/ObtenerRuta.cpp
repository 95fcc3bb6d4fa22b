#include "ObtenerRuta.h"

#include <QDir>

#include "BuscarArchivo.h"
#include "DestinoReal.h"
#include "errors/Fallo.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaAbsoluta.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Leer.h"
#include "plataforma/Rutas.h"

namespace sangrix {

namespace {

// What follows the first separator, or the whole line when there is none,
// without the spaces around it (only spaces, as texto::Recortar trims).
QString RutaDelMiembro(const QString& linea, QChar separador) {
    const qsizetype posicion = linea.indexOf(separador);
    QStringView ruta = posicion < 0 ? QStringView(linea) : QStringView(linea).sliced(posicion + 1);
    while (!ruta.isEmpty() && ruta.front() == u' ') {
        ruta = ruta.sliced(1);
    }
    while (!ruta.isEmpty() && ruta.back() == u' ') {
        ruta.chop(1);
    }
    return ruta.toString();
}

// Whether `ruta` passes the longest path the system takes, in its bytes;
// without turning it into them when it cannot, as no character takes more
// than four bytes.
bool DemasiadoLarga(const QString& ruta) {
    const std::size_t maximo = plataforma::LargoMaximoDeRuta();
    return static_cast<std::size_t>(ruta.size()) * 4 > maximo &&
           RutaDelSistema(ruta).size() > maximo;
}

bool EmpiezaConUnidad(const QString& ruta) {
    return ruta.size() >= 2 && ruta[1] == u':' &&
           ((ruta[0] >= u'A' && ruta[0] <= u'Z') || (ruta[0] >= u'a' && ruta[0] <= u'z'));
}

// The project's folder: the project path up to its last "/", made absolute
// against the current folder when it is not.
QString CarpetaDelProyecto(const QString& rutaProyecto) {
    const QString ruta = QDir::fromNativeSeparators(rutaProyecto);
    const QString carpeta = ruta.left(ruta.lastIndexOf(u'/') + 1);
    if (LargoDeRaiz(carpeta) > 0) {
        return carpeta;
    }
    const QString absoluta = RutaAbsoluta(carpeta);
    return absoluta.endsWith(u'/') ? absoluta : absoluta + u'/';
}

std::string SinExtension(const TipoDeMiembro& tipo) {
    return "no tiene la extensión " + std::string(tipo.extension) + " de los miembros " +
           std::string(tipo.nombre);
}

MiembroDelProyecto Rechazado(const std::string& motivo) {
    return {{}, QString::fromStdString(motivo)};
}

// A member found is judged by the file it leads to: a link to a file that
// has not the kind's extension (a script, another project's settings) is
// refused as a path that has not would be.
MiembroDelProyecto DeHallazgo(const Hallazgo& hallazgo, const TipoDeMiembro& tipo) {
    if (hallazgo.rechazo) {
        return Rechazado(MotivoDeArchivo(hallazgo.rechazo));
    }
    // A path that is no link is its own target: its name was judged.
    const auto esEnlace = [&] {
        return hallazgo.enlace ? *hallazgo.enlace
                               : plataforma::EsEnlace(RutaDelSistema(hallazgo.ruta));
    };
    if (!hallazgo.ruta.isEmpty() && esEnlace()) {
        const DestinoReal destino = SeguirEnlaces(RutaDelSistema(hallazgo.ruta));
        if (!destino.error && !TieneExtension(destino.ruta, tipo.extension)) {
            return {{}, RutaDeTexto(MotivoDelDestino(destino, SinExtension(tipo)))};
        }
    }
    return {hallazgo.ruta, {}};
}

}  // namespace

MiembroDelProyecto ObtenerMiembro(const QString& linea, const TipoDeMiembro& tipo,
                                  const QString& rutaProyecto, Carpetas& carpetas) {
    QString miembro = RutaDelMiembro(linea, QChar::fromLatin1(tipo.separador));
    miembro.replace(u'\\', u'/');

    if (!TieneExtension(miembro.toStdString(), tipo.extension)) {
        return Rechazado(SinExtension(tipo));
    }
    if (EmpiezaConUnidad(miembro) || miembro.startsWith(QStringLiteral("//"))) {
        // Only Windows has drives and network shares to look in.
#ifdef _WIN32
        if (const qsizetype raiz = LargoDeRaiz(miembro); raiz > 0) {
            // "c:" is the drive the system itself names "C:".
            QString base = miembro.left(raiz);
            if (base[1] == u':') {
                base[0] = base[0].toUpper();
            }
            return DeHallazgo(BuscarArchivo(base, miembro.sliced(raiz), carpetas), tipo);
        }
#endif
        return {};
    }
    // Joining an absolute path to the project's folder would name another file.
    if (miembro.startsWith(u'/')) {
        return DeHallazgo(BuscarArchivo(QStringLiteral("/"), miembro, carpetas), tipo);
    }
    const QString& carpeta = carpetas.DelProyecto(rutaProyecto, &CarpetaDelProyecto);
    if (DemasiadoLarga(carpeta + miembro)) {
        return Rechazado(MotivoDeArchivo(std::make_error_code(std::errc::filename_too_long)));
    }
    return DeHallazgo(BuscarArchivo(carpeta, miembro, carpetas), tipo);
}

QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto) {
    const TipoDeMiembro* conocido = BuscarTipo(tipo.toStdString());
    if (conocido == nullptr) {
        throw Fallo(
            numero_fallo::kLlamadaNoValida,
            "Tipo de miembro no válido para buscar su archivo: \"" + tipo.toStdString() + "\"");
    }
    Carpetas carpetas;
    return ObtenerMiembro(linea, *conocido, rutaProyecto, carpetas).ruta;
}

MiembroNoEncontrado DescribirMiembro(const QString& linea, const TipoDeMiembro& tipo,
                                     const QString& rutaProyecto) {
    const QString escrito = RutaDelMiembro(linea, QChar::fromLatin1(tipo.separador));
    QString miembro = escrito;
    miembro.replace(u'\\', u'/');
    if (miembro.startsWith(u'/') || EmpiezaConUnidad(miembro) ||
        miembro.startsWith(QStringLiteral("//"))) {
        return {escrito, miembro};
    }
    return {escrito, CarpetaDelProyecto(rutaProyecto) + miembro};
}

}  // namespace sangrix
