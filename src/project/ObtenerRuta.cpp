#include "ObtenerRuta.h"

#include <QDir>

#include "BuscarArchivo.h"
#include "errors/Fallo.h"

namespace sangrix {

namespace {

QChar SeparadorDe(const QString& tipo) {
    if (tipo == u"Module" || tipo == u"Class") {
        return u';';
    }
    if (tipo == u"Form" || tipo == u"UserControl" || tipo == u"PropertyPage" ||
        tipo == u"Designer" || tipo == u"UserDocument") {
        return u'=';
    }
    throw Fallo(numero_fallo::kLlamadaNoValida,
                "Tipo de miembro no válido para buscar su archivo: \"" + tipo.toStdString() + "\"");
}

// Removes leading and trailing spaces only; tabs stay.
QString Recortar(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == u' ') {
        ++inicio;
    }
    while (fin > inicio && texto[fin - 1] == u' ') {
        --fin;
    }
    return texto.sliced(inicio, fin - inicio);
}

// What follows the first separator, or the whole line when there is none.
QString RutaDelMiembro(const QString& linea, QChar separador) {
    const qsizetype posicion = linea.indexOf(separador);
    return Recortar(posicion < 0 ? linea : linea.sliced(posicion + 1));
}

bool EmpiezaConUnidad(const QString& ruta) {
    return ruta.size() >= 2 && ruta[1] == u':' &&
           ((ruta[0] >= u'A' && ruta[0] <= u'Z') || (ruta[0] >= u'a' && ruta[0] <= u'z'));
}

// The project's folder: the project path up to its last "/", made absolute
// against the current folder when it is not.
QString CarpetaDelProyecto(const QString& rutaProyecto) {
    const QString carpeta = rutaProyecto.left(rutaProyecto.lastIndexOf(u'/') + 1);
    if (carpeta.startsWith(u'/')) {
        return carpeta;
    }
    return QDir::currentPath() + u'/' + carpeta;
}

}  // namespace

QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto) {
    Carpetas carpetas;
    return ObtenerRuta(linea, tipo, rutaProyecto, carpetas);
}

QString ObtenerRuta(const QString& linea, const QString& tipo, const QString& rutaProyecto,
                    Carpetas& carpetas) {
    return BuscarDesdeProyecto(RutaDelMiembro(linea, SeparadorDe(tipo)), rutaProyecto, carpetas);
}

QString BuscarDesdeProyecto(QString miembro, const QString& rutaProyecto, Carpetas& carpetas) {
    miembro.replace(u'\\', u'/');

    if (EmpiezaConUnidad(miembro)) {
        return {};
    }
    // Joining an absolute path to the project's folder would name another file.
    if (miembro.startsWith(u'/')) {
        return BuscarArchivo(QStringLiteral("/"), miembro, carpetas);
    }
    const QString carpeta = CarpetaDelProyecto(rutaProyecto);
    if (QString ruta = BuscarArchivo(carpeta, miembro, carpetas); !ruta.isEmpty()) {
        return ruta;
    }
    return BuscarArchivo(QDir::currentPath(), miembro, carpetas);
}

}  // namespace sangrix
