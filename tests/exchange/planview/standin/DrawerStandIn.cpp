// Stands in for the 3D CAD drawer: records each run in its working folder as
// "run-<n>.txt" (the argument count, each argument on a line, then the request
// it was handed as it found it) and leaves "drawn.txt" in the output folder.
// With TERVIX_DRAWER_HOLD set it also leaves its process id in "pid.txt" and
// then stays until it is ended.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    const fs::path here = fs::current_path();
    int n = 1;
    while (fs::exists(here / ("run-" + std::to_string(n) + ".txt")))
        ++n;
    const fs::path record = here / ("run-" + std::to_string(n) + ".txt");
    const bool hold = std::getenv("TERVIX_DRAWER_HOLD") != nullptr;
    if (hold)
        std::ofstream(here / "pid.txt", std::ios::binary) << getpid();
    {
        std::ofstream out(record.string() + ".part", std::ios::binary);
        out << argc - 1 << '\n';
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
        out << "--\n";
        if (argc > 2) {
            std::ifstream request(argv[2], std::ios::binary);
            out << std::string(std::istreambuf_iterator<char>(request), std::istreambuf_iterator<char>());
        }
    }
    // Whole once it has its name: a test never reads half a record.
    fs::rename(record.string() + ".part", record);
    if (argc > 3 && fs::is_directory(argv[3]))
        std::ofstream(fs::path(argv[3]) / "drawn.txt", std::ios::binary) << n;
    if (hold)
        std::this_thread::sleep_for(std::chrono::minutes(2));
    return 0;
}
