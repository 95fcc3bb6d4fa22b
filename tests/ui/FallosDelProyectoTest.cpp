// Project files that are not what a project file should be, chosen in the
// window and then run over: the project is only read, the members listed
// from it are formatted as from any other, and nothing stops or hangs.
#include <QRandomGenerator>
#include <chrono>
#include <functional>
#include <ostream>

#include "VentanaDePrueba.h"
#include "engine/FormatearTexto.h"

namespace sangrix {
namespace {

using prueba::Leer;
using prueba::VentanaDePrueba;

constexpr const char* kMiembros = "Module=A; a.bas\r\nModule=B; b.bas\r\nModule=C; c.bas\r\n";

QByteArray BytesAlAzar(qsizetype cuantos) {
    QRandomGenerator azar(20240305);
    QByteArray bytes(cuantos, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(azar.bounded(256));
    }
    return bytes;
}

QByteArray DatosBinariosYLineasDeUnMegabyte() {
    QByteArray proyecto = BytesAlAzar(4096) + "\r\n" + kMiembros;
    proyecto += "Form=" + QByteArray(1 << 20, 'x') + "\r\n";
    proyecto += "Module=M; " + QByteArray("..\\").repeated(1 << 18) + "a.bas\r\n";
    proyecto += QByteArray(1 << 20, '\0');
    return proyecto;
}

QByteArray SoloDatosBinarios() {
    return BytesAlAzar(1 << 20) + QByteArray(1 << 20, '\0');
}

// One line in ten names a member that is not there.
QByteArray CienMilLineasDeMiembro() {
    const QList<QByteArray> miembros = QByteArray(kMiembros).split('\n');
    QByteArray proyecto;
    for (int i = 0; i < 100000; ++i) {
        proyecto += i % 10 == 9 ? "Module=F; falta" + QByteArray::number(i) + ".bas\r\n"
                                : miembros[i % 3] + '\n';
    }
    return proyecto;
}

struct CasoProyecto {
    const char* nombre;
    QByteArray (*contenido)();
    int entradas;          // in the list after the choice
    int vacias;            // of them, the entries of members found nowhere, listed last
    bool marcarLasVacias;  // whether the run is also asked to format those
    int rechazadas;        // member lines refused, each with its line in the log
    friend void PrintTo(const CasoProyecto& caso, std::ostream* os) { *os << caso.nombre; }
};

class FallosDelProyectoTest : public VentanaDePrueba,
                              public testing::WithParamInterface<CasoProyecto> {
  protected:
    void SetUp() override {
        VentanaDePrueba::SetUp();
        for (const char* nombre : {"a.bas", "b.bas", "c.bas"}) {
            Crear(nombre, kRutina);
        }
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    }

    static std::string Formateado() {
        const TextoFormateado texto = FormatearTexto(kRutina, ConfigIndentacion{});
        return texto.texto;
    }

    static constexpr const char* kRutina =
        "Attribute VB_Name = \"a\"\r\nSub A()\r\nx = 1\r\nEnd Sub\r\n";
};

TEST_P(FallosDelProyectoTest, ProjectIsOnlyReadAndItsMembersAreFormattedOnce) {
    const CasoProyecto& caso = GetParam();
    const QByteArray contenido = caso.contenido();
    const QString proyecto = EscribirProyecto(contenido);

    const auto inicio = std::chrono::steady_clock::now();
    ElegirProyecto(proyecto);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));

    // Sorted: each member as often as named, then those found nowhere, by
    // the name the project gives them.
    ASSERT_EQ(Lista()->count(), caso.entradas);
    EXPECT_TRUE(interaccion_.mensajes.empty());
    EXPECT_EQ(Log()->toPlainText().count(": la ruta es demasiado larga\n"), caso.rechazadas)
        << Log()->toPlainText().left(1000).toStdString();
    if (caso.entradas == 0) {
        EXPECT_FALSE(FormatearHabilitado());
        EXPECT_EQ(Leer(proyecto), contenido.toStdString());
        return;
    }
    const int encontradas = caso.entradas - caso.vacias;
    const int porMiembro = encontradas / 3;
    QList<int> marcar;
    for (int miembro = 0; miembro < 3; ++miembro) {
        const int fila = miembro * porMiembro;
        EXPECT_EQ(Lista()->item(fila)->text(),
                  Miembro(QString("%1.bas").arg(QChar(u'a' + miembro))));
        marcar.append(fila);
    }
    for (int i = encontradas; caso.marcarLasVacias && i < caso.entradas; ++i) {
        marcar.append(i);
    }
    for (const int fila : marcar) {
        ClicEnMarca(fila);
    }
    ASSERT_EQ(Marcadas(), marcar);

    interaccion_.respuestas = {RespuestaMensaje::Si};
    Accion("mnuArch3")->trigger();

    for (const char* nombre : {"a.bas", "b.bas", "c.bas"}) {
        EXPECT_EQ(Leer(Miembro(nombre)), Formateado()) << nombre;
    }
    EXPECT_EQ(Leer(proyecto), contenido.toStdString());
    EXPECT_EQ(Log()->toPlainText().count("Formateando archivo "), marcar.size());
    EXPECT_TRUE(Log()->toPlainText().contains("Terminó el formateo\nTiempo: "));
    // An entry found nowhere names no file: the run names the member as the project
    // wrote it, quoting no more than the end of a line of garbage, and goes on.
    ASSERT_EQ(interaccion_.mensajes.size(), 1u + (caso.marcarLasVacias ? caso.vacias : 0));
    for (std::size_t i = 1; i < interaccion_.mensajes.size(); ++i) {
        const QString& texto = interaccion_.mensajes[i].texto;
        EXPECT_TRUE(
            texto.startsWith("Nro: 53\r\nOrigen: Sangrix\r\n"
                             "Descripción: No se pudo abrir el archivo \""))
            << texto.left(200).toStdString();
        EXPECT_TRUE(texto.endsWith("): el archivo no existe")) << texto.right(200).toStdString();
        EXPECT_LT(texto.size(), 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Proyectos, FallosDelProyectoTest,
    testing::Values(CasoProyecto{"DatosBinariosYLineasDeUnMegabyte",
                                 &DatosBinariosYLineasDeUnMegabyte, 3, 0, false, 2},
                    CasoProyecto{"SoloDatosBinarios", &SoloDatosBinarios, 0, 0, false, 0},
                    CasoProyecto{"CienMilLineasDeMiembro", &CienMilLineasDeMiembro, 100000, 10000,
                                 false, 0}),
    [](const testing::TestParamInfo<CasoProyecto>& info) {
        return std::string(info.param.nombre);
    });

}  // namespace
}  // namespace sangrix
