#pragma once

#include <QDateTime>
#include <functional>

namespace sangrix {

// Gives the current local date and time; tests pass a fixed one.
using Reloj = std::function<QDateTime()>;

inline QDateTime RelojDelSistema() {
    return QDateTime::currentDateTime();
}

}  // namespace sangrix
