#include "shapes/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <random>
#include <streambuf>
#include <vector>

namespace tarn {

namespace {

// The folder part of path, "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Syncs the folder's entries, so that a rename in it survives a crash. File systems that
// cannot sync a folder say EINVAL, which is not a failure of the write.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int why = errno;
    ::close(fd);
    errno = why;
    return synced;
}

// An unnamed file is given its name through /proc; without /proc it could not be given one.
bool CanNameUnnamedFiles() { return ::access("/proc/self/fd", X_OK) == 0; }

// A name beside path that no file has yet, with six random letters.
std::string FreeNameBeside(const std::string& path) {
    std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = path + ".";
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// A stream buffer that hands its bytes to an atomic file in blocks.
class wholeFileBuffer : public std::streambuf {
public:
    explicit wholeFileBuffer(atomicFile& file) : file_(file), room_(64 * 1024) {
        setp(room_.data(), room_.data() + room_.size());
    }
    bool Flush() { return sync() == 0; }

protected:
    int_type overflow(int_type c) override {
        if (!Flush()) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        const std::string_view bytes(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(room_.data(), room_.data() + room_.size());
        return bytes.empty() || file_.Write(bytes) ? 0 : -1;
    }

private:
    atomicFile& file_;
    std::vector<char> room_;
};

}  // namespace

atomicFile::atomicFile(std::string path, temporaryKind kind)
    : path_(std::move(path)), kind_(kind) {}

bool atomicFile::Fail() {
    const int why = error_ != 0 ? error_ : errno;
    Discard();
    error_ = why;
    errno = why;
    return false;
}

bool atomicFile::Open() {
    Discard();
    error_ = 0;
    // A folder or another non-file in the way cannot be replaced by a file.
    struct stat info {};
    if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
        return Fail();
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
#ifdef O_TMPFILE
    if (kind_ == temporaryKind::unnamedWherePossible && CanNameUnnamedFiles()) {
        fd_ = ::open(FolderOf(path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        // Only a file system without unnamed files makes a named one; other refusals (no
        // folder, no right to write) refuse the named one as well.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Fail();
    }
#endif
    std::vector<char> name(path_.begin(), path_.end());
    const char suffix[] = ".XXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) return Fail();
    temporary_ = name.data();
    // mkstemp makes the file private; give it the mode a new file gets.
    ::fchmod(fd_, 0666 & ~mask);
    return true;
}

bool atomicFile::Write(std::string_view bytes) {
    if (fd_ < 0 || error_ != 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// An unnamed temporary is linked to a free name beside the path (straight to the path when no
// file is there), a named one already has its name; the rename then replaces the earlier file
// in one step.
bool atomicFile::PutInPlace() {
    if (temporary_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = FreeNameBeside(path_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporary_ = name;
                break;
            }
            if (errno != EEXIST) return false;
        }
        if (temporary_.empty()) return false;
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) return false;
    temporary_.clear();
    return true;
}

bool atomicFile::Commit() {
    if (fd_ < 0) {
        if (error_ == 0) error_ = EBADF;
        return Fail();
    }
    if (error_ != 0) return Fail();
    if (::fsync(fd_) != 0 || !PutInPlace()) return Fail();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail();
    if (!SyncFolder(FolderOf(path_))) return Fail();
    return true;
}

bool atomicFile::Commit(std::string_view bytes) {
    Write(bytes);
    return Commit();
}

void atomicFile::Discard() {
    const int why = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    errno = why;
}

bool WriteWholeFile(const std::string& path, const std::function<bool(std::ostream&)>& write,
                    bool* opened) {
    atomicFile file(path);
    const bool open = file.Open();
    if (opened) *opened = open;
    if (!open) return false;
    wholeFileBuffer buffer(file);
    std::ostream out(&buffer);
    const bool made = write(out);
    const bool flushed = buffer.Flush() && static_cast<bool>(out);
    if (!made || !flushed) {
        const int why = file.Error() != 0 ? file.Error() : EIO;
        file.Discard();
        errno = why;
        return false;
    }
    return file.Commit();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, bool* opened) {
    atomicFile file(path);
    const bool open = file.Open();
    if (opened) *opened = open;
    return open && file.Commit(bytes);
}

}  // namespace tarn
