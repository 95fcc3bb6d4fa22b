#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "plataforma/Descriptor.h"
#include "plataforma/ErrorDeArchivo.h"

namespace sangrix::plataforma {

enum class TipoDeArchivo { Regular, Carpeta, Fifo, Dispositivo, Socket, Enlace, Otro };

// What tells one file from another, and one state of it from a later one.
struct Identidad {
    std::uint64_t dispositivo = 0;
    std::uint64_t nodo = 0;
    std::int64_t tamano = 0;
    std::int64_t modificado = 0;  // nanoseconds since the epoch
    friend bool operator==(const Identidad&, const Identidad&) = default;
};

struct EstadoArchivo {
    TipoDeArchivo tipo = TipoDeArchivo::Otro;
    Identidad identidad;
    std::uint32_t modo = 0;  // permission bits, with setuid, setgid and sticky
    std::uint64_t enlaces = 1;
    std::uint32_t dueno = 0;
    std::uint32_t grupo = 0;
};

// The longest path the system takes, in bytes.
std::size_t LargoMaximoDeRuta() noexcept;

// Nothing for a regular file; otherwise what it is instead.
std::error_code ComoArchivoRegular(TipoDeArchivo tipo) noexcept;

// The state of what `ruta` names, following symbolic links.
std::error_code EstadoDeRuta(const std::string& ruta, EstadoArchivo& estado);

// What `ruta` names, links followed, asked without opening it where the
// system can tell otherwise: for looking through many paths at once. With
// `enlace`, whether the path's last name is a link as EsEnlace tells it, in
// the same look where the path is no link.
std::error_code TipoDeRuta(const std::string& ruta, TipoDeArchivo& tipo, bool* enlace = nullptr);

std::error_code EstadoDe(const Descriptor& archivo, EstadoArchivo& estado);

// Opens the regular file at `ruta` to read it. Anything else (a folder, a
// pipe, a device, through a link or not) is refused before it is opened, and
// the open itself never waits, so a pipe that takes the place of the file
// meanwhile is refused too rather than read forever. `estado` is the open
// file's.
std::error_code AbrirArchivoRegular(const std::string& ruta, Descriptor& archivo,
                                    EstadoArchivo& estado);

// The same for a path that EstadoDeRuta has just described as `estado`, so
// that a run over many files looks each path up once: `estado` becomes the
// open file's.
std::error_code AbrirArchivoRegularVisto(const std::string& ruta, Descriptor& archivo,
                                         EstadoArchivo& estado);

// Up to `cuantos` bytes into `destino`; `leidos` is 0 at the end of the file.
std::error_code LeerBloque(const Descriptor& archivo, char* destino, std::size_t cuantos,
                           std::size_t& leidos);

// The whole file from where it stands, sized by `tamano` (its size when it
// was opened); a file that holds more than `limite` bytes is refused as
// DemasiadoGrande before more than `limite` are kept. With `soloTexto`, the
// reading stops at the first block that holds a NUL byte, refused as
// Binario: a large binary file is never read whole. Memory is taken as the
// bytes come, not for the whole size at once, in the room `contenido`
// already has, and what the reading fills is not zeroed first. Throws
// std::bad_alloc.
std::error_code LeerTodo(const Descriptor& archivo, std::size_t tamano, std::size_t limite,
                         std::string& contenido, bool soloTexto = false);

}  // namespace sangrix::plataforma
