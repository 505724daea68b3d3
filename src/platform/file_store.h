// The player's progress on disk: one small text file for each record.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace chinup {

/// A flush leaves wholly the old file or wholly the new one, whatever fails and whenever the game is
/// killed. A damaged file reads as an empty record. When the folder cannot be written, values live on in
/// memory and standard error says so once. A flush writes `NAME.XXXXXX` first, and what a kill leaves of
/// that is cleared away when a store of the folder is next made, so a record's name has no dot.
class FileStore : public RecordStore {
public:
    /// The steps of a flush, in order.
    enum class Step { MakeFolder, CreateTemporary, Write, Sync, Rename, SyncFolder };
    /// Asked before each step. Tests answer true to make it fail as on a full disk.
    using Fault = std::function<bool(Step)>;

    /// The folder is made by the first flush. An empty path stands for a device with nowhere to save.
    explicit FileStore(std::filesystem::path folder, Fault fault = {});
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    Record& open(const std::string& name) override;

private:
    class FileRecord;

    void save(const std::string& name, const std::string& text);
    /// False on failure, with the cause in errno.
    bool replaceFile(const std::filesystem::path& file, const std::string& text) const;
    bool allows(Step step) const;

    std::filesystem::path folder_;
    Fault fault_;
    std::map<std::string, std::unique_ptr<Record>> records_;
    bool warned_ = false;
};

}  // namespace chinup
