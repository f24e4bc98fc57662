/*
 * Checks the camera's projection with numbers that can be worked out by hand, on the fixture's
 * 1280x720 screen. Points go from the world to pixels, with the distance along the view in z, and
 * one test sends a pixel back out as a ray. The last test covers how the main camera is picked
 * from several in a world.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Camera.h"

namespace rs::test {
namespace {

class CameraTest : public RenderFixture {
 protected:
  Camera& makeCamera(const Vec3& position, const Vec3& euler, float fov = 90.0f) {
    Entity& e = world.createEntity("Camera");
    e.transform().setPosition(position);
    e.transform().setEulerAngles(euler);
    auto& c = e.addComponent<Camera>();
    c.fieldOfView = fov;
    return c;
  }
};

// The slack of 0.05 is in pixels for x and y but in world units for z.
void expectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f);
  EXPECT_NEAR(actual.y, expected.y, 0.05f);
  EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

TEST_F(CameraTest, ProjectsWorldPointsToPixelsFromTheBottomLeft) {
  // 90 degree vertical view on 1280x720: at distance 10 the screen is 20 high, 35.56 wide.
  Camera& cam = makeCamera(Vec3(0.0f), Vec3(0.0f));
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  // In the last row the distance is 20, where half the view is 35.56 wide, so 10 to the left is
  // 640 * 10 / 35.56 = 180 pixels and x is 640 - 180 = 460.
  const Case cases[] = {
      {{0, 0, 10}, {640, 360, 10}},
      {{0, 10, 10}, {640, 720, 10}},     // top edge
      {{0, -5, 10}, {640, 180, 10}},     // halfway down
      {{10, 0, 10}, {1000, 360, 10}},    // 640 + 640 * (10 / 17.78)
      {{-10, 0, 20}, {460, 360, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
    expectNear(cam.worldToScreenPoint(c.world), c.screen);
  }
}

TEST_F(CameraTest, FollowsTheCameraPoseAndMarksPointsBehind) {
  // Yaw 90 turns the view to +x; pitch 90 looks straight down with +z at the top.
  Camera& right = makeCamera(Vec3(5, 0, 0), Vec3(0, 90, 0));
  expectNear(right.worldToScreenPoint(Vec3(15, 0, 0)), Vec3(640, 360, 10));
  expectNear(right.worldToScreenPoint(Vec3(15, 0, -10)), Vec3(1000, 360, 10));  // -z is on the right
  // The point lies 10 behind the camera. The sign of z is what tells callers so.
  EXPECT_LT(right.worldToScreenPoint(Vec3(-5, 0, 0)).z, 0.0f);

  Camera& down = makeCamera(Vec3(0, 100, 0), Vec3(90, 0, 0));
  // From a height of 100 half the view covers 100 units, so 50 along +z is half of the upper half:
  // 360 + 360 * 0.5 = 540.
  const Vec3 p = down.worldToScreenPoint(Vec3(0, 0, 50));
  EXPECT_NEAR(p.x, 640.0f, 0.05f);
  EXPECT_NEAR(p.y, 540.0f, 0.05f);
  EXPECT_NEAR(p.z, 100.0f, 0.05f);
}

TEST_F(CameraTest, ScreenRaysInvertTheProjection) {
  Camera& cam = makeCamera(Vec3(3, 20, -7), Vec3(25, 40, 0), 60.0f);
  const Vec3 target(40, 5, 60);
  const Vec3 screen = cam.worldToScreenPoint(target);
  // Vec2 drops the depth, so the ray can give back the direction to the target but not its
  // distance.
  const Ray ray = cam.screenPointToRay(Vec2(screen));
  // Measured from the ray's own origin, so the check holds wherever along the line that origin
  // lies. A dot product of 0.99999 allows about a quarter of a degree.
  const Vec3 toTarget = glm::normalize(target - ray.origin);
  EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
}

TEST_F(CameraTest, TargetTextureSetsTheAspectAndTheNearPlaneChangesAtRunTime) {
  Camera& cam = makeCamera(Vec3(0), Vec3(0));
  cam.targetTexture = std::make_shared<RenderTexture>();
  // 200x100 replaces the screen's size: the aspect is 2, the centre is (100, 50), and at distance
  // 10 half the view is 20 wide.
  cam.targetTexture->width = 200;
  cam.targetTexture->height = 100;
  expectNear(cam.worldToScreenPoint(Vec3(10, 0, 10)), Vec3(150, 50, 10));  // 100 + 100 * (10 / 20)

  // A point 5 in front is inside the view with near 0.1 and clipped away with near 10.
  auto clipDepth = [&](const Camera& c) {
    // After the division by w, depth runs from -1 at the near plane to 1 at the far plane; a value
    // below -1 is too close to be drawn.
    const Vec4 clip = c.viewProjection() * Vec4(0, 0, 5, 1);
    return clip.z / clip.w;
  };
  cam.nearClipPlane = 0.1f;
  EXPECT_LT(clipDepth(cam), 1.0f);
  EXPECT_GT(clipDepth(cam), -1.0f);
  cam.nearClipPlane = 10.0f;
  EXPECT_LT(clipDepth(cam), -1.0f);
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFlaggedOne) {
  Camera& flagged = makeCamera(Vec3(0), Vec3(0));
  flagged.isMainCamera = true;
  EXPECT_EQ(Camera::main(world), &flagged);
  Camera& tagged = makeCamera(Vec3(0), Vec3(0));
  tagged.entity().setTag("MainCamera");
  // The tag wins although the flagged camera was created first.
  EXPECT_EQ(Camera::main(world), &tagged);
  tagged.entity().setActive(false);
  // An inactive camera does not count even when tagged, so the choice falls back to the flag, and
  // to null once that camera is disabled too.
  EXPECT_EQ(Camera::main(world), &flagged);
  flagged.setEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace rs::test
