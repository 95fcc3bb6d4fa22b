#pragma once

#include <QRegularExpression>
#include <QString>

namespace sangrix::cli {

// A pattern of --exclude, as the shell writes them: "*" any text ("/"
// included, so "*.frm" leaves out forms at any depth), "?" one character,
// "[...]" one of a set; the whole relative path must match.
QRegularExpression Patron(const QString& patron);

}  // namespace sangrix::cli
