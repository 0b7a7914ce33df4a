// Stands in for the map viewer and the cross-section program: records where it
// ran and what it was asked, changes the documents it was handed and leaves
// "Save.txt" as a program that applied its work does.
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main()
{
    const fs::path here = fs::current_path();
    std::ofstream(here / "ran.txt", std::ios::binary) << here.string();
    for (const char* request : {"Request.txt", "Request.xml"})
        if (fs::exists(here / request))
            fs::copy_file(here / request, here / (std::string(request) + ".seen"), fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& entry : fs::directory_iterator(here)) {
        const fs::path ext = entry.path().extension();
        if (ext == ".hei" || ext == ".dan")
            std::ofstream(entry.path(), std::ios::binary | std::ios::app) << "+changed";
    }
    std::ofstream(here / "Save.txt", std::ios::binary) << "1";
    return 0;
}
