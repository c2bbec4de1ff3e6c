/*
 * Solves for a point's barycentric weights with dot products and blends the corner coordinates by
 * them.
 */
#include "game/Core/Triangle.h"

using engine::Vector2;
using engine::Vector3;

Triangle::Triangle(Vector3 a_, Vector3 b_, Vector3 c_, Vector2 uva_, Vector2 uvb_, Vector2 uvc_)
    : a(a_), b(b_), c(c_), uva(uva_), uvb(uvb_), uvc(uvc_) {}

Vector2 Triangle::GetUV(Vector3 p) const {
    const Vector3 eb = b - a, ec = c - a, ep = p - a;
    const float dbb = Vector3::Dot(eb, eb), dbc = Vector3::Dot(eb, ec), dcc = Vector3::Dot(ec, ec);
    const float dpb = Vector3::Dot(ep, eb), dpc = Vector3::Dot(ep, ec);
    const float denom = dbb * dcc - dbc * dbc;
    // denom is the squared length of eb x ec, which is zero when the edges are parallel.
    if (engine::Mathf::Approximately(denom, 0.0f)) return {};
    // With a (0,0), b (1,0), c (0,1) and p (0.25, 0.5), v is 0.25, w is 0.5 and u is 0.25.
    const float v = (dcc * dpb - dbc * dpc) / denom;
    const float w = (dbb * dpc - dbc * dpb) / denom;
    const float u = 1.0f - v - w;
    return uva * u + uvb * v + uvc * w;
}
