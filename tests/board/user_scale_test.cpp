/*
 * Checks the mapping between world units and pixels. Set fixes the world coordinates of the area's
 * corners and SetArea its pixel size, in either order. Until Set is called the units are pixels
 * and follow the area; afterwards the corners stay put and a new area changes the pixels per unit.
 */
#include "board/user_scale.h"

#include <gtest/gtest.h>

namespace kaitentai {
namespace {

TEST(UserScale, StartsInPixelsAndFollowsTheArea) {
  UserScale scale;
  scale.SetArea(902, 560);
  EXPECT_DOUBLE_EQ(scale.ScaleWidth(), 902);
  EXPECT_DOUBLE_EQ(scale.ScaleHeight(), 560);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(100), 100);
  scale.SetArea(400, 300);
  EXPECT_DOUBLE_EQ(scale.ScaleWidth(), 400);
}

TEST(UserScale, CornersMapToTheAreaEdgesWithYUpwards) {
  UserScale scale;
  scale.SetArea(902, 560);
  scale.Set(-20, 12.5, 20, -12.5);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(-20), 0);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(20), 902);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(0), 451);
  EXPECT_DOUBLE_EQ(scale.ToPixelY(12.5), 0);
  EXPECT_DOUBLE_EQ(scale.ToPixelY(-12.5), 560);
  // Bottom minus top, -12.5 - 12.5 = -25: the negative height is what marks y as growing upwards.
  EXPECT_DOUBLE_EQ(scale.ScaleHeight(), -25);
  EXPECT_DOUBLE_EQ(scale.ToWorldX(scale.ToPixelX(3.25)), 3.25);
  EXPECT_DOUBLE_EQ(scale.ToWorldY(scale.ToPixelY(-7.5)), -7.5);
}

TEST(UserScale, KeepsItsCornersWhenTheAreaChanges) {
  UserScale scale;
  scale.SetArea(902, 560);
  scale.Set(-20, 10, 20, -10);
  scale.SetArea(451, 280);
  EXPECT_DOUBLE_EQ(scale.ScaleWidth(), 40);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(20), 451);
}

TEST(UserScale, AnEmptyAreaMapsEverythingToItsCornerWithoutDividingByZero) {
  UserScale scale;
  scale.Set(-20, 10, 20, -10);
  scale.SetArea(0, 0);
  EXPECT_DOUBLE_EQ(scale.ToPixelX(5), 0);
  EXPECT_DOUBLE_EQ(scale.ToWorldX(5), -20);
}

}  // namespace
}  // namespace kaitentai
