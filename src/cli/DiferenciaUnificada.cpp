#include "DiferenciaUnificada.h"

#include <git2.h>

#include <memory>
#include <new>

#include "errors/Fallo.h"

namespace sangrix::cli {

namespace {

constexpr std::uint32_t kContexto = 3;

// libgit2 keeps its state for the whole program; it is set up once, on
// first use, from whichever thread comes first.
void IniciarBiblioteca() {
    static const int iniciada = git_libgit2_init();
    (void)iniciada;
}

// "inicio,cuantas" as diff -u writes it; one line is just its number.
std::string Rango(int inicio, std::size_t cuantas) {
    if (cuantas == 1) {
        return std::to_string(inicio);
    }
    return std::to_string(inicio) + "," + std::to_string(cuantas);
}

struct LiberarParche {
    void operator()(git_patch* parche) const { git_patch_free(parche); }
};

}  // namespace

std::string DiferenciaUnificada(std::string_view antes, std::string_view despues,
                                std::string_view ruta) {
    std::string salida;
    if (antes == despues) {
        return salida;
    }
    IniciarBiblioteca();
    git_diff_options opciones;
    git_diff_options_init(&opciones, GIT_DIFF_OPTIONS_VERSION);
    // Windows-1252 text is text, whatever bytes it holds.
    opciones.flags |= GIT_DIFF_FORCE_TEXT;
    opciones.context_lines = kContexto;
    git_patch* crudo = nullptr;
    if (git_patch_from_buffers(&crudo, antes.data(), antes.size(), nullptr, despues.data(),
                               despues.size(), nullptr, &opciones) != 0) {
        // The library fails only when it cannot get memory.
        throw std::bad_alloc();
    }
    const std::unique_ptr<git_patch, LiberarParche> parche(crudo);

    salida += "--- ";
    salida += ruta;
    salida += "\n+++ ";
    salida += ruta;
    salida += '\n';
    const std::size_t trozos = git_patch_num_hunks(parche.get());
    for (std::size_t t = 0; t < trozos; ++t) {
        const git_diff_hunk* trozo = nullptr;
        std::size_t lineas = 0;
        git_patch_get_hunk(&trozo, &lineas, parche.get(), t);
        salida += "@@ -" + Rango(trozo->old_start, static_cast<std::size_t>(trozo->old_lines)) +
                  " +" + Rango(trozo->new_start, static_cast<std::size_t>(trozo->new_lines)) +
                  " @@\n";
        for (std::size_t l = 0; l < lineas; ++l) {
            const git_diff_line* linea = nullptr;
            git_patch_get_line_in_hunk(&linea, parche.get(), t, l);
            if (linea->origin != GIT_DIFF_LINE_CONTEXT && linea->origin != GIT_DIFF_LINE_ADDITION &&
                linea->origin != GIT_DIFF_LINE_DELETION) {
                continue;  // the library's own "no newline" marks; written below
            }
            const std::string_view texto(linea->content, linea->content_len);
            salida += static_cast<char>(linea->origin);
            salida += texto;
            if (!texto.ends_with('\n')) {
                salida += "\n\\ No newline at end of file\n";
            }
        }
    }
    return salida;
}

}  // namespace sangrix::cli
