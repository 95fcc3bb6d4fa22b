#include "CompararLineas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace sangrix::diferencias {

namespace {

using Indice = std::ptrdiff_t;

// The fewest steps from each end that the search for the middle of the
// script may take before it is cut at the furthest point reached.
constexpr Indice kPasosMinimos = 2048;

// The steps allowed on texts of `lineas` lines in all: the power of two
// nearest the square root of the lines, and never fewer than the minimum.
Indice PasosMaximos(std::size_t lineas) {
    Indice pasos = 1;
    for (std::size_t resto = lineas + 3; resto != 0; resto >>= 2) {
        pasos <<= 1;
    }
    return std::max(pasos, kPasosMinimos);
}

constexpr Indice kInalcanzable = std::numeric_limits<Indice>::min() / 2;

// The part of the script where a region is cut in two: the lines from
// (x0, y0) to (x1, y1) are equal in both, and the two regions before and
// after are compared on their own.
struct Corte {
    Indice x0, y0, x1, y1;
};

class Comparador {
  public:
    // `a` and `b` are the lines searched; `enA` and `enB` give the line of
    // the whole text that each one is.
    Comparador(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
               const std::vector<std::uint32_t>& enA, const std::vector<std::uint32_t>& enB,
               LineasCambiadas& cambios)
        : a_(a),
          b_(b),
          enA_(enA),
          enB_(enB),
          cambios_(cambios),
          pasosMaximos_(PasosMaximos(a.size() + b.size())) {}

    // Marks the changed lines of a[xoff, xlim) against b[yoff, ylim).
    void Comparar(Indice xoff, Indice xlim, Indice yoff, Indice ylim) {
        for (;;) {
            while (xoff < xlim && yoff < ylim && a_[xoff] == b_[yoff]) {
                ++xoff;
                ++yoff;
            }
            while (xoff < xlim && yoff < ylim && a_[xlim - 1] == b_[ylim - 1]) {
                --xlim;
                --ylim;
            }
            if (xoff == xlim || yoff == ylim) {
                MarcarTodo(xoff, xlim, yoff, ylim);
                return;
            }
            const Corte corte = Partir(xoff, xlim, yoff, ylim);
            // Both regions left to compare must be smaller than this one.
            const bool avanza =
                (corte.x0 != xlim || corte.y0 != ylim) && (corte.x1 != xoff || corte.y1 != yoff);
            if (!avanza) {
                // Cannot happen; marking the region whole is still a correct script.
                MarcarTodo(xoff, xlim, yoff, ylim);
                return;
            }
            // The region before the cut is the smaller one when the search was
            // cut short, so the recursion stays shallow and the rest loops.
            Comparar(xoff, corte.x0, yoff, corte.y0);
            xoff = corte.x1;
            yoff = corte.y1;
        }
    }

  private:
    void MarcarTodo(Indice xoff, Indice xlim, Indice yoff, Indice ylim) {
        for (Indice x = xoff; x < xlim; ++x) {
            cambios_.quitadas[enA_[static_cast<std::size_t>(x)]] = true;
        }
        for (Indice y = yoff; y < ylim; ++y) {
            cambios_.puestas[enB_[static_cast<std::size_t>(y)]] = true;
        }
    }

    // The middle snake of the region (Myers 1986, section 4b): paths of d
    // steps from the start (forward) and from the end (backward), each held
    // as the furthest x reached on every diagonal k = x - y, until they meet.
    // Coordinates are relative to (xoff, yoff); the backward search runs on
    // the reversed region, where its diagonal c is the forward diagonal
    // delta - c.
    Corte Partir(Indice xoff, Indice xlim, Indice yoff, Indice ylim) {
        const Indice n = xlim - xoff;
        const Indice m = ylim - yoff;
        const Indice delta = n - m;
        const bool impar = delta % 2 != 0;
        const Indice pasos = std::min((n + m + 1) / 2, pasosMaximos_);
        const Indice desplazamiento = pasos + 1;
        adelante_.assign(static_cast<std::size_t>(2 * pasos + 3), kInalcanzable);
        atras_.assign(static_cast<std::size_t>(2 * pasos + 3), kInalcanzable);
        const auto A = [&](Indice k) -> Indice& {
            return adelante_[static_cast<std::size_t>(k + desplazamiento)];
        };
        const auto B = [&](Indice c) -> Indice& {
            return atras_[static_cast<std::size_t>(c + desplazamiento)];
        };
        const auto igualesAdelante = [&](Indice x, Indice y) {
            return a_[xoff + x] == b_[yoff + y];
        };
        const auto igualesAtras = [&](Indice x, Indice y) {
            return a_[xlim - 1 - x] == b_[ylim - 1 - y];
        };
        // One step on diagonal k from its neighbours: right from k - 1, down
        // from k + 1, whichever reaches further and stays inside the region.
        const auto paso = [&](const auto& v, Indice k, Indice d) -> Indice {
            if (d == 0) {
                return 0;
            }
            Indice x = kInalcanzable;
            if (k - 1 >= -d && v(k - 1) != kInalcanzable && v(k - 1) < n) {
                x = v(k - 1) + 1;
            }
            if (k + 1 <= d && v(k + 1) != kInalcanzable && v(k + 1) - k <= m) {
                x = std::max(x, v(k + 1));
            }
            return x;
        };

        for (Indice d = 0; d <= pasos; ++d) {
            for (Indice k = Primera(-m, d); k <= std::min(d, n); k += 2) {
                Indice x = paso(A, k, d);
                if (x == kInalcanzable) {
                    A(k) = x;
                    continue;
                }
                const Indice x0 = x;
                while (x < n && x - k < m && igualesAdelante(x, x - k)) {
                    ++x;
                }
                A(k) = x;
                const Indice c = delta - k;
                if (impar && c >= -(d - 1) && c <= d - 1 && B(c) != kInalcanzable &&
                    x + B(c) >= n) {
                    return {xoff + x0, yoff + x0 - k, xoff + x, yoff + x - k};
                }
            }
            for (Indice c = Primera(-m, d); c <= std::min(d, n); c += 2) {
                Indice x = paso(B, c, d);
                if (x == kInalcanzable) {
                    B(c) = x;
                    continue;
                }
                const Indice x0 = x;
                while (x < n && x - c < m && igualesAtras(x, x - c)) {
                    ++x;
                }
                B(c) = x;
                const Indice k = delta - c;
                if (!impar && k >= -d && k <= d && A(k) != kInalcanzable && A(k) + x >= n) {
                    return {xlim - x, ylim - (x - c), xlim - x0, ylim - (x0 - c)};
                }
            }
        }
        return CorteMasLejano(xoff, yoff, pasos, n, m, A);
    }

    // The first diagonal at or above both -d and `minima` that a path of d
    // steps reaches: those of the parity of d.
    static Indice Primera(Indice minima, Indice d) {
        const Indice k = std::max(-d, minima);
        return (k + d) % 2 == 0 ? k : k + 1;
    }

    // The search grew too long: cut at the forward point that got furthest
    // from the start.
    template <typename V>
    static Corte CorteMasLejano(Indice xoff, Indice yoff, Indice pasos, Indice n, Indice m,
                                const V& A) {
        Indice mejorX = 0;
        Indice mejorY = 0;
        for (Indice k = std::max(-pasos, -m); k <= std::min(pasos, n); ++k) {
            const Indice x = A(k);
            if (x == kInalcanzable) {
                continue;
            }
            const Indice y = x - k;
            if (x + y > mejorX + mejorY && y >= 0 && y <= m) {
                mejorX = x;
                mejorY = y;
            }
        }
        return {xoff + mejorX, yoff + mejorY, xoff + mejorX, yoff + mejorY};
    }

    const std::vector<std::uint32_t>& a_;
    const std::vector<std::uint32_t>& b_;
    const std::vector<std::uint32_t>& enA_;
    const std::vector<std::uint32_t>& enB_;
    LineasCambiadas& cambios_;
    Indice pasosMaximos_;
    std::vector<Indice> adelante_;
    std::vector<Indice> atras_;
};

// How many times each number occurs in `lineas`.
std::vector<std::uint32_t> Contar(const std::vector<std::uint32_t>& lineas, std::size_t numeros) {
    std::vector<std::uint32_t> veces(numeros, 0);
    for (const std::uint32_t linea : lineas) {
        ++veces[linea];
    }
    return veces;
}

// Leaves in `lineas` only the lines that occur in the other text, and puts
// in `donde` where each one was; the others are marked changed.
void Conservar(std::vector<std::uint32_t>& lineas, const std::vector<std::uint32_t>& enLaOtra,
               std::vector<std::uint32_t>& donde, std::vector<bool>& cambiadas) {
    donde.reserve(lineas.size());
    std::size_t quedan = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (enLaOtra[lineas[i]] == 0) {
            cambiadas[i] = true;
        } else {
            lineas[quedan++] = lineas[i];
            donde.push_back(static_cast<std::uint32_t>(i));
        }
    }
    lineas.resize(quedan);
}

}  // namespace

LineasCambiadas CompararLineas(std::vector<std::uint32_t> antes,
                               std::vector<std::uint32_t> despues) {
    LineasCambiadas cambios{std::vector<bool>(antes.size(), false),
                            std::vector<bool>(despues.size(), false)};
    std::size_t numeros = 0;
    for (const auto* lineas : {&antes, &despues}) {
        for (const std::uint32_t linea : *lineas) {
            numeros = std::max<std::size_t>(numeros, linea + std::size_t{1});
        }
    }
    std::vector<std::uint32_t> enA;
    std::vector<std::uint32_t> enB;
    {
        const std::vector<std::uint32_t> vecesEnA = Contar(antes, numeros);
        const std::vector<std::uint32_t> vecesEnB = Contar(despues, numeros);
        Conservar(antes, vecesEnB, enA, cambios.quitadas);
        Conservar(despues, vecesEnA, enB, cambios.puestas);
    }
    Comparador comparador(antes, despues, enA, enB, cambios);
    comparador.Comparar(0, static_cast<Indice>(antes.size()), 0,
                        static_cast<Indice>(despues.size()));
    return cambios;
}

}  // namespace sangrix::diferencias
