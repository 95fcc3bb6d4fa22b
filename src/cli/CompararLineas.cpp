#include "CompararLineas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace sangrix::cli {

namespace {

using Indice = std::ptrdiff_t;

// Beyond this many steps from each end, the search for the middle of the
// script stops and cuts at the furthest point reached.
constexpr Indice kPasosMaximos = 1024;

constexpr Indice kInalcanzable = std::numeric_limits<Indice>::min() / 2;

// Every line becomes a number, equal lines the same number, so that
// comparing two lines costs one comparison.
void Numerar(const std::vector<std::string_view>& antes,
             const std::vector<std::string_view>& despues, std::vector<std::uint32_t>& a,
             std::vector<std::uint32_t>& b) {
    std::unordered_map<std::string_view, std::uint32_t> numeros;
    numeros.reserve(antes.size() + despues.size());
    const auto numerar = [&](const std::vector<std::string_view>& lineas,
                             std::vector<std::uint32_t>& destino) {
        destino.reserve(lineas.size());
        for (const std::string_view linea : lineas) {
            const auto [it, nueva] =
                numeros.try_emplace(linea, static_cast<std::uint32_t>(numeros.size()));
            destino.push_back(it->second);
        }
    };
    numerar(antes, a);
    numerar(despues, b);
}

// The part of the script where a region is cut in two: the lines from
// (x0, y0) to (x1, y1) are equal in both, and the two regions before and
// after are compared on their own.
struct Corte {
    Indice x0, y0, x1, y1;
};

class Comparador {
  public:
    Comparador(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
               LineasCambiadas& cambios)
        : a_(a), b_(b), cambios_(cambios) {}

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
            cambios_.quitadas[static_cast<std::size_t>(x)] = true;
        }
        for (Indice y = yoff; y < ylim; ++y) {
            cambios_.puestas[static_cast<std::size_t>(y)] = true;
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
        const Indice pasos = std::min((n + m + 1) / 2, kPasosMaximos);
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
    LineasCambiadas& cambios_;
    std::vector<Indice> adelante_;
    std::vector<Indice> atras_;
};

}  // namespace

LineasCambiadas CompararLineas(const std::vector<std::string_view>& antes,
                               const std::vector<std::string_view>& despues) {
    LineasCambiadas cambios{std::vector<bool>(antes.size(), false),
                            std::vector<bool>(despues.size(), false)};
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    Numerar(antes, despues, a, b);
    Comparador comparador(a, b, cambios);
    comparador.Comparar(0, static_cast<Indice>(a.size()), 0, static_cast<Indice>(b.size()));
    return cambios;
}

}  // namespace sangrix::cli
