#include "Carpetas.h"

#include <dirent.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "RutaInexistente.h"
#include "errors/Cp1252.h"
#include "errors/Fallo.h"

namespace sangrix {

namespace {

class Directorio {
  public:
    explicit Directorio(DIR* dir) : dir_(dir) {}
    ~Directorio() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    Directorio(const Directorio&) = delete;
    Directorio& operator=(const Directorio&) = delete;
    DIR* dir() const { return dir_; }

  private:
    DIR* dir_;
};

bool EsPuntoOPuntoPunto(std::string_view nombre) {
    return nombre == "." || nombre == "..";
}

}  // namespace

QStringList Carpetas::Coincidencias(const QString& carpeta, const QString& nombre,
                                    const QString& rutaBuscada) {
    return Listar(carpeta, rutaBuscada).value(nombre.toCaseFolded());
}

const Carpetas::Listado& Carpetas::Listar(const QString& carpeta, const QString& rutaBuscada) {
    if (const auto visto = listados_.constFind(carpeta); visto != listados_.cend()) {
        return *visto;
    }
    Listado listado;
    const Directorio directorio(::opendir(QFile::encodeName(carpeta).constData()));
    if (directorio.dir() == nullptr) {
        if (!EsRutaInexistente(errno)) {
            throw FalloDeSistema(errno, "buscar", rutaBuscada.toStdString());
        }
        return *listados_.insert(carpeta, listado);
    }
    for (;;) {
        errno = 0;
        const dirent* entrada = ::readdir(directorio.dir());
        if (entrada == nullptr) {
            if (errno != 0) {
                throw FalloDeSistema(errno, "buscar", rutaBuscada.toStdString());
            }
            break;
        }
        const std::string_view nombre(entrada->d_name);
        // A name that is not UTF-8 could not be opened again from its text.
        if (EsPuntoOPuntoPunto(nombre) || !cp1252::EsUtf8Valido(nombre)) {
            continue;
        }
        const QString texto =
            QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
        listado[texto.toCaseFolded()].append(texto);
    }
    return *listados_.insert(carpeta, listado);
}

}  // namespace sangrix
