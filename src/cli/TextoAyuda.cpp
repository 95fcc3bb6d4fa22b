#include "TextoAyuda.h"

namespace sangrix::cli {

std::string TextoAyuda() {
    return std::string(
        "Uso: sangrix-cli [OPCIONES] RUTA...\n"
        "Reindenta archivos de código fuente de Visual Basic. Cada RUTA es un\n"
        "archivo (.bas, .cls, .frm, .ctl...) o un proyecto .vbp, del que se toman\n"
        "sus miembros. Sin --check, --diff ni --stdout, escribe cada archivo que\n"
        "cambia, entero o nada; un archivo cuyos bloques no cuadran no se toca.\n"
        "\n"
        "Modos:\n"
        "  --check               no escribe nada; lista los archivos que cambiarían\n"
        "                        o que no se pueden formatear\n"
        "  --diff                no escribe nada; muestra las diferencias (diff -u)\n"
        "  --stdout              muestra el resultado de un solo archivo\n"
        "\n"
        "Opciones:\n"
        "  --kind TIPO           tipo de miembro de los proyectos: \"< Todo >\" (todos,\n"
        "                        si no se indica), Form, Module, Class, UserControl,\n"
        "                        PropertyPage, Designer o UserDocument\n"
        "  --widths K=N,...      anchos en espacios (claves DoWhile, If, Select,\n"
        "                        SubFunction, TypeEnum, For, With, Property)\n"
        "  --blank-line=0|1      línea vacía antes de cada rutina\n"
        "  --settings ARCHIVO    toma la configuración de un archivo INI (sección\n"
        "                        \"Config\") en lugar de la del usuario\n"
        "  -j N, --jobs=N        formatea N archivos a la vez (uno por núcleo si no\n"
        "                        se indica); lo que muestra es igual que con -j 1\n"
        "  -q, --quiet           solo muestra los errores\n"
        "  -h, --help            muestra esta ayuda\n"
        "  -V, --version         muestra la versión\n"
        "\n"
        "--widths y --blank-line cambian lo que dice la configuración guardada.\n"
        "\n"
        "Estado de salida: 0 correcto; 1 algún archivo no cuadra, o --check\n"
        "encontró archivos por formatear; 2 error de uso, o un archivo que no se\n"
        "pudo leer o escribir.\n");
}

}  // namespace sangrix::cli
