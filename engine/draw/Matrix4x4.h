#pragma once
// 4x4 matrix for drawing: model transforms and projections. m[row][col],
// points are column vectors (p' = M * p).
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(const Quaternion& q);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    // Maps the box [left, right] x [bottom, top] x [-near, -far] onto -1…1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The usual 0…1 projection: x and y in 0…1 cover the whole target.
    static Matrix4x4 Ortho01() { return Ortho(0, 1, 0, 1, -1, 100); }

    float operator()(int row, int col) const { return m[row][col]; }
    float& operator()(int row, int col) { return m[row][col]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4& o) const;

    // With the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine part only (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 Multiply(Vector4 v) const;
    // Zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const { return *this == identity(); }
};

// The object-to-world matrix of a transform (parents included).
Matrix4x4 LocalToWorldMatrix(const Transform& t);

}  // namespace engine
