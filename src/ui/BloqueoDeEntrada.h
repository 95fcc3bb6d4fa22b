#pragma once

#include <QObject>

class QEvent;

namespace sangrix {

// While it lives, drops every click, key, wheel turn and context menu that
// the person gives the application, except to a modal box opened meanwhile
// (a question or an error of the run), which must still be answered. Input
// dropped this way is gone: it does not act once the lock ends.
class BloqueoDeEntrada : public QObject {
  public:
    BloqueoDeEntrada();
    ~BloqueoDeEntrada() override;

    BloqueoDeEntrada(const BloqueoDeEntrada&) = delete;
    BloqueoDeEntrada& operator=(const BloqueoDeEntrada&) = delete;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace sangrix
