#pragma once

namespace sangrix::cli {

// Every option of sangrix-cli, in the order --help lists them. The parser,
// the help and the shell completion all follow this table.
struct DefinicionOpcion {
    const char* corta;  // the letter after "-", or nullptr
    const char* larga;  // the name after "--"
    const char* valor;  // the name of its value in the help, or nullptr for a switch
    const char* ayuda;  // one or more lines, "\n" between them
    bool esModo;        // listed under "Modos"
};

inline constexpr DefinicionOpcion kOpciones[] = {
    {nullptr, "check", nullptr,
     "no escribe nada; lista los archivos que cambiarían o\n"
     "que no se pueden formatear; con --diff, muestra las\n"
     "diferencias en su lugar",
     true},
    {nullptr, "diff", nullptr, "no escribe nada; muestra las diferencias (diff -u)", true},
    {nullptr, "stdout", nullptr, "muestra el resultado de un solo archivo", true},
    {nullptr, "print-config", "RUTA",
     "muestra los anchos y la línea vacía que valen para\n"
     "RUTA y de dónde sale cada valor",
     true},
    {nullptr, "lsp", nullptr,
     "servidor de lenguaje (LSP) para los editores, por la\n"
     "entrada y la salida estándar: formatea el documento o\n"
     "unas líneas, indenta al escribir y señala lo que no\n"
     "cuadra; sin RUTA",
     true},
    {nullptr, "kind", "TIPO",
     "tipo de miembro de los proyectos: \"< Todo >\" (todos,\n"
     "si no se indica), Form, Module, Class, UserControl,\n"
     "PropertyPage, Designer o UserDocument",
     false},
    {nullptr, "widths", "K=N,...",
     "anchos en espacios, de 0 a 99 (claves DoWhile, If,\n"
     "Select, SubFunction, TypeEnum, For, With, Property)",
     false},
    {nullptr, "blank-line", "0|1",
     "línea vacía antes de cada rutina con 1; sin ella con\n"
     "0 (u otro número entero, como en la configuración)",
     false},
    {nullptr, "settings", "ARCHIVO",
     "toma la configuración de un archivo INI (sección\n"
     "\"Config\"), por encima de .sangrix.ini y de la del\n"
     "usuario",
     false},
    {nullptr, "stdin-filepath", "RUTA",
     "con \"-\": el nombre del texto en los mensajes y la ruta\n"
     "desde la que se busca .sangrix.ini",
     false},
    {nullptr, "exclude", "PATRÓN",
     "deja fuera los archivos de una carpeta cuya ruta,\n"
     "relativa a ella, cumple el patrón (*, ?, [...]); se\n"
     "puede repetir",
     false},
    {"j", "jobs", "N",
     "formatea N archivos a la vez (uno por núcleo si no se\n"
     "indica); lo que muestra es igual que con -j 1",
     false},
    {"q", "quiet", nullptr, "solo muestra los errores y los archivos rechazados", false},
    {"h", "help", nullptr, "muestra esta ayuda", false},
    {"V", "version", nullptr, "muestra la versión", false},
};

}  // namespace sangrix::cli
