// The copies a run keeps before it rewrites a file, and the undoing of a run
// from them, through the run's own write-back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "FormateoDePrueba.h"
#include "apoyo/ImprimirQString.h"
#include "run/AlmacenDeshacer.h"
#include "run/DeshacerFormateo.h"
#include "run/FormatearCodigoFuente.h"

namespace sangrix {
namespace {

using prueba::FormateoDePrueba;

constexpr const char* kSinFormato = "Attribute VB_Name = \"m\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
constexpr const char* kFormateado =
    "Attribute VB_Name = \"m\"\r\n\r\nSub A()\r\n   x = 1\r\nEnd Sub\r\n";

class DeshacerFormateoTest : public FormateoDePrueba {
  protected:
    QString CarpetaDeshacer() const { return carpeta_.filePath(QStringLiteral("estado/deshacer")); }

    QString Miembro(const QString& nombre, const QByteArray& bytes = kSinFormato) {
        const QString ruta = Crear(nombre, bytes);
        marcados_.push_back({ruta, {}});
        return ruta;
    }

    ResumenFormateo Formatear(AlmacenDeshacer& almacen) {
        interaccion_.respuestas = {RespuestaMensaje::Si};
        return FormatearCodigoFuente(ventana_, interaccion_, cronometro_, abrirAlmacen_, marcados_,
                                     {}, {}, &almacen);
    }

    ResumenDeshacer Deshacer(AlmacenDeshacer& almacen) {
        const std::optional<FormateoGuardado> ultimo = almacen.Ultimo();
        EXPECT_TRUE(ultimo.has_value());
        diario_.clear();
        return ultimo ? DeshacerFormateo(*ultimo, ventana_) : ResumenDeshacer{};
    }
};

TEST_F(DeshacerFormateoTest, UndoGivesBackTheOldBytesOfEveryFileTheRunWrote) {
    const QString a = Miembro("a.bas");
    const QString b = Miembro("b.bas", kFormateado);  // already formatted: not copied
    const QString c = Miembro("c.bas", "Sub A()\r\nIf x Then\r\n");  // refused
    AlmacenDeshacer almacen(CarpetaDeshacer());

    const ResumenFormateo resumen = Formatear(almacen);
    ASSERT_EQ(resumen.escritos, 1);
    ASSERT_EQ(Leer(a), kFormateado);
    const std::optional<FormateoGuardado> ultimo = almacen.Ultimo();
    ASSERT_TRUE(ultimo.has_value());
    ASSERT_EQ(ultimo->archivos.size(), 1u);
    EXPECT_EQ(ultimo->archivos[0].ruta, a);
    EXPECT_EQ(resumen.copias, ultimo->carpeta);
#ifndef _WIN32
    // Only the user may read the copies of the user's code.
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(CarpetaDeshacer().toStdString()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(ultimo->carpeta.toStdString()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(ultimo->archivos[0].copia.toStdString()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
#endif

    const ResumenDeshacer deshecho = Deshacer(almacen);

    EXPECT_EQ(Leer(a), kSinFormato);
    EXPECT_EQ(Leer(b), kFormateado);
    EXPECT_EQ(Leer(c), "Sub A()\r\nIf x Then\r\n");
    EXPECT_EQ(deshecho.repuestos, 1);
    // The log names each file as the system writes paths.
    EXPECT_EQ(diario_, QStringList{"Log: Restaurado el archivo " + QDir::toNativeSeparators(a)});
    EXPECT_EQ(TextoResumenDeshacer(deshecho), "Restaurados 1, ya como antes 0, sin restaurar 0");

    almacen.MarcarDeshecho(*ultimo);
    EXPECT_FALSE(almacen.Ultimo().has_value());
}

// Each file is judged by its own bytes: only one that still holds what the
// run wrote is put back.
TEST_F(DeshacerFormateoTest, FilesChangedSinceTheRunAreNamedAndLeftAlone) {
    const QString editado = Miembro("a.bas");
    const QString borrado = Miembro("b.bas");
    const QString intacto = Miembro("c.bas");
    const QString repuesto = Miembro("d.bas");
    AlmacenDeshacer almacen(CarpetaDeshacer());
    ASSERT_EQ(Formatear(almacen).escritos, 4);
    prueba::Escribir(editado, "Sub Nuevo()\r\nEnd Sub\r\n");
    ASSERT_TRUE(QFile::remove(borrado));
    prueba::Escribir(repuesto, kSinFormato);

    const ResumenDeshacer deshecho = Deshacer(almacen);

    EXPECT_EQ(Leer(editado), "Sub Nuevo()\r\nEnd Sub\r\n");
    EXPECT_EQ(Leer(borrado), "<sin archivo>");
    EXPECT_EQ(Leer(intacto), kSinFormato);
    EXPECT_EQ(Leer(repuesto), kSinFormato);
    EXPECT_EQ(diario_, (QStringList{
                           "Log: No se restauró el archivo " + QDir::toNativeSeparators(editado) +
                               ": cambió después del formateo",
                           "Log: No se pudo abrir el archivo " + QDir::toNativeSeparators(borrado) +
                               ": el archivo no existe",
                           "Log: Restaurado el archivo " + QDir::toNativeSeparators(intacto),
                           "Log: El archivo " + QDir::toNativeSeparators(repuesto) +
                               " ya estaba como antes del formateo",
                       }));
    EXPECT_EQ(TextoResumenDeshacer(deshecho), "Restaurados 1, ya como antes 1, sin restaurar 2");
}

TEST_F(DeshacerFormateoTest, ADamagedCopyIsNeverWrittenBack) {
    const QString a = Miembro("a.bas");
    AlmacenDeshacer almacen(CarpetaDeshacer());
    ASSERT_EQ(Formatear(almacen).escritos, 1);
    const FormateoGuardado ultimo = *almacen.Ultimo();
    prueba::Escribir(ultimo.archivos[0].copia, "basura");

    EXPECT_EQ(Deshacer(almacen).dejados, 1);
    EXPECT_EQ(Leer(a), kFormateado);
    EXPECT_EQ(diario_,
              QStringList{"Log: No se restauró el archivo " + QDir::toNativeSeparators(a) +
                          ": su copia " + QDir::toNativeSeparators(ultimo.archivos[0].copia) +
                          " está dañada"});
}

// A person who stops the run after the second file: the files after it
// keep their bytes, the log names them, and undo covers the two written.
TEST_F(DeshacerFormateoTest, AStoppedRunNamesWhatItDidNotReachAndUndoCoversWhatItWrote) {
    const QString a = Miembro("a.bas");
    const QString b = Miembro("b.bas");
    const QString c = Miembro("c.bas");
    const QString d = Miembro("d.bas");
    int preguntas = 0;
    ventana_.detener = [&] { return ++preguntas > 2; };
    AlmacenDeshacer almacen(CarpetaDeshacer());

    const ResumenFormateo resumen = Formatear(almacen);

    EXPECT_TRUE(resumen.detenido);
    EXPECT_EQ(resumen.escritos, 2);
    EXPECT_EQ(resumen.noAlcanzados, (std::vector<QString>{c, d}));
    EXPECT_EQ(Leer(a), kFormateado);
    EXPECT_EQ(Leer(b), kFormateado);
    EXPECT_EQ(Leer(c), kSinFormato);
    EXPECT_EQ(Leer(d), kSinFormato);
    const QStringList log = diario_.filter("Log: ");
    const qsizetype detenido = log.indexOf("Log: Formateo detenido: quedan archivos sin formatear");
    ASSERT_GE(detenido, 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.mid(detenido + 1, 3),
              (QStringList{"Log: No se llegó al archivo " + c, "Log: No se llegó al archivo " + d,
                           "Log: Terminó el formateo"}));
    EXPECT_TRUE(TextoResumen(resumen).starts_with(
        "Escritos 2, ya formateados 0, no formateados 0, con error 0, sin llegar a 2, en "));

    EXPECT_EQ(Deshacer(almacen).repuestos, 2);
    EXPECT_EQ(Leer(a), kSinFormato);
    EXPECT_EQ(Leer(b), kSinFormato);
}

// A run killed while it wrote its index leaves a line cut short: the files
// before it are still covered.
TEST_F(DeshacerFormateoTest, ALineCutShortInTheIndexIsLeftOut) {
    const QString a = Miembro("a.bas");
    AlmacenDeshacer almacen(CarpetaDeshacer());
    ASSERT_EQ(Formatear(almacen).escritos, 1);
    const FormateoGuardado ultimo = *almacen.Ultimo();
    QFile indice(ultimo.carpeta + "/indice.jsonl");
    ASSERT_TRUE(indice.open(QIODevice::Append));
    indice.write("{\"ruta\":\"/otro");
    indice.close();

    ASSERT_EQ(almacen.Ultimo()->archivos.size(), 1u);
    EXPECT_EQ(Deshacer(almacen).repuestos, 1);
    EXPECT_EQ(Leer(a), kSinFormato);
}

TEST_F(DeshacerFormateoTest, TheStoreKeepsTheLastFiveRuns) {
    const QString a = Miembro("a.bas");
    AlmacenDeshacer almacen(CarpetaDeshacer());
    for (int i = 0; i < 7; ++i) {
        prueba::Escribir(a, kSinFormato);
        ASSERT_EQ(Formatear(almacen).escritos, 1);
    }
    EXPECT_EQ(QDir(CarpetaDeshacer()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 5);
}

// The limit on bytes: older runs go first, and a run whose copies would pass
// it stops before the file that does not fit, which keeps its bytes.
TEST_F(DeshacerFormateoTest, CopiesPastTheByteLimitStopTheRunBeforeTheFileIsTouched) {
    const QString a = Miembro("a.bas");
    const QString b = Miembro("b.bas");
    const QString c = Miembro("c.bas");
    const auto tamano = static_cast<std::int64_t>(std::string_view(kSinFormato).size());
    AlmacenDeshacer almacen(CarpetaDeshacer(), 2 * tamano + 10);

    const ResumenFormateo resumen = Formatear(almacen);

    EXPECT_EQ(resumen.escritos, 2);
    EXPECT_EQ(resumen.fallidos, 1);
    EXPECT_EQ(Leer(c), kSinFormato);
    EXPECT_TRUE(diario_.contains("Log: No se pudo guardar la copia para deshacer de " + c +
                                 ": las copias de este formateo pasarían de " +
                                 QString::number(2 * tamano + 10) + " bytes"))
        << diario_.join('\n').toStdString();

    // The next run makes room by removing the first.
    prueba::Escribir(a, kSinFormato);
    marcados_ = {{a, {}}};
    ASSERT_EQ(Formatear(almacen).escritos, 1);
    EXPECT_EQ(QDir(CarpetaDeshacer()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(DeshacerFormateoTest, AStoreThatCannotBeMadeStopsTheRunBeforeAnyFileIsTouched) {
    const QString a = Miembro("a.bas");
    prueba::Escribir(carpeta_.filePath("estado"), "un archivo, no una carpeta");
    AlmacenDeshacer almacen(CarpetaDeshacer());

    EXPECT_FALSE(Formatear(almacen).empezado);
    EXPECT_EQ(Leer(a), kSinFormato);
    EXPECT_EQ(diario_.filter("Error: ").size(), 1);
}

}  // namespace
}  // namespace sangrix
