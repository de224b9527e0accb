// Writes the stored reference pages, in GBK, into the folder given as the one argument (the
// sources keep them in reference/pages/).

#include "reference/pagegen/referencepages.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    // The exit status is 2 for wrong usage, 1 when any page failed and 0 when all pages were
    // written.
    if (argc != 2) {
        std::cerr << "usage: refpagegen <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int failures = 0;
    for (const ReferencePage& page : referencePages()) {
        for (const std::string& fault : page.faults)
            std::cerr << page.name << ": " << fault << "\n";
        const std::string bytes = storedPageBytes(page);
        // A page with faults, or one whose GBK form does not round-trip (empty bytes), is skipped
        // while the other pages are still written.
        if (!page.faults.empty() || bytes.empty()) {
            std::cerr << page.name << ": not written\n";
            ++failures;
            continue;
        }
        const std::filesystem::path file = folder / (page.name + ".htm");
        // Binary mode keeps the CR LF line ends byte for byte, and trunc replaces any earlier
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checking the stream after close catches a failed open and a failed write alike.
        if (!out) {
            std::cerr << file.string() << ": cannot write\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
