#pragma once

#include <QString>
#include <string>

namespace sangrix {

// What became of the files of one run, counted as the run reports them.
struct RecuentoDeFormateo {
    int escritos = 0;
    int yaFormateados = 0;
    int rechazados = 0;
    int fallidos = 0;
};

// The log line that sums a run up, with its elapsed time `tiempo`.
std::string TextoResumen(const RecuentoDeFormateo& recuento, const QString& tiempo);

}  // namespace sangrix
