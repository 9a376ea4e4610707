#pragma once

#include <cstdint>
#include <vector>

#include "core/ContentRecord.h"
#include "core/TemplateRef.h"

namespace quillmere {

// A set of joint piece templates: entry k of `jointPrefabs` is the piece for
// a run of k + 1 joined directions; the others serve special arrangements and
// may be empty.
class HexJointDatabase : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::vector<TemplateRef>& JointPrefabs() const { return jointPrefabs; }
    // The piece for a run of index + 1 directions; empty outside the list.
    TemplateRef GetJointPrefab(std::int32_t index) const;
    const TemplateRef& StandaloneJointPrefab() const { return standaloneJointPrefab; }
    const TemplateRef& OneToOneWayJointPrefab() const { return oneToOneWayJointPrefab; }
    const TemplateRef& OneToOneWayJointPrefab_Flipped() const { return oneToOneWayJointPrefab_Flipped; }
    const TemplateRef& OneToTwoWayJointPrefab() const { return oneToTwoWayJointPrefab; }
    const TemplateRef& OneToTwoWayJointPrefab_Flipped() const { return oneToTwoWayJointPrefab_Flipped; }
    const TemplateRef& OneToThreeWayJointPrefab() const { return oneToThreeWayJointPrefab; }

    // The authoring check: `jointPrefabs` holds exactly `jointsAmount` entries.
    // Otherwise it logs "You should add exactly 6 prefabas in the Database!" and
    // rebuilds the list from the non-empty entries among its first
    // `jointsAmount`, padded with empty ones. True when the record was repaired.
    bool CheckJointPrefabs();

    std::int32_t jointsAmount = 6;
    std::vector<TemplateRef> jointPrefabs;
    TemplateRef standaloneJointPrefab;
    TemplateRef oneToOneWayJointPrefab;
    TemplateRef oneToOneWayJointPrefab_Flipped;
    TemplateRef oneToTwoWayJointPrefab;
    TemplateRef oneToTwoWayJointPrefab_Flipped;
    TemplateRef oneToThreeWayJointPrefab;
};

} // namespace quillmere
