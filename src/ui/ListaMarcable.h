#pragma once

#include <QListWidget>

namespace sangrix {

// The member list, as it shows itself to a screen reader: each entry as a
// check box, with its name, its description, whether it is ticked, and the
// action that ticks it, so that an entry not ticked still says it can be.
class ListaMarcable : public QListWidget {
    Q_OBJECT

  public:
    explicit ListaMarcable(QWidget* padre = nullptr);
};

}  // namespace sangrix
