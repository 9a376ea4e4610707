/*
 * Casts rays at hex prism and box colliders and compares hits, points, normals and distances with
 * values worked out from the shapes. Queries go through Physics::Current(), so each test has a
 * Runtime before it casts. The hex fixture places cells of known size and drops vertical rays on
 * them; the box tests build their own Runtime and concentrate on rotation, scale and offset.
 * Several tests also pin down the order in which colliders are listed, because that order settles
 * ties between equal distances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExpectVector.h"
#include "engine/BoxCollider.h"
#include "engine/HexPrismCollider.h"
#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

const glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// Board cells: hex prisms of circumradius 1 and height 0.2 on the "GridSlot" layer.
class HexRaycastTest : public ::testing::Test {
protected:
    // The defaults give a pointy-top cell on the layer that CastDown looks at. The reference stays
    // usable until the cell's object is destroyed.
    HexPrismCollider& MakeCell(glm::vec3 position,
                               HexPrismCollider::Orientation orientation = HexPrismCollider::Orientation::PointyTop,
                               const char* layer = "GridSlot") {
        GameObject& cell = runtime.CreateObject("Cell");
        cell.SetLayer(Layers::Current().NameToLayer(layer));
        cell.GetTransform().SetPosition(position);
        auto& prism = cell.AddComponent<HexPrismCollider>();
        prism.SetOrientation(orientation);
        return prism;
    }

    // Sees the "GridSlot" layer alone, so a cell made on another layer does not show up here. A
    // miss gives an empty optional.
    std::optional<RaycastHit> CastDown(glm::vec3 from) {
        return Physics::Current().Raycast(Ray(from, kDown), LayerMask::GetMask("GridSlot"));
    }

    Runtime runtime;
};

TEST_F(HexRaycastTest, DownwardRayHitsTheCellBelowOnItsTopFace) {
    const float step = std::sqrt(3.0f); // pointy-top neighbours in a row
    MakeCell({0.0f, 0.0f, 0.0f});
    HexPrismCollider& middle = MakeCell({step, 0.0f, 0.0f});
    MakeCell({2.0f * step, 0.0f, 0.0f});

    // The offset of 0.2 and 0.3 keeps the ray off the centre but inside the middle cell. Its top
    // lies at half the height, 0.1, so the distance is 10 - 0.1 = 9.9.
    auto hit = CastDown({step + 0.2f, 10.0f, 0.3f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider(), &middle);
    EXPECT_EQ(hit->GetGameObject(), &middle.GetGameObject());
    ExpectNear(hit->point, {step + 0.2f, 0.1f, 0.3f});
    ExpectNear(hit->normal, {0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(hit->distance, 9.9f, 1e-4f);
}

TEST_F(HexRaycastTest, NearestOfStackedCellsWinsAndRaycastAllListsNearestFirst) {
    // The lower cell is made first, so a result that followed creation order instead of distance
    // would fail.
    HexPrismCollider& low = MakeCell({0.0f, 0.0f, 0.0f});
    HexPrismCollider& high = MakeCell({0.0f, 1.0f, 0.0f});
    auto hit = CastDown({0.0f, 10.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider(), &high);

    auto all = Physics::Current().RaycastAll(Ray({0.0f, 10.0f, 0.0f}, kDown));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].GetCollider(), &high);
    EXPECT_EQ(all[1].GetCollider(), &low);
}

TEST_F(HexRaycastTest, TheMaskLeavesOutOtherLayers) {
    // This cell lies above the other one and would be hit first if the mask were ignored.
    MakeCell({0.0f, 1.0f, 0.0f}, HexPrismCollider::Orientation::PointyTop, "Default");
    HexPrismCollider& cell = MakeCell({0.0f, 0.0f, 0.0f});
    auto hit = CastDown({0.0f, 10.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider(), &cell);
    EXPECT_FALSE(Physics::Current().Raycast(Ray({0.0f, 10.0f, 0.0f}, kDown), LayerMask::GetMask("Nothing")));
}

TEST_F(HexRaycastTest, InactiveDisabledAndDestroyedCellsAreInvisible) {
    HexPrismCollider& cell = MakeCell({0.0f, 0.0f, 0.0f});
    cell.GetGameObject().SetActive(false);
    EXPECT_FALSE(CastDown({0.0f, 10.0f, 0.0f}));
    cell.GetGameObject().SetActive(true);
    EXPECT_TRUE(CastDown({0.0f, 10.0f, 0.0f}));

    cell.SetEnabled(false);
    EXPECT_FALSE(CastDown({0.0f, 10.0f, 0.0f}));
    cell.SetEnabled(true);
    EXPECT_TRUE(CastDown({0.0f, 10.0f, 0.0f}));

    GameObject& parent = runtime.CreateObject("Board");
    // The cell itself stays active under its parent, so the miss below comes from the parent's
    // state alone.
    cell.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    EXPECT_FALSE(CastDown({0.0f, 10.0f, 0.0f}));
    parent.SetActive(true);

    // This hit is held past the end of its cell. Destroying the parent destroys the cell too, and
    // the hit must then answer null instead of a stale pointer.
    auto kept = CastDown({0.0f, 10.0f, 0.0f});
    runtime.DestroyImmediate(parent);
    EXPECT_FALSE(CastDown({0.0f, 10.0f, 0.0f}));
    EXPECT_EQ(kept->GetGameObject(), nullptr);
    EXPECT_TRUE(Physics::Current().Colliders().empty());
}

TEST_F(HexRaycastTest, CellsThatGoInTheOrderTheyCameLeaveTheRestInTheirOrder) {
    std::vector<HexPrismCollider*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeCell({0.0f, 0.0f, 0.0f}));
    // Removes cells 0 to 4 from the front, one by one; 5 and 6 must remain in that order.
    for (int i = 0; i < 5; ++i) runtime.DestroyImmediate(cells[static_cast<std::size_t>(i)]->GetGameObject());
    EXPECT_EQ(Physics::Current().Colliders(), (std::vector<Collider*>{cells[5], cells[6]}));
    // Cells at the same place: the hit goes to the one enabled first.
    EXPECT_EQ(CastDown({0.0f, 10.0f, 0.0f})->GetCollider(), cells[5]);
    // Enabling again puts the cell at the end of the list, so the tie at equal distance now goes
    // to cell 6.
    cells[5]->SetEnabled(false);
    cells[5]->SetEnabled(true);
    EXPECT_EQ(Physics::Current().Colliders(), (std::vector<Collider*>{cells[6], cells[5]}));
    EXPECT_EQ(CastDown({0.0f, 10.0f, 0.0f})->GetCollider(), cells[6]);
}

TEST_F(HexRaycastTest, TriggersLengthAndRaysFromInside) {
    HexPrismCollider& cell = MakeCell({0.0f, 0.0f, 0.0f});
    Physics& physics = Physics::Current();
    Ray down({0.0f, 10.0f, 0.0f}, kDown);
    // The top face is 9.9 away: a limit of 9.8 falls short, while a limit equal to the distance
    // still counts as a hit.
    EXPECT_FALSE(physics.Raycast(down, LayerMask::All(), 9.8f));
    EXPECT_TRUE(physics.Raycast(down, LayerMask::All(), 9.9f));
    cell.SetTrigger(true);
    EXPECT_TRUE(physics.Raycast(down));
    // Triggers are hit by default; the last argument set to false leaves them out.
    EXPECT_FALSE(physics.Raycast(down, LayerMask::All(), Physics::kInfinity, false));
    // A ray that starts inside a solid does not see it.
    EXPECT_FALSE(physics.Raycast(Ray({0.0f, 0.0f, 0.0f}, kDown)));
    // A zero direction leads nowhere and must give a plain miss, as must a ray that points away
    // from the cell.
    EXPECT_FALSE(physics.Raycast(Ray({0.0f, 10.0f, 0.0f}, glm::vec3(0.0f))));
    EXPECT_FALSE(physics.Raycast(Ray({0.0f, 10.0f, 0.0f}, {0.0f, 1.0f, 0.0f})));
}

// One vertical ray at x and z against a cell at the origin, with the answer expected for that
// orientation.
struct EdgeCase {
    HexPrismCollider::Orientation orientation;
    float x;
    float z;
    bool hits;
};

// Circumradius 1: corners at distance 1, sides at sqrt(3)/2 = 0.866.
TEST_F(HexRaycastTest, CornersAndSidesFollowTheOrientation) {
    using O = HexPrismCollider::Orientation;
    // The points lie close to the outline on both sides. For example, (0.3, 0.9) is 0.95 from the
    // centre and so inside the circumcircle, but at x = 0.3 the slanted side of a pointy-top cell
    // is already at z = 1 - 0.3 / sqrt(3) = 0.83.
    const EdgeCase cases[] = {
        {O::PointyTop, 0.0f, 0.97f, true},    // into the corner on +z
        {O::PointyTop, 0.0f, 1.03f, false},   // just beyond it
        {O::PointyTop, 0.86f, 0.0f, true},    // just inside the side facing +x
        {O::PointyTop, 0.87f, 0.0f, false},   // just outside it
        {O::PointyTop, 0.3f, 0.9f, false},    // inside the circumcircle, outside the hexagon
        {O::PointyTop, -0.42f, -0.73f, true}, // near the lower-left side
        {O::FlatTop, 0.0f, 0.86f, true},      // the flat side on +z
        {O::FlatTop, 0.0f, 0.87f, false},     {O::FlatTop, 0.97f, 0.0f, true}, // the corner on +x
        {O::FlatTop, 1.03f, 0.0f, false},     {O::FlatTop, 0.9f, 0.3f, false},
    };
    for (const EdgeCase& c : cases) {
        HexPrismCollider& cell = MakeCell({0.0f, 0.0f, 0.0f}, c.orientation);
        EXPECT_EQ(CastDown({c.x, 10.0f, c.z}).has_value(), c.hits)
            << (c.orientation == O::PointyTop ? "pointy" : "flat") << " at " << c.x << ", " << c.z;
        // A pointy-top cell turned by 30 degrees about the up axis is a flat-top cell.
        cell.GetTransform().SetEulerAngles({0.0f, c.orientation == O::PointyTop ? 0.0f : 30.0f, 0.0f});
        // Both orientations now use the pointy-top shape, so a flat-top case passes just because
        // of the 30 degree turn.
        cell.SetOrientation(O::PointyTop);
        EXPECT_EQ(CastDown({c.x, 10.0f, c.z}).has_value(), c.hits) << "turned at " << c.x << ", " << c.z;
        // Without this, cells of earlier cases would stay at the origin and answer the later rays.
        runtime.DestroyImmediate(cell.GetGameObject());
    }
}

TEST_F(HexRaycastTest, SideHitsReportTheSideNormal) {
    MakeCell({0.0f, 0.0f, 0.0f});
    // At height 0 the ray runs between the bottom at -0.1 and the top at 0.1, so it meets the side
    // facing +x, at sqrt(3) / 2.
    auto hit = Physics::Current().Raycast(Ray({5.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {std::sqrt(3.0f) * 0.5f, 0.0f, 0.0f});
    ExpectNear(hit->normal, {1.0f, 0.0f, 0.0f});
}

TEST(BoxRaycastTest, RotationScaleAndCentreAreApplied) {
    Runtime runtime;
    GameObject& object = runtime.CreateObject("Box");
    object.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f}); // local +x now points along world -z
    auto& box = object.AddComponent<BoxCollider>();
    // The centre is given in local units, before scale and rotation: 0.5 * 2 = 1 along local x,
    // which points to world -z. The box is therefore centred at z = -1 and 2 long.
    box.SetCenter({0.5f, 0.0f, 0.0f});
    // So the box spans x 9.5..10.5, y -0.5..0.5, z -2..0.
    Bounds bounds = box.GetBounds();
    ExpectNear(bounds.min, {9.5f, -0.5f, -2.0f});
    ExpectNear(bounds.max, {10.5f, 0.5f, 0.0f});

    Physics& physics = Physics::Current();
    // Near the far end of the turned box, where an unrotated one would not reach. The top is at
    // 0.5, so the distance is 5 - 0.5 = 4.5. The two rays after it pass 0.1 outside the box, one
    // in z and one in x.
    auto top = physics.Raycast(Ray({10.0f, 5.0f, -1.9f}, kDown));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 4.5f, 1e-4f);
    EXPECT_FALSE(physics.Raycast(Ray({10.0f, 5.0f, 0.1f}, kDown)));
    EXPECT_FALSE(physics.Raycast(Ray({10.6f, 5.0f, -1.0f}, kDown)));

    auto side = physics.Raycast(Ray({0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(side);
    ExpectNear(side->point, {9.5f, 0.0f, -1.0f});
    ExpectNear(side->normal, {-1.0f, 0.0f, 0.0f});
}

TEST(BoxRaycastTest, NormalsStayNormalUnderNonUniformScale) {
    Runtime runtime;
    GameObject& parent = runtime.CreateObject("Parent");
    // The rotation sits on the parent and the scale on the child, so the box is stretched along
    // its own axes and keeps right angles.
    parent.GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    GameObject& child = parent.CreateChild("Box");
    child.GetTransform().SetLocalScale({2.0f, 1.0f, 3.0f});
    child.AddComponent<BoxCollider>();

    // The +x face: its centre is 1 unit out along the turned x axis.
    glm::vec3 faceNormal = parent.GetTransform().Right();
    glm::vec3 faceCentre = faceNormal;
    // Starts 6 units out and meets the face at 1, which leaves a distance of 5.
    auto hit = Physics::Current().Raycast(Ray(faceCentre + faceNormal * 5.0f, -faceNormal));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
    ExpectNear(hit->normal, faceNormal);

    // Slanted onto the long +z face: the normal is still the face's.
    glm::vec3 forward = parent.GetTransform().Forward();
    // The face is at 3 / 2 = 1.5 along forward, 3.5 from the start. Over that way the ray drifts
    // sideways by 0.3 * 3.5 = 1.05, from 2 to 0.95, and so still lands within the half width of 1.
    auto slanted = Physics::Current().Raycast(Ray(forward * 5.0f + faceNormal * 2.0f, -forward - faceNormal * 0.3f));
    ASSERT_TRUE(slanted);
    ExpectNear(slanted->normal, forward);
    EXPECT_NEAR(glm::dot(slanted->point, forward), 1.5f, 1e-4f);
}

TEST(BoxRaycastTest, TheQuickSphereHoldsEveryCornerOfASkewedBox) {
    Runtime runtime;
    GameObject& parent = runtime.CreateObject("Parent");
    // An uneven scale above a rotated child shears the box, so its corners are no longer all
    // equally far from the centre and the sphere has to reach the farthest.
    parent.GetTransform().SetLocalScale({3.0f, 0.5f, 1.0f});
    GameObject& child = parent.CreateChild("Box");
    child.GetTransform().SetLocalEulerAngles({20.0f, 35.0f, 50.0f});
    child.GetTransform().SetLocalPosition({1.0f, 2.0f, -1.0f});
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize({1.0f, 4.0f, 0.5f});
    box.SetCenter({0.3f, 0.0f, 0.2f});
    Collider::Sphere sphere = box.BoundingSphere();
    Collider::Hull hull = *box.WorldHull();
    for (int i = 0; i < hull.cornerCount; ++i)
        EXPECT_LE(glm::length(hull.corners[i] - sphere.centre), sphere.radius) << "corner " << i;
    // So a ray through a point just inside a corner still reaches the exact test.
    for (int i = 0; i < hull.cornerCount; ++i) {
        // Moves the target 0.001 from the corner towards the centre, because a ray exactly through
        // a corner could go either way by rounding.
        glm::vec3 inside = hull.corners[i] + glm::normalize(sphere.centre - hull.corners[i]) * 1e-3f;
        EXPECT_TRUE(Physics::Current().Raycast(Ray(inside + glm::vec3(0.0f, 20.0f, 0.0f), kDown))) << "corner " << i;
    }
}

TEST(BoxRaycastTest, AFlattenedBoxIsHitByNothing) {
    Runtime runtime;
    GameObject& object = runtime.CreateObject("Box");
    // A scale of zero on y leaves no volume and a transform that cannot be inverted. The ray goes
    // right through the place of the box and must still miss.
    object.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    object.AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Current().Raycast(Ray({0.0f, 5.0f, 0.0f}, kDown)));
}

} // namespace
} // namespace engine
