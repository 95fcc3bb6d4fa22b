#include "IgnorarSenalDeLimite.h"

#include <signal.h>

namespace sangrix {

void IgnorarSenalDeLimiteDeTamano() {
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorar, nullptr);
}

}  // namespace sangrix
