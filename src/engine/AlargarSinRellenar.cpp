// Built in the newest language mode the compiler has (see CMakeLists.txt):
// std::string::resize_and_overwrite is what leaves the new bytes alone.
#include "AlargarSinRellenar.h"

namespace sangrix {

void AlargarSinRellenar(std::string& texto, std::size_t largo) {
#ifdef __cpp_lib_string_resize_and_overwrite
    // The length asked for, not the one the operation is given: some
    // versions of the library give it the room they took, which may be more.
    texto.resize_and_overwrite(largo, [largo](char*, std::size_t) { return largo; });
#else
    texto.resize(largo);
#endif
}

}  // namespace sangrix
