#pragma once

// POSIX access lists as the system keeps them, in the extended attributes
// "system.posix_acl_access" of a file and "system.posix_acl_default" of a
// folder, so that a test makes and reads them without any tool. POSIX only.

#include <sys/xattr.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

namespace sangrix::prueba {

inline constexpr const char* kAclDeAcceso = "system.posix_acl_access";
inline constexpr const char* kAclPredeterminada = "system.posix_acl_default";

struct EntradaAcl {
    std::uint16_t etiqueta;         // who: kDuenoAcl, kUsuarioAcl...
    std::uint16_t permisos;         // rwx as 4, 2, 1
    std::uint32_t id = 0xFFFFFFFF;  // the user or group, for kUsuarioAcl and kGrupoAcl
};

inline constexpr std::uint16_t kDuenoAcl = 0x01;
inline constexpr std::uint16_t kUsuarioAcl = 0x02;
inline constexpr std::uint16_t kGrupoDelDuenoAcl = 0x04;
inline constexpr std::uint16_t kGrupoAcl = 0x08;
inline constexpr std::uint16_t kMascaraAcl = 0x10;
inline constexpr std::uint16_t kOtrosAcl = 0x20;

// The attribute's bytes for `entradas`, which must come in the system's
// order (by tag, then by id).
inline std::string BytesDeAcl(std::initializer_list<EntradaAcl> entradas) {
    const std::uint32_t version = 2;
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &version, 4);
    for (const EntradaAcl& entrada : entradas) {
        std::string una(8, '\0');
        std::memcpy(una.data(), &entrada.etiqueta, 2);
        std::memcpy(una.data() + 2, &entrada.permisos, 2);
        std::memcpy(una.data() + 4, &entrada.id, 4);
        bytes += una;
    }
    return bytes;
}

// Every extended attribute the process can see on the file, by name.
inline std::map<std::string, std::string> Atributos(const std::filesystem::path& ruta) {
    std::map<std::string, std::string> atributos;
    std::string nombres(::listxattr(ruta.c_str(), nullptr, 0) + 1, '\0');
    nombres.resize(static_cast<std::size_t>(
        std::max<ssize_t>(0, ::listxattr(ruta.c_str(), nombres.data(), nombres.size()))));
    for (std::size_t i = 0; i < nombres.size(); i += std::strlen(&nombres[i]) + 1) {
        const char* nombre = &nombres[i];
        std::string valor(static_cast<std::size_t>(
                              std::max<ssize_t>(0, ::getxattr(ruta.c_str(), nombre, nullptr, 0))),
                          '\0');
        ::getxattr(ruta.c_str(), nombre, valor.data(), valor.size());
        atributos[nombre] = valor;
    }
    return atributos;
}

}  // namespace sangrix::prueba
