#include "Carpeta.h"

#include <memory>
#include <string_view>

#include "Windows.h"

namespace sangrix::plataforma {

namespace {

struct CerrarBusqueda {
    void operator()(HANDLE busqueda) const noexcept { ::FindClose(busqueda); }
};

// A symbolic link or a junction: other reparse points (files kept in the
// cloud, deduplicated ones) are the files they stand for.
bool EsEnlace(const WIN32_FIND_DATAW& datos) {
    return (datos.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (datos.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
            datos.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

EntradaDeCarpeta Entrada(const WIN32_FIND_DATAW& datos, const std::string& carpeta) {
    EntradaDeCarpeta entrada;
    entrada.nombre = windows::Utf8(datos.cFileName);
    entrada.oculta =
        (datos.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    entrada.enlace = EsEnlace(datos);
    if (!entrada.enlace) {
        entrada.tipo = windows::TipoDeAtributos(datos.dwFileAttributes);
        return entrada;
    }
    EstadoArchivo destino;
    entrada.tipo =
        EstadoDeRuta(carpeta + entrada.nombre, destino) ? TipoDeArchivo::Otro : destino.tipo;
    return entrada;
}

}  // namespace

std::error_code LeerCarpeta(const std::string& ruta, std::vector<EntradaDeCarpeta>& entradas) {
    const std::string carpeta = ruta.ends_with('\\') || ruta.ends_with('/') ? ruta : ruta + '\\';
    WIN32_FIND_DATAW datos{};
    const HANDLE primera =
        ::FindFirstFileExW(windows::RutaAncha(carpeta + '*').c_str(), FindExInfoBasic, &datos,
                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (primera == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A drive's empty root has not even "." and "..".
        EstadoArchivo estado;
        if (error == ERROR_FILE_NOT_FOUND && !EstadoDeRuta(ruta, estado) &&
            estado.tipo == TipoDeArchivo::Carpeta) {
            return {};
        }
        return ErrorDelSistema(windows::ErrnoDe(error));
    }
    const std::unique_ptr<void, CerrarBusqueda> busqueda(primera);
    do {
        const std::wstring_view nombre = datos.cFileName;
        if (nombre != L"." && nombre != L"..") {
            entradas.push_back(Entrada(datos, carpeta));
        }
    } while (::FindNextFileW(busqueda.get(), &datos));
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_MORE_FILES ? std::error_code()
                                        : ErrorDelSistema(windows::ErrnoDe(error));
}

}  // namespace sangrix::plataforma
