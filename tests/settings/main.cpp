/*
 * Runs the settings tests while a CasaTemporal exists, or returns 1 if it is not valid.
 */
#include <gtest/gtest.h>

#include "apoyo/CasaTemporal.h"

int main(int argc, char** argv) {
    const sangrix::prueba::CasaTemporal casa;
    if (!casa.Valida()) {
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
