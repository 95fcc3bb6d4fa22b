// What a screen reader reads of the three windows, through AT-SPI on the
// session's accessibility bus: every control has a name and a description,
// each width box is named after its own label, and the member list's
// entries say that they can be ticked.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>

#include "Controles.h"
#include "EnX11.h"
#include "ui/frmAbout.h"
#include "ui/frmConfig.h"

namespace sangrix {
namespace {

struct Accesible {
    int nivel;
    QString rol;
    QString nombre;
    QString descripcion;
    bool marcable;
    bool marcado;
};

// The controls a person acts on or reads; the frames and panes around them
// are left to the toolkit.
bool EsControl(const QString& rol) {
    static const QStringList kRoles{"push button", "text",         "combo box", "list", "list item",
                                    "check box",   "progress bar", "label",     "entry"};
    return kRoles.contains(rol);
}

class AccesibilidadTest : public prueba::VentanaEnX11 {
  protected:
    // Read by the script while this program keeps answering the bus.
    std::vector<Accesible> Leer() {
        QProcess lector;
        lector.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(SANGRIX_X11 "/leer-accesibles.py"),
                      QString::number(QCoreApplication::applicationPid())});
        if (!lector.waitForStarted()) {
            ADD_FAILURE() << "no se pudo ejecutar leer-accesibles.py";
            return {};
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return lector.state() == QProcess::NotRunning; }, 60000));
        EXPECT_EQ(lector.exitCode(), 0) << lector.readAllStandardError().toStdString();
        std::vector<Accesible> leidos;
        for (const QByteArray& linea : lector.readAllStandardOutput().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(linea).object();
            if (o.isEmpty()) {
                continue;
            }
            leidos.push_back({o["nivel"].toInt(), o["rol"].toString(), o["nombre"].toString(),
                              o["descripcion"].toString(), o["marcable"].toBool(),
                              o["marcado"].toBool()});
        }
        return leidos;
    }

    static const Accesible* Buscar(const std::vector<Accesible>& todos, const QString& rol,
                                   const QString& nombre) {
        for (const Accesible& uno : todos) {
            if (uno.rol == rol && uno.nombre == nombre) {
                return &uno;
            }
        }
        return nullptr;
    }

    static std::string Volcado(const std::vector<Accesible>& todos) {
        std::string texto;
        for (const Accesible& uno : todos) {
            texto += std::string(static_cast<std::size_t>(uno.nivel) * 2, ' ') +
                     uno.rol.toStdString() + " \"" + uno.nombre.toStdString() + "\" (" +
                     uno.descripcion.toStdString() + ")" + (uno.marcable ? " marcable" : "") +
                     (uno.marcado ? " marcado" : "") + "\n";
        }
        return texto;
    }
};

TEST_F(AccesibilidadTest, EveryControlOfTheThreeWindowsHasANameAndADescription) {
    Crear("a.bas", "x\r\n");
    Crear("b.bas", "x\r\n");
    prueba::MostrarActiva(*ventana_);
    ElegirProyecto(EscribirProyecto("Module=A; a.bas\r\nModule=B; b.bas\r\n"));
    ClicEnMarca(1);
    AlmacenConfig almacen(RutaIni());
    frmConfig config(almacen, interaccion_, *reportero_);
    config.show();
    frmAbout acercaDe;
    acercaDe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&acercaDe));

    const std::vector<Accesible> todos = Leer();
    ASSERT_FALSE(todos.empty());
    const std::string volcado = Volcado(todos);

    // What lies inside a combo box (its drop-down list) is Qt's own; an
    // entry of a list, or a label, is named by what it shows and needs no
    // description.
    std::vector<QString> padres;
    for (const Accesible& uno : todos) {
        padres.resize(static_cast<std::size_t>(uno.nivel));
        const bool enCombo = std::find(padres.begin(), padres.end(), "combo box") != padres.end();
        padres.push_back(uno.rol);
        if (!EsControl(uno.rol) || enCombo) {
            continue;
        }
        EXPECT_FALSE(uno.nombre.isEmpty()) << uno.rol.toStdString() << "\n" << volcado;
        const bool entrada = padres.size() >= 2 && padres[padres.size() - 2] == "list";
        if (uno.rol != "label" && !entrada) {
            EXPECT_FALSE(uno.descripcion.isEmpty())
                << uno.rol.toStdString() << " " << uno.nombre.toStdString();
        }
    }
    // On Linux a combo box is named by its value, as Qt has it: its
    // description says what the value is.
    const Accesible* tipos = Buscar(todos, "combo box", "< Todo >");
    ASSERT_NE(tipos, nullptr) << volcado;
    EXPECT_EQ(tipos->descripcion, "El tipo de los miembros del proyecto que se listan");
    for (const auto& [rol, nombre] : std::vector<std::pair<QString, QString>>{
             {"text", "Proyecto"},
             {"list", "Archivos del proyecto"},
             {"text", "Registro"},
             {"progress bar", "Progreso del formateo"},
             {"check box", "Adicionar una linea vacia antes de una rutina."},
             {"push button", "Aceptar"},
             {"push button", "Cancelar"}}) {
        const Accesible* control = Buscar(todos, rol, nombre);
        ASSERT_NE(control, nullptr) << rol.toStdString() << " " << nombre.toStdString() << "\n"
                                    << volcado;
        EXPECT_FALSE(control->descripcion.isEmpty()) << nombre.toStdString();
    }
    for (const char* etiqueta : {"Do/While", "If", "Select/Case", "Sub/Function", "Type/Enum",
                                 "For", "With", "Property"}) {
        const Accesible* caja = Buscar(todos, "text", etiqueta);
        ASSERT_NE(caja, nullptr) << etiqueta << "\n" << volcado;
        EXPECT_TRUE(caja->descripcion.contains(etiqueta)) << caja->descripcion.toStdString();
    }
    EXPECT_EQ(Buscar(todos, "text", "Indentar (en espacios)"), nullptr) << volcado;

    // Both entries are check boxes, which can be ticked, and the ticked one
    // says so. (The bus has a state "checkable" too, which this Qt does not
    // send for any control; the role says it.)
    const Accesible* a = Buscar(todos, "check box", Miembro("a.bas"));
    const Accesible* b = Buscar(todos, "check box", Miembro("b.bas"));
    ASSERT_NE(a, nullptr) << volcado;
    ASSERT_NE(b, nullptr) << volcado;
    EXPECT_FALSE(a->marcado);
    EXPECT_TRUE(b->marcado);
}

}  // namespace
}  // namespace sangrix
