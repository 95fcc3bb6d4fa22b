#include "AlmacenConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include "Aplicacion.h"
#include "EntradasConfig.h"
#include "errors/FalloDeArchivo.h"
#include "errors/RutaDelSistema.h"
#include "plataforma/Leer.h"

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

// Whether the store could be read whole: Qt reads a section only when one
// of its keys is first asked for, so damage further on would show only then.
QSettings::Status EstadoAlLeer(QSettings& ajustes) {
    ajustes.allKeys();
    return ajustes.status();
}

// Far more than the entries of the store ever need.
constexpr std::size_t kTamanoMaximo = 16 * 1024 * 1024;

// The bytes of the store's file, `bytes` left empty when there is no file
// yet. Opened without waiting, and only if it is a regular file.
std::error_code LeerSinEsperar(const QString& archivo, std::string& bytes,
                               std::optional<plataforma::EstadoArchivo>& leido) {
    plataforma::Descriptor descriptor;
    plataforma::EstadoArchivo estado;
    if (const std::error_code error =
            plataforma::AbrirArchivoRegular(RutaDelSistema(archivo), descriptor, estado)) {
        // Nothing stored yet, as QSettings itself takes it.
        const bool ausente =
            error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        return ausente ? std::error_code() : error;
    }
    leido = estado;
    return plataforma::LeerTodo(descriptor, static_cast<std::size_t>(estado.identidad.tamano),
                                kTamanoMaximo, bytes);
}

// The copy of a store's bytes that QSettings reads (and writes, to save),
// in a folder of its own: QSettings never opens the store itself, and what
// it keeps of one file it read is never taken for another's.
QString RutaDeLaCopia(const QTemporaryDir& carpeta) {
    return carpeta.filePath(QStringLiteral("almacen.ini"));
}

// The reason it could not be made; empty when it was.
QString EscribirCopia(const QTemporaryDir& carpeta, const std::string& bytes) {
    if (!carpeta.isValid()) {
        return carpeta.errorString();
    }
    QFile copia(RutaDeLaCopia(carpeta));
    if (!copia.open(QIODevice::WriteOnly) ||
        copia.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        return copia.errorString();
    }
    return {};
}

std::string MotivoDeLectura(const std::error_code& error) {
    if (error == plataforma::ErrorDeArchivo::DemasiadoGrande) {
        return "el archivo es demasiado grande (más de " + std::to_string(kTamanoMaximo) +
               " bytes)";
    }
    return MotivoDeArchivo(error);
}

// The file of the user's store, where the system keeps the store in one: as
// QSettings names it, so that reads and writes meet.
QString ArchivoDelUsuario() {
#ifdef _WIN32
    return {};
#else
    const QString producto = QString::fromUtf8(aplicacion::kNombreProducto);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           producto + u'/' + producto + QStringLiteral(".conf");
#endif
}

}  // namespace

AlmacenConfig::AlmacenConfig()
    : archivo_(ArchivoDelUsuario()),
      ajustes_(AbrirParaLeer()),
      estadoAlAbrir_(ajustes_ ? EstadoAlLeer(*ajustes_) : QSettings::NoError) {}

AlmacenConfig::AlmacenConfig(const QString& rutaIni)
    : rutaIni_(rutaIni),
      archivo_(rutaIni),
      ajustes_(AbrirParaLeer()),
      estadoAlAbrir_(ajustes_ ? EstadoAlLeer(*ajustes_) : QSettings::NoError) {}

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

// A copy of the file's bytes is read, so that QSettings never opens the
// file itself: it would wait for ever on a pipe, and read a device's endless
// bytes.
std::unique_ptr<QSettings> AlmacenConfig::AbrirParaLeer() {
    if (archivo_.isEmpty()) {
        return Abrir();
    }
    const std::string inicio = "No se pudo leer la configuración del archivo " + Utf8(archivo_);
    std::string bytes;
    if (const std::error_code error = LeerSinEsperar(archivo_, bytes, estadoLeido_)) {
        falloAlAbrir_ = Fallo(FalloDeArchivo(error, "leer", "").Numero(),
                              inicio + ": " + MotivoDeLectura(error));
        return nullptr;
    }
    bytesLeidos_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    copia_ = std::make_unique<QTemporaryDir>();
    if (const QString error = EscribirCopia(*copia_, bytes); !error.isEmpty()) {
        falloAlAbrir_ = Fallo(numero_fallo::kErrorEntradaSalida,
                              inicio + ": no se pudo copiar para leerlo (" + Utf8(error) + ")");
        return nullptr;
    }
    return std::make_unique<QSettings>(RutaDeLaCopia(*copia_), QSettings::IniFormat);
}

std::unique_ptr<QSettings> AbrirAjustesDelUsuario() {
    const QString producto = QString::fromUtf8(aplicacion::kNombreProducto);
    if (const QString archivo = ArchivoDelUsuario(); !archivo.isEmpty()) {
        plataforma::EstadoArchivo estado;
        if (!plataforma::EstadoDeRuta(RutaDelSistema(archivo), estado) &&
            plataforma::ComoArchivoRegular(estado.tipo)) {
            // A file of the program's resources that is not there: read as
            // empty, written nowhere.
            return std::make_unique<QSettings>(QStringLiteral(":/sangrix-sin-almacen.ini"),
                                               QSettings::IniFormat);
        }
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, producto,
                                       producto);
}

QString AlmacenConfig::ClaveDePruebas() {
    return QString::fromUtf8(aplicacion::kNombreProducto) + QStringLiteral("-pruebas-") +
           QString::number(QCoreApplication::applicationPid());
}

QString AlmacenConfig::Archivo() const {
    if (!archivo_.isEmpty()) {
        return archivo_;
    }
    // Qt names a registry key with a backslash before the hive, which
    // Windows' own tools do not write.
    QString archivo = ajustes_->fileName();
    if (archivo.startsWith(u'\\')) {
        archivo.remove(0, 1);
    }
    return archivo;
}

std::optional<Fallo> AlmacenConfig::FalloDeLectura() const {
    if (falloAlAbrir_) {
        return falloAlAbrir_;
    }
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
    if (!ajustes_ || !ajustes_->contains(ruta)) {
        return std::nullopt;
    }
    return ComoTexto(ajustes_->value(ruta));
}

void AlmacenConfig::Escribir(const std::vector<EntradaConfig>& entradas) {
    const std::string inicio =
        "No se pudo guardar la configuración en el archivo " + Utf8(Archivo());
    if (archivo_.isEmpty()) {
        const std::unique_ptr<QSettings> ajustes = Abrir();
        if (ajustes->status() == QSettings::AccessError) {
            throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede leer");
        }
        EscribirEntradas(*ajustes, entradas, inicio);
        return;
    }
    // The entries are set in a copy of what the file holds, read as every
    // reading is (a pipe in its place is refused, not waited on), and the
    // copy then takes the file's place whole. What a damaged file still held
    // is kept; its damage was told when it was read.
    std::string bytes;
    std::optional<plataforma::EstadoArchivo> estado;
    if (const std::error_code error = LeerSinEsperar(archivo_, bytes, estado)) {
        throw Fallo(FalloDeArchivo(error, "leer", "").Numero(),
                    inicio + ": " + MotivoDeLectura(error));
    }
    const QTemporaryDir copia;
    if (const QString error = EscribirCopia(copia, bytes); !error.isEmpty()) {
        throw Fallo(numero_fallo::kErrorEntradaSalida,
                    inicio + ": no se pudo copiar (" + Utf8(error) + ")");
    }
    {
        QSettings ajustes(RutaDeLaCopia(copia), QSettings::IniFormat);
        EscribirEntradas(ajustes, entradas, inicio);
    }
    QFile escrita(RutaDeLaCopia(copia));
    if (!escrita.open(QIODevice::ReadOnly)) {
        throw Fallo(numero_fallo::kErrorEntradaSalida,
                    inicio + ": no se pudo copiar (" + Utf8(escrita.errorString()) + ")");
    }
    const QByteArray nuevo = escrita.readAll();
    QDir().mkpath(QFileInfo(archivo_).path());
    QSaveFile destino(archivo_);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(nuevo) != nuevo.size() ||
        !destino.commit()) {
        throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede escribir en él");
    }
}

// Sets every entry and writes them out; a store that takes them only in
// memory is given back what it held, so that a later writer in this program
// never finds them as if stored.
void AlmacenConfig::EscribirEntradas(QSettings& ajustes, const std::vector<EntradaConfig>& entradas,
                                     const std::string& inicio) {
    std::vector<Anterior> anteriores;
    for (const EntradaConfig& entrada : entradas) {
        const QString ruta = RutaDe(entrada.clave);
        anteriores.push_back({ruta, ajustes.contains(ruta)
                                        ? std::optional<QVariant>(ajustes.value(ruta))
                                        : std::nullopt});
        ajustes.setValue(ruta, entrada.texto);
    }
    ajustes.sync();
    // A read that found damage leaves its status behind: only a failure to
    // write is one.
    if (ajustes.status() == QSettings::AccessError) {
        for (const Anterior& anterior : anteriores) {
            if (anterior.valor) {
                ajustes.setValue(anterior.ruta, *anterior.valor);
            } else {
                ajustes.remove(anterior.ruta);
            }
        }
        throw Fallo(numero_fallo::kErrorAccesoRuta, inicio + ": no se puede escribir en él");
    }
}

}  // namespace sangrix
