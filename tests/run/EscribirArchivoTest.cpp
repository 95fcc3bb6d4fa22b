/*
 * Checks the writing of a formatted text over an existing file: the bytes it leaves, the
 * permissions and owner it keeps, and what happens when the write fails. Each test makes its files
 * in its own temporary folder, writes, and reads back the bytes. Several also list the folder, to
 * show that nothing else is left in it. The last test lowers a system limit and therefore runs its
 * write in a child process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "errors/Fallo.h"
#include "run/EscribirArchivo.h"
#include "run/IgnorarSenalDeLimite.h"

namespace sangrix {
namespace {

class EscribirArchivoTest : public testing::Test {
  protected:
    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

    QString Crear(const QString& nombre, const QByteArray& contenido) {
        QFile archivo(Ruta(nombre));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that gives one.
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
        return Ruta(nombre);
    }

    static QByteArray Leer(const QString& ruta) {
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return archivo.readAll();
    }

    QStringList Entradas() const {
        // Hidden files are listed too, so that a leftover whose name starts with a dot does not go
        // unseen.
        return QDir(carpeta_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir carpeta_;
};

TEST_F(EscribirArchivoTest, WritesTheTextAndOneBreakOfItsKind) {
    const QString crlf = Crear("a.bas", "viejo");
    // The break is added whatever the text ends in: this one already ends in CR LF and gets a
    // second, and the empty text below becomes a lone break.
    EscribirArchivo(crlf, "x\r\ny\r\n", SaltoLinea::CrLf);
    EXPECT_EQ(Leer(crlf), QByteArray("x\r\ny\r\n\r\n"));

    const QString lf = Crear("b.bas", "viejo");
    EscribirArchivo(lf, "x\ny", SaltoLinea::Lf);
    EXPECT_EQ(Leer(lf), QByteArray("x\ny\n"));

    const QString vacio = Crear("c.bas", "");
    EscribirArchivo(vacio, "", SaltoLinea::CrLf);
    EXPECT_EQ(Leer(vacio), QByteArray("\r\n"));
}

TEST_F(EscribirArchivoTest, KeepsCodePageBytesAndPermissions) {
    const QString ruta = Crear("a.bas", "viejo");
    // Group may read and others may not, a mix that a newly created file would hardly have by
    // chance.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The bytes F1 and 80 are not valid UTF-8 here, so any conversion on the way to the disk would
    // change them.
    EscribirArchivo(ruta, "A\xF1o \x80", SaltoLinea::CrLf);
    EXPECT_EQ(Leer(ruta), QByteArray("A\xF1o \x80\r\n"));
    // Besides the owner's rights Qt reports those of the current user, who owns this file, so the
    // User flags appear without having been set.
    EXPECT_EQ(QFile::permissions(ruta), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(Entradas(), QStringList{"a.bas"});
}

TEST_F(EscribirArchivoTest, ReadOnlyFileIsRefusedAndKept) {
    const QString ruta = Crear("a.bas", "viejo");
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        EscribirArchivo(ruta, "nuevo", SaltoLinea::CrLf);
        FAIL() << "expected a failure";
    } catch (const Fallo& fallo) {
        EXPECT_EQ(fallo.Numero(), numero_fallo::kPermisoDenegado);
        // The message must name the file and give the reason, not just carry the right number.
        EXPECT_NE(fallo.Descripcion().find(ruta.toStdString()), std::string::npos);
        EXPECT_NE(fallo.Descripcion().find("solo lectura"), std::string::npos);
    }
    EXPECT_EQ(Leer(ruta), QByteArray("viejo"));
    EXPECT_EQ(Entradas(), QStringList{"a.bas"});
}

TEST_F(EscribirArchivoTest, DirectoryInPlaceOfTheFileIsRefused) {
    ASSERT_TRUE(QDir(carpeta_.path()).mkdir("a.bas"));
    EXPECT_THROW(EscribirArchivo(Ruta("a.bas"), "nuevo", SaltoLinea::CrLf), Fallo);
    EXPECT_TRUE(QFileInfo(Ruta("a.bas")).isDir());
}

TEST_F(EscribirArchivoTest, FolderThatCannotBeWrittenLeavesTheFileAlone) {
    // The folder "falta" does not exist, so nothing can be created in it. The failure must not
    // bring the file into being either.
    const QString ruta = Ruta("falta/a.bas");
    EXPECT_THROW(EscribirArchivo(ruta, "nuevo", SaltoLinea::CrLf), Fallo);
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(EscribirArchivoTest, FileOfAnotherUserWrittenByRootKeepsItsOwnerAndGroup) {
    // The system lets no ordinary user give a file away, so the case cannot be set up without
    // root.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const QString ruta = Crear("a.bas", "viejo");
    constexpr uid_t kNadie = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(ruta).constData(), kNadie, kNadie), 0);
    EscribirArchivo(ruta, "nuevo", SaltoLinea::CrLf);
    EXPECT_EQ(Leer(ruta), QByteArray("nuevo\r\n"));
    // A new file put in place of the old one would belong to root, so the owner and group must
    // have been carried over.
    EXPECT_EQ(QFileInfo(ruta).ownerId(), kNadie);
    EXPECT_EQ(QFileInfo(ruta).groupId(), kNadie);
}

// Without it the system ends the program halfway through the file.
TEST_F(EscribirArchivoTest, WritePastTheSystemsSizeLimitIsReportedAndTheProgramGoesOn) {
    const QString ruta = Crear("a.bas", "viejo");
    // The block runs in a child process, so the lowered limit and the changed signal handling end
    // with it and do not reach the other tests.
    EXPECT_EXIT(
        {
            IgnorarSenalDeLimiteDeTamano();
            struct rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            try {
                // The text is 10,000 bytes and the limit 4,096, so the write fails part of the way
                // through.
                EscribirArchivo(ruta, std::string(10000, 'x'), SaltoLinea::CrLf);
            } catch (const Fallo& fallo) {
                // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the
                // message has to be printed there.
                std::fprintf(stderr, "%s\n", fallo.Descripcion().c_str());
                // The exit code tells the outcomes apart: 0 for the expected failure, 1 for one
                // with another number, 2 for a write that reported none.
                std::exit(fallo.Numero() == numero_fallo::kDiscoLleno ? 0 : 1);
            }
            std::exit(2);
        },
        testing::ExitedWithCode(0), "a.bas: el archivo es demasiado grande");
    // Checked in the parent, on the file the child left behind: the old contents are whole, not
    // cut or half replaced.
    EXPECT_EQ(Leer(ruta), QByteArray("viejo"));
    EXPECT_EQ(Entradas(), QStringList{"a.bas"});
}

}  // namespace
}  // namespace sangrix
