#pragma once

#include <QObject>
#include <functional>

class QEvent;

namespace sangrix {

// While it lives, drops every click, key, wheel turn and context menu that
// the person gives the application, except to a modal box opened meanwhile
// (a question or an error of the run), which must still be answered. Input
// dropped this way is gone: it does not act once the lock ends. Escape alone
// gets through, to `alEscape`, which may ask the person whether to stop.
class BloqueoDeEntrada : public QObject {
  public:
    explicit BloqueoDeEntrada(std::function<void()> alEscape = {});
    ~BloqueoDeEntrada() override;

    BloqueoDeEntrada(const BloqueoDeEntrada&) = delete;
    BloqueoDeEntrada& operator=(const BloqueoDeEntrada&) = delete;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    std::function<void()> alEscape_;
};

}  // namespace sangrix
