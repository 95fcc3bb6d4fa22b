// sangrix-cli killed at random points of a large project: every member must
// then hold its old bytes or its new ones, never a mix of them.
#include <gtest/gtest.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CliEnMarcha.h"
#include "apoyo/Archivos.h"
#include "apoyo/DiscoLimitado.h"
#include "engine/FormatearTexto.h"

namespace sangrix::prueba {
namespace {

// Under the sanitizers everything runs a few times slower: a smaller project
// keeps the test as short, and is still killed halfway through.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kMiembros = 500;
#else
constexpr int kMiembros = 2000;
#endif
constexpr std::size_t kBytesPorMiembro = 50 * 1024;
constexpr int kVueltas = 6;

// A balanced module of about kBytesPorMiembro bytes, different for every
// member, so that bytes written to the wrong file would show, with its lines
// indented the wrong way so that formatting changes all of it.
std::string Modulo(int miembro) {
    std::string texto = "Attribute VB_Name = \"M" + std::to_string(miembro) + "\"\r\n";
    for (int i = 0; texto.size() < kBytesPorMiembro; ++i) {
        const std::string n = std::to_string(miembro) + "_" + std::to_string(i);
        texto += "Sub R" + n + "()\r\n  If x Then\r\ny = " + n + "\r\n    End If\r\nEnd Sub\r\n";
    }
    return texto;
}

class MatarCliTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(QDir().mkpath(carpeta_.filePath("App")));
        Escribir("config.ini", "[Config]\nSubFunction=5\n");
        ConfigIndentacion config;
        config.SubFunction = 5;
        std::string proyecto;
        for (int i = 0; i < kMiembros; ++i) {
            nombres_.push_back(QString("m%1.bas").arg(i, 4, 10, QChar(u'0')));
            viejos_.push_back(Modulo(i));
            const TextoFormateado nuevo = FormatearTexto(viejos_.back(), config);
            ASSERT_TRUE(Escribible(nuevo.veredicto));
            nuevos_.push_back(nuevo.texto);
            proyecto +=
                "Module=M" + std::to_string(i) + "; " + nombres_.back().toStdString() + "\r\n";
        }
        Escribir("App/App.vbp", proyecto);
    }

    QString Miembro(int i) const { return carpeta_.filePath("App/" + nombres_[i]); }

    void Escribir(const QString& relativa, const std::string& bytes) const {
        prueba::Escribir(carpeta_.filePath(relativa), bytes);
    }

    void PonerLosViejos() const {
        for (int i = 0; i < kMiembros; ++i) {
            Escribir("App/" + nombres_[i], viejos_[i]);
        }
    }

    CliEnMarcha Lanzar() const {
        return CliEnMarcha({"--settings", "config.ini", "-q", "App/App.vbp"},
                           carpeta_.path().toStdString());
    }

    // Checks every member and what else is in the folder; gives how many
    // members hold their new bytes.
    int Comprobar(int vuelta) {
        int nuevos = 0;
        for (int i = 0; i < kMiembros; ++i) {
            const std::string bytes = Leer(Miembro(i));
            if (bytes == nuevos_[i]) {
                ++nuevos;
            } else if (bytes != viejos_[i]) {
                ADD_FAILURE() << "round " << vuelta << ": " << nombres_[i].toStdString()
                              << " holds neither its old bytes nor its new ones (" << bytes.size()
                              << " bytes)";
            }
        }
        // A kill between the moment the new file gets a name of its own and
        // the exchange with the member can leave that file beside it: a
        // whole copy of the new bytes (or, where the system cannot make
        // files without a name, their first part), the member untouched; a
        // kill right after the exchange leaves the old bytes under that name,
        // the member new. The next run removes such a file once it is a
        // minute old; the test removes it for the next round.
        static const QRegularExpression kTemporal(
            QStringLiteral("^\\.(m\\d{4}\\.bas)\\.sangrix-\\w{6}$"));
        for (const QString& nombre : NombresEn(carpeta_.filePath("App"))) {
            if (nombre == "App.vbp" || nombres_.contains(nombre)) {
                continue;
            }
            const QRegularExpressionMatch coincide = kTemporal.match(nombre);
            const QString ruta = carpeta_.filePath("App/" + nombre);
            if (!coincide.hasMatch()) {
                ADD_FAILURE() << "round " << vuelta << ": unexpected " << nombre.toStdString();
                continue;
            }
            const int i = static_cast<int>(nombres_.indexOf(coincide.captured(1)));
            const std::string quedado = Leer(ruta);
            EXPECT_TRUE(nuevos_[i].starts_with(quedado) || quedado == viejos_[i])
                << "round " << vuelta << ": " << nombre.toStdString()
                << " is neither new bytes nor the old ones";
            ++temporalesQuedados_;
            QFile::remove(ruta);
        }
        return nuevos;
    }

    QTemporaryDir carpeta_;
    QStringList nombres_;
    std::vector<std::string> viejos_;
    std::vector<std::string> nuevos_;
    int temporalesQuedados_ = 0;
};

TEST_F(MatarCliTest, KilledAnywhereItLeavesEveryMemberOldOrNewAndARunAfterFinishesTheJob) {
    // A whole run first, to know how long one takes here.
    PonerLosViejos();
    const auto inicio = std::chrono::steady_clock::now();
    {
        CliEnMarcha cli = Lanzar();
        const Ejecucion e = cli.Esperar();
        ASSERT_EQ(e.estado, 0) << e.errores;
    }
    const auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - inicio);
    ASSERT_EQ(Comprobar(0), kMiembros);

    std::mt19937 azar(20240305);
    std::uniform_int_distribution<long> momento(0, static_cast<long>(duracion.count()));
    int vueltasAMedias = 0;
    for (int vuelta = 1; vuelta <= kVueltas; ++vuelta) {
        PonerLosViejos();
        const std::chrono::microseconds espera(momento(azar));
        CliEnMarcha cli = Lanzar();
        std::this_thread::sleep_for(espera);
        cli.Matar();
        cli.Esperar();
        const int nuevos = Comprobar(vuelta);
        std::cout << "[ info ] round " << vuelta << ": killed after " << espera.count() / 1000
                  << " ms of " << duracion.count() / 1000 << ", " << nuevos << " of " << kMiembros
                  << " members written\n";
        if (nuevos > 0 && nuevos < kMiembros) {
            ++vueltasAMedias;
        }
        if (vuelta == kVueltas) {
            // What was left undone is done by the next run; what was done is
            // not done again.
            CliEnMarcha otra = Lanzar();
            const Ejecucion e = otra.Esperar();
            EXPECT_EQ(e.estado, 0) << e.errores;
            EXPECT_EQ(Comprobar(vuelta), kMiembros);
        }
    }
    std::cout << "[ info ] temporary files left by a kill: " << temporalesQuedados_ << "\n";
    EXPECT_GT(vueltasAMedias, 0) << "no kill fell in the middle of a run";
}

// SIGINT and SIGTERM let the files at hand finish: no temporary file is left,
// whatever the moment, and the status tells the signal as shells do.
TEST_F(MatarCliTest, InterruptedAnywhereItLeavesNoTemporaryFileAndSaysSo) {
    PonerLosViejos();
    const auto inicio = std::chrono::steady_clock::now();
    Lanzar().Esperar();
    const auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - inicio);

    std::mt19937 azar(20240306);
    std::uniform_int_distribution<long> momento(0, static_cast<long>(duracion.count()));
    for (int vuelta = 1; vuelta <= kVueltas; ++vuelta) {
        const int senal = vuelta % 2 == 0 ? SIGINT : SIGTERM;
        PonerLosViejos();
        CliEnMarcha cli = Lanzar();
        std::this_thread::sleep_for(std::chrono::microseconds(momento(azar)));
        cli.Matar(senal);
        const Ejecucion e = cli.Esperar();
        const int nuevos = Comprobar(vuelta);
        std::cout << "[ info ] round " << vuelta << ": signal " << senal << ", " << nuevos << " of "
                  << kMiembros << " members written, status " << e.estado << "\n";
        if (cli.Senal() != 0) {
            // Before the formatting began or after it ended, the signal ends
            // the program as it ends any: no file was left half done.
            EXPECT_EQ(cli.Senal(), senal);
            EXPECT_TRUE(nuevos == 0 || nuevos == kMiembros) << nuevos;
        } else if (nuevos < kMiembros) {
            EXPECT_EQ(e.estado, 128 + senal) << e.errores;
            EXPECT_NE(e.errores.find("interrumpido por"), std::string::npos) << e.errores;
        }
    }
    EXPECT_EQ(temporalesQuedados_, 0);
}

}  // namespace
}  // namespace sangrix::prueba
