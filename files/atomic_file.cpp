#include "files/atomic_file.h"

#include <sys/stat.h>

namespace tarn {

std::string FileNameOfShape(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

}  // namespace tarn
