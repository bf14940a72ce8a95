// Paths that name something other than a regular file, one of each kind a
// program may be given where it expects a file: a FIFO (which a reader
// waits on until a writer comes), a folder and a device. Not on Windows.
#pragma once

#include "tests/support/temp_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace testsupport {

// The FIFO and the folder are in the test program's own folder (tempFile),
// made with the object and removed with it; the device is /dev/null.
class SpecialFiles {
public:
    explicit SpecialFiles(const std::string& name)
        : fifo_(tempFile(name + "_fifo")), folder_(tempFile(name + "_folder")) {
        std::filesystem::remove_all(fifo_);
        std::filesystem::remove_all(folder_);
        if (mkfifo(fifo_.c_str(), 0600) != 0 || !std::filesystem::create_directory(folder_)) paths_.clear();
    }
    ~SpecialFiles() {
        std::filesystem::remove_all(fifo_);
        std::filesystem::remove_all(folder_);
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    // The three paths; empty where the FIFO or the folder could not be made.
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::string fifo_, folder_;
    std::vector<std::string> paths_{fifo_, folder_, "/dev/null"};
};

}  // namespace testsupport
