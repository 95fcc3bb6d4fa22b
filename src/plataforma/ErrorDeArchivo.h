#pragma once

#include <system_error>

namespace sangrix::plataforma {

// Why a file is left alone when the system itself raised no error: what the
// program refuses to do to a user's file. Carried in std::error_code, beside
// the system's own errno values.
enum class ErrorDeArchivo {
    Carpeta = 1,             // a folder, not a file
    Fifo,                    // a named pipe
    Dispositivo,             // a character or block device
    Socket,                  // a socket
    OtroTipo,                // anything else that is not a regular file
    DemasiadoGrande,         // past the largest text the program reads
    Binario,                 // holds a NUL byte, which no text does
    SoloLectura,             // no write permission bit at all
    VariosEnlaces,           // more than one hard link: the others would keep the old text
    CambioAlFormatear,       // no longer the file that was read
    AbiertoParaEscribir,     // another program holds it open to write to it
    DuenoNoConservado,       // the new file could not get the old one's owner and group
    ModoNoConservado,        // ...nor its exact permission bits
    AtributosNoConservados,  // ...nor its extended attributes (ACLs included)
    Desaparecido,            // gone since it was read
};

// Its messages only name the value: the reasons told to the user, in
// Spanish, are those of FalloDeArchivo.
const std::error_category& CategoriaDeArchivo() noexcept;

inline std::error_code make_error_code(ErrorDeArchivo error) noexcept {
    return {static_cast<int>(error), CategoriaDeArchivo()};
}

// An errno value as an error code of the system's category.
inline std::error_code ErrorDelSistema(int numero) noexcept {
#ifdef _WIN32
    // There the system's category holds Windows' own error numbers, which
    // compare equal to no std::errc.
    return {numero, std::generic_category()};
#else
    return {numero, std::system_category()};
#endif
}

}  // namespace sangrix::plataforma

template <>
struct std::is_error_code_enum<sangrix::plataforma::ErrorDeArchivo> : std::true_type {};
