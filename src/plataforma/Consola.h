#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace sangrix::plataforma {

// The calls by which a program asks the console it writes to for UTF-8 and
// for escape codes, and puts it back as it was: the seam where tests stand
// in for a console, since their output is a pipe. Windows' console answers
// them; elsewhere there is none to ask, and a terminal takes both as it is.
class LlamadasDeConsola {
  public:
    virtual ~LlamadasDeConsola() = default;

    // The modes of the console that standard error writes to; false when
    // it writes to none.
    virtual bool LeerModo(std::uint32_t& modo) = 0;
    virtual bool PonerModo(std::uint32_t modo) = 0;
    // The code page the console shows output in; 0 when there is no console.
    virtual std::uint32_t LeerPagina() = 0;
    virtual bool PonerPagina(std::uint32_t pagina) = 0;
    // `alTerminar` runs when the console ends the program (Ctrl+C, Ctrl+Break,
    // its window closed) before the program ends; nothing undoes it.
    virtual void AlTerminarDesdeLaConsola(std::function<void()> alTerminar) = 0;
};

// The calls of the system's console.
LlamadasDeConsola& ConsolaDelSistema();

// While it lives, the console shows UTF-8 and takes the escape codes of a
// progress line, where it can be asked to; when it goes, or when the
// console ends the program first, the code page and the modes are put back
// as they were, so the shell after the program shows its text as before.
class ConsolaPreparada {
  public:
    static constexpr std::uint32_t kUtf8 = 65001;
    static constexpr std::uint32_t kTerminalVirtual = 0x0004;

    explicit ConsolaPreparada(LlamadasDeConsola& llamadas);
    ~ConsolaPreparada();
    ConsolaPreparada(const ConsolaPreparada&) = delete;
    ConsolaPreparada& operator=(const ConsolaPreparada&) = delete;

    // Whether a line may be redrawn with escape codes: false only for a
    // console that did not take them, where the line is redrawn with spaces.
    bool TomaEscapes() const noexcept { return tomaEscapes_; }

  private:
    void Restaurar();

    LlamadasDeConsola& llamadas_;
    std::uint32_t pagina_ = 0;
    std::uint32_t modo_ = 0;
    bool paginaCambiada_ = false;
    bool modoCambiado_ = false;
    bool tomaEscapes_ = true;
    std::atomic<bool> restaurada_{false};
};

}  // namespace sangrix::plataforma
