#include "TextoAyuda.h"

#include <string_view>

#include "TablaOpciones.h"

namespace sangrix::cli {

namespace {

// The column where descriptions start.
constexpr std::size_t kColumna = 26;

// Characters as the terminal counts them: UTF-8 continuation bytes take no
// column.
std::size_t Columnas(std::string_view texto) {
    std::size_t columnas = 0;
    for (const char c : texto) {
        columnas += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return columnas;
}

std::string Nombre(const DefinicionOpcion& opcion) {
    std::string nombre = "  ";
    if (opcion.corta != nullptr) {
        nombre += "-" + std::string(opcion.corta) + ", ";
    }
    nombre += "--" + std::string(opcion.larga);
    if (opcion.valor != nullptr) {
        nombre += " " + std::string(opcion.valor);
    }
    return nombre;
}

std::string Lista(bool modos) {
    std::string lista;
    for (const DefinicionOpcion& opcion : kOpciones) {
        if (opcion.esModo != modos) {
            continue;
        }
        std::string nombre = Nombre(opcion);
        const std::size_t ancho = Columnas(nombre);
        nombre += ancho + 2 > kColumna ? "\n" + std::string(kColumna, ' ')
                                       : std::string(kColumna - ancho, ' ');
        lista += nombre;
        for (const char c : std::string_view(opcion.ayuda)) {
            lista += c;
            if (c == '\n') {
                lista += std::string(kColumna, ' ');
            }
        }
        lista += '\n';
    }
    return lista;
}

}  // namespace

std::string TextoAyuda() {
    return "Uso: sangrix-cli [OPCIONES] RUTA...\n"
           "Reindenta archivos de código fuente de Visual Basic. Cada RUTA es un\n"
           "archivo miembro (.bas, .cls, .frm, .ctl, .dsr, .pag, .dob), un proyecto\n"
           ".vbp, un grupo de proyectos .vbg, una carpeta (sus archivos miembro, sin\n"
           "las carpetas ocultas) o \"-\", la entrada estándar, que se escribe en la\n"
           "salida estándar. Sin --check, --diff ni --stdout, escribe cada archivo\n"
           "que cambia, entero o nada; un archivo cuyos bloques no cuadran no se toca.\n"
           "\n"
           "Modos:\n" +
           Lista(true) +
           "\n"
           "Opciones:\n" +
           Lista(false) +
           "\n"
           "Configuración, de más a menos fuerte: --widths y --blank-line, el archivo\n"
           "de --settings, el .sangrix.ini más cercano (en la carpeta del archivo o en\n"
           "una superior, sin pasar de la que tiene .git), la del usuario y los valores\n"
           "predeterminados. Cada clave sale de la más fuerte que la tiene; donde vale\n"
           "un .sangrix.ini, la del usuario no se lee. En un archivo INI, una clave o\n"
           "una sección desconocida es un error con su línea; las claves y la sección\n"
           "no distinguen mayúsculas.\n"
           "\n"
           "Las líneas entre los comentarios ' sangrix: off y ' sangrix: on se dejan\n"
           "byte a byte; sus bloques cuentan igual para el cuadre.\n"
           "\n"
           "Cada error y cada archivo rechazado es una línea \"RUTA:LÍNEA: motivo\" en\n"
           "la salida de errores; un nombre con un carácter de control va entre\n"
           "comillas, como lo cita git. Con --stdout, un archivo rechazado, o que falla\n"
           "después de leerlo, se muestra tal como está; con \"-\", el texto vuelve\n"
           "entero ante cualquier error.\n"
           "\n"
           "Estado de salida: 0 correcto; 1 algún archivo no cuadra, o --check\n"
           "encontró archivos por formatear; 2 error de uso, una configuración no\n"
           "válida, un archivo que no es miembro, o un archivo o una carpeta que no\n"
           "se pudo leer o escribir; 130 o 143 si SIGINT o SIGTERM lo interrumpen\n"
           "mientras formatea (los archivos que faltan quedan como estaban).\n";
}

}  // namespace sangrix::cli
