/*
 * Builds and applies 4x4 transforms for column vectors: elements are addressed as (row, column),
 * translation sits in column 3, and in A * B the right-hand matrix acts first. The projections map
 * the visible range to -1..1 on each axis, depth included. Points and directions go through the
 * Vector4 product and differ in the w they pass in and in what they do with the w that comes out.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

// Scales first, then rotates, then moves: each rotation column is multiplied by one scale factor.
// The quaternion must be of unit length, or the result is distorted. The bottom row is left as the
// default constructor made it.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    float xx = x * x, yy = y * y, zz = z * z, xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y,
          wz = w * z;
    r.Set(0, 0, (1 - 2 * (yy + zz)) * s.x);
    r.Set(1, 0, (2 * (xy + wz)) * s.x);
    r.Set(2, 0, (2 * (xz - wy)) * s.x);
    r.Set(0, 1, (2 * (xy - wz)) * s.y);
    r.Set(1, 1, (1 - 2 * (xx + zz)) * s.y);
    r.Set(2, 1, (2 * (yz + wx)) * s.y);
    r.Set(0, 2, (2 * (xz + wy)) * s.z);
    r.Set(1, 2, (2 * (yz - wx)) * s.z);
    r.Set(2, 2, (1 - 2 * (xx + yy)) * s.z);
    r.Set(0, 3, t.x);
    r.Set(1, 3, t.y);
    r.Set(2, 3, t.z);
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    return TRS(t, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 r;
    // Cotangent of half the vertical angle, given in degrees: 90 gives 1.
    float c = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    r = Matrix4x4{};
    r.Set(0, 0, c / aspect);
    r.Set(1, 1, c);
    // Camera looks down +Z (left-handed view space).
    r.Set(2, 2, (f + n) / (f - n));
    // With the term above, z = n ends at -1 and z = f at 1 after the divide by w.
    r.Set(2, 3, -2 * f * n / (f - n));
    // Copies view-space z into w, so dividing by w shrinks distant things. The 0 in the corner
    // keeps the old w out of it.
    r.Set(3, 2, 1);
    r.Set(3, 3, 0);
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r;
    r.Set(0, 0, 2 / (rt - l));
    r.Set(1, 1, 2 / (t - b));
    r.Set(2, 2, 2 / (f - n));
    // Moves the middle of the range to 0: with l = 0 and rt = 800, x = 200 gives 0.5 - 1 = -0.5.
    r.Set(0, 3, -(rt + l) / (rt - l));
    r.Set(1, 3, -(t + b) / (t - b));
    r.Set(2, 3, -(f + n) / (f - n));
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += Get(row, k) * o.Get(k, c);
            r.Set(row, c, s);
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    float in[4] = {v.x, v.y, v.z, v.w}, out[4];
    for (int row = 0; row < 4; ++row) {
        out[row] = 0;
        for (int k = 0; k < 4; ++k) out[row] += Get(row, k) * in[k];
    }
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Drops w without dividing, which fits matrices without perspective. Use MultiplyPoint for
    // projections.
    return (*this * Vector4(p, 1)).xyz();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1);
    // Keeps the divide away from zero for points whose w vanishes, such as those in the camera's
    // own plane.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column has no effect.
    return (*this * Vector4(v, 0)).xyz();
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) r.m[a][b] = m[b][a];
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    // The left half starts as this matrix and the right half as identity. The row steps that turn
    // the left into identity turn the right into the inverse.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = Get(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        // Takes the largest entry left in the column as pivot, which avoids dividing by zero and
        // limits rounding error.
        int piv = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
        // A matrix that cannot be inverted gives identity, and the caller gets no other sign of
        // it.
        if (std::fabs(a[piv][c]) < 1e-12f) return identity();
        if (piv != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
        // Copied first, because the loop overwrites a[c][c] while it is still needed as divisor.
        float d = a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] /= d;
        // Clears the column above the pivot as well as below, so no back substitution follows.
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                float f = a[r][c];
                for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
            }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.Set(r, c, a[r][c + 4]);
    return out;
}

}  // namespace engine
