// Replacing a file whole or not at all.
//
// The new contents go to a temporary file in the same directory, are flushed to the disk and
// then renamed over the file's name, so a crash, a full disk or a failing write leaves either
// the earlier file or the complete new one, never a broken one.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

bool FileExists(const std::string& path);

// A shape's name as a file name: names may come from a file of anywhere, so its path
// separators ("/" and "\") are taken as "_" and the file stays in the folder it is written to.
std::string FileNameOfShape(std::string name);

class atomicFile {
public:
    explicit atomicFile(std::string path) : path_(std::move(path)) {}
    atomicFile(const atomicFile&) = delete;
    atomicFile& operator=(const atomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~atomicFile() { Discard(); }

    // Makes the temporary file; false when it cannot be made there.
    bool Open();
    // Writes bytes, syncs, closes and renames the temporary file over the path; false, with
    // the temporary file removed and any earlier file untouched, when a step fails.
    bool Commit(std::string_view bytes);
    // Removes the temporary file.
    void Discard();

private:
    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

}  // namespace tarn
