#include "AlmacenDeshacer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "errors/Fallo.h"

namespace sangrix {

namespace {

const QString kIndice = QStringLiteral("indice.jsonl");
const QString kDeshecho = QStringLiteral("deshecho");
const QString kFormatoCarpeta = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

constexpr QFile::Permissions kSoloElUsuario =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kArchivoDelUsuario = QFile::ReadOwner | QFile::WriteOwner;

Fallo FalloDeCopia(const QString& que, const QString& donde, const QString& porQue) {
    return Fallo(numero_fallo::kErrorEntradaSalida,
                 ("No se pudo " + que + " " + donde + ": " + porQue).toStdString());
}

// A folder only the user may enter, made so from the start: the copies
// hold the user's code.
void CrearPrivada(const QString& carpeta) {
    QDir dir(carpeta);
    if (!dir.exists()) {
        QDir().mkpath(QFileInfo(carpeta).absolutePath());
        if (!QDir().mkdir(carpeta, kSoloElUsuario) && !dir.exists()) {
            throw FalloDeCopia("crear la carpeta de las copias para deshacer", carpeta,
                               "no se puede escribir allí");
        }
    }
    QFile::setPermissions(carpeta, kSoloElUsuario);
}

QString Medida(std::int64_t bytes) {
    constexpr std::int64_t kMega = 1024 * 1024;
    return bytes % kMega == 0 ? QString::number(bytes / kMega) + QStringLiteral(" MB")
                              : QString::number(bytes) + QStringLiteral(" bytes");
}

std::int64_t TamanoDeCarpeta(const QString& carpeta) {
    std::int64_t total = 0;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The runs' folders, newest first: their names sort as their dates.
QStringList Formateos(const QString& carpeta) {
    QStringList nombres = QDir(carpeta).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::Reversed);
    return nombres;
}

std::optional<FormateoGuardado> LeerFormateo(const QString& carpeta) {
    QFile indice(carpeta + u'/' + kIndice);
    if (!indice.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    FormateoGuardado formateo;
    formateo.carpeta = carpeta;
    while (!indice.atEnd()) {
        // A line cut short by a run that was killed while writing it is
        // left out: its file was not rewritten yet.
        const QJsonObject linea = QJsonDocument::fromJson(indice.readLine()).object();
        if (linea.contains(QStringLiteral("fecha"))) {
            formateo.fecha =
                QDateTime::fromString(linea.value(QStringLiteral("fecha")).toString(), Qt::ISODate);
        } else if (linea.contains(QStringLiteral("ruta"))) {
            formateo.archivos.push_back(
                {linea.value(QStringLiteral("ruta")).toString(),
                 carpeta + u'/' + linea.value(QStringLiteral("copia")).toString(),
                 linea.value(QStringLiteral("antes")).toString().toLatin1(),
                 linea.value(QStringLiteral("despues")).toString().toLatin1()});
        }
    }
    return formateo;
}

}  // namespace

QByteArray ResumenDeBytes(std::initializer_list<std::string_view> partes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string_view parte : partes) {
        hash.addData(QByteArrayView(parte.data(), static_cast<qsizetype>(parte.size())));
    }
    return hash.result().toHex();
}

CopiasDelFormateo::CopiasDelFormateo(QString carpeta, std::int64_t bytesMaximos)
    : carpeta_(std::move(carpeta)),
      bytesMaximos_(bytesMaximos),
      indice_(carpeta_ + u'/' + kIndice) {}

void CopiasDelFormateo::Guardar(const std::string& ruta, std::string_view original,
                                std::initializer_list<std::string_view> nuevo) {
    const QString nombre = QString::fromStdString(ruta);
    const auto tamano = static_cast<std::int64_t>(original.size());
    if (bytes_ + tamano > bytesMaximos_) {
        throw FalloDeCopia("guardar la copia para deshacer de", nombre,
                           "las copias de este formateo pasarían de " + Medida(bytesMaximos_));
    }
    const QString copia = QStringLiteral("%1").arg(guardados_ + 1, 6, 10, QLatin1Char('0'));
    QFile archivo(carpeta_ + u'/' + copia);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, kArchivoDelUsuario) ||
        archivo.write(original.data(), tamano) != tamano || !archivo.flush()) {
        const QString motivo = archivo.errorString();
        archivo.remove();
        throw FalloDeCopia("guardar la copia para deshacer de", nombre, motivo);
    }
    archivo.close();

    QJsonObject linea;
    linea.insert(QStringLiteral("ruta"), nombre);
    linea.insert(QStringLiteral("copia"), copia);
    linea.insert(QStringLiteral("antes"), QString::fromLatin1(ResumenDeBytes({original})));
    linea.insert(QStringLiteral("despues"), QString::fromLatin1(ResumenDeBytes(nuevo)));
    const QByteArray texto = QJsonDocument(linea).toJson(QJsonDocument::Compact) + '\n';
    if (!indice_.isOpen() &&
        !indice_.open(QIODevice::WriteOnly | QIODevice::Append, kArchivoDelUsuario)) {
        throw FalloDeCopia("anotar la copia para deshacer de", nombre, indice_.errorString());
    }
    if (indice_.write(texto) != texto.size() || !indice_.flush()) {
        throw FalloDeCopia("anotar la copia para deshacer de", nombre, indice_.errorString());
    }
    bytes_ += tamano;
    ++guardados_;
}

AlmacenDeshacer::AlmacenDeshacer(QString carpeta, std::int64_t bytesMaximos)
    : carpeta_(std::move(carpeta)), bytesMaximos_(bytesMaximos) {}

std::unique_ptr<CopiasDelFormateo> AlmacenDeshacer::Empezar(const QDateTime& fecha) {
    CrearPrivada(carpeta_);
    Recortar(kFormateosGuardados - 1);
    // Two runs in the same second (two windows) get a folder each.
    const QString base = carpeta_ + u'/' + fecha.toString(kFormatoCarpeta);
    QString carpeta = base;
    for (int n = 2; !QDir().mkdir(carpeta, kSoloElUsuario); ++n) {
        if (n > 100) {
            throw FalloDeCopia("crear la carpeta de las copias para deshacer", base,
                               "no se puede escribir allí");
        }
        carpeta = base + u'-' + QString::number(n);
    }
    auto copias = std::make_unique<CopiasDelFormateo>(carpeta, bytesMaximos_);
    QFile indice(carpeta + u'/' + kIndice);
    QJsonObject cabecera;
    cabecera.insert(QStringLiteral("fecha"), fecha.toString(Qt::ISODate));
    if (!indice.open(QIODevice::WriteOnly | QIODevice::NewOnly, kArchivoDelUsuario) ||
        indice.write(QJsonDocument(cabecera).toJson(QJsonDocument::Compact) + '\n') < 0) {
        throw FalloDeCopia("crear el índice de las copias para deshacer", carpeta,
                           indice.errorString());
    }
    return copias;
}

// The newest runs are kept first; those past `formateos`, or past the bytes
// allowed, go. Once a run is over it stays whatever its size: its copies
// alone are within the limit.
void AlmacenDeshacer::Recortar(int formateos) const {
    const bool conservarElUltimo = formateos == kFormateosGuardados;
    std::int64_t total = 0;
    int guardados = 0;
    for (const QString& nombre : Formateos(carpeta_)) {
        const QString carpeta = carpeta_ + u'/' + nombre;
        total += TamanoDeCarpeta(carpeta);
        ++guardados;
        const bool ultimo = guardados == 1 && conservarElUltimo;
        if (!ultimo && (guardados > formateos || total > bytesMaximos_)) {
            QDir(carpeta).removeRecursively();
        }
    }
}

void AlmacenDeshacer::Recortar() const {
    Recortar(kFormateosGuardados);
}

std::optional<FormateoGuardado> AlmacenDeshacer::Ultimo() const {
    for (const QString& nombre : Formateos(carpeta_)) {
        const QString carpeta = carpeta_ + u'/' + nombre;
        if (QFileInfo::exists(carpeta + u'/' + kDeshecho)) {
            continue;
        }
        std::optional<FormateoGuardado> formateo = LeerFormateo(carpeta);
        if (formateo && !formateo->archivos.empty()) {
            return formateo;
        }
    }
    return std::nullopt;
}

void AlmacenDeshacer::MarcarDeshecho(const FormateoGuardado& formateo) const {
    QFile marca(formateo.carpeta + u'/' + kDeshecho);
    if (!marca.open(QIODevice::WriteOnly, kArchivoDelUsuario)) {
        throw FalloDeCopia("marcar como deshecho el formateo de", formateo.carpeta,
                           marca.errorString());
    }
}

}  // namespace sangrix
