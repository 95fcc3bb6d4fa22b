// --exclude reads patterns as git reads a .gitignore: the matcher is
// compared with git check-ignore itself on a table of patterns and paths.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "apoyo/Archivos.h"
#include "cli/Patron.h"

namespace sangrix::cli {
namespace {

struct CasoPatron {
    const char* nombre;
    const char* patron;
    std::vector<const char*> excluidas;
    std::vector<const char*> dejadas;
    // Paths where the matcher differs from git on purpose: a member
    // extension in any case, and a leading "./", as people write them.
    std::vector<const char*> excluidasNoComoGit = {};
};

void PrintTo(const CasoPatron& caso, std::ostream* os) {
    *os << caso.nombre;
}

// The paths git ignores under a .gitignore holding `patron` alone.
std::set<std::string> IgnoradasPorGit(const char* patron, const std::vector<const char*>& rutas) {
    QTemporaryDir repositorio;
    const QString raiz = repositorio.path();
    QProcess git;
    git.setWorkingDirectory(raiz);
    git.start(QStringLiteral("git"), {QStringLiteral("init"), QStringLiteral("-q")});
    git.waitForFinished(-1);
    prueba::Escribir((raiz + "/.gitignore").toStdString(), std::string(patron) + "\n");
    QByteArray entrada;
    for (const char* ruta : rutas) {
        const QString completa = raiz + u'/' + QString::fromUtf8(ruta);
        QDir().mkpath(QFileInfo(completa).path());
        prueba::Escribir(completa.toStdString(), "x");
        entrada += QByteArray(ruta) + '\n';
    }
    git.start(QStringLiteral("git"), {QStringLiteral("check-ignore"), QStringLiteral("--stdin")});
    git.write(entrada);
    git.closeWriteChannel();
    git.waitForFinished(-1);
    std::set<std::string> ignoradas;
    for (const QByteArray& linea : git.readAllStandardOutput().split('\n')) {
        if (!linea.isEmpty()) {
            ignoradas.insert(linea.toStdString());
        }
    }
    return ignoradas;
}

class PatronComoGit : public testing::TestWithParam<CasoPatron> {};

TEST_P(PatronComoGit, LeavesOutWhatGitIgnores) {
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) {
        GTEST_SKIP() << "git is not installed";
    }
    const CasoPatron& caso = GetParam();
    const Exclusiones exclusiones({QString::fromUtf8(caso.patron)});
    std::vector<const char*> todas = caso.excluidas;
    todas.insert(todas.end(), caso.dejadas.begin(), caso.dejadas.end());
    todas.insert(todas.end(), caso.excluidasNoComoGit.begin(), caso.excluidasNoComoGit.end());
    const std::set<std::string> deGit = IgnoradasPorGit(caso.patron, todas);
    for (const char* ruta : caso.excluidas) {
        EXPECT_TRUE(deGit.contains(ruta)) << "git keeps " << ruta;
        EXPECT_TRUE(exclusiones.ExcluyeConCarpetas(QString::fromUtf8(ruta))) << ruta;
    }
    for (const char* ruta : caso.dejadas) {
        EXPECT_FALSE(deGit.contains(ruta)) << "git ignores " << ruta;
        EXPECT_FALSE(exclusiones.ExcluyeConCarpetas(QString::fromUtf8(ruta))) << ruta;
    }
    for (const char* ruta : caso.excluidasNoComoGit) {
        EXPECT_FALSE(deGit.contains(ruta)) << "git ignores " << ruta;
        EXPECT_TRUE(exclusiones.ExcluyeConCarpetas(QString::fromUtf8(ruta))) << ruta;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PatronComoGit,
    testing::Values(
        CasoPatron{"ExtensionAtAnyDepth",
                   "*.frm",
                   {"a.frm", "sub/b.frm", "x y/c.frm"},
                   {"a.bas", "frm.bas", "a.frm.bas"},
                   {"d.FRM", "sub/e.Frm"}},
        CasoPatron{"ExtensionInCapitals", "*.FRM", {"a.FRM"}, {"a.bas"}, {"b.frm", "s/c.Frm"}},
        CasoPatron{"NameWithoutSlashAtAnyDepth",
                   "Inner",
                   {"Inner/x.bas", "a/Inner/x.bas", "a/b/Inner"},
                   {"Innerx.bas", "a/inner/x.bas", "xInner/y.bas"}},
        CasoPatron{"FolderOnly",
                   "vendor/",
                   {"vendor/x.bas", "a/vendor/b/x.bas"},
                   {"vendor.bas", "vendors/x.bas", "a/vendorx"}},
        CasoPatron{
            "AnchoredAtTheTop", "/vendor", {"vendor/x.bas", "vendor/b/y.bas"}, {"a/vendor/x.bas"}},
        CasoPatron{"SlashInsideAnchors",
                   "a/*.bas",
                   {"a/x.bas", "a/y z.bas"},
                   {"a/b/x.bas", "b/a/x.bas", "a.bas"}},
        CasoPatron{"DoubleStarBetweenFolders",
                   "a/**/x.bas",
                   {"a/x.bas", "a/b/x.bas", "a/b/c/x.bas"},
                   {"b/a/x.bas", "a/bx.bas"}},
        CasoPatron{
            "DoubleStarFirst", "**/gen", {"gen/x.bas", "a/gen/x.bas", "a/b/gen"}, {"agen/x.bas"}},
        CasoPatron{
            "DoubleStarLast", "lib/**", {"lib/x.bas", "lib/a/x.bas"}, {"lib.bas", "a/lib/x.bas"}},
        CasoPatron{"QuestionMarkIsOneCharacterButSlash",
                   "m?.bas",
                   {"m1.bas", "a/mx.bas"},
                   {"m12.bas", "m.bas", "m/.bas"}},
        CasoPatron{"Set", "[ab]*.cls", {"a1.cls", "b.cls", "s/a.cls"}, {"c1.cls", "A1.cls"}},
        CasoPatron{"NegatedSet", "[!ab]*.cls", {"c1.cls", "s/z.cls"}, {"a1.cls", "b.cls"}},
        CasoPatron{"EscapedCharacter", "\\#x.bas", {"#x.bas"}, {"x.bas", "\\#x.bas"}},
        CasoPatron{"RangeInASet", "[a-c]x.bas", {"bx.bas"}, {"dx.bas"}},
        CasoPatron{"BracketFirstInASetIsAMember", "[]a].bas", {"].bas", "a.bas"}, {"b.bas"}},
        CasoPatron{"NegationMarkIsNoMember", "[!a].bas", {"!.bas", "b.bas"}, {"a.bas"}},
        CasoPatron{"BracketNeverClosedMatchesNothing", "[a.bas", {}, {"a.bas", "[a.bas"}},
        CasoPatron{"OtherSymbolsAreOrdinary", "(a)+.bas", {"(a)+.bas"}, {"a.bas", "aa.bas"}},
        CasoPatron{"DotIsNoWildcard", "a.bas", {"a.bas"}, {"axbas"}},
        CasoPatron{"StarAlone", "*", {"a.bas", "b/c.frm"}, {}},
        CasoPatron{"LeadingDotSlash",
                   "./vendor/*",
                   {},
                   {"a/vendor/x.bas", "vendor.bas"},
                   {"vendor/x.bas", "vendor/a/y.bas"}}),
    [](const testing::TestParamInfo<CasoPatron>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace sangrix::cli
