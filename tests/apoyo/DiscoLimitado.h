#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>

namespace sangrix::prueba {

// A file system of its own, `bytes` large, mounted on `carpeta` for the life
// of the object, where the machine lets a test mount one (root with
// CAP_SYS_ADMIN); unmounted at the end. Where it cannot, Montado() is false
// and the test takes another way to make the writes fail.
class DiscoPequeno {
  public:
    DiscoPequeno(const QString& carpeta, qint64 bytes) : carpeta_(QFile::encodeName(carpeta)) {
        QDir().mkpath(carpeta);
        const std::string opciones = "size=" + std::to_string(bytes) + ",mode=0755";
        montado_ = ::mount("tmpfs", carpeta_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           opciones.c_str()) == 0;
        if (!montado_) {
            motivo_ = std::strerror(errno);
        }
    }
    ~DiscoPequeno() {
        if (montado_) {
            ::umount2(carpeta_.constData(), MNT_DETACH);
        }
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    // Why it could not be mounted, for the test's output.
    const std::string& Motivo() const { return motivo_; }

    // Fills the disk with the file `nombre` until exactly `libres` bytes (a
    // multiple of the 4 KiB page) are left; false when it could not.
    bool Llenar(const char* nombre, qint64 libres) const {
        const QByteArray ruta = carpeta_ + '/' + nombre;
        const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        const QByteArray bloque(4096, 'r');
        off_t escritos = 0;
        for (;;) {
            const ssize_t n = ::write(fd, bloque.constData(), static_cast<size_t>(bloque.size()));
            if (n <= 0) {
                break;
            }
            escritos += n;
        }
        const bool hecho = errno == ENOSPC && escritos >= libres &&
                           ::ftruncate(fd, escritos - static_cast<off_t>(libres)) == 0;
        ::close(fd);
        return hecho;
    }

  private:
    QByteArray carpeta_;
    bool montado_ = false;
    std::string motivo_;
};

// Lowers this process's limit on the size of the files it writes to `bytes`
// for the life of the object, with SIGXFSZ ignored, so that a write past the
// limit fails with EFBIG instead of ending the process. The limit only ever
// goes down from what it was, so putting it back needs no privilege.
class LimiteDeTamano {
  public:
    explicit LimiteDeTamano(rlim_t bytes) {
        struct sigaction ignorar {};
        ignorar.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignorar, &senalAnterior_);
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        struct rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeTamano() {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        ::sigaction(SIGXFSZ, &senalAnterior_, nullptr);
    }
    LimiteDeTamano(const LimiteDeTamano&) = delete;
    LimiteDeTamano& operator=(const LimiteDeTamano&) = delete;

  private:
    struct rlimit anterior_ {};
    struct sigaction senalAnterior_ {};
};

// Every name in `carpeta`, hidden ones included: what a write left beside
// the user's file shows here.
inline QStringList NombresEn(const QString& carpeta) {
    return QDir(carpeta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace sangrix::prueba
