#pragma once
// The saved game at start-up: a store file that does not open and saved records that do not read
// are kept where a person can find them, never replaced unseen.

#include <filesystem>
#include <string>

namespace tidewake {

class SaveRecovery {
public:
    // Name of the folder, in the data folder, that keeps copies of damaged records.
    static constexpr const char* kDamagedFolder = "damaged";

    // Opens the store in the data folder. A store file that is not a readable database stops
    // (false, error naming the file and --fresh) with nothing touched; with fresh, it is moved
    // aside with its -wal and -shm files as preferences-damaged-<time>.db (-wal, -shm) and a new
    // store is opened. Any other failure: false with the reason in error.
    static bool openStore(const std::filesystem::path& dataFolder, bool fresh, std::string& error);

    // Copies each saved record of the open store that does not decipher or parse into
    // <data>/damaged/<key>-<time>.txt, the stored text byte for byte, and says so on stderr naming
    // the record and the copy; a record already kept by an identical copy is not copied again.
    // Runs before the game loads, whose reading writes records back. False with the reason in
    // error when a copy cannot be written (the game must then not start).
    static bool keepDamagedRecords(const std::filesystem::path& dataFolder, std::string& error);
};

}  // namespace tidewake
