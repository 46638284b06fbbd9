// Writing a file whole or not at all: the one way every file the program makes is written
// (world images, listings, exports, pictures, preferences, recorded sessions).
//
// The contents go to a temporary file in the folder of the file's path. Where the file system
// allows it the temporary has no name (O_TMPFILE), so a process killed while writing leaves
// nothing behind; elsewhere it is a named file beside the path, removed on every failure. When
// the contents are complete they are synced to the disk, the temporary is renamed over the path
// and the folder is synced, so a crash, a full disk or a failing write leaves either the earlier
// file or the complete new one, never a broken one and never a temporary.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tarn {

class atomicFile {
public:
    enum class temporaryKind {
        unnamedWherePossible,  // O_TMPFILE when the file system takes it, else named
        named,                 // always a named file beside the path
    };

    explicit atomicFile(std::string path, temporaryKind kind = temporaryKind::unnamedWherePossible);
    atomicFile(const atomicFile&) = delete;
    atomicFile& operator=(const atomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~atomicFile() { Discard(); }

    // Makes the temporary file. False when it cannot be made there (no such folder, no right
    // to write in it) or when something other than a file (a folder) stands at the path.
    bool Open();
    // Appends bytes to the temporary file; false, for good, when the write fails.
    bool Write(std::string_view bytes);
    // Syncs the temporary file, puts it in the path's place and syncs the folder. False, with
    // the temporary removed and any earlier file untouched, when a step (or a Write) failed.
    bool Commit();
    bool Commit(std::string_view bytes);
    // Removes the temporary file.
    void Discard();

    // Whether the open temporary has no name in the folder.
    bool Unnamed() const { return fd_ >= 0 && temporary_.empty(); }
    // errno of the step that failed, 0 when none did.
    int Error() const { return error_; }

private:
    bool Fail();
    bool PutInPlace();

    std::string path_;
    std::string temporary_;  // the named temporary; empty for an unnamed one
    temporaryKind kind_;
    int fd_ = -1;
    int error_ = 0;
};

// Writes the file at path whole or not at all through write, which writes the contents to the
// stream it is given and says whether it could make them. False, with any earlier file as it
// was and no temporary left, when the file cannot be opened (opened false), when write says so,
// or when writing or syncing fails (opened true). errno then tells the failing step's reason.
bool WriteWholeFile(const std::string& path, const std::function<bool(std::ostream&)>& write,
                    bool* opened = nullptr);
bool WriteWholeFile(const std::string& path, std::string_view bytes, bool* opened = nullptr);

}  // namespace tarn
