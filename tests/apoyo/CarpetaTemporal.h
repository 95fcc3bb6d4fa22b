#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace sangrix::prueba {

// A new folder of the test's own under the system's temporary one, removed
// with all it holds when the test ends, even where the test took its
// permissions away. It is the folder's path, so a test writes
// `carpeta_ / "m.bas"`. Plain C++, for the tests that link no Qt.
class CarpetaTemporal : public std::filesystem::path {
  public:
    CarpetaTemporal() : std::filesystem::path(Crear()) {}
    ~CarpetaTemporal() {
        std::error_code error;
        std::filesystem::permissions(*this, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(*this, error);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // Every name the folder holds, hidden ones included, in order: whatever
    // a write left beside the user's file shows here, however it is named.
    std::vector<std::string> Nombres() const {
        std::vector<std::string> nombres;
        for (const std::filesystem::directory_entry& entrada :
             std::filesystem::directory_iterator(*this)) {
            nombres.push_back(entrada.path().filename().string());
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

  private:
    // A name nobody else holds: making the folder fails where one does.
    static std::filesystem::path Crear() {
        namespace fs = std::filesystem;
        std::random_device azar;
        for (;;) {
            const fs::path ruta = fs::temp_directory_path() / ("sangrix-" + std::to_string(azar()));
            if (fs::create_directory(ruta)) {
                fs::permissions(ruta, fs::perms::owner_all);
                return ruta;
            }
        }
    }
};

}  // namespace sangrix::prueba
