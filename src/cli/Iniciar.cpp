#include "Iniciar.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "ListarArchivos.h"
#include "ProponerConfig.h"
#include "errors/CitarNombre.h"
#include "errors/Fallo.h"
#include "errors/FalloActual.h"
#include "errors/RutaDelSistema.h"
#include "run/EsCodigoVb.h"
#include "run/EsTexto.h"
#include "run/LeerArchivo.h"
#include "settings/EntradasConfig.h"

namespace sangrix::cli {

namespace {

constexpr int kCorrecto = 0;
constexpr int kError = 2;

// The texts tried: a project's files are taken at an even stride up to a
// sixth of its bytes, at most 768 KiB and no fewer than 192 KiB, which tell
// its style as well as all of them and keep the search (some hundred to two
// hundred formattings of them) near the cost of twenty checks of the whole
// project.
constexpr std::size_t kMayorMuestra = 768u << 10;
constexpr std::size_t kMenorMuestra = 192u << 10;

std::vector<std::string> LeerTextos(const Listado& listado, Mensajero& mensajes) {
    std::vector<std::string> textos;
    for (const ArchivoPorFormatear& archivo : listado.archivos) {
        try {
            std::string texto = AbrirYLeer(archivo.ruta, kTamanoMaximoTexto).contenido;
            if (EsCodigoVb(texto)) {
                textos.push_back(std::move(texto));
            }
        } catch (...) {
            mensajes.Error(
                {archivo.ruta, 0, FalloActual("leer el archivo " + archivo.ruta).Descripcion()});
        }
    }
    return textos;
}

std::vector<std::string> Muestra(const std::vector<std::string>& textos) {
    std::size_t total = 0;
    for (const std::string& texto : textos) {
        total += texto.size();
    }
    const std::size_t muestraBytes = std::max(std::min(total / 6, kMayorMuestra), kMenorMuestra);
    if (total <= muestraBytes) {
        return textos;
    }
    // A file is taken whenever the bytes taken fall behind an even share
    // of the bytes gone by.
    const double parte = static_cast<double>(muestraBytes) / static_cast<double>(total);
    std::vector<std::string> muestra;
    std::size_t tomados = 0;
    std::size_t recorridos = 0;
    for (const std::string& texto : textos) {
        const std::size_t bytes = texto.size();
        if (static_cast<double>(tomados) <= parte * static_cast<double>(recorridos)) {
            tomados += bytes;
            muestra.push_back(texto);
        }
        recorridos += bytes;
    }
    return muestra;
}

std::string Porcentaje(std::size_t parte, std::size_t todo) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f %%",
                  todo == 0 ? 0.0 : 100.0 * static_cast<double>(parte) / static_cast<double>(todo));
    std::string s(texto);
    for (char& c : s) {
        c = c == '.' ? ',' : c;
    }
    return s;
}

// The settings as a .sangrix.ini: every key with its value; the #If width
// empty when it is the If width.
std::string TextoDelIni(const ConfigIndentacion& c, const Cambios& propuestos,
                        const Cambios& predeterminados) {
    std::string ini = "[" + std::string(config::kSeccion) + "]\n";
    ini += "; Propuesta por sangrix-cli --init: con estos valores cambia el " +
           Porcentaje(propuestos.cambiadas, propuestos.lineas) +
           " de las líneas con texto; con los predeterminados, el " +
           Porcentaje(predeterminados.cambiadas, predeterminados.lineas) + ".\n";
    for (const config::Entrada& entrada : config::kEntradas) {
        std::string valor;
        switch (entrada.tipo) {
            case config::TipoEntrada::Ancho:
                valor = std::to_string(c.*entrada.ancho);
                break;
            case config::TipoEntrada::Interruptor:
                valor = c.*entrada.interruptor ? "1" : "0";
                break;
            case config::TipoEntrada::AnchoOpcional:
                if (const std::optional<std::int32_t> ancho = c.*entrada.opcional) {
                    valor = std::to_string(*ancho);
                }
                break;
        }
        ini += std::string(entrada.clave) + "=" + valor + "\n";
    }
    return ini;
}

void Escribir(const QString& destino, const std::string& texto) {
    QSaveFile archivo(destino);
    if (!archivo.open(QIODevice::WriteOnly) ||
        archivo.write(texto.data(), static_cast<qint64>(texto.size())) !=
            static_cast<qint64>(texto.size()) ||
        !archivo.commit()) {
        throw Fallo(numero_fallo::kErrorAccesoRuta,
                    CitarNombre(RutaDelSistema(destino)) + ": no se pudo escribir");
    }
}

}  // namespace

int IniciarConfiguracion(const Opciones& opciones, std::ostream& salida, Mensajero& mensajes) {
    const std::string ruta = opciones.rutas.empty() ? std::string(".") : opciones.rutas.front();
    const QFileInfo info(RutaDeTexto(ruta));
    const QString carpeta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QString destino = QDir(carpeta).filePath(QStringLiteral(".sangrix.ini"));
    if (QFileInfo::exists(destino) && !opciones.forzar) {
        mensajes.Error({RutaDelSistema(destino), 0, "ya existe; --force lo reemplaza"});
        return kError;
    }
    QueListar que;
    que.rutas = {ruta};
    que.tipo = "< Todo >";
    que.silencioso = true;
    const Listado listado = ListarArchivos(que, mensajes);
    const std::vector<std::string> textos = LeerTextos(listado, mensajes);
    if (textos.empty()) {
        mensajes.Error({ruta, 0, "no hay archivos de Visual Basic 6 que leer"});
        return kError;
    }
    const Propuesta propuesta = ProponerConfig(Muestra(textos));
    const std::string ini = TextoDelIni(propuesta.config, MedirCambios(textos, propuesta.config),
                                        MedirCambios(textos, ConfigIndentacion{}));
    Escribir(destino, ini);
    salida << "Escrito " << CitarNombre(RutaDelSistema(destino)) << ":\n" << ini;
    return listado.fallidos > 0 ? kError : kCorrecto;
}

}  // namespace sangrix::cli
