// The other process of the folder lock's tests.
//
//   folder-lock-child <folder> take   takes the lock and ends without letting it go:
//                                     exit 0 when it was taken
//   folder-lock-child <folder> try    exit 0 when the lock was taken, 3 when another holds
//                                     it (after a wait of 100 ms)
// Exit 1 when the lock could not be made, 2 on a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/FolderLock.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    const std::string mode = argv[2];
    platform::FolderLock lock;
    platform::Status status = platform::Status::Ok();
    const auto patience = std::chrono::milliseconds(mode == "try" ? 100 : 0);
    switch (lock.Take(argv[1], patience, status)) {
        case platform::FolderLock::Outcome::Taken:
            if (mode == "take") {
                std::_Exit(0);  // no destructor lets it go
            }
            return 0;
        case platform::FolderLock::Outcome::Busy:
            return 3;
        case platform::FolderLock::Outcome::Failed:
            std::fprintf(stderr, "%s\n", status.message().c_str());
            return 1;
    }
    return 2;
}
