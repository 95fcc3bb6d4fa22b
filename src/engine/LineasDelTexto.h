#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SANGRIX_SSE2 1
#endif

namespace sangrix {

// One line of a text as LineasDelTexto finds it: its bytes without the
// break, where they start and end once the spaces at both ends go
// (texto::RecortarLinea's trimming), where the first word of what is kept
// ends (at its first space), and whether it holds a ":".
struct LineaLeida {
    std::string_view linea;
    std::size_t inicio = 0;   // the first byte that is no space, or the end
    std::size_t fin = 0;      // one past the last byte kept
    std::size_t palabra = 0;  // one past the first word
    bool dosPuntos = false;
    std::string_view Recortada() const { return linea.substr(inicio, fin - inicio); }
};

// Splits a text into lines as ParaCadaLinea does and trims each as
// texto::RecortarLinea does, in one pass: the 128 bytes from the start of a
// line are looked at 16 at a time (with SSE2 where the processor has it,
// byte by byte elsewhere) for every LF, space and colon at once, so that a
// line shorter than that, as most are, costs a few bit operations instead
// of searches and byte loops. Longer lines go a block of 64 bytes at a time.
//
// A text read as LF alone (`soloLf`) stops at the first CR LF: such a text
// uses CR LF, and its lines are other ones.
class LineasDelTexto {
  public:
    LineasDelTexto(std::string_view texto, bool soloLf) : texto_(texto), soloLf_(soloLf) {}

    // The next line into `leida`; false once the text after the last break
    // (even empty) was given, or at a CR LF in a text read as LF alone.
    bool Siguiente(LineaLeida& leida) {
        if (terminado_) {
            return false;
        }
        const std::size_t inicio = posicion_;
        if (texto_.size() - inicio >= 2 * kBloque) {
            const char* datos = texto_.data() + inicio;
            const Mascaras bajo = Calcular(datos);
            if (bajo.lf != 0) {
                const auto n = static_cast<std::size_t>(std::countr_zero(bajo.lf));
                if (Terminar(leida, datos, n)) {
                    Medir(bajo.espacios & Hasta(leida.linea.size()),
                          ~bajo.espacios & Hasta(leida.linea.size()), bajo.dosPuntos, leida);
                    return true;
                }
            } else {
                const Mascaras alto = Calcular(datos + kBloque);
                if (alto.lf != 0) {
                    const std::size_t n =
                        kBloque + static_cast<std::size_t>(std::countr_zero(alto.lf));
                    if (Terminar(leida, datos, n)) {
                        MedirLarga({bajo, alto}, leida);
                        return true;
                    }
                }
            }
            if (terminado_) {
                return false;
            }
        }
        return SiguienteLarga(leida);
    }

    // The text read as LF alone holds a CR LF: it uses CR LF.
    bool ConCrLf() const { return conCrLf_; }

  private:
    static constexpr std::size_t kNinguno = static_cast<std::size_t>(-1);
    static constexpr std::size_t kBloque = 64;

    // The LFs, spaces and colons of 64 bytes, a bit a byte.
    struct Mascaras {
        std::uint64_t lf;
        std::uint64_t espacios;
        std::uint64_t dosPuntos;
    };

    // Those of the 128 bytes from a line's start.
    struct Ventana {
        Mascaras bajo;
        Mascaras alto;
    };

#ifdef SANGRIX_SSE2
    static std::uint64_t Bits(__m128i a, __m128i b, __m128i c, __m128i d, __m128i byte) {
        const auto de = [&](__m128i v, int i) {
            return static_cast<std::uint64_t>(
                       static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, byte))))
                   << (16 * i);
        };
        return de(a, 0) | de(b, 1) | de(c, 2) | de(d, 3);
    }

    static Mascaras Calcular(const char* datos) {
        const auto cargar = [&](int i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + 16 * i));
        };
        const __m128i a = cargar(0), b = cargar(1), c = cargar(2), d = cargar(3);
        return {Bits(a, b, c, d, _mm_set1_epi8('\n')), Bits(a, b, c, d, _mm_set1_epi8(' ')),
                Bits(a, b, c, d, _mm_set1_epi8(':'))};
    }
#else
    static Mascaras Calcular(const char* datos) {
        Mascaras m{0, 0, 0};
        for (std::size_t i = 0; i < kBloque; ++i) {
            m.lf |= static_cast<std::uint64_t>(datos[i] == '\n') << i;
            m.espacios |= static_cast<std::uint64_t>(datos[i] == ' ') << i;
            m.dosPuntos |= static_cast<std::uint64_t>(datos[i] == ':') << i;
        }
        return m;
    }
#endif

    // Bits `desde` to 63 of a mask, `desde` from 0 to 64.
    static std::uint64_t Desde(std::size_t desde) {
        return desde >= kBloque ? 0 : ~std::uint64_t{0} << desde;
    }
    // Bits 0 to `hasta` - 1, `hasta` from 0 to 64.
    static std::uint64_t Hasta(std::size_t hasta) {
        return hasta >= kBloque ? ~std::uint64_t{0} : (std::uint64_t{1} << hasta) - 1;
    }

    // The bits of a 128-byte mask in [desde, hasta): the low word, then the
    // high one.
    struct Par {
        std::uint64_t bajo, alto;
        bool Vacio() const { return (bajo | alto) == 0; }
        std::size_t Primero() const {
            return bajo != 0 ? static_cast<std::size_t>(std::countr_zero(bajo))
                             : kBloque + static_cast<std::size_t>(std::countr_zero(alto));
        }
        std::size_t TrasUltimo() const {
            return alto != 0 ? 2 * kBloque - static_cast<std::size_t>(std::countl_zero(alto))
                             : kBloque - static_cast<std::size_t>(std::countl_zero(bajo));
        }
    };
    static Par Entre(std::uint64_t bajo, std::uint64_t alto, std::size_t desde, std::size_t hasta) {
        const auto menos = [](std::size_t x) { return x > kBloque ? x - kBloque : 0; };
        return {bajo & Desde(desde) & Hasta(hasta),
                alto & Desde(menos(desde)) & (hasta > kBloque ? Hasta(hasta - kBloque) : 0)};
    }

    // The line that the LF `n` bytes after `datos`, its start, ends, when it
    // does: with LF alone any LF, unless a CR comes before it (the text
    // uses CR LF then, and there are no more lines); with CR LF only one
    // that a CR comes before.
    bool Terminar(LineaLeida& leida, const char* datos, std::size_t n) {
        const bool conRetorno = n > 0 && datos[n - 1] == '\r';
        if (soloLf_ ? conRetorno : !conRetorno) {
            conCrLf_ = terminado_ = soloLf_;
            return false;
        }
        leida.linea = std::string_view(datos, soloLf_ ? n : n - 1);
        posicion_ += n + 1;
        return true;
    }

    // The trimming, first word and colons of a line shorter than 64 bytes,
    // from the masks of its spaces, of its other bytes and of the colons of
    // the 64 bytes from its start.
    void Medir(std::uint64_t espacios, std::uint64_t otros, std::uint64_t dosPuntos,
               LineaLeida& leida) const {
        const std::size_t largo = leida.linea.size();
        if (otros == 0) {
            leida.inicio = leida.fin = leida.palabra = largo;
            leida.dosPuntos = false;
            return;
        }
        const auto primero = static_cast<std::size_t>(std::countr_zero(otros));
        const std::size_t ultimo = kBloque - static_cast<std::size_t>(std::countl_zero(otros));
        leida.inicio = primero;
        leida.fin = soloLf_ && leida.linea[ultimo - 1] == '\r' ? largo : ultimo;
        const std::uint64_t tras = espacios & Desde(primero) & Hasta(leida.fin);
        leida.palabra = tras != 0 ? static_cast<std::size_t>(std::countr_zero(tras)) : leida.fin;
        leida.dosPuntos = (dosPuntos & Desde(primero) & Hasta(ultimo)) != 0;
    }

    // The same for a line of 64 to 127 bytes, from the masks of the 128
    // bytes from its start.
    void MedirLarga(const Ventana& v, LineaLeida& leida) const {
        const std::size_t largo = leida.linea.size();
        const Par otros = Entre(~v.bajo.espacios, ~v.alto.espacios, 0, largo);
        if (otros.Vacio()) {
            leida.inicio = leida.fin = leida.palabra = largo;
            leida.dosPuntos = false;
            return;
        }
        const std::size_t primero = otros.Primero();
        const std::size_t ultimo = otros.TrasUltimo();
        leida.inicio = primero;
        // With LF alone, the spaces after a CR that ends the line stay: the
        // CR and the break would read as CR LF.
        leida.fin = soloLf_ && leida.linea[ultimo - 1] == '\r' ? largo : ultimo;
        const Par espacios = Entre(v.bajo.espacios, v.alto.espacios, primero, leida.fin);
        leida.palabra = espacios.Vacio() ? leida.fin : espacios.Primero();
        leida.dosPuntos = !Entre(v.bajo.dosPuntos, v.alto.dosPuntos, primero, ultimo).Vacio();
    }

    // A line of 128 bytes or more, one that holds a LF alone in a CR LF
    // text, or one among the last 128 bytes: a block of 64 bytes at a time.
    bool SiguienteLarga(LineaLeida& leida) {
        const std::size_t inicio = posicion_;
        std::size_t fin = BuscarLf(inicio);
        std::size_t siguiente = fin + 1;
        if (soloLf_) {
            if (fin != kNinguno && fin > 0 && texto_[fin - 1] == '\r') {
                conCrLf_ = terminado_ = true;
                return false;
            }
        } else {
            // Only a LF right after a CR of this line ends it.
            while (fin != kNinguno && (fin == inicio || texto_[fin - 1] != '\r')) {
                fin = BuscarLf(fin + 1);
            }
            siguiente = fin + 1;
            fin = fin == kNinguno ? kNinguno : fin - 1;
        }
        if (fin == kNinguno) {
            fin = texto_.size();
            terminado_ = true;
        }
        posicion_ = siguiente;
        leida.linea = texto_.substr(inicio, fin - inicio);
        Recortar(inicio, fin, leida);
        return true;
    }

    // The masks of the block of 64 bytes at `bloque` (a multiple of 64).
    const Mascaras& BloqueEn(std::size_t bloque) {
        if (bloque != bloque_) {
            bloque_ = bloque;
            if (texto_.size() - bloque >= kBloque) {
                mascaras_ = Calcular(texto_.data() + bloque);
            } else {
                // The last block, short, padded with bytes that are none of
                // those.
                char cola[kBloque] = {};
                std::memcpy(cola, texto_.data() + bloque, texto_.size() - bloque);
                mascaras_ = Calcular(cola);
            }
        }
        return mascaras_;
    }

    // The first LF at or after `desde`, or kNinguno.
    std::size_t BuscarLf(std::size_t desde) {
        if (desde >= texto_.size()) {
            return kNinguno;
        }
        std::size_t bloque = desde & ~(kBloque - 1);
        std::uint64_t lf = BloqueEn(bloque).lf & Desde(desde - bloque);
        while (lf == 0) {
            bloque += kBloque;
            if (bloque >= texto_.size()) {
                return kNinguno;
            }
            lf = BloqueEn(bloque).lf;
        }
        return bloque + static_cast<std::size_t>(std::countr_zero(lf));
    }

    // The spaces at both ends of the line [inicio, fin), as RecortarLinea
    // takes them off; then its first word and its colons, byte by byte as
    // such a line is rare.
    void Recortar(std::size_t inicio, std::size_t fin, LineaLeida& leida) {
        std::size_t primero = inicio;
        while (primero < fin) {
            const std::size_t bloque = primero & ~(kBloque - 1);
            const std::uint64_t otros = ~BloqueEn(bloque).espacios & Desde(primero - bloque);
            if (otros != 0) {
                primero = std::min(fin, bloque + static_cast<std::size_t>(std::countr_zero(otros)));
                break;
            }
            primero = bloque + kBloque;
        }
        if (primero >= fin) {
            leida.inicio = leida.fin = leida.palabra = fin - inicio;
            leida.dosPuntos = false;
            return;
        }
        // A byte that is no space is at `primero`: the last one is there or
        // after it.
        std::size_t ultimo = fin;  // one past it
        for (;;) {
            const std::size_t bloque = (ultimo - 1) & ~(kBloque - 1);
            const std::uint64_t otros = ~BloqueEn(bloque).espacios & Hasta(ultimo - bloque);
            if (otros != 0) {
                ultimo = bloque + kBloque - static_cast<std::size_t>(std::countl_zero(otros));
                break;
            }
            ultimo = bloque;
        }
        leida.inicio = primero - inicio;
        leida.fin = soloLf_ && texto_[ultimo - 1] == '\r' ? fin - inicio : ultimo - inicio;
        const std::string_view recortada = leida.Recortada();
        leida.palabra = leida.inicio + std::min(recortada.find(' '), recortada.size());
        leida.dosPuntos = recortada.find(':') != std::string_view::npos;
    }

    std::string_view texto_;
    bool soloLf_;
    std::size_t posicion_ = 0;
    bool terminado_ = false;
    bool conCrLf_ = false;
    std::size_t bloque_ = kNinguno;
    Mascaras mascaras_{};
};

}  // namespace sangrix
