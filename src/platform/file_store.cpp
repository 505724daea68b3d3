#include "platform/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace chinup {
namespace {

namespace fs = std::filesystem;
using Fields = std::map<std::string, bool>;

constexpr std::uintmax_t largestFile = 4096;
/// A temporary file is written and renamed within moments. One that is older is left by a game that was
/// killed, and one that is younger may belong to another game that is running.
constexpr auto ageOfAbandonedFile = std::chrono::minutes(1);

/// Whether `name` is what mkstemp makes of a record's `NAME.XXXXXX`: a record's name has no dot.
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view madeUp = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const size_t dot = name.find('.');
    return dot != std::string_view::npos && dot > 0 && name.size() == dot + 7 &&
           name.find_first_not_of(madeUp, dot + 1) == std::string_view::npos;
}

/// The temporary files of writes that were cut short, in the store's own folder and no other.
void removeAbandonedFiles(const fs::path& folder) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code unreadable;
        const bool abandoned = entry.is_regular_file(unreadable) && !entry.is_symlink(unreadable) &&
                               isTemporaryName(entry.path().filename().string()) &&
                               now - entry.last_write_time(unreadable) > ageOfAbandonedFile && !unreadable;
        if (abandoned) fs::remove(entry.path(), unreadable);
    }
}

/// A line for each field, then a last line that shows the file is whole.
std::string encode(const Fields& fields) {
    std::string text;
    for (const auto& [field, value] : fields) text += field + (value ? " true\n" : " false\n");
    return text + "end\n";
}

Fields readFields(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > largestFile) return {};
    std::string text(size, '\0');
    std::ifstream(file, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size));

    Fields fields;
    std::istringstream words(text);
    for (std::string field, value; words >> field >> value;) fields[field] = value == "true";
    // Whatever we would not have written ourselves is damage.
    return encode(fields) == text ? fields : Fields{};
}

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    errno = error.value();
    return !error;
}

bool syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Some file systems cannot sync a folder; the record is in place all the same.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
}

}  // namespace

class FileStore::FileRecord : public Record {
public:
    FileRecord(FileStore& store, std::string name, Fields fields)
        : store_(store), name_(std::move(name)), fields_(std::move(fields)) {}

    std::optional<bool> read(const std::string& field) const override {
        const auto found = fields_.find(field);
        if (found == fields_.end()) return std::nullopt;
        return found->second;
    }
    void write(const std::string& field, bool value) override { fields_[field] = value; }
    void flush() override { store_.save(name_, encode(fields_)); }

private:
    FileStore& store_;
    std::string name_;
    Fields fields_;
};

FileStore::FileStore(fs::path folder, Fault fault) : folder_(std::move(folder)), fault_(std::move(fault)) {
    if (!folder_.empty()) removeAbandonedFiles(folder_);
}

Record& FileStore::open(const std::string& name) {
    auto& record = records_[name];
    if (!record) {
        Fields stored = folder_.empty() ? Fields{} : readFields(folder_ / name);
        record = std::make_unique<FileRecord>(*this, name, std::move(stored));
    }
    return *record;
}

void FileStore::save(const std::string& name, const std::string& text) {
    if ((!folder_.empty() && replaceFile(folder_ / name, text)) || std::exchange(warned_, true)) return;
    const std::string cause = std::strerror(errno);
    if (folder_.empty())
        std::cerr << "Chin Up finds no home folder to keep your progress in (HOME is not set to one)";
    else
        std::cerr << "Chin Up cannot keep your progress in " << folder_ << " (" << cause << ")";
    std::cerr << ", so what you do lasts only until the game is closed.\n";
}

bool FileStore::replaceFile(const fs::path& file, const std::string& text) const {
    if (!allows(Step::MakeFolder) || !makeFolder(folder_) || !allows(Step::CreateTemporary)) return false;

    // A name of its own, so that two running games never write into one file.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;

    const bool replaced = allows(Step::Write) && writeAll(descriptor, text) &&  //
                          allows(Step::Sync) && ::fsync(descriptor) == 0 &&     //
                          allows(Step::Rename) && std::rename(temporary.c_str(), file.c_str()) == 0;
    const int cause = errno;
    ::close(descriptor);
    if (!replaced) ::unlink(temporary.c_str());
    errno = cause;
    return replaced && allows(Step::SyncFolder) && syncFolder(folder_);
}

bool FileStore::allows(Step step) const {
    if (!fault_ || !fault_(step)) return true;
    errno = ENOSPC;
    return false;
}

}  // namespace chinup
