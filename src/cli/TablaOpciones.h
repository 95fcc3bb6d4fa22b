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
     "muestra la configuración que vale para RUTA como un\n"
     "archivo INI que --settings puede leer, con el origen\n"
     "de cada valor en un comentario",
     true},
    {nullptr, "lsp", nullptr,
     "servidor de lenguaje (LSP) para los editores, por la\n"
     "entrada y la salida estándar: formatea el documento o\n"
     "unas líneas, indenta al escribir y señala lo que no\n"
     "cuadra; sin RUTA",
     true},
    {nullptr, "init", nullptr,
     "propone la configuración con que los archivos de RUTA\n"
     "(una carpeta, un proyecto o un grupo; si no, la carpeta\n"
     "actual) cambian menos y la escribe como .sangrix.ini en\n"
     "su carpeta; sin la configuración del usuario ni otros\n"
     ".sangrix.ini",
     true},
    {nullptr, "force", nullptr, "con --init, reemplaza el .sangrix.ini que ya haya", false},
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
    {nullptr, "keep-header", "0|1",
     "con 1, deja la cabecera anterior a la primera línea\n"
     "Attribute (el diseño de un formulario, el BEGIN de\n"
     "una clase) byte a byte, como la escribe el editor",
     false},
    {nullptr, "attributes-at-margin", "0|1",
     "con 1, las líneas Attribute de los procedimientos en la\n"
     "columna 0, donde las escribe el editor",
     false},
    {nullptr, "labels-at-margin", "0|1",
     "con 1, las etiquetas y los números de línea en la\n"
     "columna 0; la sentencia de una línea numerada, en su\n"
     "columna",
     false},
    {nullptr, "join-lines", "0|1",
     "con 0, cada línea de una sentencia continuada (\" _\")\n"
     "queda como línea, movida con la primera; con 1 (sin\n"
     "indicar) se unen en una",
     false},
    {nullptr, "if-width", "N",
     "ancho de los bloques #If, de 0 a 99 (sin indicar o\n"
     "vacío, el de If; 0 deja el código de cada rama a la\n"
     "altura del que rodea el #If)",
     false},
    {nullptr, "directives-at-margin", "0|1",
     "con 1, #If, #ElseIf, #Else, #End If y #Const en la\n"
     "columna 0",
     false},
    {nullptr, "settings", "ARCHIVO",
     "toma la configuración de un archivo INI (sección\n"
     "\"Config\"), por encima de .sangrix.ini y de la del\n"
     "usuario",
     false},
    {nullptr, "trust-settings", nullptr,
     "aplica un .sangrix.ini aunque sea de otro usuario o\n"
     "otros puedan escribir en él",
     false},
    {nullptr, "isolated", nullptr,
     "no lee la configuración del usuario ni ningún\n"
     ".sangrix.ini (--settings y las opciones sí valen)",
     false},
    {nullptr, "stdin-filepath", "RUTA",
     "formatea la entrada estándar (como \"-\") con RUTA como\n"
     "nombre en los mensajes y como ruta desde la que se\n"
     "busca .sangrix.ini",
     false},
    {nullptr, "files-from", "ARCHIVO",
     "lee las rutas de ARCHIVO, una por línea (\"-\": de la\n"
     "entrada estándar), además de las que se nombran",
     false},
    {"0", "null", nullptr,
     "con --files-from, las rutas acaban en un byte nulo\n"
     "(como las escribe git ls-files -z)",
     false},
    {nullptr, "exclude", "PATRÓN",
     "deja fuera de las carpetas los archivos y carpetas\n"
     "que cumplen el patrón, escrito como en .gitignore\n"
     "(*, ?, [...], **, carpeta/); se puede repetir",
     false},
    {nullptr, "force-exclude", nullptr,
     "aplica --exclude también a los archivos nombrados y\n"
     "a los miembros de los proyectos",
     false},
    {nullptr, "output-format", "FORMATO",
     "text (líneas, por omisión), github (anotaciones de\n"
     "GitHub Actions) o json (un objeto por línea)",
     false},
    {"j", "jobs", "N",
     "formatea N archivos a la vez (uno por núcleo si no se\n"
     "indica); lo que muestra es igual que con -j 1",
     false},
    {"q", "quiet", nullptr,
     "sin progreso, resumen ni avisos: solo los errores,\n"
     "los archivos rechazados y, con --check o --diff, los\n"
     "que cambiarían",
     false},
    {"h", "help", nullptr, "muestra esta ayuda", false},
    {"V", "version", nullptr, "muestra la versión", false},
};

}  // namespace sangrix::cli
