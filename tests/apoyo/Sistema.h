#pragma once

// What some tests make that only POSIX systems have: named pipes, a root
// user that no permission stops. On Windows those tests skip with the reason.

#include <QFile>
#include <QString>

// Permission bits that keep a folder from being listed or a file from being
// read hold only on POSIX systems, and not for root. A file system that
// ignores case (Windows') holds no two names that differ only in it.
#ifdef _WIN32
#define SALTAR_SIN_TUBERIAS() GTEST_SKIP() << "Windows has no named pipes in a folder"
#define SALTAR_SIN_PERMISOS() GTEST_SKIP() << "Windows has no permission bits that deny reading"
#define SALTAR_SIN_MAYUSCULAS() GTEST_SKIP() << "Windows' file system ignores case"
#else
#include <sys/stat.h>
#include <unistd.h>
#define SALTAR_SIN_TUBERIAS() static_cast<void>(0)
#define SALTAR_SIN_PERMISOS() \
    if (::geteuid() != 0) {   \
    } else                    \
        GTEST_SKIP() << "permissions do not hold for root"
#define SALTAR_SIN_MAYUSCULAS() static_cast<void>(0)
#endif

namespace sangrix::prueba {

inline bool EsSuperusuario() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// Whether the tests can make a file that belongs to another user: root on a
// POSIX system.
inline bool PuedeDarArchivosAOtros() {
    return EsSuperusuario();
}

// An empty file at `ruta` that belongs to the user "nobody" (65534); 0 when
// it was made.
inline int CrearDeOtroUsuario(const QString& ruta) {
#ifdef _WIN32
    static_cast<void>(ruta);
    return -1;
#else
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        return -1;
    }
    archivo.close();
    return ::chown(QFile::encodeName(ruta).constData(), 65534, 65534);
#endif
}

// A named pipe at `ruta`; 0 when it was made.
inline int CrearTuberia(const QString& ruta) {
#ifdef _WIN32
    static_cast<void>(ruta);
    return -1;
#else
    return ::mkfifo(QFile::encodeName(ruta).constData(), 0644);
#endif
}

}  // namespace sangrix::prueba
