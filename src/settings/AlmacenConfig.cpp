#include "AlmacenConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <map>
#include <mutex>

#include "Aplicacion.h"
#include "EntradasConfig.h"

namespace sangrix {

namespace {

QString RutaDe(const QString& clave) {
    return QString::fromUtf8(config::kSeccion) + u'/' + clave;
}

// A value typed by hand with commas comes back from the store as a list; it
// is shown the way the store itself writes a list.
QString ComoTexto(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QStringList) {
        return valor.toStringList().join(QStringLiteral(", "));
    }
    return valor.toString();
}

std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

// Opens the file the way the store writes it (a new file beside it, then put
// in its place), without changing anything there but the folders the store
// would create itself.
bool SePuedeEscribir(const QString& archivo) {
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    QSaveFile prueba(archivo);
    if (!prueba.open(QIODevice::WriteOnly)) {
        return false;
    }
    prueba.cancelWriting();
    return true;
}

// How a file of the store was when it was found damaged.
struct Huella {
    qint64 tamano;
    QDateTime modificado;
    friend bool operator==(const Huella&, const Huella&) = default;
};

Huella HuellaDe(const QString& archivo) {
    const QFileInfo info(archivo);
    return {info.size(), info.lastModified()};
}

// Whether the store could be read whole. Qt reads a section only when one of
// its keys is first asked for, so damage further on would show only then;
// and it keeps a file it has read for the whole process, reading it again
// only once its size or time changes, so a later opening of the same file is
// not told that it is damaged. That is kept here, for as long as Qt keeps
// the file.
QSettings::Status EstadoAlLeer(QSettings& ajustes) {
    static std::mutex cerrojo;
    static std::map<QString, Huella> danados;

    ajustes.allKeys();
    const QString archivo = ajustes.fileName();
    const Huella huella = HuellaDe(archivo);
    const std::lock_guard bloqueo(cerrojo);
    if (ajustes.status() == QSettings::FormatError) {
        danados.insert_or_assign(archivo, huella);
        return QSettings::FormatError;
    }
    if (const auto danado = danados.find(archivo); danado != danados.end()) {
        if (danado->second == huella) {
            return QSettings::FormatError;
        }
        danados.erase(danado);
    }
    return ajustes.status();
}

}  // namespace

AlmacenConfig::AlmacenConfig() : ajustes_(Abrir()), estadoAlAbrir_(EstadoAlLeer(*ajustes_)) {}

AlmacenConfig::AlmacenConfig(const QString& rutaIni)
    : rutaIni_(rutaIni), ajustes_(Abrir()), estadoAlAbrir_(EstadoAlLeer(*ajustes_)) {}

AlmacenConfig::~AlmacenConfig() = default;

std::unique_ptr<QSettings> AlmacenConfig::Abrir() const {
    if (rutaIni_) {
        return std::make_unique<QSettings>(*rutaIni_, QSettings::IniFormat);
    }
    const QString producto = QString::fromUtf8(aplicacion::kNombreProducto);
#ifdef _WIN32
    // The registry takes no HOME: under Qt's test mode each test program
    // gets a key of its own, never the user's.
    if (QStandardPaths::isTestModeEnabled()) {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           ClaveDePruebas(), producto);
    }
#endif
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, producto,
                                       producto);
}

QString AlmacenConfig::ClaveDePruebas() {
    return QString::fromUtf8(aplicacion::kNombreProducto) + QStringLiteral("-pruebas-") +
           QString::number(QCoreApplication::applicationPid());
}

QString AlmacenConfig::Archivo() const {
    // Qt names a registry key with a backslash before the hive, which
    // Windows' own tools do not write.
    QString archivo = ajustes_->fileName();
    if (!EsArchivo() && archivo.startsWith(u'\\')) {
        archivo.remove(0, 1);
    }
    return archivo;
}

std::optional<Fallo> AlmacenConfig::FalloDeLectura() const {
    const std::string inicio = "No se pudo leer la configuración del archivo " + Utf8(Archivo());
    switch (estadoAlAbrir_) {
        case QSettings::NoError:
            return std::nullopt;
        case QSettings::AccessError:
            return Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede abrir");
        case QSettings::FormatError:
            return Fallo(numero_fallo::kErrorEntradaSalida, inicio + ": el archivo está dañado");
    }
    return Fallo(numero_fallo::kErrorEntradaSalida, inicio);
}

std::optional<QString> AlmacenConfig::Leer(const QString& clave) const {
    return LeerEn(RutaDe(clave));
}

std::optional<QString> AlmacenConfig::LeerEn(const QString& ruta) const {
    if (!ajustes_->contains(ruta)) {
        return std::nullopt;
    }
    return ComoTexto(ajustes_->value(ruta));
}

void AlmacenConfig::Escribir(const std::vector<EntradaConfig>& entradas) {
    const std::string inicio =
        "No se pudo guardar la configuración en el archivo " + Utf8(Archivo());

    // The store keeps the first problem it meets, so a read that failed when
    // this one was opened would be taken for a failed write.
    if (ajustes_->status() != QSettings::NoError) {
        ajustes_ = Abrir();
    }
    // What cannot be read is not overwritten.
    switch (ajustes_->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede leer");
        case QSettings::FormatError:
            throw Fallo(numero_fallo::kErrorEntradaSalida, inicio + ": el archivo está dañado");
    }
    // Texts that fail to be written stay in memory, where every later opening
    // of the same store in this program would find them as if stored; so the
    // file is tried before anything is changed, and what was there is put
    // back when the write fails all the same.
    if (EsArchivo() && !SePuedeEscribir(Archivo())) {
        throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede escribir en él");
    }

    std::vector<Anterior> anteriores;
    for (const EntradaConfig& entrada : entradas) {
        const QString ruta = RutaDe(entrada.clave);
        anteriores.push_back({ruta, ajustes_->contains(ruta)
                                        ? std::optional<QVariant>(ajustes_->value(ruta))
                                        : std::nullopt});
        ajustes_->setValue(ruta, entrada.texto);
    }
    ajustes_->sync();

    switch (ajustes_->status()) {
        case QSettings::NoError:
            return;
        case QSettings::AccessError:
            Deshacer(anteriores);
            throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede escribir en él");
        case QSettings::FormatError:
            Deshacer(anteriores);
            throw Fallo(numero_fallo::kErrorEntradaSalida,
                        inicio + ": el archivo no tiene un formato válido");
    }
}

void AlmacenConfig::Deshacer(const std::vector<Anterior>& anteriores) {
    for (const Anterior& anterior : anteriores) {
        if (anterior.valor) {
            ajustes_->setValue(anterior.ruta, *anterior.valor);
        } else {
            ajustes_->remove(anterior.ruta);
        }
    }
}

bool AlmacenConfig::EsArchivo() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return true;
#else
    return ajustes_->format() == QSettings::IniFormat;
#endif
}

}  // namespace sangrix
