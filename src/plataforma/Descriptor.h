#pragma once

#include <utility>

namespace sangrix::plataforma {

// An open file or folder of the system, closed when it goes, however its
// owner leaves (a read that throws included). Only moved, never copied.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int numero) noexcept : numero_(numero) {}
    ~Descriptor() { Cerrar(); }

    Descriptor(Descriptor&& otro) noexcept : numero_(std::exchange(otro.numero_, -1)) {}
    Descriptor& operator=(Descriptor&& otro) noexcept {
        if (this != &otro) {
            Cerrar();
            numero_ = std::exchange(otro.numero_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool Abierto() const noexcept { return numero_ >= 0; }
    int Numero() const noexcept { return numero_; }

    void Cerrar() noexcept;

  private:
    int numero_ = -1;
};

}  // namespace sangrix::plataforma
