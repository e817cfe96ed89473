// Math helpers of the rules. Angles are degrees, -180 to 180, and a suffix names where they start:
// `right0` from +x towards +y, `up0` from +y towards +x, `bottom0` from -y towards -x.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "framework/Namespaces.h"

namespace Kernova::Matt {

// The value at X2 on the line through (X1, Y1) and (X3, Y3), held between Y1 and Y3.
template <std::floating_point T = float>
constexpr T Get_Y2(std::type_identity_t<T> X1, T X2, std::type_identity_t<T> X3, std::type_identity_t<T> Y1,
                   std::type_identity_t<T> Y3) {
  if (X1 >= X2) return Y1;
  if (X2 >= X3) return Y3;
  return Y1 + (X2 - X1) * (Y3 - Y1) / (X3 - X1);
}

// Strictly within p, on every axis. A colour's alpha is not compared.
constexpr bool Identical_float(float f1, float f2, float p) { return f2 - p < f1 && f1 < f2 + p; }
bool Identical_vektor(Vec2 v1, Vec2 v2, float p);
bool Identical_vektor(Vec3 v1, Vec3 v2, float p);
bool Identical_color(Color c1, Color c2, float p);

Vec2 Get_posOnCirkl(float distance, float angle);
Vec3 Get_posOnCirkl_y0(float distance, float angle);

float Get_cornerFromVektor_right0(Vec2 v);
float Get_cornerFromVektor_up0(Vec2 v);
inline float Get_cornerFromVektor(Vec2 v) { return Get_cornerFromVektor_up0(v); }
float Get_cornerFromVektor_bottom0(Vec2 v);
Vec2 Get_vectorFromCorner_up0(float angle);
// The direction of `oldVektor`, turned on by that angle.
Vec2 Get_newVector(Vec2 oldVektor, float eulerAngles);

// Where the line x = XX (or y = YY) crosses a segment that is given lower end first.
bool CrossVector2_XX(float XX, Vec2 p3, Vec2 p4, Vec2& pointX);
bool CrossVector2_YY(float YY, Vec2 p3, Vec2 p4, Vec2& pointX);
inline bool CrossVector2(float XX, Vec2 p3, Vec2 p4, Vec2& pointX) {
  return CrossVector2_XX(XX, p3, p4, pointX);
}

constexpr Vec3 Vector3_X(Vec3 vector3, float x) { return {x, vector3.y, vector3.z}; }
constexpr Vec3 Vector3_Y(Vec3 vector3, float y) { return {vector3.x, y, vector3.z}; }
constexpr Vec3 Vector3_Z(Vec3 vector3, float z) { return {vector3.x, vector3.y, z}; }
constexpr Vec2 Vector2_XZ(Vec3 v) { return {v.x, v.z}; }

// Time marks live in the preferences. One that was never set is as old as an int can say.
void SetNow_MetkaTime(const std::string& nameMetkaTime);
int GetSecond_MetkaTime(const std::string& nameMetkaTime);

// 1 to 3999.
std::string ConvertToRoman(int number);

}  // namespace Kernova::Matt
