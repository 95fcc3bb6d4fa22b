#include "DiferenciaUnificada.h"

#include <git2.h>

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

// The library hands over the diff a hunk and a line at a time; each goes
// straight into the text, so no copy of the whole diff is kept beside it.
int Trozo(const git_diff_delta* /*delta*/, const git_diff_hunk* trozo, void* destino) {
    std::string& salida = *static_cast<std::string*>(destino);
    salida += "@@ -" + Rango(trozo->old_start, static_cast<std::size_t>(trozo->old_lines)) + " +" +
              Rango(trozo->new_start, static_cast<std::size_t>(trozo->new_lines)) + " @@\n";
    return 0;
}

int Linea(const git_diff_delta* /*delta*/, const git_diff_hunk* /*trozo*/,
          const git_diff_line* linea, void* destino) {
    if (linea->origin != GIT_DIFF_LINE_CONTEXT && linea->origin != GIT_DIFF_LINE_ADDITION &&
        linea->origin != GIT_DIFF_LINE_DELETION) {
        return 0;  // the library's own "no newline" marks; written below
    }
    std::string& salida = *static_cast<std::string*>(destino);
    const std::string_view texto(linea->content, linea->content_len);
    salida += static_cast<char>(linea->origin);
    salida += texto;
    if (!texto.ends_with('\n')) {
        salida += "\n\\ No newline at end of file\n";
    }
    return 0;
}

}  // namespace

std::string DiferenciaUnificada(std::string_view antes, std::string_view despues,
                                std::string_view ruta) {
    std::string salida;
    if (antes == despues) {
        return salida;
    }
    IniciarBiblioteca();
    salida += "--- ";
    salida += ruta;
    salida += "\n+++ ";
    salida += ruta;
    salida += '\n';

    git_diff_options opciones;
    git_diff_options_init(&opciones, GIT_DIFF_OPTIONS_VERSION);
    // Windows-1252 text is text, whatever bytes it holds.
    opciones.flags |= GIT_DIFF_FORCE_TEXT;
    opciones.context_lines = kContexto;
    if (git_diff_buffers(antes.data(), antes.size(), nullptr, despues.data(), despues.size(),
                         nullptr, &opciones, nullptr, nullptr, Trozo, Linea, &salida) != 0) {
        // The library fails only when it cannot get memory.
        throw std::bad_alloc();
    }
    return salida;
}

}  // namespace sangrix::cli
