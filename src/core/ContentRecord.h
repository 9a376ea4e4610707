#pragma once

#include <string>

namespace quillmere {

// Base of the authored content records. `recordName` is the record's own name
// (its file or entry name), which the authoring checks quote and which scene
// records are recognised by. Records are shared by reference and never changed
// once loaded.
class ContentRecord {
public:
    ContentRecord() = default;
    explicit ContentRecord(std::string name) : recordName(std::move(name)) {}
    virtual ~ContentRecord() = default;
    ContentRecord(const ContentRecord&) = default;
    ContentRecord& operator=(const ContentRecord&) = default;

    const std::string& RecordName() const { return recordName; }

    std::string recordName;
};

} // namespace quillmere
