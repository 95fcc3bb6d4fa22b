#pragma once

#include <cerrno>

namespace sangrix {

// True for the system's answers that mean "the path names nothing", which
// is no failure when looking for a member: it simply is not there.
constexpr bool EsRutaInexistente(int codigoErrno) noexcept {
    return codigoErrno == ENOENT || codigoErrno == ENOTDIR || codigoErrno == ELOOP;
}

}  // namespace sangrix
