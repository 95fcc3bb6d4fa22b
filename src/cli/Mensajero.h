#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace sangrix::cli {

// How the files and the problems of a run are told: lines for a person,
// GitHub Actions annotations, or one JSON object a line.
enum class Formato { Texto, Github, Json };

// What became of a file, or of a path that named none, for the formats that
// tell every file.
enum class Estado {
    Escrito,       // rewritten in place
    PorFormatear,  // would change (--check, --diff)
    YaFormateado,  // already as Sangrix writes it; left alone
    NoCuadra,      // the engine refused it; left byte for byte
    Omitido,       // found in a folder but no Visual Basic code; passed over
    Fallido,       // could not be read, formatted or written
};

// One thing to tell about a path: the path as its bytes (raw, quoted only
// when it is printed), the line it is about (0: none) and the reason, in
// which any other name is already quoted.
struct Aviso {
    std::string ruta;
    std::size_t linea = 0;
    std::string motivo;
};

// Prints what a run tells, in one format. Text goes as it always has:
// problems on standard error as "RUTA:LÍNEA: motivo", lists on standard
// output. The other formats put everything on standard output, one line
// each, so that a CI reads them whatever else is logged.
class Mensajero {
  public:
    Mensajero(Formato formato, std::ostream& salida, std::ostream& errores)
        : formato_(formato), salida_(salida), errores_(errores) {}

    Formato formato() const { return formato_; }

    // A failure or a refusal.
    void Error(const Aviso& aviso, Estado estado = Estado::Fallido);
    // A notice: it does not change the exit status.
    void Nota(const Aviso& aviso);
    // The state of one file, without a problem of its own: for JSON, every
    // file; for GitHub, one that would change (at its first changed line).
    void Archivo(const Aviso& aviso, Estado estado);
    // A failure that names no file alone (a bad setting): its description.
    void Fallo(const std::string& descripcion);

  private:
    Formato formato_;
    std::ostream& salida_;
    std::ostream& errores_;
};

// The one text line of an Aviso: "RUTA:LÍNEA: motivo", "RUTA: motivo".
std::string LineaDeAviso(const Aviso& aviso);

// GitHub's escapes: of a message (% CR LF) and of a property (those, : and ,).
std::string EscaparMensajeGithub(const std::string& texto);
std::string EscaparPropiedadGithub(const std::string& texto);

// A JSON string of `texto`, which is read as UTF-8 when it is, else as
// Windows-1252 (a name the system gives may be either).
std::string CadenaJson(const std::string& texto);

}  // namespace sangrix::cli
