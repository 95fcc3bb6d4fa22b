#pragma once

#include <QComboBox>
#include <QTimer>
#include <functional>

namespace sangrix {

// A drop-down list that tells when its value is chosen, not each value it
// passes on the way: a pick from the open list, or Enter, counts at once;
// the arrow keys and the wheel over the closed list count once they stop
// (after a pause) or the focus leaves the box. The kind combo reloads the
// member list on a choice, which an arrow press must not do each time.
class ComboDeEleccion : public QComboBox {
  public:
    explicit ComboDeEleccion(QWidget* padre = nullptr);

    // Called once for each choice.
    void SetAlElegir(std::function<void()> alElegir) { alElegir_ = std::move(alElegir); }

    // Whether a value passed with the keys is still waiting to count.
    bool EleccionPendiente() const { return pendiente_; }

    static constexpr int kPausaMs = 700;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    void Activado();
    void Elegir();

    std::function<void()> alElegir_;
    QTimer pausa_;
    bool deCamino_ = false;
    bool pendiente_ = false;
};

}  // namespace sangrix
